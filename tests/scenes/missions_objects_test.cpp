/*
 * Checks the missions screen as the scene code builds it, apart from the game scene. One test
 * starts its context, and follows values from the views to the widgets and from the shipped
 * settings to a model. The other puts the texts of three languages into the labels and checks that
 * none is cut off.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/entity.h"
#include "engine/scene/scenes.h"
#include "game/components/localized_text_view.h"
#include "game/data/localization_settings.h"
#include "host/stand_in_host.h"
#include "scenes/main/popup_parts.h"
#include "support/canvas_test.h"
#include "ui/missions/missions_context.h"
#include "ui/missions/missions_controllers.h"

using namespace Corvix::Hyper::Features::Missions;
using namespace Engine;
using namespace Engine::Ui;

namespace {

class MissionsObjects : public Testing::CanvasTest {
protected:
    // Members are initialized in the order of declaration, so the host is installed before the
    // objects below are built. Swapping the two would build them without it.
    std::shared_ptr<::Host::StandInHost> host =
        Installed(std::make_shared<::Host::StandInHost>(::Host::StandInAnswers()));
    Entity& missions = GameScenes::BuildMissionsObjects(root);

    // Hands its argument back, so that installing can happen inside the member's initializer.
    static std::shared_ptr<::Host::StandInHost> Installed(std::shared_ptr<::Host::StandInHost> host)
    {
        Engine::Host::Install(host);
        return host;
    }
};

/// The missions as a scene would hold them: the context binds its views and the shipped settings, and
/// starts no controller of its own; the settings make a valid set of missions.
TEST_F(MissionsObjects, TheContextFindsItsViewsAndTheShippedSettingsOfferMissions)
{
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
    EXPECT_FLOAT_EQ(item.GetEntity().FindInChildren<Slider>()->Value(), 0.4f);
    EXPECT_EQ(item.GetEntity().FindDescendant("Reward")->Get<Text>()->GetText(), "1500");

    const auto& settings = *context->Container().GetInstance<Configs::MissionsSettings>();
    Models::MissionsModel model;
    // The empty second argument starts the model with no earlier progress, so the expected
    // missions follow from the settings alone.
    model.Init(settings, {});
    EXPECT_EQ(model.ActiveMissions(), (std::set<std::string>{"collect_gems", "win_levels"}));
    EXPECT_EQ(model.GetMissionReward("win_levels"), 100);
    EXPECT_EQ(model.TotalSequenceSteps(), 3);
}

TEST_F(MissionsObjects, EveryLabelFitsInEachLanguage)
{
    missions.SetActive(true);
    auto texts = Game::Configs::LoadSettings<Game::Configs::LocalizationSettings>();
    texts->Initialize("desktop");
    for (const SystemLanguage language :
         {SystemLanguage::English, SystemLanguage::Russian, SystemLanguage::Chinese}) {
        texts->SetLanguage(language);
        for (auto* label : Scenes::FindAll<Game::Components::LocalizedTextView>(Search::IncludeInactive)) {
            // Stops the test at an id without a text, because the next line dereferences the
            // result.
            ASSERT_TRUE(texts->GetLocalizedText(label->Id())) << label->Id();
            label->SetText(*texts->GetLocalizedText(label->Id()));
        }
        // The picture comes before the check, so that the last layout is that of the texts just
        // set.
        Shoot(fmt::format("missions-{}", static_cast<int>(language)));
        for (Text* text : missions.FindAllInChildren<Text>(Search::ActiveOnly))
            EXPECT_TRUE(text->LastLayout().fits) << "\"" << text->GetText() << "\" is cut";
    }
}

} // namespace
