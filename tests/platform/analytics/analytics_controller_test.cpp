/*
 * Sends level and purchase events to AnalyticsController and compares what it reports with the
 * calls the host logs. Start builds a context around the fixture's model and the controller; a
 * dispatched event then makes the controller read the model and call the host, and Reports turns
 * the logged lines into bare calls. The last started and completed levels are kept in the
 * preferences and silence repeats, so a test sets these up before Start. The order of reports
 * matters, as whole lists are compared.
 */
#include "engine/host/host.h"
#include "engine/storage/preferences.h"
#include "framework/framework_test.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "host/stand_in_host.h"
#include "platform/analytics/analytics_controller.h"

#include <functional>

using namespace Testing;
using Game::Constants::Events;
using Game::Constants::FailType;
using Game::Constants::LevelEvents;
using Game::Constants::LevelType;
using Game::Features::Infra::Controllers::AnalyticsController;
using Game::Models::GameModel;

namespace {

/// The controller on the desktop host, whose log shows what reaches the publisher's statistics and
/// the analytics service.
class Analytics : public FrameworkTest {
protected:
    Analytics() { Engine::Host::Install(std::make_shared<::Host::StandInHost>(::Host::StandInAnswers{})); }

    void Start()
    {
        context = &StartContext([this](TestContext& context) {
            // The controller works on the fixture's own model, so a change made between two events
            // is seen by the second.
            context.BindInstance(model);
            context.BindController<AnalyticsController>();
        });
        // Throws away what was logged while starting, so that Reports holds only what the test's
        // events caused.
        TakeInfos();
    }

    /// The calls of the statistics and the analytics service since the last look, without answers.
    Texts Reports()
    {
        Texts reports;
        for (std::string line : TakeInfos()) {
            if (!line.starts_with("host: "))
                continue;
            // A line such as "host: x() -> null" is cut before the arrow, and then loses the six
            // characters of "host: ", leaving "x()".
            if (const size_t answer = line.find(" -> "); answer != std::string::npos)
                line.resize(answer);
            reports.push_back(line.substr(6));
        }
        return reports;
    }

    GameModel model;
    TestContext* context = nullptr;
};

struct Case {
    const char* name;
    int level;
    LevelType type = LevelType::Regular;
    /// What the preferences hold from earlier runs.
    int storedStart = -1;
    // In both stored levels -1 means the key is left unset, as on a first run; 0 is a real level
    // and would be written.
    int storedComplete = -1;
    std::function<void(TestContext&, GameModel&)> act;
    // An empty list is an expectation too: the events must cause no report.
    Texts reports;
};

void StartLevel(TestContext& context, GameModel&)
{
    context.DispatchEvent(LevelEvents::Started);
}

void CompleteLevel(TestContext& context, GameModel&)
{
    context.DispatchEvent(LevelEvents::Completed);
}

auto Fail(FailType type)
{
    // The type is captured by value because the returned function runs long after Fail has ended.
    // A failure carries its type with the event, unlike a start or a completion.
    return [type](TestContext& context, GameModel&) { context.DispatchEvent(Events::LevelFailed, type); };
}

TEST_F(Analytics, TheReportsOfEachCase)
{
    // Levels count from 0 in the model. Progression events add one and pad to three digits, so 3
    // becomes "004" and 999 grows to "1000", while the "L_" names keep the number as it is.
    // Failure details also add one but pad to two digits, as in "WallFail:03" for level 2. A wall
    // is detailed at level 49 and no longer at 50, and a big boss gets no detail line.
    const std::vector<Case> cases = {
        {"a level's start",
         3,
         LevelType::Regular,
         -1,
         -1,
         [](TestContext& c, GameModel& m) {
             StartLevel(c, m);
             // The first start has stored level 3, so this one is silent.
             StartLevel(c, m); // restarted, then tapped again
         },
         {R"(analytics.addProgressionEvent("Start", "004", ""))", R"(startLevel("L_3"))"}},
        {"a completion",
         0,
         LevelType::Regular,
         -1,
         -1,
         CompleteLevel,
         {R"(analytics.addProgressionEvent("Complete", "001", ""))", R"(finishLevel("L_0", ""))"}},
        {"an earlier level replayed",
         2,
         LevelType::Regular,
         5,
         5,
         [](TestContext& c, GameModel& m) {
             StartLevel(c, m);
             CompleteLevel(c, m);
             // With 5 stored, the start and completion of level 2 are held back, but a failure is
             // reported regardless of the stored levels.
             Fail(FailType::Wall)(c, m);
         },
         {R"(analytics.addProgressionEvent("Fail", "003", ""))", R"(failLevel("L_2", ""))",
          R"(analytics.addDesignEvent("WallFail:03"))"}},
        {"the stored level itself",
         5,
         LevelType::Regular,
         5,
         5,
         [](TestContext& c, GameModel& m) {
             // Level 5 equals the stored level and is silent, so only a level above the stored one
             // is reported.
             StartLevel(c, m);
             CompleteLevel(c, m);
         },
         {}},
        {"a gem rush",
         4,
         LevelType::GemRush,
         -1,
         -1,
         [](TestContext& c, GameModel& m) {
             // Nothing is stored for this row, so it is the level type that silences the start and
             // the completion; the failure still goes out.
             StartLevel(c, m);
             CompleteLevel(c, m);
             Fail(FailType::Obstacle)(c, m);
         },
         {R"(analytics.addProgressionEvent("Fail", "005", ""))", R"(failLevel("L_4", ""))",
          R"(analytics.addDesignEvent("ObstacleFail:05"))"}},
        {"a wall at level 49",
         49,
         LevelType::Regular,
         -1,
         -1,
         Fail(FailType::Wall),
         {R"(analytics.addProgressionEvent("Fail", "050", ""))", R"(failLevel("L_49", ""))",
          R"(analytics.addDesignEvent("WallFail:50"))"}},
        {"a wall at level 50",
         50,
         LevelType::Regular,
         -1,
         -1,
         Fail(FailType::Wall),
         {R"(analytics.addProgressionEvent("Fail", "051", ""))", R"(failLevel("L_50", ""))"}},
        {"a boss",
         6,
         LevelType::Regular,
         -1,
         -1,
         Fail(FailType::Boss),
         {R"(analytics.addProgressionEvent("Fail", "007", ""))", R"(failLevel("L_6", ""))",
          R"(analytics.addDesignEvent("BossFail:07"))"}},
        {"a big boss",
         8,
         LevelType::BigBoss,
         -1,
         -1,
         Fail(FailType::BigBoss),
         {R"(analytics.addProgressionEvent("Fail", "009", ""))", R"(failLevel("L_8", ""))"}},
        {"level 999",
         999,
         LevelType::Regular,
         -1,
         -1,
         StartLevel,
         {R"(analytics.addProgressionEvent("Start", "1000", ""))", R"(startLevel("L_999"))"}},
        {"multiplier upgrades",
         0,
         LevelType::Regular,
         -1,
         -1,
         [](TestContext& c, GameModel& m) {
             m.MultiplierLevel = 7;
             c.DispatchEvent(Events::UpgradeMultiplier);
             // Level 7 is reported as "07", without one being added, and level 50 is not reported
             // at all.
             m.MultiplierLevel = 50;
             c.DispatchEvent(Events::UpgradeMultiplier);
         },
         {R"(analytics.addDesignEvent("UpgradeMultiplier:07"))"}},
        {"the offers",
         0,
         LevelType::Regular,
         -1,
         -1,
         [](TestContext& c, GameModel& m) {
             c.DispatchEvent(Events::LimitedOfferShown);
             // An end time other than 0 means the offer is running, so the purchase is reported
             // twice, as the offer's and as the ordinary one. Once it is back to 0, only the
             // ordinary report follows.
             m.LimitedOfferEndTimeStamp = 1000;
             c.DispatchEvent(Events::NoAdsPurchased);
             m.LimitedOfferEndTimeStamp = 0;
             c.DispatchEvent(Events::NoAdsPurchased);
         },
         {R"(analytics.addDesignEvent("LimitedOfferShown"))",
          R"(analytics.addDesignEvent("LimitedOfferPurchased"))",
          R"(analytics.addDesignEvent("NoAdsPurchased"))", R"(analytics.addDesignEvent("NoAdsPurchased"))"}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // Levels reported by an earlier row would silence this one, so the preferences are emptied
        // before the row's own values go in.
        Engine::Preferences::DeleteAll();
        if (one.storedStart >= 0)
            Engine::Preferences::SetInt(AnalyticsController::StartKey, one.storedStart);
        if (one.storedComplete >= 0)
            Engine::Preferences::SetInt(AnalyticsController::CompleteKey, one.storedComplete);
        // The model is overwritten in place, because Start binds this very object.
        model = GameModel();
        model.Level = one.level;
        model.LevelType = one.type;
        Start();
        one.act(*context, model);
        EXPECT_EQ(Reports(), one.reports);
        // Removes this row's controller at once, so it is gone before the next row starts another.
        context->GetEntity().DestroyNow();
    }
}

TEST_F(Analytics, TheLastReportedLevelsOutliveTheRunAndAReinstallForgetsThem)
{
    model.Level = 3;
    Start();
    StartLevel(*context, model);
    CompleteLevel(*context, model);
    // The start and the completion give two lines each, one for the analytics service and one for
    // the publisher's statistics.
    EXPECT_EQ(Reports().size(), 4u);

    Restart();
    // The host is installed anew for the second run; only the preferences carry over.
    Engine::Host::Install(std::make_shared<::Host::StandInHost>(::Host::StandInAnswers{}));
    // The stored number is the model's own 3, not the 4 that appears in the report.
    EXPECT_EQ(Engine::Preferences::GetInt(AnalyticsController::StartKey), 3);
    EXPECT_EQ(Engine::Preferences::GetInt(AnalyticsController::CompleteKey), 3);
    Start();
    StartLevel(*context, model);
    CompleteLevel(*context, model);
    EXPECT_EQ(Reports(), Texts());

    context->GetEntity().DestroyNow();
    // Emptying the preferences stands for a reinstall, after which level 3 is reported as if for
    // the first time.
    Engine::Preferences::DeleteAll();
    Start();
    StartLevel(*context, model);
    EXPECT_EQ(Reports(),
              Texts({R"(analytics.addProgressionEvent("Start", "004", ""))", R"(startLevel("L_3"))"}));
}

} // namespace
