/*
 * Checks how the game scene's HUD works together with the platform host: panels that cover the
 * mini video keep it hidden, and the shortcut offer passes through the host back to the game.
 * Start installs a host, loads the scene and fills the host, context and view fields, so it must
 * run before Named or MiniVideoShown. The shortcut path needs no frames, because the host here
 * answers within the call.
 */
#include "engine/canvas/button.h"
#include "engine/host/host.h"
#include "engine/scene/scenes.h"
#include "framework/essence/controller.h"
#include "game/data/events.h"
#include "host/stand_in_host.h"
#include "scenes/main/gameplay_context.h"
#include "scenes/main/main_scene.h"
#include "sdk/douyin_manager.h"
#include "support/engine_test.h"
#include "ui/hud/canvas_view.h"

using namespace Engine;
using Game::Views::Canvas::CanvasView;

namespace {

/// A short-video host that makes every desktop shortcut asked for.
class ShortcutHost : public DouyinManager {
public:
    using DouyinManager::DouyinManager;
    // Counts the request and reports success before returning, so a click has its whole effect by
    // the time Invoke comes back.
    void CreateShortcut(Callback callback) override
    {
        ++asked;
        if (callback)
            callback(true);
    }
    int asked = 0;
};

/// Counts the shortcuts that the game hears were made.
class ShortcutLog : public Corvix::Essence::Controller {
public:
    ShortcutLog()
    {
        // The count rises only when the event reaches this controller, which therefore has to be
        // added to the context's root controller first.
        AddListener(Game::Constants::Events::CreateShortcut, [this] { ++made; });
    }
    int made = 0;
};

/// The game scene as it is built, with a stand-in host whose mini-video placement is ready.
class HudWiring : public Testing::EngineTest {
protected:
    void Start()
    {
        ::Host::StandInAnswers answers;
        // Marks the placement as ready, so a panel in the way is what can keep it from showing.
        answers.ready = {"mini_video"};
        host = std::make_shared<::Host::StandInHost>(std::move(answers));
        Engine::Host::Install(host);
        Scenes::Register("Main", GameScenes::BuildMainScene);
        Scenes::Load("Main", LoadMode::Single);
        ASSERT_TRUE(RunUntil([this] {
            const auto contexts = Scenes::FindAll<Game::GameplayContext>(Search::IncludeInactive);
            context = contexts.empty() ? nullptr : contexts.front();
            return context && context->IsInitialized();
        }));
        view = Scenes::FindAll<CanvasView>(Search::IncludeInactive).front();
    }

    /// Below the game scene's "Game", active or not.
    Entity& Named(const std::string& path)
    {
        Entity* found = context->GetEntity().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    // Asks for the mini video, gives the view two frames to act and reads what the host shows. It
    // hides the item again, so that the next call starts from the same state.
    bool MiniVideoShown()
    {
        view->ShowPushItem();
        RunFrames(2);
        const bool shown = host->Shown().contains("mini_video");
        view->HidePushItem();
        RunFrames(1);
        return shown;
    }

    std::shared_ptr<::Host::StandInHost> host;
    Game::GameplayContext* context = nullptr;
    CanvasView* view = nullptr;
};

TEST_F(HudWiring, EveryPanelThatCoversTheMiniVideoKeepsItAway)
{
    Start();
    // Without this first check, a video that cannot show at all would pass the checks on covering
    // panels below.
    ASSERT_TRUE(MiniVideoShown()) << "nothing covers it before a run";
    for (const char* path : {"Popups/RedeemPopup", "Hud/InputCodePopup/Content", "Popups/SuccRedeemPopup",
                             "Popups/SkinShopPopup", "Popups/RagePopup", "Popups/CharacterPopup"}) {
        Entity& panel = Named(path);
        // The keypad's content shows only inside its own popup.
        Entity* parent = panel.Parent();
        // The parent's own state is kept and put back, so one panel's round leaves nothing open
        // for the next.
        const bool wasParentActive = parent->IsActiveSelf();
        parent->SetActive(true);
        panel.SetActive(true);
        EXPECT_FALSE(MiniVideoShown()) << path;
        panel.SetActive(false);
        parent->SetActive(wasParentActive);
        EXPECT_TRUE(MiniVideoShown()) << "after " << path << " closes";
    }
}

TEST_F(HudWiring, TheShortcutOfferAsksTheHostAndClosesOnceTheShortcutIsMade)
{
    auto& shortcutHost = Entity::Create("ShortcutHost").Add<ShortcutHost>();
    Start();
    auto log = std::make_shared<ShortcutLog>();
    context->RootController()->AddController(log);
    Entity& panel = Named("Hud/ShortcutView");
    EXPECT_FALSE(panel.IsActiveSelf()) << "nothing opens it in this edition";
    EXPECT_FALSE(Named("Hud/ShortcutButton").IsActiveSelf());

    view->ShortcutOpen.Invoke();
    EXPECT_TRUE(panel.IsActiveSelf());
    // The click asks the host, whose success raises the event that the log counts and closes the
    // panel.
    Named("Hud/ShortcutView/Card/PressButton").Get<Ui::Button>()->Clicked.Invoke();
    EXPECT_EQ(shortcutHost.asked, 1);
    EXPECT_EQ(log->made, 1);
    EXPECT_FALSE(panel.IsActiveSelf());

    view->ShortcutOpen.Invoke();
    Named("Hud/ShortcutView/Card/CloseButton").Get<Ui::Button>()->Clicked.Invoke();
    EXPECT_FALSE(panel.IsActiveSelf()) << "closed without a shortcut";
    // Still the one request from before: closing asks the host for nothing.
    EXPECT_EQ(shortcutHost.asked, 1);
}

} // namespace
