/*
 * Builds a small level scene for tests out of boxes, made-up settings and JSON text, and runs the
 * game's level controllers on it. The free functions make either one templated object or a piece
 * of level JSON. The fixture's constructor fills the settings, templates and views, UseLevels
 * parses the levels, and Start binds those members into a context. Load then sets the level and
 * sends the load event, after which the controllers' results are read from the bound lists, the
 * views and the model. Start must come before Load and before any list is read.
 */
#pragma once

#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/entity.h"
#include "engine/storage/json.h"
#include "engine/storage/resources.h"
#include "framework/framework_test.h"
#include "game/data/layers.h"
#include "game/data/level_events.h"
#include "game/data/skin_shop_model.h"
#include "game/world/big_boss/big_boss_layout.h"
#include "game/world/boss/boss_layout.h"
#include "game/world/chest/chest_layout.h"
#include "game/world/eggs/egg_controller.h"
#include "game/world/gems/gems_controller.h"
#include "game/world/level/build_level_controller.h"
#include "game/world/level/path_controller.h"
#include "game/world/mobs/mobs_controller.h"
#include "game/world/obstacles/obstacle_layout.h"
#include "game/world/obstacles/obstacles_controller.h"
#include "game/world/obstacles/rotating_circles_controller.h"
#include "game/world/walls/walls_controller.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Testing {

/// A mob as the game's template makes one, drawn by plain meshes, without clips.
inline Game::Views::Gameplay::MobView& BuildTestMob(Engine::Entity& mob)
{
    using namespace Engine;
    // One mesh serves all three renderers. Only the low-poly one is left on, so a new mob draws a
    // single box instead of three on the same spot.
    const auto still = std::make_shared<Mesh>(MeshShapes::Box({0.5f, 1.5f, 0.5f}));
    Entity& animated = mob.AddChild("Animated");
    auto& animatedRenderer = animated.Add<MeshRenderer>();
    animatedRenderer.mesh = still;
    animatedRenderer.SetOn(false);
    // Both players sit on the same entity and have the same type, so a lookup by type could not
    // tell them apart. The references taken here are what keep idle and collapse distinct in the
    // view.
    auto& idle = animated.Add<BakedClipPlayer>(nullptr);
    auto& collapse = animated.Add<BakedClipPlayer>(nullptr);
    Entity& model = mob.AddChild("Model");
    auto& high = model.Add<MeshRenderer>();
    high.mesh = still;
    high.SetOn(false);
    auto& low = model.Add<MeshRenderer>();
    low.mesh = still;
    // With radius 0.4 around y 0.5 the sphere reaches from y 0.1 to 0.9, clear of a floor at the
    // mob's feet. As a trigger it reports contact without pushing the body that enters it.
    mob.Add<SphereCollider>(0.4f, Vec3(0, 0.5f, 0)).SetTrigger(true);
    return mob.Add<Game::Views::Gameplay::MobView>({._staticModel = model,
                                                    ._idleAnimation = idle,
                                                    ._collapseAnimation = collapse,
                                                    ._animatedRenderer = animatedRenderer,
                                                    ._highPolyRenderer = high,
                                                    ._lowPolyRenderer = low});
}

/// A road record: objects as (type, x, y, z).
inline std::string Road(int id, const char* profile, int steps,
                        std::vector<std::tuple<const char*, int, int, int>> objects,
                        const char* type = "Left", bool hasLava = false)
{
    // The separator is written only when the list already holds something, so no objects give an
    // empty array and no stray comma. {"MobB", 4, 0, 5} becomes {"_type": "MobB", "_gridPosition":
    // [4, 0, 5]}; the doubled braces are fmt's way of writing a literal one.
    std::string list;
    for (const auto& [kind, x, y, z] : objects)
        list += fmt::format(R"({}{{"_type": "{}", "_gridPosition": [{}, {}, {}]}})", list.empty() ? "" : ", ",
                            kind, x, y, z);
    // The result is one array element, so the caller supplies the "_roads" brackets and the commas
    // between roads. fmt prints the bool as true or false, which is valid JSON as it stands. The
    // lengths the builder tests expect follow the farthest object's z and not Steps: Steps 3 with
    // an object at z 5 gives 2 + 5 + 3 = 10 before the speed scale.
    return fmt::format(R"({{"_id": {}, "_type": "{}", "_profileType": "{}", "_objects": [{}], "Steps": {},
                           "HasLava": {}}})",
                       id, type, profile, list, steps, hasLava);
}

/// Levels of Road segments only, by road id.
inline std::string Levels(std::vector<std::vector<int>> levels)
{
    // Each level gets Id 0 and the Regular type, so a test that needs other ids, types or segments
    // writes its JSON by hand, as the gem-rush tests do. {{1}, {1, 2}} gives two levels, the first
    // with one road and the second with two.
    std::string list;
    for (const auto& roads : levels) {
        std::string segments;
        for (int road : roads)
            segments +=
                fmt::format(R"({}{{"_type": "Road", "_value": {}}})", segments.empty() ? "" : ", ", road);
        list += fmt::format(R"({}{{"Id": 0, "Type": "Regular", "Segments": [{}]}})", list.empty() ? "" : ", ",
                            segments);
    }
    // This is a bare object member without outer braces or a trailing comma. UseLevels closes the
    // object, and a caller that adds roads starts its text with a comma.
    return fmt::format(R"("_levels": [{}])", list);
}

/// A gem as the game's template makes one, drawn by a plain mesh.
inline Game::Views::Gameplay::GemView& BuildTestGem(Engine::Entity& gem)
{
    using namespace Engine;
    // The stone's centre is at the same height as the collider's. The collider stays on the root,
    // so moving or scaling the stone through the view's _transform leaves the trigger where it is.
    Entity& stone = gem.AddChild("Stone", {0, 0.5f, 0});
    auto& renderer = stone.Add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(MeshShapes::Sphere(0.3f, 6, 3));
    auto& collider = gem.Add<SphereCollider>(0.4f, Vec3(0, 0.5f, 0));
    collider.SetTrigger(true);
    // The effect is a child of the root and not of the stone, so it does not follow what is done
    // to the stone.
    auto& effect = gem.AddChild("Collect").Add<ParticleSystem>();
    return gem.Add<Game::Views::Gameplay::GemView>(
        {._effect = effect, ._renderer = renderer, ._collider = collider, ._transform = stone});
}

/// A wall as the game's template makes one: its trigger, its renderer and its entry trigger 5 before it.
inline Game::Views::Gameplay::WallView& BuildTestWall(Engine::Entity& wall)
{
    using namespace Engine;
    // Neither the collider's size nor the renderer's mesh is set here; a wall has its dimensions
    // only once other code gives them.
    auto& collider = wall.Add<BoxCollider>();
    collider.SetTrigger(true);
    auto& renderer = wall.Add<MeshRenderer>();
    Entity& enter = wall.AddChild("EnterTrigger", {0, 0, -5});
    // The box is centred at y 4 and is 8 high, so it stands on the ground; in z it covers 5.5 to
    // 4.5 before the wall. At x from -6 to 6 it overlaps both edges of the 9-wide road, so no lane
    // leads around it.
    enter.Add<BoxCollider>(Vec3(12, 8, 1), Vec3(0, 4, 0)).SetTrigger(true);
    auto& trigger = enter.Add<Game::Components::Buttons::TriggerComponent>();
    return wall.Add<Game::Views::Gameplay::WallView>(
        {._collider = collider, ._meshRenderer = renderer, ._effects = {}, ._enterTrigger = trigger});
}

/// A loose brick: a dynamic body that stands on its origin.
inline Game::Views::Gameplay::BrickView& BuildTestBrick(Engine::Entity& brick, Engine::Vec3 size,
                                                        std::shared_ptr<Engine::Mesh> mesh)
{
    using namespace Engine;
    auto& body = brick.Add<RigidBody>();
    // Without gravity a brick stays where it was placed until something else moves it, so a wall's
    // bricks do not drop by themselves while frames run.
    body.SetUseGravity(false);
    // Raising the centre by half the height puts the box's bottom on the origin: a brick 0.5 high
    // has its centre at 0.25 and spans y 0 to 0.5.
    brick.Add<BoxCollider>(size, Vec3(0, size.y * 0.5f, 0));
    auto& renderer = brick.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    return brick.Add<Game::Views::Gameplay::BrickView>({.Rigidbody = body, .MeshRenderer = renderer});
}

/// The game scene's level part with stand-in meshes: every segment's mesh is a box with a borders and
/// a floor submesh; the Flat profile is 40 units of flat road, the Slide profile a road 1 unit higher.
/// The context binds what the builder, the path and the mobs need; a level's roads come from `json`.
/// Keys, painters and lava are plain boxes and cards with the game's views on them.
class LevelScene : public FrameworkTest {
protected:
    // The template and resource lambdas made here capture this and read the fixture's members when
    // they are called, so they may run only while the fixture exists.
    LevelScene()
    {
        using namespace Engine;
        // The tests' expected positions are worked out from these numbers, so changing one moves
        // them. In the first builder test, at a speed scale of 2, the key's road is 4 * 2 = 8
        // long, the road (2 + 5 + 3) * 2 = 20 and the run-out 8 * 2 = 16, which puts the road
        // starts at 0, 8 and 28 and the arena at 44.
        settings.ArenaSize = 20;
        settings.CircleSize = 10;
        settings.FirstSegmentScale = 6;
        settings.LastSegmentScale = 8;
        settings.RoadStartSize = 2;
        settings.RoadEndSize = 3;
        settings.GemRushRoadEndSize = 1;
        settings.KeySegmentSize = 4;
        // Nine columns half a unit apart are centred on the road: column 4 is x 0, column 0 is x
        // -2 and column 8 is x 2. The outer columns therefore match the hero's MaxMoveOffsetX
        // below.
        settings.GridCellsX = 9;
        settings.GridSizeX = 0.5f;
        settings.GridSizeY = 1;
        settings.GridSizeZ = 1;
        settings.BeforeSlideSegmentSize = 5;
        settings.AfterSlideSegmentSize = 7;
        settings.AfterWallSegmentSize = 3;
        settings.HeroLength = 2;
        heroSettings.SpeedScale = 1;
        heroSettings.MaxMoveOffsetX = 2;
        walls.BrickSize = {1, 0.5f, 0.6f};
        walls.WallCols = 4;
        walls.MinWallSize = 2;
        walls.MaxWallSize = 4;
        walls.WallMaxLevelDelta = 1;
        walls.WallBreakMinPercent = 0.5f;
        walls.WallAffectPercent = 0.5f;
        walls.CustomWallAffect = 1;
        // The mesh takes BrickSize as it is now, while the brick template reads it whenever a
        // brick is made. A test that changes BrickSize has to rebuild this mesh too, or the drawn
        // brick and its collider differ in size.
        walls.BrickMesh = std::make_shared<Mesh>(MeshShapes::Box(walls.BrickSize));
        walls.WallTemplate = ObjectTemplate<Game::Views::Gameplay::WallView>(
            "Wall", [this](Entity& wall) -> Game::Views::Gameplay::WallView& {
                // Counting inside the factory counts new objects only. An object taken back from
                // the pool leaves the number as it was, which is how the reuse test tells that a
                // second load made nothing.
                made += 1;
                return BuildTestWall(wall);
            });
        walls.BrickTemplate = ObjectTemplate<Game::Views::Gameplay::BrickView>(
            "Brick", [this](Entity& brick) -> Game::Views::Gameplay::BrickView& {
                made += 1;
                return BuildTestBrick(brick, walls.BrickSize, walls.BrickMesh);
            });
        colors.MobColorA = Color::Rgb(0x00FF00);
        colors.MobColorB = Color::Rgb(0xFF0000);
        colors.MobColorC = Color::Rgb(0xFFFF00);

        // The keys are the mesh paths that UseLevels writes into the road profiles. The length of
        // 40 equals RoadView::DefaultRoadScale, which GetScaledMesh stretches from: a road 10 long
        // gets each z divided by 4.
        meshes["flat"] = Segment({9, 0.2f, 40}, 0);
        meshes["slide"] = Segment({9, 0.2f, 40}, 1);
        // The map is searched at each request, so a test can add paths after construction, as the
        // shipped-levels test does. find keeps an unknown path from being inserted as an empty
        // entry; the answer is then null.
        Resources::AddSource<Mesh>([this](const std::string& path) -> std::shared_ptr<Mesh> {
            const auto found = meshes.find(path);
            return found == meshes.end() ? nullptr : found->second;
        });

        Entity& level = Entity::Create("Level");
        // The parts are given by position and are all entities, so two swapped children would
        // still compile and objects would end up under the wrong parent.
        levelView = &level.Add<Game::Views::Gameplay::LevelView>(
            {level.AddChild("Path"), level.AddChild("Obstacles"), level.AddChild("Mobs"),
             level.AddChild("Items"), level.AddChild("Lava"), level.AddChild("Eggs")});
        bossView = &Game::Views::Gameplay::BuildBoss(Entity::Create("Boss"));
        chestView = &Game::Views::Gameplay::BuildChest(Entity::Create("Chest"));
        bigBossView = &Game::Views::Gameplay::BuildBigBoss(Entity::Create("BigBoss"));
        bigBossTargetView = &Game::Views::Gameplay::BuildBigBossTarget(Entity::Create("BigBossTarget"), 5);
        Entity& path = Entity::Create("MergedPath");
        pathView = &path.Add<Game::Views::Gameplay::PathView>({path.Add<MeshRenderer>()});

        // T cannot be deduced from the arguments, hence the explicit operator() calls below. The
        // inner lambda copies size because it runs later, when the outer call and its parameter
        // are gone.
        const auto segment = [this]<class T>(const char* name, Vec3 size) {
            return ObjectTemplate<T>(name, [this, size](Entity& entity) -> T& {
                auto& renderer = entity.Add<MeshRenderer>();
                renderer.mesh = Segment(size, 0);
                made += 1;
                return entity.Add<T>(Game::Views::Gameplay::PathSegmentViewParts{renderer});
            });
        };
        using namespace Game::Views::Gameplay;
        // The z lengths repeat the settings: 10 for CircleSize and 20 for ArenaSize. They are
        // fixed here, so a test that changes a setting does not change the mesh.
        templates.StartCircleTemplate = segment.operator()<StartCircleView>("StartCircle", {10, 0.2f, 10});
        templates.CircleTemplate = segment.operator()<CircleView>("Circle", {10, 0.2f, 10});
        templates.ArenaTemplate = segment.operator()<ArenaView>("Arena", {12, 0.2f, 20});
        // The length of 30 is the BigArenaSize that the big-boss test sets; the constructor leaves
        // that setting alone.
        templates.bigArenaTemplate = segment.operator()<BigArenaView>("ArenaBig", {16, 0.2f, 30});
        // Unlike the segments above, a road starts with no mesh on its renderer or collider, since
        // its profile and length depend on the level being built.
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
        templates.GemTemplate = ObjectTemplate<GemView>("Gem", [this](Entity& gem) -> GemView& {
            made += 1;
            return BuildTestGem(gem);
        });
        // From here on the templates do not add to made, so that count covers walls, bricks, path
        // segments, mobs and gems only.
        templates.EggTemplate = ObjectTemplate<EggView>("Egg", [](Entity& egg) -> EggView& {
            egg.Add<SphereCollider>(0.4f).SetTrigger(true);
            return egg.Add<EggView>();
        });
        templates.KeyTemplate = ObjectTemplate<KeyView>("Key", [](Entity& key) -> KeyView& {
            Entity& model = key.AddChild("Model");
            auto& collider = key.Add<SphereCollider>(0.5f);
            collider.SetTrigger(true);
            return key.Add<KeyView>({._transform = model,
                                     ._collectFX = model.Add<ParticleSystem>(),
                                     ._collider = collider,
                                     ._rotationSpeed = 90,
                                     ._hideTime = 0.5f});
        });
        templates.PainterTemplate =
            ObjectTemplate<PainterView>("Painter", [](Entity& painter) -> PainterView& {
                auto& base = painter.Add<MeshRenderer>();
                // Each painter gets materials of its own, so recolouring one does not recolour the
                // others.
                base.materials = {std::make_shared<Material>("lit")};
                auto& field = painter.AddChild("Field").Add<MeshRenderer>();
                field.materials = {std::make_shared<Material>("unlit")};
                field.materials[0]->SetColor("_Color", Colors::White.WithAlpha(0.5f));
                // The trigger is as wide as the 9-wide road and stands on it, from y 0 to 3. It is
                // 0.5 deep, twice RunHeroTo's default step, so a hero running through at that step
                // stops inside it.
                painter.Add<BoxCollider>(Vec3(9, 3, 0.5f), Vec3(0, 1.5f, 0)).SetTrigger(true);
                return painter.Add<PainterView>({._baseRenderer = base,
                                                 ._fieldRenderer = field,
                                                 ._particleSystem = painter.Add<ParticleSystem>()});
            });
        templates.LavaTemplate = ObjectTemplate<LavaView>("Lava", [](Entity& lava) -> LavaView& {
            return lava.Add<LavaView>({._meshFilter = lava.Add<MeshRenderer>()});
        });
        templates.LavaColliderTemplate =
            ObjectTemplate<LavaColliderView>("LavaCollider", [](Entity& cell) -> LavaColliderView& {
                auto& box = cell.Add<BoxCollider>();
                box.SetTrigger(true);
                auto& bubbles = cell.AddChild("Bubbles").Add<ParticleSystem>();
                bubbles.settings.IsLooping = true;
                bubbles.settings.Rate = 10;
                return cell.Add<LavaColliderView>({._collider = box, ._bubbles = &bubbles});
            });
        using namespace Obstacles;
        // The names run one ahead of the fields: ObstacleTemplate_0 makes "Obstacle_1", and so on
        // up to ObstacleTemplate_7 and "Obstacle_8".
        templates.ObstacleTemplate_0 = {"Obstacle_1", BuildObstacle0};
        templates.ObstacleTemplate_1 = {"Obstacle_2", BuildObstacle1};
        templates.ObstacleTemplate_2 = {"Obstacle_3", BuildObstacle2};
        templates.ObstacleTemplate_3 = {"Obstacle_4", BuildObstacle3};
        // BuildObstacle4 takes a second argument, so it needs a lambda where its neighbours pass
        // the function itself. The rotating circle below is wrapped for the same reason.
        templates.ObstacleTemplate_4 = {"Obstacle_5",
                                        [](Entity& e) -> ObstacleView_4& { return BuildObstacle4(e, -9); }};
        templates.ObstacleTemplate_5 = {"Obstacle_6", BuildObstacle5};
        templates.ObstacleTemplate_6 = {"Obstacle_7", BuildObstacle6};
        templates.ObstacleTemplate_7 = {"Obstacle_8", BuildObstacle7};
        templates.RotatingCircleTemplate = {
            "RotatingCircle", [](Entity& e) -> RotatingCircleView& { return BuildRotatingCircle(e, 4); }};
    }

    /// A box along +z from the origin, its top at y = top: submesh 0 its sides, 1 its top face.
    static std::shared_ptr<Engine::Mesh> Segment(Engine::Vec3 size, float top)
    {
        Engine::Mesh box = Engine::MeshShapes::Box(size);
        // The box is made around the origin, so it is moved by half its length and lowered until
        // its top is at the given height. For a height of 0.2 and a top of 1 the shift is 1 - 0.1
        // = 0.9, giving y 0.8 to 1; a length of 40 then covers z 0 to 40.
        box.Transform(glm::translate(Engine::Mat4(1), Engine::Vec3(0, top - size.y / 2, size.z / 2)));
        // The indices are copied out first because SetTriangles below replaces the submesh they
        // come from.
        std::vector<uint32_t> all(box.Triangles(0).begin(), box.Triangles(0).end());
        // The last two triangles of each face in turn: take one face as the floor.
        std::vector<uint32_t> floor(all.end() - 6, all.end());
        // A box has 12 triangles, or 36 indices: 30 stay in submesh 0 and 6 go to submesh 1. The
        // floor has to be copied before this cut, and taking its indices out of submesh 0 keeps
        // that face from being drawn twice.
        all.resize(all.size() - 6);
        box.SetTriangles(all, 0);
        box.SetTriangles(floor, 1);
        return std::make_shared<Engine::Mesh>(std::move(box));
    }

    /// The database from JSON, with the two profiles added.
    void UseLevels(const std::string& levelsAndRoads)
    {
        // The given text is pasted after a comma, so it must hold at least one member and start
        // without a comma. A level's number counts from 0 but _minLevel from 1: levels 0 and 1 use
        // the first difficulty entry, while level 2, shown as 3, reaches the second and gets a
        // speed of 12.
        levels = Engine::Json::Read<Game::DataTypes::LevelsData>(
            R"({"_difficultyData": [{"_minLevel": 1, "_bossLevelDelta": 1, "_heroSpeed": 10},
                                    {"_minLevel": 3, "_bossLevelDelta": 2, "_heroSpeed": 12}],
                "_roadProfiles": [{"_type": "Flat", "_mesh": "flat", "_colliderMesh": "flat"},
                                  {"_type": "Slide", "_mesh": "slide", "_colliderMesh": "slide"}],)" +
                levelsAndRoads + "}",
            Engine::Json::Form::Asset);
    }

    // Fill the settings, the levels and moreBindings before calling this. The context pointer is
    // set only when StartContext returns, so code run during the binding must use the context it
    // is handed.
    void Start()
    {
        context = &StartContext([this](TestContext& c) {
            c.BindInstance(*levelView);
            c.BindInstance(*chestView);
            c.BindInstance(*bossView);
            c.BindInstance(*bigBossView);
            c.BindInstance(*bigBossTargetView);
            c.BindInstance(*pathView);
            // The controllers work on the fixture's own model: Load writes the level into it, and
            // tests read results such as BossLevel and RoadPositions back from it.
            c.BindInstance(model);
            c.BindInstance(settings);
            c.BindInstance(heroSettings);
            c.BindInstance(gemRush);
            c.BindInstance(common);
            c.BindInstance(templates);
            c.BindInstance(levels);
            c.BindInstance(colors);
            c.BindInstance(scaleSettings);
            c.BindInstance(walls);
            c.BindInstance(obstaclesSettings);
            // Each list is found again by its exact element type. Segments of every kind share the
            // PathSegmentView list, which is why tests use dynamic_cast to tell an arena from a
            // road.
            c.BindEmptyList<Game::Views::Gameplay::GemView>();
            c.BindEmptyList<Game::Views::Gameplay::KeyView>();
            c.BindEmptyList<Game::Views::Gameplay::LavaView>();
            c.BindEmptyList<Game::Views::Gameplay::LavaColliderView>();
            c.BindEmptyList<Game::Views::Gameplay::MobView>();
            c.BindEmptyList<Game::Views::Gameplay::Obstacles::ObstacleView>();
            c.BindEmptyList<Game::Views::Gameplay::PainterView>();
            c.BindEmptyList<Game::Views::Gameplay::PathSegmentView>();
            c.BindEmptyList<Game::Views::Gameplay::RotatingCircleView>();
            c.BindEmptyList<Game::Views::Gameplay::WallView>();
            c.BindEmptyList<EggView>();
            c.Bind<Game::Features::SkinShop::SkinShopModel>().AsSingle();
            c.Bind<Game::Services::ColorUtil>().AsSingle();
            c.Bind<Game::Services::CharacterScaleUtil>().AsSingle();
            c.Bind<Game::Services::ObjectsFactory>().AsSingle();
            c.Bind<Game::Services::WallBuilder>().AsSingle();
            c.BindController<Game::Controllers::Gameplay::BuildLevelController>();
            c.BindController<Game::Controllers::Gameplay::PathController>();
            c.BindController<Game::Controllers::Gameplay::MobsController>();
            c.BindController<Game::Controllers::Gameplay::GemsController>();
            c.BindController<EggController>();
            // Calling an empty std::function throws, and most tests here leave it unset.
            if (moreBindings)
                moreBindings(c);
        });
    }

    void Load(int level)
    {
        // The level has to be in the model before the event goes out, because the event carries no
        // number. LevelType is not touched, so a test sets it first for a gem rush or a big boss
        // and sets it back for a regular level. A level past the authored ones is allowed and
        // plays as a replay.
        model.Level = level;
        context->DispatchEvent(Game::Constants::LevelEvents::Load);
    }

    /// A kinematic hero body (a ball tagged "Hero") that runs in a straight line to the point, a
    /// physics step for every `step` metres. It starts at `from` the first time.
    void RunHeroTo(Engine::Vec3 to, Engine::Vec3 from = {0, 0.3f, -2}, float step = 0.25f)
    {
        // The body is made once and kept, so a later call goes on from where the last one stopped
        // and ignores its `from`.
        if (!hero) {
            Engine::Entity& entity = Engine::Entity::Create("Hero");
            entity.SetPosition(from);
            entity.SetTag("Hero");
            entity.Add<Engine::SphereCollider>(0.3f);
            hero = &entity.Add<Engine::RigidBody>();
            // A kinematic body is moved by the positions set below and not by forces, so gravity
            // and contacts do not bend its path.
            hero->SetKinematic(true);
        }
        // The last stretch lands exactly on the target, which ends the loop; going from z -2 to z
        // 0 at 0.25 takes eight frames. A hero already there runs no frame at all. The check also
        // keeps length above zero for the division, and step must be positive or the loop would
        // not end.
        while (glm::distance(hero->Position(), to) > 1e-4f) {
            const Engine::Vec3 way = to - hero->Position();
            const float length = glm::length(way);
            hero->SetPosition(length <= step ? to : hero->Position() + way / length * step);
            // A frame after every move lets physics see each position on the way. A step longer
            // than a trigger is deep could carry the hero past it without stopping inside.
            RunFrames(1);
        }
    }

    // T must be a type bound with BindEmptyList in Start or through moreBindings. The result is a
    // reference to the live list, so copy whatever has to be compared across two loads.
    template <class T>
    std::vector<T*>& List()
    {
        return context->Get<std::vector<T*>>();
    }

    std::vector<Game::Views::Gameplay::MobView*>& Mobs()
    {
        return context->Get<std::vector<Game::Views::Gameplay::MobView*>>();
    }
    std::vector<Game::Views::Gameplay::WallView*>& Walls()
    {
        return context->Get<std::vector<Game::Views::Gameplay::WallView*>>();
    }
    std::vector<Game::Views::Gameplay::GemView*>& Gems()
    {
        return context->Get<std::vector<Game::Views::Gameplay::GemView*>>();
    }
    // The list is in track order: the start circle is at the front and the arena at the back.
    std::vector<Game::Views::Gameplay::PathSegmentView*>& Segments()
    {
        return context->Get<std::vector<Game::Views::Gameplay::PathSegmentView*>>();
    }

    Game::Configs::BuildLevelSettings settings;
    Game::Configs::HeroSettings heroSettings;
    Game::Configs::GemRushSettings gemRush;
    Game::Configs::CommonSettings common;
    Game::Configs::ColorSettings colors;
    Game::Configs::ScaleSettings scaleSettings;
    Game::Configs::ObstaclesSettings obstaclesSettings;
    Game::Configs::TemplatesSettings templates;
    // The wall and brick templates live here and not in templates, next to the sizes they are
    // built from.
    Game::Configs::WallSettings walls;
    Game::DataTypes::LevelsData levels;
    // Level and LevelType are the input of a load; most other fields that tests read are its
    // output.
    Game::Models::GameModel model;
    std::map<std::string, std::shared_ptr<Engine::Mesh>> meshes;
    Game::Views::Gameplay::LevelView* levelView = nullptr;
    Game::Views::Gameplay::BossView* bossView = nullptr;
    Game::Views::Gameplay::ChestView* chestView = nullptr;
    Game::Views::Gameplay::BigBossView* bigBossView = nullptr;
    Game::Views::Gameplay::BigBossTargetView* bigBossTargetView = nullptr;
    Game::Views::Gameplay::PathView* pathView = nullptr;
    // Null until Start, so Load and the list accessors cannot be used earlier.
    TestContext* context = nullptr;
    // Null until the first RunHeroTo, which is how that method knows whether to create the body.
    Engine::RigidBody* hero = nullptr;
    /// What a test binds after the builder's controllers.
    std::function<void(TestContext&)> moreBindings;
    /// Objects made from the templates so far.
    int made = 0;
};

} // namespace Testing
