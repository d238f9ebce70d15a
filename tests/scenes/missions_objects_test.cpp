#include "engine/canvas/text.h"
#include "engine/scene/entity.h"
#include "scenes/main/popup_parts.h"
#include "support/engine_test.h"
#include "ui/missions/missions_context.h"
#include "ui/missions/missions_controllers.h"

using namespace Corvix::Hyper::Features::Missions;
using namespace Engine;

namespace {

using MissionsObjects = Testing::EngineTest;

/// The missions as a scene would hold them: the context binds its views and the shipped settings, and
/// starts no controller of its own; the settings make a valid set of missions.
TEST_F(MissionsObjects, TheContextFindsItsViewsAndTheShippedSettingsOfferMissions)
{
    Entity& missions = GameScenes::BuildMissionsObjects(Entity::Create("Game"));
    missions.SetActive(true);
    RunFrames(1);
    auto* context = missions.Get<MissionsContext>();
    ASSERT_TRUE(context->IsInitialized());
    EXPECT_TRUE(context->RootController()->Children().empty());

    auto& list = *context->Container().GetInstance<Views::MissionsPopupView>();
    EXPECT_EQ(&list, missions.FindInChildren<Views::MissionsPopupView>());
    Views::MissionItemView& item = list.Items();
    item.SetProgress(0.4f);
    item.SetReward(1500);
    EXPECT_FLOAT_EQ(item.GetEntity().FindInChildren<Ui::Slider>()->Value(), 0.4f);
    EXPECT_EQ(item.GetEntity().FindDescendant("Reward")->Get<Ui::Text>()->GetText(), "1500");

    const auto& settings = *context->Container().GetInstance<Configs::MissionsSettings>();
    Models::MissionsModel model;
    model.Init(settings, {});
    EXPECT_EQ(model.ActiveMissions(), (std::set<std::string>{"collect_gems", "win_levels"}));
    EXPECT_EQ(model.GetMissionReward("win_levels"), 100);
    EXPECT_EQ(model.TotalSequenceSteps(), 3);
}

} // namespace
