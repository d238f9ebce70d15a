/*
 * Checks missions on two levels: the model alone, filled through Init from settings and saved
 * progress, and the whole flow in a context, where dispatched updates reach the controller and end
 * in storage. The model tests cover the choice of active missions, targets, rewards, resets and
 * sequences. The flow tests look at what is written to the preferences and how often a completion
 * is announced. Small builder functions supply the settings, so the numbers in the checks can be
 * traced back to them.
 */
#include "engine/storage/preferences.h"
#include "framework/framework_test.h"
#include "ui/missions/missions_context.h"
#include "ui/missions/missions_controllers.h"

using namespace Corvix::Hyper::Features::Missions;
using namespace Corvix::Hyper::Game::Services;
using namespace Corvix::Essence;
using namespace Constants;
using namespace Data;
using namespace Testing;

namespace {

// Has to be the key under which LocalDataService stores MissionsUserProgress, since Saved reads
// the raw text with it.
constexpr auto ProgressKey = "Corvix.Hyper.Features.Missions.Data.MissionsUserProgress";

// The number of targets sets the number of levels: {5, 10} gives levels 0 and 1. Easy by default,
// because Settings has rewards for it.
MissionData Mission(std::string id, std::vector<int64_t> targets,
                    MissionDifficulty difficulty = MissionDifficulty::Easy)
{
    return {._id = std::move(id),
            ._description = "do it",
            ._difficulty = difficulty,
            ._targetPoints = std::move(targets)};
}

// Two sequences, of 2 steps for 100 and of 3 steps for 250. Easy has rewards for two levels and
// Hard for one; Medium has none on purpose, and a test below relies on that.
Configs::MissionsSettings Settings(std::vector<MissionData> missions, int active = 3)
{
    Configs::MissionsSettings settings;
    settings._enableNotifier = true;
    settings._totalActiveMissions = active;
    settings._sequencesData = {{._totalSteps = 2, ._reward = 100}, {._totalSteps = 3, ._reward = 250}};
    settings._missionsData = std::move(missions);
    settings._rewardsData = {{._difficulty = MissionDifficulty::Easy, ._rewardsByLevel = {10, 20}},
                             {._difficulty = MissionDifficulty::Hard, ._rewardsByLevel = {50}}};
    return settings;
}

// A plain vector copy, so that gtest can compare the list and print it.
std::vector<std::string> Active(const Models::MissionsModel& model)
{
    return {model.ActiveMissions().begin(), model.ActiveMissions().end()};
}

TEST(MissionsModel, FillsTheActiveMissionsLowestLevelFirstAndStopsWhenNoneIsLeft)
{
    struct Case {
        const char* name;
        std::vector<MissionProgressData> saved;
        std::vector<std::string> active;
    };
    // In the second case b was active before a was picked, yet the list reads a, b: its order does
    // not tell which was chosen first. In the third, a has two targets, so level 2 lies past its
    // last level, 1.
    const Case cases[] = {
        {"two available of three wanted", {}, {"a", "b"}},
        {"a saved active one stays, the lower level comes next",
         {{._isActive = false, ._missionId = "a", ._level = 1}, {._isActive = true, ._missionId = "b"}},
         {"a", "b"}},
        {"a mission past its last level is not offered", {{._missionId = "a", ._level = 2}}, {"b"}},
        {"an entry of a mission that is gone stays out",
         {{._isActive = true, ._missionId = "gone"}},
         {"a", "b"}},
    };
    const Configs::MissionsSettings settings = Settings({Mission("a", {5, 10}), Mission("b", {5})});
    for (const Case& test : cases) {
        Models::MissionsModel model;
        // A fresh model for each case, so no active mission carries over from the case before.
        model.Init(settings, {.missionsProgress = test.saved});
        EXPECT_EQ(Active(model), test.active) << test.name;
        for (const std::string id : {"a", "b"})
            EXPECT_TRUE(model.GetProgressData(id)) << test.name << ": an entry for every mission";
    }
}

TEST(MissionsModel, ARandomPickDrawsAmongTheLowestLevelWithTheFixedSeed)
{
    Configs::MissionsSettings settings =
        Settings({Mission("a", {5, 5}), Mission("b", {5}), Mission("c", {5}), Mission("d", {5})}, 1);
    settings._randomizeMissions = true;
    // Only a has saved progress. The others count as level 0, which leaves b, c and d for the draw
    // of one.
    const std::vector<MissionProgressData> saved = {{._missionId = "a", ._level = 1}};
    Models::MissionsModel first;
    first.Init(settings, {.missionsProgress = saved});
    // A second model from the same input must draw the same mission; a seed taken from the clock
    // could make them differ.
    Models::MissionsModel second;
    second.Init(settings, {.missionsProgress = saved});
    ASSERT_EQ(Active(first).size(), 1u);
    EXPECT_NE(Active(first)[0], "a") << "only level-0 missions are drawn";
    EXPECT_EQ(Active(first), Active(second));
}

TEST(MissionsModel, TargetsOfAnEndlessMissionGrowByTheIncrement)
{
    MissionData endless = Mission("e", {10, 20});
    endless._isEndless = true;
    endless._endlessIncrement = 5;
    const MissionData capped = Mission("c", {10, 20});
    // Past the last listed target, 20 at level 1, each level adds 5: level 2 gives 25 and level 3
    // gives 30. Without the endless flag the last target repeats.
    const int64_t endlessTargets[] = {10, 20, 25, 30};
    const int64_t cappedTargets[] = {10, 20, 20, 20};
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(endless.GetTargetPoints(level), endlessTargets[level]) << "level " << level;
        EXPECT_EQ(capped.GetTargetPoints(level), cappedTargets[level]) << "level " << level;
    }
    EXPECT_EQ(endless.MaxLevel(), std::numeric_limits<int>::max());
    EXPECT_EQ(capped.MaxLevel(), 1);
    // An empty list of targets must give 0 and not reach for a last element.
    EXPECT_EQ(Mission("none", {}).GetTargetPoints(0), 0);
}

TEST(MissionsModel, ProgressRewardsClaimsSequencesAndResets)
{
    MissionData perLevel = Mission("lvl", {10});
    // Tied to the start of a level, so the tournament reset below has to pass it by.
    perLevel._progressType = MissionProgressType::ResetByStartLevel;
    // Four active missions, as many as are defined, so that all of them take part.
    const Configs::MissionsSettings settings =
        Settings({Mission("a", {10, 40}), Mission("hard", {4}, MissionDifficulty::Hard), perLevel,
                  Mission("free", {0})},
                 4);
    Models::MissionsModel model;
    model.Init(settings, {});

    model.AddMissionPoints("a", 5);
    model.AddMissionPoints("lvl", 7);
    // 9 points against a target of 4 would be 2.25 without the clamp.
    model.AddMissionPoints("hard", 9);
    EXPECT_FLOAT_EQ(model.GetMissionProgress("a"), 0.5f);
    EXPECT_FLOAT_EQ(model.GetMissionProgress("hard"), 1) << "clamped";
    EXPECT_FLOAT_EQ(model.GetMissionProgress("free"), 1) << "a target of nothing is reached";
    EXPECT_FLOAT_EQ(model.GetMissionProgress("unknown"), 0);
    EXPECT_TRUE(model.IsMissionCompleted("hard"));
    EXPECT_EQ(model.GetMissionReward("a"), 10);
    EXPECT_EQ(model.GetMissionReward("hard"), 50);

    model.ResetProgressByStartTournament();
    EXPECT_EQ(model.GetProgressData("lvl")->_points, 7);
    model.ResetProgressByStartLevel();
    EXPECT_EQ(model.GetProgressData("lvl")->_points, 0);
    EXPECT_EQ(model.GetProgressData("a")->_points, 5) << "a cumulative mission keeps its points";

    EXPECT_EQ(model.TotalSequenceSteps(), 2);
    // Mission a has 5 of its 10 points here: ClaimMission does not ask whether the target is
    // reached, so that check is left to the caller. It raises the level, clears the points and
    // takes the mission off the active list.
    model.ClaimMission("a");
    EXPECT_EQ(*model.GetProgressData("a"),
              (MissionProgressData{._isActive = false, ._missionId = "a", ._level = 1}));
    EXPECT_FALSE(model.IsMissionActive("a"));
    EXPECT_EQ(model.GetMissionReward("a"), 20) << "the reward of the next level";
    EXPECT_FALSE(model.IsSequenceCompleted());
    // The second claim fills the two steps of the first sequence.
    model.ClaimMission("hard");
    EXPECT_TRUE(model.IsSequenceCompleted());
    model.StartNextSequence();
    // One start more than there are sequences: the counter goes on to 2, while the reward is read
    // from the last entry, index 1.
    model.StartNextSequence();
    EXPECT_EQ(model.UserProgress().CurrentSequence, 2);
    EXPECT_EQ(model.CurrentSequenceReward(), 250) << "clamped to the last sequence";
}

TEST(MissionsModel, NoSequencesNoRewardsAndAnEmptySettingsRecordAreSafe)
{
    Configs::MissionsSettings settings = Settings({Mission("a", {10}, MissionDifficulty::Medium)});
    settings._sequencesData.clear();
    Models::MissionsModel model;
    // A saved sequence number that no longer has any entry to point at.
    model.Init(settings, {.CurrentSequence = 7});
    EXPECT_EQ(model.TotalSequenceSteps(), 0);
    EXPECT_EQ(model.CurrentSequenceReward(), 0);
    EXPECT_EQ(model.GetMissionReward("a"), 0) << "no rewards for its difficulty";
    // The same model is filled again, so the mission that was active before has to be gone.
    model.Init(Configs::MissionsSettings(), {});
    EXPECT_TRUE(model.ActiveMissions().empty());
}

/// Notes each completed mission.
class CompletionProbe : public Controller {
public:
    explicit CompletionProbe(Journal& journal) : _journal(journal) {}

private:
    void OnInitialized() override
    {
        AddListener(MissionsEvents::MissionCompleted, [this](const std::string& id) { _journal.Note(id); });
    }
    Journal& _journal;
};

// The mission flow over real storage: two of three missions are active, which leaves c as the
// inactive one.
class MissionsFlow : public FrameworkTest {
protected:
    // Declared before context on purpose: members are initialised in this order, and the callback
    // below binds the pointer.
    std::shared_ptr<Configs::MissionsSettings> settings = std::make_shared<Configs::MissionsSettings>(
        Settings({Mission("a", {10}), Mission("b", {5}), Mission("c", {5})}, 2));

    TestContext& context = StartContext([this](TestContext& context) {
        context.BindInstance(settings);
        context.Bind<LocalDataService>();
        context.Bind<Models::MissionsModel>();
        context.BindController<CompletionProbe>();
        context.BindController<Controllers::MissionsController>();
    });

    // Goes through the event and not the model, so the controller does the checking, the saving
    // and the announcing.
    void Update(std::string id, int64_t points)
    {
        context.DispatchEvent(MissionsEvents::MissionUpdated, MissionsStepUpdateData{std::move(id), points});
    }
    std::string Saved() const { return Engine::Preferences::GetString(ProgressKey); }
};

TEST_F(MissionsFlow, PointsOfAnActiveMissionAreSavedAndItsCompletionAnnouncedOnce)
{
    Models::MissionsModel& model = context.Get<Models::MissionsModel>();
    EXPECT_EQ(Active(model), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Saved(), "") << "loading writes nothing back";

    Update("a", 4);
    // A service of its own reads the record, so the points must have reached storage and not just
    // the model in the context. Entry 0 is mission a.
    EXPECT_EQ(LocalDataService().LoadData<MissionsUserProgress>().missionsProgress[0]._points, 4);
    // 4 + 6 meets the target of 10 exactly, which is enough to complete the mission.
    Update("a", 6);
    EXPECT_EQ(journal.Take(), Texts{"a"});

    // The raw text is kept because an equal string after the three refused updates shows that no
    // field of the record changed.
    const std::string saved = Saved();
    Update("a", 1);
    Update("c", 3);
    Update("nobody", 3);
    EXPECT_EQ(Saved(), saved) << "a complete, an inactive or an unknown mission takes nothing";
    EXPECT_EQ(journal.Take(), Texts());
    EXPECT_EQ(model.GetProgressData("c")->_points, 0);
}

TEST_F(MissionsFlow, TheNextRunLoadsTheSavedProgress)
{
    Update("b", 2);
    LocalDataService data;
    // Stands for the next start of the game: it shares nothing with the first model but the
    // settings and the stored record.
    Models::MissionsModel model;
    model.Init(*settings, data.LoadData<MissionsUserProgress>());
    EXPECT_EQ(model.GetProgressData("b")->_points, 2);
    EXPECT_EQ(Active(model), (std::vector<std::string>{"a", "b"}));
}

} // namespace
