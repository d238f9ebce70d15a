/*
 * Runs the small HUD widgets with their real controllers and checks what each shows for a given
 * model and series of events. A test may first change the settings, then calls Start, which builds
 * the widgets and binds everything into one context, and then Load, which sets the level and
 * announces it. From there events go in through Send, and results are read from the views, the
 * model and the journal. Showing, hiding and timed messages need time, so tests run seconds before
 * those checks. The text test stands apart: it reads the game's own table and never calls Start.
 */
#include "engine/canvas/font.h"
#include "engine/canvas/utf8.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "game/data/big_boss_events.h"
#include "game/data/big_boss_fighting_settings.h"
#include "game/data/color_settings.h"
#include "game/data/common_settings.h"
#include "game/data/gem_rush_settings.h"
#include "game/data/levels_progress_settings.h"
#include "game/data/localization_settings.h"
#include "game/services/color_util.h"
#include "scenes/templates/level_strip_templates.h"
#include "scenes/widgets.h"
#include "ui/hud/collectables_controller.h"
#include "ui/hud/flash_controller.h"
#include "ui/hud/level_number_controller.h"
#include "ui/hud/levels_progress_controller.h"
#include "ui/hud/message_controller.h"
#include "ui/hud/pre_run_test.h"
#include "ui/hud/settings_button_controller.h"
#include "ui/hud/tutorial_controller.h"
#include "ui/hud/upgrade_buttons_controller.h"

#include <set>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Canvas;
using Game::DataTypes::TutorialType;
using namespace Testing;

namespace {

/// The HUD's small widgets as the game scene builds them, with their controllers, on a model that the
/// test sets; the texts are a small table of their own, in English.
class HudWidgets : public CanvasTest {
protected:
    HudWidgets()
    {
        // Levels count from 0 in the model and from 1 on the screen. The first big boss at 12
        // therefore takes the place where the number 13 would stand.
        gemRush.LevelsBetweenGemRush = 5;
        bigBoss.FirstBigBossLevel = 12;
        bigBoss.LevelsBetweenBigBoss = 0;
        strip.AvailableFromLevel = 2;
        strip.LevelsInBar = 5;
        strip.PulseSpeed = 6;
        strip.PulseAmplitude = 0.2f;
        // The strip makes its points from these templates, so they must be set before a level is
        // loaded.
        strip.RegularPointTemplate = GameScenes::RegularPointTemplate();
        strip.BonusPointTemplate = GameScenes::BonusPointTemplate();
        strip.BossPointTemplate = GameScenes::BossPointTemplate();
        // The flash is transparent for most tests; the flash test sets an opaque colour before it
        // calls Start.
        common.FlashColor = Color::Rgb(0xFFFFFF, 0);
        common.FlashTime = 0.5f;
        // The two mob colours differ so that the collectables test can see the icon change at a
        // painter.
        colors.MobColorA = Color::Rgb(0x00BE1A);
        colors.MobColorB = Color::Rgb(0xE53935);
        // Each row begins with the id, followed by the English text; the other languages stay
        // empty because nothing here reads them. The {0} is filled with the level's number.
        texts._strings = {{"LevelFormat", "LEVEL {0}", "", "", ""},
                          {"BonusLevel", "BONUS LEVEL", "", "", ""},
                          {"CollectStickmans", "Collect stickmen", "", "", ""},
                          {"CollectRightColors", "Your colour only", "", "", ""},
                          {"UpgradeScoreMessage", "Upgrade your kick", "", "", ""},
                          {"AdNotLoaded", "No video", "", "", ""}};
        // Called once the rows are in place.
        texts.Initialize("");
    }

    // Kept out of the constructor so that a test can still change settings, as the flash test
    // does. Everything below that uses the context or a widget needs this call first.
    void Start()
    {
        ::Host::StandInAnswers answers;
        Engine::Host::Install(std::make_shared<::Host::StandInHost>(std::move(answers)));
        // The widgets must exist before the context is added, since the context takes its views
        // from the hierarchy under root.
        GameScenes::BuildHudWidgets(root);
        using namespace Game;
        using namespace Game::Controllers::Canvas;
        // The context sits on root itself, so the views built under root lie in its hierarchy.
        // Instances are bound by the fixture's own members, which lets a test change the model
        // later and see the controllers react.
        context = &root.Add<TestContext>([this](TestContext& c) {
            c.BindInstance(journal);
            c.BindInstance(model);
            c.BindInstance(gemRush);
            c.BindInstance(bigBoss);
            c.BindInstance(strip);
            c.BindInstance(common);
            c.BindInstance(colors);
            c.BindInstance(texts);
            c.Bind<Services::ColorUtil>();
            c.BindFromHierarchy<CollectablesView>();
            c.BindFromHierarchy<FlashView>();
            c.BindFromHierarchy<LevelNumberView>();
            c.BindFromHierarchy<LevelsProgressView>();
            c.BindFromHierarchy<MessageView>();
            c.BindFromHierarchy<SettingsButtonView>();
            c.BindFromHierarchy<TutorialView>();
            // Writes the events it hears into the journal, which the tests compare as a list of
            // texts.
            c.BindController<EventLog>();
            c.BindController<CollectablesController>();
            c.BindController<FlashController>();
            c.BindController<LevelNumberController>();
            c.BindController<MessageController>();
            c.BindController<LevelsProgressController>();
            c.BindController<SettingsButtonController>();
            c.BindController<TutorialController>();
            // Takes the place of the popup manager: a request for a popup ends in a warning, which
            // the settings button's test looks for.
            c.Bind<Services::IPopupsManager, NoPopups>();
            c.Bind<Features::Infra::Services::RewardedVideoService>();
        });
        // Lets the context and the controllers come up before the first event is sent.
        RunFrames(2);
    }

    template <class... Payload>
    void Send(const Corvix::Essence::CorvixEvent<Payload...>& key,
              const std::type_identity_t<Payload>&... value)
    {
        // The name is qualified because this method hides the free function; without it the call
        // would look for a fitting overload among the members only.
        Testing::Send(*context, key, value...);
    }

    void Load(int level, LevelType type = LevelType::Regular)
    {
        // The model is filled first, because controllers read the level and its type while they
        // handle the two events. Load always comes before Loaded.
        model.Level = level;
        model.LevelType = type;
        Send(LevelEvents::Load);
        Send(LevelEvents::Loaded);
    }

    template <class T>
    T& View()
    {
        // Inactive objects are included because many widgets are hidden when a test asks for them.
        // At least one must exist, since the front of an empty result is undefined.
        return *Scenes::FindAll<T>(Search::IncludeInactive).front();
    }

    /// The strip's points in order: a number, "G" for gem rush or "B" for a big boss; "*" once reached,
    /// in brackets when current.
    std::string Strip()
    {
        std::string shown;
        for (const auto& child : View<LevelsProgressView>().GetEntity().Children()) {
            // Inactive children are left out, so the text holds just the points a player could
            // see.
            if (!child->IsActiveSelf())
                continue;
            const LevelsProgressBasePointView* point = nullptr;
            std::string mark;
            // A child is one of three kinds of point. Only the regular one carries a number; the
            // other two get a letter.
            if (auto* regular = child->Get<LevelsProgressRegularPointView>()) {
                point = regular;
                mark = regular->Number();
            } else if (auto* bonus = child->Get<LevelsProgressBonusPointView>()) {
                point = bonus;
                mark = "G";
            } else if (auto* boss = child->Get<LevelsProgressBossPointView>()) {
                point = boss;
                mark = "B";
            }
            // A child that is none of these kinds is no point and adds nothing.
            if (!point)
                continue;
            // The star is added before the brackets, so a current point that is also passed reads
            // as (8*) and not as (8)*.
            mark += point->IsPassed() ? "*" : "";
            shown += (shown.empty() ? "" : " ") + (point->IsCurrent() ? "(" + mark + ")" : mark);
        }
        return shown;
    }

    Entity* CurrentPoint()
    {
        // Looks at regular points only, so on a gem rush or a big boss level the result is null
        // even though some point is current.
        for (const auto& child : View<LevelsProgressView>().GetEntity().Children())
            if (auto* point = child->Get<LevelsProgressRegularPointView>(); point && point->IsCurrent())
                return child.get();
        return nullptr;
    }

    // These members are bound into the context by reference to the fixture, so they are what the
    // controllers work on.
    Journal journal;
    Game::Models::GameModel model;
    Game::Configs::GemRushSettings gemRush;
    Game::Configs::BigBossFightingSettings bigBoss;
    Game::Configs::LevelsProgressSettings strip;
    Game::Configs::CommonSettings common;
    Game::Configs::ColorSettings colors;
    Game::Configs::LocalizationSettings texts;
    TestContext* context = nullptr;
};

TEST_F(HudWidgets, TheStripCountsABonusSlotAfterEveryGroupOfLevels)
{
    Start();
    struct Case {
        int level;
        LevelType type;
        int levelsBetweenGemRush;
        std::string strip;
    };
    // With groups of 5, every sixth slot is a bonus. Level 7 has one full group before it and so
    // stands in slot 7 + 1 = 8; the strip shows slots 6 to 10, with the bonuses at 5 and 11 just
    // outside. Regular level 10 stands in slot 12, which puts the bonus of slot 11 to its left and
    // level 12, the big boss, last.
    for (const auto& [level, type, groups, shown] : {
             Case{7, LevelType::Regular, 5, "6* 7* (8*) 9 10"},
             // Level 10 is first the gem rush after the second group, then a regular level.
             {10, LevelType::GemRush, 5, "9* 10* (G*) 11 12"},
             {10, LevelType::Regular, 5, "10* G* (11*) 12 B"},
             // Before the first level: the strip is hidden there, and slot -1 reads as a bonus.
             {0, LevelType::Regular, 5, "-1* G* (1*) 2 3"},
             // Without gem rushes every slot is a level, and nothing divides by zero.
             {3, LevelType::Regular, 0, "2* 3* (4*) 5 6"},
             {3, LevelType::GemRush, 0, "2* 3* (4*) 5 6"},
         }) {
        // The group size is changed before loading, because the strip is built anew for each
        // loaded level.
        gemRush.LevelsBetweenGemRush = groups;
        Load(level, type);
        EXPECT_EQ(Strip(), shown) << "level " << level << " " << static_cast<int>(type);
    }
}

TEST_F(HudWidgets, TheStripShowsFromItsLevelAndARestartOnlyRefreshesThat)
{
    Start();
    LevelsProgressView& view = View<LevelsProgressView>();
    // Level 1 lies just below AvailableFromLevel, which is 2.
    Load(1);
    EXPECT_FALSE(view.GetEntity().IsActiveSelf()) << "before AvailableFromLevel";
    Load(7);
    EXPECT_TRUE(view.GetEntity().IsActiveSelf());
    const std::string built = Strip();

    // The level is changed without a load, so only the visibility may follow: hidden at 1 and
    // visible again at 8, still with the points built for level 7.
    model.Level = 1;
    Send(LevelEvents::Restart);
    EXPECT_FALSE(view.GetEntity().IsActiveSelf());
    model.Level = 8;
    Send(LevelEvents::Restart);
    EXPECT_TRUE(view.GetEntity().IsActiveSelf());
    EXPECT_EQ(Strip(), built) << "not rebuilt";

    // The current point pulses on unscaled time, also once the strip is hidden.
    Send(LevelEvents::Started);
    RunSeconds(0.5f);
    EXPECT_FALSE(view.GetEntity().IsActiveSelf());
    Entity* current = CurrentPoint();
    ASSERT_NE(current, nullptr);
    // With the scale at 0 scaled time stands still, so any change in the samples must come from
    // unscaled time.
    Engine::Time::SetScale(0);
    std::vector<float> scales;
    for (int i = 0; i < 6; ++i) {
        RunSeconds(0.1f);
        scales.push_back(current->LocalScale().x);
    }
    // Set back before the checks, since the scale is shared state and not part of the fixture.
    Engine::Time::SetScale(1);
    for (float scale : scales) {
        EXPECT_GE(scale, 1);
        EXPECT_LE(scale, 1 + strip.PulseAmplitude);
    }
    // The limits alone would also accept a point that never moves, so the first and last samples
    // must differ.
    EXPECT_NE(scales.front(), scales.back());
}

TEST_F(HudWidgets, TheCaptionNamesTheLevelOrTheBonusLevel)
{
    Start();
    LevelNumberView& caption = View<LevelNumberView>();
    Load(7);
    EXPECT_EQ(caption.Text(), "LEVEL 8");
    EXPECT_EQ(caption.TextColor(), GameScenes::Palette::White);
    // The same widget serves both cases: a gem rush swaps the text and turns it gold, and the
    // number is left out.
    Load(10, LevelType::GemRush);
    EXPECT_EQ(caption.Text(), "BONUS LEVEL");
    EXPECT_EQ(caption.TextColor(), GameScenes::Palette::Gold);
    RunSeconds(0.5f);
    EXPECT_TRUE(caption.GetEntity().IsActiveSelf());
    // A failed run hides the caption and a revive brings it back; half a second covers each fade.
    Send(Events::LevelFailed, FailType::Wall);
    RunSeconds(0.5f);
    EXPECT_FALSE(caption.GetEntity().IsActiveSelf());
    Send(Events::Revive, FailType::Wall);
    RunSeconds(0.5f);
    EXPECT_TRUE(caption.GetEntity().IsActiveSelf());
}

TEST_F(HudWidgets, EachMessageReplacesTheLastAndHidesOnItsOwnTimer)
{
    Start();
    MessageView& toast = View<MessageView>();
    // The first level shows its hint as soon as it is loaded, with no time passing in between.
    Load(0);
    EXPECT_EQ(toast.Text(), "Collect stickmen");
    RunSeconds(2);
    // The finish message replaces the hint and outlasts the hint's timer.
    Send(Events::BossSwitchedToRagdoll);
    EXPECT_EQ(toast.Text(), "Upgrade your kick");
    // The hint was shown three seconds ago by now, so its own timer would have closed the message
    // if it were still running.
    RunSeconds(1);
    EXPECT_TRUE(toast.GetEntity().IsActiveSelf()) << "the hint's timer was cancelled";
    Send(Events::ShowMessage, std::string("Not enough gems"));
    EXPECT_EQ(toast.Text(), "Not enough gems");
    // Together with the next wait this brackets the end: still visible after 1.7 seconds, gone
    // after 2.3.
    RunSeconds(1.7f);
    EXPECT_TRUE(toast.GetEntity().IsActiveSelf());
    RunSeconds(0.6f);
    EXPECT_FALSE(toast.GetEntity().IsActiveSelf()) << "two seconds and the fade";

    // A video that cannot play tells the player, over a hint, and cancels the hint's timer.
    Load(1);
    EXPECT_EQ(toast.Text(), "Your colour only");
    RunSeconds(1);
    // The host gives its default answers, under which no video plays, and the message has to
    // appear within this call.
    context->Get<Game::Features::Infra::Services::RewardedVideoService>().ShowRewardedVideo(
        "upgrade_dj_mfzs", nullptr, RewardedVideoTrigger::Unknown);
    EXPECT_EQ(toast.Text(), "No video");
    // One second of the hint's time had already passed, so its timer would have ended within this
    // wait. Staying visible shows that the new message has a timer of its own.
    RunSeconds(1.7f);
    EXPECT_TRUE(toast.GetEntity().IsActiveSelf());
    RunSeconds(0.6f);
    EXPECT_FALSE(toast.GetEntity().IsActiveSelf());
}

TEST_F(HudWidgets, HintsComeOnlyOnTheFirstTwoRegularLevels)
{
    Start();
    MessageView& toast = View<MessageView>();
    struct Case {
        int level;
        LevelType type;
        bool hint;
    };
    // The level's number and its type both count: level 0 gives a hint as a regular level but not
    // as a gem rush, and level 1 gives none as a big boss.
    for (auto [level, type, hint] : {Case{0, LevelType::Regular, true},
                                     {0, LevelType::GemRush, false},
                                     {1, LevelType::BigBoss, false},
                                     {2, LevelType::Regular, false}}) {
        // Waits until the hint of the case before has gone; otherwise it could be taken for a hint
        // of this one.
        RunSeconds(3);
        Load(level, type);
        EXPECT_EQ(toast.GetEntity().IsActiveSelf(), hint) << "level " << level;
    }
}

TEST_F(HudWidgets, TheFlashCoversEachLoadAndFadesOnAFlashOrRestart)
{
    // Must be set before Start. An opaque colour is needed here, since the alpha is what the test
    // measures.
    common.FlashColor = Color::Rgb(0xFFFFFF, 1);
    Start();
    FlashView& flash = View<FlashView>();
    Load(3);
    // The cover has no time limit: after two seconds it still lies over the screen at full alpha,
    // waiting for an event to lift it.
    RunSeconds(2);
    EXPECT_TRUE(flash.GetEntity().IsActiveSelf()) << "the first load has no flash after it";
    EXPECT_EQ(flash.Image().GetColor().a, 1);
    for (const auto* key : {&Events::Flash, &LevelEvents::Restart}) {
        Send(*key);
        Engine::Time::SetScale(0);
        // Half of the flash time of 0.5 seconds, so about half of the alpha is left.
        RunSeconds(0.25f);
        EXPECT_NEAR(flash.Image().GetColor().a, 0.5f, 0.1f) << "on unscaled time";
        // Brings the total to 0.65 seconds, past the end of the flash.
        RunSeconds(0.4f);
        Engine::Time::SetScale(1);
        EXPECT_FALSE(flash.GetEntity().IsActiveSelf());
        // Covers the screen again, which is also the state the second pass starts from.
        Load(4);
        EXPECT_TRUE(flash.GetEntity().IsActiveSelf());
    }
}

TEST_F(HudWidgets, TheCollectablesStartAgainEachRunAndCountEggs)
{
    Start();
    CollectablesView& view = View<CollectablesView>();
    // A count left from an earlier run: loading leaves the panel hidden, and the start of a
    // regular run has to clear the value.
    model.EggsCount = 3;
    Load(2);
    EXPECT_FALSE(view.GetEntity().IsActiveSelf());
    EXPECT_EQ(view.MobIconColor(), colors.MobColorA);
    Send(LevelEvents::Started);
    RunSeconds(0.5f);
    EXPECT_TRUE(view.GetEntity().IsActiveSelf());
    EXPECT_EQ(model.EggsCount, 0) << "a regular run starts its own count";
    EXPECT_FALSE(view.IsEggsCounterActive());

    // The model is changed first and the event sent after it, because the counters take their
    // numbers from the model when they hear the event.
    model.MobsCollected = 4;
    Send(Events::ScaleIncreased);
    model.GemsCollected = 9;
    Send(Events::GemCollected);
    // Reaching a painter with the second colour turns the mob icon from MobColorA to MobColorB.
    Send(Events::PainterReached, ColorType::Second);
    // Emptied right before the eggs, so that only those two events could appear in the list.
    journal.Take();
    // Unlike mobs and gems, eggs are counted in the model by this event itself. The egg counter
    // was hidden and comes up with them.
    Send(Events::CollectedEggs);
    Send(Events::CollectedEggs);
    EXPECT_EQ(journal.Take(), Texts{}) << "nobody else hears the counted egg";
    EXPECT_EQ(model.EggsCount, 2);
    EXPECT_EQ((Texts{view.MobsText(), view.GemsText(), view.EggsText()}), (Texts{"4", "9", "2"}));
    EXPECT_TRUE(view.IsEggsCounterActive());
    EXPECT_EQ(view.MobIconColor(), colors.MobColorB);

    // The reason for the failure decides: a revive after the big boss leaves the counters hidden.
    Send(Events::LevelFailed, FailType::BigBoss);
    RunSeconds(0.5f);
    Send(Events::Revive, FailType::BigBoss);
    RunSeconds(0.5f);
    EXPECT_FALSE(view.GetEntity().IsActiveSelf()) << "not after the big boss";

    // A gem rush has no mob counter, and the egg text reads 0 after loading although the model
    // still holds 2.
    Load(5, LevelType::GemRush);
    EXPECT_FALSE(view.IsMobsCounterActive());
    EXPECT_EQ(view.EggsText(), "0");
    Send(LevelEvents::Started);
    EXPECT_EQ(model.EggsCount, 2) << "a gem rush keeps the count of the run before";
}

TEST_F(HudWidgets, TheTutorialShowsTheHintOfTheMoment)
{
    Start();
    TutorialView& tutorial = View<TutorialView>();
    auto shown = [&] {
        // Half a second lets a fade finish, so a hint on its way out is not read as shown. A
        // hidden view counts as None whatever type it still holds.
        RunSeconds(0.5f);
        return tutorial.GetEntity().IsActiveSelf() ? tutorial.Type() : TutorialType::None;
    };
    Load(3);
    EXPECT_EQ(shown(), TutorialType::FingerMoving);
    // Only the object of the current hint may be active, so one other object is checked as well.
    EXPECT_TRUE(tutorial.HintObject(TutorialType::FingerMoving)->IsActiveSelf());
    EXPECT_FALSE(tutorial.HintObject(TutorialType::FastTapping)->IsActiveSelf());
    Send(LevelEvents::Started);
    EXPECT_EQ(shown(), TutorialType::None);
    Send(Events::StartFighting);
    EXPECT_EQ(shown(), TutorialType::FastTapping);
    Send(Events::HeroKick);
    EXPECT_EQ(shown(), TutorialType::None);

    // The level type is changed in the model without a load, so the same event now meets another
    // kind of level.
    model.LevelType = LevelType::BigBoss;
    Send(Events::StartFighting);
    EXPECT_EQ(shown(), TutorialType::None) << "the big boss has hints of its own";
    struct Case {
        BigBossTutorialStep step;
        TutorialType hint;
    };
    // The big boss's tutorial step picks the hint when the attack begins. Outside the tutorial, at
    // None, the hint for both directions is used.
    for (auto [step, hint] : {Case{BigBossTutorialStep::FirstAttack, TutorialType::SwipeRight},
                              {BigBossTutorialStep::SecondAttack, TutorialType::SwipeLeft},
                              {BigBossTutorialStep::FirstTiring, TutorialType::SwipeLeftRight},
                              {BigBossTutorialStep::None, TutorialType::SwipeLeftRight}}) {
        model.BigBossTutorialStep = step;
        Send(BigBossEvents::Attack);
        EXPECT_EQ(shown(), hint) << static_cast<int>(step);
        // A missed attack hides the hint, so each pass starts from an empty screen and cannot read
        // the hint of the one before.
        Send(BigBossEvents::Missed);
        EXPECT_EQ(shown(), TutorialType::None);
    }
    Send(BigBossEvents::Tired);
    EXPECT_EQ(shown(), TutorialType::FastTapping);
}

TEST_F(HudWidgets, EveryTextOfTheGameHasItsThreeLanguagesAndItsLetters)
{
    using Game::Controllers::Canvas::LevelNumberController;
    using Game::Controllers::Canvas::MessageController;
    // Loads the game's real table, not the small one of the fixture, which leaves its other
    // languages empty.
    const auto& table = *Game::Configs::LoadSettings<Game::Configs::LocalizationSettings>();
    std::set<std::string> ids;
    for (const auto& row : table._strings) {
        ids.insert(row.Id());
        // All three languages must have a text, and the body font must have a glyph for every
        // letter after decoding from UTF-8.
        for (const std::string* text : {&row._english, &row._russian, &row._chinese}) {
            EXPECT_FALSE(text->empty()) << row.Id();
            EXPECT_TRUE(Ui::Font::Body()->MissingGlyphs(Utf8::Decode(*text)).empty()) << row.Id();
        }
    }
    // These ids are asked for by code, so a row that is renamed or removed would only be noticed
    // on the screen; this check finds it earlier.
    for (const char* id : {LevelNumberController::LevelTextID, LevelNumberController::BonusLevelTextID,
                           MessageController::CollectStickmansTextID, MessageController::RightColorsTextID,
                           MessageController::MaxScoreTextID, MessageController::AdFailedTextID,
                           Game::Controllers::Canvas::UpgradeButtonsController::KickLevelTextID})
        EXPECT_TRUE(ids.contains(id)) << id;
}

TEST_F(HudWidgets, TheCogAsksForTheSettingsPopupThatNothingRegisteredYet)
{
    Start();
    SettingsButtonView& cog = View<SettingsButtonView>();
    Load(3);
    // The button has to be fully shown before the tap, since it is hit by its place on the screen.
    RunSeconds(0.5f);
    ASSERT_TRUE(cog.GetEntity().IsActiveSelf());
    // Events from loading are dropped here, so the list after the tap holds the click alone.
    journal.Take();
    Tap(Ui::RectOf(cog.GetEntity()).ScreenRect().Center());
    EXPECT_EQ(journal.Take(), Texts{"ButtonClicked"});
    EXPECT_EQ(TakeWarnings(),
              Texts{"<color=yellow>[NoPopups] Popup with type \"Settings\" is not registered</color>"})
        << "a warning, and nothing shown";
    // The popup that nobody registered is reported as a warning and must not be logged as an error
    // as well.
    EXPECT_EQ(TakeErrors(), Texts{});
    // The start of the run takes the button away, like the other widgets that belong to the time
    // before it.
    Send(LevelEvents::Started);
    RunSeconds(0.5f);
    EXPECT_FALSE(cog.GetEntity().IsActiveSelf());
}

} // namespace
