/*
 * Tests the progress popup, which fills the next hat, updates the keys and then hides itself, all
 * on timed delays. The fixture sets short, known delays, so each test can step the clock to just
 * before or just after one of them. A listener writes the popup's events to the journal, and the
 * colours, the percent text and the shop model show the rest. Show sets the level and makes the
 * request through the manager, as the popup reads the level when it opens.
 */
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/storage/preferences.h"
#include "framework/framework_test.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/data/localization_settings.h"
#include "host/stand_in_host.h"
#include "scenes/main/scene_parts.h"
#include "support/canvas_test.h"
#include "ui/popups/popups_controller.h"
#include "ui/popups/progress_popup_controller.h"

#include <algorithm>

using namespace Engine;
using namespace Engine::Ui;
using namespace Game;
using namespace Game::Constants;
using namespace Game::Controllers::Popups;
using namespace Game::Views::Popups;
using namespace Testing;
using Features::ChestRoom::ChestRoomModel;
using Features::SkinShop::SkinShopModel;
using Features::SkinShop::SkinShopSettings;

namespace {

// Notes a flash, each counting tick and the key update as short words, so their order and number
// can be compared.
class Listener : public Corvix::Essence::Controller {
public:
    explicit Listener(Journal& journal)
    {
        AddListener(Events::Flash, [&journal] { journal.Note("flash"); });
        AddListener(Events::BalanceCounting, [&journal] { journal.Note("tick"); });
        AddListener(Events::KeysProgressUpdated, [&journal] { journal.Note("keys"); });
    }
};

/// A popup manager that has the progress popup, which the game's leaves out.
class ProgressPopups : public PopupsController {
protected:
    void OnInitialized() override { RegisterPopup<ProgressPopupController>(PopupType::PlayerProgress); }
};

class ProgressPopup : public CanvasTest {
protected:
    ProgressPopup()
    {
        Engine::Host::Install(std::make_shared<::Host::StandInHost>(::Host::StandInAnswers{}));
        *settings = {.SkinFillDelay = 0.5f,
                     .SkinFillTime = 1,
                     .FillTickStep = 0.1f,
                     .UpdateKeysDelay = 1.8f,
                     .HideDelay = 3};
        // Five levels make a round, which matches the five points on the panel: Level 3 leaves
        // points 0 to 2 done, 3 current and 4 to come.
        gemRush->LevelsBetweenGemRush = 5;
        ::GameScenes::BuildPopupObjects(root);
        // The final false holds initialization back, so the settings can be added before
        // Initialize is called below.
        context = &root.Add<TestContext>(
            [this](TestContext& context) {
                context.BindInstance(journal);
                context.Bind<Models::GameModel>();
                context.Bind<SkinShopModel>();
                context.Bind<ChestRoomModel>();
                context.BindController<Listener>();
                context.BindFromHierarchy<ProgressPopupView>();
                context.BindController<ProgressPopupController>().NonLazy();
                context.Bind<Services::IPopupsManager, ProgressPopups>();
            },
            false);
        // The controllers and models are bound against these settings, so all four have to be in
        // place before Initialize.
        context->AddSettings(settings);
        context->AddSettings(shopSettings);
        context->AddSettings(gemRush);
        context->AddSettings(::GameScenes::LocalizedTexts());
        context->Initialize();
        RunFrames(1);
        popups = &context->Get<Services::IPopupsManager>();
        model = &context->Get<Models::GameModel>();
        shop = &context->Get<SkinShopModel>();
        keys = &context->Get<ChestRoomModel>();
        view = root.FindInChildren<ProgressPopupView>(Search::IncludeInactive);
    }

    // The level must be set before the request. One frame is run so that the view has been filled
    // in when the caller looks at it.
    Services::PopupCloseTask Show(int level)
    {
        model->Level = level;
        Services::PopupCloseTask task = popups->ShowPopupAsync(PopupType::PlayerProgress);
        RunFrames(1);
        return task;
    }

    // The path starts at the popup's own entity. The part must exist and carry an image, since
    // neither is checked.
    Color ColorOf(const std::string& path) const
    {
        return view->GetEntity().Find(path)->Get<Image>()->GetColor();
    }

    // Starts with default values and is overwritten in the constructor, while the shop settings
    // are the loaded ones. The fill is therefore timed by the test, but its size comes from the
    // game's data.
    std::shared_ptr<Configs::ProgressPopupSettings> settings =
        std::make_shared<Configs::ProgressPopupSettings>();
    std::shared_ptr<SkinShopSettings> shopSettings = Configs::LoadSettings<SkinShopSettings>();
    std::shared_ptr<Configs::GemRushSettings> gemRush = std::make_shared<Configs::GemRushSettings>();
    Journal journal;
    TestContext* context = nullptr;
    Services::IPopupsManager* popups = nullptr;
    Models::GameModel* model = nullptr;
    SkinShopModel* shop = nullptr;
    ChestRoomModel* keys = nullptr;
    ProgressPopupView* view = nullptr;
};

TEST_F(ProgressPopup, FillsTheNextHatOnceAndBringsTheKeysUpToDate)
{
    shop->UnlockedSkins = 2;
    shop->UnlockProgress = 0.25f;
    // The popup opens with the cached balance of one key and moves to the real balance of two at
    // the key update.
    keys->CachedKeysBalance = 1;
    keys->KeysBalance = 2;
    const Services::PopupCloseTask task = Show(3);
    EXPECT_EQ(view->PercentText().GetText(), "25%");
    EXPECT_NE(ColorOf("Panel/Key0"), ColorOf("Panel/Key1")) << "one key before the update";
    // Level 3 done, the fourth of five to come: three points behind, the fourth current.
    EXPECT_EQ(ColorOf("Panel/Point2"), ColorOf("Panel/Point0"));
    EXPECT_NE(ColorOf("Panel/Point3"), ColorOf("Panel/Point2"));
    EXPECT_NE(ColorOf("Panel/Point4"), ColorOf("Panel/Point3"));

    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(shop->UnlockProgress, 0.25f) << "not before the fill delay";
    // About 0.6 seconds in, past the fill delay of 0.5. The model takes the whole increment as the
    // fill starts; only the picture and the percentage take the further second.
    RunSeconds(0.2f);
    // The increment depends on the share of common skins already unlocked, here 2 of the total.
    const float increment =
        shopSettings->GetUnlockIncrement(2.0f / static_cast<float>(shopSettings->TotalCommonSkins()));
    EXPECT_FLOAT_EQ(shop->UnlockProgress, 0.25f + increment);
    EXPECT_NE(Preferences::GetString(SkinShopModel::ShopStateKey).find("\"UnlockProgress\""),
              std::string::npos)
        << "saved";
    // About 1.7 seconds in: the fill ended at 1.5 and the key update is due at 1.8, so the journal
    // should hold nothing but ticks.
    RunSeconds(1.1f);
    // The percentage is rounded down, so 49.9 would read "49%".
    EXPECT_EQ(view->PercentText().GetText(),
              std::to_string(static_cast<int>(std::floor((0.25f + increment) * 100))) + "%");
    const Texts ticks = journal.Take();
    EXPECT_TRUE(std::ranges::all_of(ticks, [](const std::string& line) { return line == "tick"; }));
    // A fill of 1 second with a tick each 0.1 gives ten, or nine when frame timing drops the last
    // one.
    EXPECT_GE(ticks.size(), 9u);
    EXPECT_LE(ticks.size(), 10u);

    // About 2 seconds in, just after the key update.
    RunSeconds(0.3f);
    EXPECT_EQ(journal.Take(), Texts{"keys"});
    EXPECT_EQ(ColorOf("Panel/Key1"), ColorOf("Panel/Key0")) << "the key picked up in the run";
    EXPECT_NE(ColorOf("Panel/Key2"), ColorOf("Panel/Key1"));

    // About 3.2 seconds in, past the hide delay of 3. The flash comes with the hide, and the half
    // second after it lets the fade finish.
    RunSeconds(1.2f);
    EXPECT_EQ(journal.Take(), Texts{"flash"});
    RunSeconds(0.5f);
    EXPECT_FALSE(view->GetEntity().IsActiveSelf());
    EXPECT_TRUE(task.IsCompleted() && task.Result());
    EXPECT_FLOAT_EQ(shop->UnlockProgress, 0.25f + increment) << "raised once";
}

TEST_F(ProgressPopup, ATapOrARestartHidesItAtOnceWithOneFlash)
{
    for (const bool restart : {false, true}) {
        // Reset for each pass, so the check for zero below can't be upset by an earlier one.
        shop->UnlockProgress = 0;
        const Services::PopupCloseTask task = Show(4);
        EXPECT_NE(ColorOf("Panel/Point4"), ColorOf("Panel/Point0")) << "the gem rush comes next";
        // Stops short of the fill delay of 0.5, so nothing has been added yet.
        RunSeconds(0.4f);
        if (restart) {
            context->DispatchEvent(LevelEvents::Restart);
        } else {
            Tap(RectOf(view->GetEntity()).ScreenRect().Center());
            // The second tap arrives while the popup is already hiding and must not flash again.
            Tap(RectOf(view->GetEntity()).ScreenRect().Center());
        }
        // Runs past each of the popup's delays, so a step that had survived the hide would leave a
        // tick or a key update in the journal.
        RunSeconds(3);
        EXPECT_EQ(journal.Take(), Texts{"flash"}) << "restart " << restart;
        EXPECT_EQ(shop->UnlockProgress, 0) << "hidden before the fill";
        EXPECT_TRUE(task.IsCompleted()) << "restart " << restart;
        EXPECT_FALSE(view->GetEntity().IsActiveSelf());
    }
}

TEST_F(ProgressPopup, TheNextHatIsLookedForOnlyWhileOneIsLeft)
{
    const std::shared_ptr<Sprite> silhouette =
        view->GetEntity().Find("Panel/Hat/Fill")->Get<Image>()->GetSprite();
    // With each common skin unlocked there is no next hat, so completing a level must neither look
    // for a picture nor warn.
    shop->UnlockedSkins = shopSettings->TotalCommonSkins();
    context->DispatchEvent(LevelEvents::Completed);
    EXPECT_TRUE(TakeWarnings().empty());
    EXPECT_EQ(view->GetEntity().Find("Panel/Hat/Fill")->Get<Image>()->GetSprite(), silhouette);

    // The first hat's picture, or, where it has none yet, the silhouette and a warning.
    shop->UnlockedSkins = 0;
    context->DispatchEvent(LevelEvents::Completed);
    const bool changed = view->GetEntity().Find("Panel/Hat/Fill")->Get<Image>()->GetSprite() != silhouette;
    // Exactly one of the two must happen: a new picture without a warning, or the old silhouette
    // with one.
    EXPECT_NE(changed, !TakeWarnings().empty());
}

} // namespace
