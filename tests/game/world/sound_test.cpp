/*
 * Checks which audio sources and which vibration pulses game events set off. The sound tests fill
 * the settings table, call Start, then use Raise to dispatch an event and read back the indexes of
 * the sources it started. The haptic tests do the same with a recorder bound in place of the
 * vibration manager. Both fixtures share their model with the controller, so a test can change
 * flags such as IsSoundDisabled between events.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/data/big_boss_events.h"
#include "game/data/chest_room_events.h"
#include "game/data/events.h"
#include "game/data/game_flags.h"
#include "game/world/sound/sound_controller.h"
#include "game/world/sound/taptic_controller.h"

#include <cstdlib>
#include <set>

using namespace Engine;
using namespace Game::Constants;
using namespace Testing;
using Game::Configs::SoundSettings;
using Game::Controllers::Gameplay::SoundController;
using Game::Controllers::Gameplay::TapticController;
using Game::DataTypes::GameFlags;
using Game::DataTypes::IVibrationManager;
using Game::DataTypes::SoundData;
using Game::DataTypes::SoundID;
using Game::DataTypes::VibrationType;
using Game::Features::ChestRoom::DataTypes::ChestRoomEvents;
using Game::Models::GameModel;
using Game::Views::Gameplay::SoundSourceContainer;

namespace {

std::vector<Asset<AudioClip>> Clips(std::initializer_list<const char*> names)
{
    std::vector<Asset<AudioClip>> clips;
    for (const char* name : names)
        clips.push_back({name});
    return clips;
}

/// A sound controller on the game's own clips, played to nobody. Each source is one clip of the
/// table, in the table's order.
class Sounds : public FrameworkTest {
protected:
    // SDL reads this variable when it opens its audio, so it is set before Start creates the
    // controller. The 1 overwrites any value already in the environment.
    Sounds() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // Called by each test after it has filled the settings, because the controller makes its
    // sources from that table.
    void Start()
    {
        Entity& holder = Entity::Create("Sounds");
        container = &holder.Add<SoundSourceContainer>();
        context = &StartContext([this](TestContext& context) {
            context.BindInstance(*container);
            context.BindInstance(model);
            context.BindInstance(settings);
            context.BindController<SoundController>();
        });
        // Unscaled time starts at 0 like each sound's last play, so a sound with an interval waits
        // that long after the start of the run.
        RunSeconds(1);
        // Drops the warnings logged while starting. Errors stay, and the tests read them with
        // TakeErrors.
        TakeWarnings();
    }

    /// The indexes of the sources that play, which then stop.
    std::vector<int> Playing()
    {
        std::vector<int> playing;
        const auto sources = container->GetEntity().FindAllInChildren<AudioSource>();
        for (size_t i = 0; i < sources.size(); ++i)
            if (sources[i]->IsPlaying()) {
                playing.push_back(static_cast<int>(i));
                // Without the stop, a clip still sounding from one event would be reported again
                // for the next.
                sources[i]->Stop();
            }
        return playing;
    }

    // Reads the sources right after the dispatch, with no frame between, so it sees what the event
    // started at once. Payload is deduced from the key and from the values, so a value of another
    // type than the event's does not compile.
    template <class... Payload>
    std::vector<int> Raise(const CorvixEvent<Payload...>& key, const Payload&... value)
    {
        context->DispatchEvent(key, value...);
        return Playing();
    }

    SoundSettings settings;
    GameModel model;
    // Null until Start, as is the context.
    SoundSourceContainer* container = nullptr;
    TestContext* context = nullptr;
};

TEST_F(Sounds, AWrongEntryIsLoggedAndSkippedAndTheFirstOfAnIdWins)
{
    // Only the third and fifth entries are accepted, one clip each, which gives source 0 for
    // punch_1 and source 1 for foot_step_1. The Punch entry without clips does not claim the id:
    // the next Punch entry still gets in, and the one after that is the duplicate.
    settings._sounds = {{.Id = SoundID::None, .Sounds = Clips({"punch_1"})},
                        {.Id = SoundID::Punch, .Sounds = {}},
                        {.Id = SoundID::Punch, .Sounds = Clips({"punch_1"})},
                        {.Id = SoundID::Punch, .Sounds = Clips({"punch_2", "punch_3"})},
                        {.Id = SoundID::FootStep, .Sounds = Clips({"foot_step_1"})}};
    Start();
    EXPECT_EQ(TakeErrors(),
              (Texts{"<color=red>[SoundController] Trying to add sound without ID.</color>",
                     "<color=red>[SoundController] Trying to add sound without any AudioClip. Sound ID = "
                     "Punch</color>",
                     "<color=red>[SoundController] Trying to add sound twice. Sound ID = Punch</color>"}));
    EXPECT_EQ(container->GetEntity().FindAllInChildren<AudioSource>().size(), 2u) << "one source a clip";
    // The hero's and the boss's punch share one sound, so both report source 0.
    EXPECT_EQ(Raise(Events::HeroPunch), std::vector<int>{0});
    EXPECT_EQ(Raise(Events::BossPunch), std::vector<int>{0});
    EXPECT_EQ(Raise(Events::FootStep), std::vector<int>{1});
}

TEST_F(Sounds, WithSoundOffNothingPlaysAndNothingIsMissed)
{
    // Firework is left out of the table on purpose, to show when a missing sound is reported.
    settings._sounds = {{.Id = SoundID::GemCollected, .Sounds = Clips({"gem_collected_1"})}};
    Start();
    // Set after Start, so the flag has to be read at each play. It also comes before the lookup:
    // Firework logs no error while sound is off.
    model.IsSoundDisabled = true;
    EXPECT_EQ(Raise(Events::GemCollected), std::vector<int>());
    EXPECT_EQ(Raise(Events::Firework), std::vector<int>());
    EXPECT_EQ(TakeErrors(), Texts());

    model.IsSoundDisabled = false;
    EXPECT_EQ(Raise(Events::GemCollected), std::vector<int>{0});
    EXPECT_EQ(Raise(Events::Firework), std::vector<int>());
    EXPECT_EQ(TakeErrors(),
              Texts{"<color=red>[SoundController] There is no sound with ID = Firework</color>"});
}

TEST_F(Sounds, ClipsPlayInTurnAndOneAtRandomWhenAsked)
{
    // Sources are numbered through the table: foot steps are 0 to 2, punches 3 to 5.
    settings._sounds = {
        {.Id = SoundID::FootStep, .Sounds = Clips({"foot_step_1", "foot_step_2", "foot_step_3"})},
        {.Id = SoundID::Punch, .Sounds = Clips({"punch_1", "punch_2", "punch_3"}), .Randomize = true}};
    Start();
    std::vector<int> steps;
    // Seven plays of three clips go round twice and begin a third turn.
    for (int i = 0; i < 7; ++i)
        for (int index : Raise(Events::FootStep))
            steps.push_back(index);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));

    std::set<int> punches;
    // With an even choice among three clips, the chance that 60 plays miss one of them is below
    // one in a billion.
    for (int i = 0; i < 60; ++i) {
        const std::vector<int> playing = Raise(Events::HeroPunch);
        // Stops the test here, since reading the first element of an empty list would be
        // undefined.
        ASSERT_EQ(playing.size(), 1u);
        punches.insert(playing[0]);
    }
    EXPECT_EQ(punches, (std::set<int>{3, 4, 5})) << "every clip of the random sound comes up";
}

TEST_F(Sounds, ASecondPlayWithinTheIntervalOfUnscaledTimeIsDropped)
{
    settings._sounds = {
        {.Id = SoundID::GemCollected, .Sounds = Clips({"gem_collected_1"}), .MinInterval = 0.5f},
        {.Id = SoundID::Punch, .Sounds = Clips({"punch_1"})}};
    Start();
    // Plays at once because Start has already run for one second, longer than the 0.5 interval.
    EXPECT_EQ(Raise(Events::GemCollected), std::vector<int>{0});
    EXPECT_EQ(Raise(Events::GemCollected), std::vector<int>());
    EXPECT_EQ(Raise(Events::HeroPunch), std::vector<int>{1});
    EXPECT_EQ(Raise(Events::HeroPunch), std::vector<int>{1}) << "no interval, no limit";

    // A stopped clock does not hold the interval open.
    Time::SetScale(0);
    RunSeconds(0.3f);
    EXPECT_EQ(Raise(Events::GemCollected), std::vector<int>()) << "a dropped play does not restart the wait";
    // 0.3 + 0.25 = 0.55 seconds since the play that was heard, just past 0.5. Had the dropped play
    // restarted the wait, only 0.25 would have passed and this would stay silent.
    RunSeconds(0.25f);
    EXPECT_EQ(Raise(Events::GemCollected), std::vector<int>{0});
    // The scale is static state that outlives the test, so it is put back.
    Time::SetScale(1);
}

TEST_F(Sounds, AMobOfAnotherColourSoundsWrongExceptInRageMode)
{
    settings._sounds = {{.Id = SoundID::MobCollected, .Sounds = Clips({"mob_collected_1"})},
                        {.Id = SoundID::WrongMobCollected, .Sounds = Clips({"wrong_mob_collected"})}};
    Start();
    struct Case {
        ColorType hero, mob;
        bool rage;
        int sound;
    };
    // Source 0 is the right sound and 1 the wrong one. First against Third gives 1 without rage,
    // while Third against Second gives 0 because rage accepts any colour.
    for (auto [hero, mob, rage, sound] : {Case{ColorType::First, ColorType::First, false, 0},
                                          {ColorType::Second, ColorType::Second, true, 0},
                                          {ColorType::First, ColorType::Third, false, 1},
                                          {ColorType::Third, ColorType::Second, true, 0}}) {
        model.HeroColor = hero;
        model.IsRageMode = rage;
        EXPECT_EQ(Raise(Events::MobCollected, mob), std::vector<int>{sound})
            << static_cast<int>(hero) << " " << static_cast<int>(mob) << " " << rage;
    }
}

TEST_F(Sounds, EverySoundThatTheTablesPlayIsInTheGamesSettings)
{
    // Replaces the fixture's empty table by a copy of the game's own, before Start reads it.
    settings = *Game::Configs::LoadSettings<SoundSettings>();
    Start();
    EXPECT_EQ(TakeErrors(), Texts());
    auto& controller = context->Find<SoundController>();
    // The range relies on WrongMobCollected having the highest number; an id numbered after it
    // would not be tried.
    for (int id = 1; id <= static_cast<int>(SoundID::WrongMobCollected); ++id) {
        if (static_cast<SoundID>(id) == SoundID::DodgeCompleted)
            continue;
        // Played directly rather than through an event, so an id is tried whether or not an event
        // leads to it.
        controller.PlaySound(static_cast<SoundID>(id));
        EXPECT_FALSE(Playing().empty()) << EnumName(static_cast<SoundID>(id));
    }
    EXPECT_EQ(TakeErrors(), Texts());
}

/// Notes each pulse.
class RecordingVibration : public IVibrationManager {
public:
    std::vector<VibrationType> played;
    void PlayVibration(VibrationType type) override { played.push_back(type); }
};

class Haptics : public FrameworkTest {
protected:
    // IsIOS is static, so it is reset here, where even a test that stops early passes.
    ~Haptics() override { GameFlags::IsIOS = false; }

    void Start()
    {
        context = &StartContext([this](TestContext& context) {
            context.BindInstance(model);
            // Bound under the interface, so the controller's pulses land in this fixture's
            // recorder.
            context.BindInstance<IVibrationManager, RecordingVibration>(vibration);
            context.BindController<TapticController>();
        });
    }

    template <class... Payload>
    std::vector<VibrationType> Raise(const CorvixEvent<Payload...>& key, const Payload&... value)
    {
        context->DispatchEvent(key, value...);
        // Takes the pulses and leaves the list empty, so each call reports its own event alone.
        return std::exchange(vibration.played, {});
    }

    GameModel model;
    RecordingVibration vibration;
    TestContext* context = nullptr;
};

TEST_F(Haptics, EventsPulseUnlessVibrationIsOffOrInTheAuthoringTool)
{
    Start();
    using V = std::vector<VibrationType>;
    EXPECT_EQ(Raise(Events::MobCollected, ColorType::Second), V{VibrationType::Medium});
    EXPECT_EQ(Raise(Events::GemCollected), V{VibrationType::Medium});
    EXPECT_EQ(Raise(Events::HeroPunch), V{VibrationType::Heavy});
    EXPECT_EQ(Raise(Events::HeroFall), V{VibrationType::Double});
    EXPECT_EQ(Raise(Events::ColorChanged), V{VibrationType::Tripple});
    EXPECT_EQ(Raise(BigBossEvents::Missed), V{VibrationType::HeavyTripple});
    EXPECT_EQ(Raise(ChestRoomEvents::KeyCollected), V{VibrationType::Tripple});
    EXPECT_EQ(Raise(Events::FootStep), V()) << "not in the table";

    // Both switches are flipped while the controller runs, so they must be read at each event and
    // not once at the start.
    model.IsVibroDisabled = true;
    EXPECT_EQ(Raise(Events::HeroPunch), V());
    model.IsVibroDisabled = false;
    Device::Get().isAuthoringTool = true;
    EXPECT_EQ(Raise(Events::HeroPunch), V());
    Device::Get().isAuthoringTool = false;
}

TEST_F(Haptics, SomePulsesAreOnlyForIOSBuilds)
{
    using V = std::vector<VibrationType>;
    struct Case {
        // Points at the event itself, since the event object is the key. The empty parameter list
        // admits only events without a payload.
        const CorvixEvent<>* key;
        VibrationType onIOS;
    };
    const std::vector<Case> cases = {{&Events::LavaFeedback, VibrationType::Heavy},
                                     {&Events::ButtonClicked, VibrationType::Double},
                                     {&Events::BalanceCounting, VibrationType::Medium},
                                     {&Events::KeysProgressUpdated, VibrationType::Tripple},
                                     {&ChestRoomEvents::BestPrizeCollected, VibrationType::HeavyTripple}};
    for (const bool isIOS : {false, true}) {
        // Set before Start, so it holds whether the flag is read at start or at each event.
        GameFlags::IsIOS = isIOS;
        Start();
        for (const Case& c : cases)
            EXPECT_EQ(Raise(*c.key), isIOS ? V{c.onIOS} : V()) << "iOS " << isIOS;
        // Both rounds share one recorder, so the first context and its controller go before the
        // second is made.
        context->GetEntity().DestroyNow();
        RunFrames(1);
    }
}

} // namespace
