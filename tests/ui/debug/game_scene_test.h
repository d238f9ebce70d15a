#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/core/type_name.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game/data/game_flags.h"
#include "game/data/game_model.h"
#include "host/stand_in.h"
#include "scenes/main/gameplay_context.h"
#include "scenes/main/main_scene.h"
#include "support/engine_test.h"

namespace Testing {

/// The game scene as it stands in a developer build, or in a player's build when a test says so.
class GameSceneTest : public EngineTest {
protected:
    GameSceneTest() { Game::DataTypes::GameFlags::IsDevVersion = true; }
    ~GameSceneTest() override { Game::DataTypes::GameFlags::IsDevVersion = false; }

    void StartGameScene()
    {
        Host::InstallStandIn(AssetsFolder() + "/hosts/default.json");
        Engine::Scenes::Register("Main", GameScenes::BuildMainScene);
        Engine::Scenes::Load("Main", Engine::LoadMode::Single);
        ASSERT_TRUE(RunUntil([this] {
            const auto contexts =
                Engine::Scenes::FindAll<Game::GameplayContext>(Engine::Search::IncludeInactive);
            context = contexts.empty() ? nullptr : contexts.front();
            return context && context->IsInitialized();
        }));
        model = Get<Game::Models::GameModel>();
    }

    template <class T>
    T* Get() const
    {
        return context->Container().GetInstance<T>().get();
    }

    /// The scene's entity at the path below the context's entity.
    Engine::Entity& Part(const std::string& path) const
    {
        Engine::Entity* part = context->GetEntity().Find(path);
        if (!part)
            throw std::runtime_error("no " + path);
        return *part;
    }

    /// A finger down and up on the middle of the entity, with frames to let both through.
    void TapOn(Engine::Entity& entity)
    {
        const Engine::Vec2 point = Engine::Ui::RectOf(entity).ScreenRect().Center();
        Engine::InputFeed::TouchDown(point);
        RunFrames(1);
        Engine::InputFeed::TouchUp(point);
        RunFrames(2);
    }
    void TapOn(const std::string& path) { TapOn(Part(path)); }

    /// Whether the level loop's child of that class is switched on.
    bool IsOn(const std::string& name) const
    {
        for (const auto& child : context->RootController()->Children())
            for (const auto& grandChild : child->Children()) {
                const Corvix::Essence::Controller& controller = *grandChild;
                if (Engine::SimpleName(typeid(controller)) == name)
                    return controller.IsActive();
            }
        ADD_FAILURE() << "no " << name;
        return false;
    }

    Game::GameplayContext* context = nullptr;
    Game::Models::GameModel* model = nullptr;
};

} // namespace Testing
