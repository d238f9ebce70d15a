#pragma once

#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/entity.h"
#include "engine/storage/json.h"
#include "engine/storage/resources.h"
#include "framework/framework_test.h"
#include "game/data/layers.h"
#include "game/data/level_events.h"
#include "game/world/big_boss/big_boss_layout.h"
#include "game/world/boss/boss_layout.h"
#include "game/world/level/build_level_controller.h"
#include "game/world/level/path_controller.h"
#include "game/world/mobs/mobs_controller.h"

#include <map>
#include <memory>
#include <string>

namespace Testing {

/// A mob as the game's template makes one, drawn by plain meshes, without clips.
inline Game::Views::Gameplay::MobView& BuildTestMob(Engine::Entity& mob)
{
    using namespace Engine;
    const auto still = std::make_shared<Mesh>(MeshShapes::Box({0.5f, 1.5f, 0.5f}));
    Entity& animated = mob.AddChild("Animated");
    auto& animatedRenderer = animated.Add<MeshRenderer>();
    animatedRenderer.mesh = still;
    animatedRenderer.SetOn(false);
    auto& idle = animated.Add<BakedClipPlayer>(nullptr);
    auto& collapse = animated.Add<BakedClipPlayer>(nullptr);
    Entity& model = mob.AddChild("Model");
    auto& high = model.Add<MeshRenderer>();
    high.mesh = still;
    high.SetOn(false);
    auto& low = model.Add<MeshRenderer>();
    low.mesh = still;
    mob.Add<SphereCollider>(0.4f, Vec3(0, 0.5f, 0)).SetTrigger(true);
    return mob.Add<Game::Views::Gameplay::MobView>({._staticModel = model,
                                                    ._idleAnimation = idle,
                                                    ._collapseAnimation = collapse,
                                                    ._animatedRenderer = animatedRenderer,
                                                    ._highPolyRenderer = high,
                                                    ._lowPolyRenderer = low});
}

/// The game scene's level part with stand-in meshes: every segment's mesh is a box with a borders and
/// a floor submesh; the Flat profile is 40 units of flat road, the Slide profile a road 1 unit higher.
/// The context binds what the builder, the path and the mobs need; a level's roads come from `json`.
class LevelScene : public FrameworkTest {
protected:
    LevelScene()
    {
        using namespace Engine;
        settings.ArenaSize = 20;
        settings.CircleSize = 10;
        settings.FirstSegmentScale = 6;
        settings.LastSegmentScale = 8;
        settings.RoadStartSize = 2;
        settings.RoadEndSize = 3;
        settings.GemRushRoadEndSize = 1;
        settings.KeySegmentSize = 4;
        settings.GridCellsX = 9;
        settings.GridSizeX = 0.5f;
        settings.GridSizeY = 1;
        settings.GridSizeZ = 1;
        settings.BeforeSlideSegmentSize = 5;
        settings.AfterSlideSegmentSize = 7;
        heroSettings.SpeedScale = 1;
        heroSettings.MaxMoveOffsetX = 2;
        colors.MobColorA = Color::Rgb(0x00FF00);
        colors.MobColorB = Color::Rgb(0xFF0000);
        colors.MobColorC = Color::Rgb(0xFFFF00);

        meshes["flat"] = Segment({9, 0.2f, 40}, 0);
        meshes["slide"] = Segment({9, 0.2f, 40}, 1);
        Resources::AddSource<Mesh>([this](const std::string& path) -> std::shared_ptr<Mesh> {
            const auto found = meshes.find(path);
            return found == meshes.end() ? nullptr : found->second;
        });

        Entity& level = Entity::Create("Level");
        levelView = &level.Add<Game::Views::Gameplay::LevelView>(
            {level.AddChild("Path"), level.AddChild("Obstacles"), level.AddChild("Mobs"),
             level.AddChild("Items"), level.AddChild("Lava"), level.AddChild("Eggs")});
        bossView = &Game::Views::Gameplay::BuildBoss(Entity::Create("Boss"));
        bigBossView = &Game::Views::Gameplay::BuildBigBoss(Entity::Create("BigBoss"));
        bigBossTargetView = &Game::Views::Gameplay::BuildBigBossTarget(Entity::Create("BigBossTarget"), 5);
        Entity& path = Entity::Create("MergedPath");
        pathView = &path.Add<Game::Views::Gameplay::PathView>({path.Add<MeshRenderer>()});

        const auto segment = [this]<class T>(const char* name, Vec3 size) {
            return ObjectTemplate<T>(name, [this, size](Entity& entity) -> T& {
                auto& renderer = entity.Add<MeshRenderer>();
                renderer.mesh = Segment(size, 0);
                made += 1;
                return entity.Add<T>(Game::Views::Gameplay::PathSegmentViewParts{renderer});
            });
        };
        using namespace Game::Views::Gameplay;
        templates.StartCircleTemplate = segment.operator()<StartCircleView>("StartCircle", {10, 0.2f, 10});
        templates.CircleTemplate = segment.operator()<CircleView>("Circle", {10, 0.2f, 10});
        templates.ArenaTemplate = segment.operator()<ArenaView>("Arena", {12, 0.2f, 20});
        templates.bigArenaTemplate = segment.operator()<BigArenaView>("ArenaBig", {16, 0.2f, 30});
        templates.RoadTemplate = ObjectTemplate<RoadView>("Road", [this](Entity& road) -> RoadView& {
            road.SetLayer(Game::Layers::Roads);
            auto& renderer = road.Add<MeshRenderer>();
            auto& collider = road.Add<MeshCollider>();
            made += 1;
            return road.Add<RoadView>({._meshCollider = collider}, PathSegmentViewParts{renderer});
        });
        templates.MobTemplate = ObjectTemplate<MobView>("Mob", [this](Entity& mob) -> MobView& {
            made += 1;
            return BuildTestMob(mob);
        });
    }

    /// A box along +z from the origin, its top at y = top: submesh 0 its sides, 1 its top face.
    static std::shared_ptr<Engine::Mesh> Segment(Engine::Vec3 size, float top)
    {
        Engine::Mesh box = Engine::MeshShapes::Box(size);
        box.Transform(glm::translate(Engine::Mat4(1), Engine::Vec3(0, top - size.y / 2, size.z / 2)));
        std::vector<uint32_t> all(box.Triangles(0).begin(), box.Triangles(0).end());
        // The last two triangles of each face in turn: take one face as the floor.
        std::vector<uint32_t> floor(all.end() - 6, all.end());
        all.resize(all.size() - 6);
        box.SetTriangles(all, 0);
        box.SetTriangles(floor, 1);
        return std::make_shared<Engine::Mesh>(std::move(box));
    }

    /// The database from JSON, with the two profiles added.
    void UseLevels(const std::string& levelsAndRoads)
    {
        levels = Engine::Json::Read<Game::DataTypes::LevelsData>(
            R"({"_difficultyData": [{"_minLevel": 1, "_bossLevelDelta": 1, "_heroSpeed": 10},
                                    {"_minLevel": 3, "_bossLevelDelta": 2, "_heroSpeed": 12}],
                "_roadProfiles": [{"_type": "Flat", "_mesh": "flat", "_colliderMesh": "flat"},
                                  {"_type": "Slide", "_mesh": "slide", "_colliderMesh": "slide"}],)" +
                levelsAndRoads + "}",
            Engine::Json::Form::Asset);
    }

    void Start()
    {
        context = &StartContext([this](TestContext& c) {
            c.BindInstance(*levelView);
            c.BindInstance(*bossView);
            c.BindInstance(*bigBossView);
            c.BindInstance(*bigBossTargetView);
            c.BindInstance(*pathView);
            c.BindInstance(model);
            c.BindInstance(settings);
            c.BindInstance(heroSettings);
            c.BindInstance(common);
            c.BindInstance(templates);
            c.BindInstance(levels);
            c.BindInstance(colors);
            c.BindInstance(scaleSettings);
            c.BindEmptyList<Game::Views::Gameplay::PathSegmentView>();
            c.BindEmptyList<Game::Views::Gameplay::MobView>();
            c.Bind<Game::Services::ColorUtil>().AsSingle();
            c.Bind<Game::Services::CharacterScaleUtil>().AsSingle();
            c.Bind<Game::Services::ObjectsFactory>().AsSingle();
            c.BindController<Game::Controllers::Gameplay::BuildLevelController>();
            c.BindController<Game::Controllers::Gameplay::PathController>();
            c.BindController<Game::Controllers::Gameplay::MobsController>();
        });
    }

    void Load(int level)
    {
        model.Level = level;
        context->DispatchEvent(Game::Constants::LevelEvents::Load);
    }

    std::vector<Game::Views::Gameplay::MobView*>& Mobs()
    {
        return context->Get<std::vector<Game::Views::Gameplay::MobView*>>();
    }
    std::vector<Game::Views::Gameplay::PathSegmentView*>& Segments()
    {
        return context->Get<std::vector<Game::Views::Gameplay::PathSegmentView*>>();
    }

    Game::Configs::BuildLevelSettings settings;
    Game::Configs::HeroSettings heroSettings;
    Game::Configs::CommonSettings common;
    Game::Configs::ColorSettings colors;
    Game::Configs::ScaleSettings scaleSettings;
    Game::Configs::TemplatesSettings templates;
    Game::DataTypes::LevelsData levels;
    Game::Models::GameModel model;
    std::map<std::string, std::shared_ptr<Engine::Mesh>> meshes;
    Game::Views::Gameplay::LevelView* levelView = nullptr;
    Game::Views::Gameplay::BossView* bossView = nullptr;
    Game::Views::Gameplay::BigBossView* bigBossView = nullptr;
    Game::Views::Gameplay::BigBossTargetView* bigBossTargetView = nullptr;
    Game::Views::Gameplay::PathView* pathView = nullptr;
    TestContext* context = nullptr;
    /// Objects made from the templates so far.
    int made = 0;
};

} // namespace Testing
