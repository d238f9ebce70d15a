#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"
#include "game/data/game_flags.h"
#include "host/stand_in.h"
#include "scenes/main/gameplay_context.h"
#include "scenes/main/main_scene.h"
#include "support/engine_test.h"

#include <algorithm>

using namespace Engine;
using Game::DataTypes::GameFlags;

namespace {

class GameplayTree : public Testing::EngineTest {
protected:
    // The flag is global, so the edition chosen by one test would otherwise carry over to the
    // next.
    ~GameplayTree() override { GameFlags::IsChineseVersion = true; }

    /// The class names of the root's children once the game scene stands.
    Testing::Texts Children()
    {
        Host::InstallStandIn(Testing::AssetsFolder() + "/hosts/default.json");
        Scenes::Register("Main", GameScenes::BuildMainScene);
        Scenes::Load("Main", LoadMode::Single);
        Game::GameplayContext* context = nullptr;
        // The context is looked up afresh on every try, and it stays null until the scene holds
        // one.
        EXPECT_TRUE(RunUntil([&context] {
            context = Scenes::FindAll<Game::GameplayContext>(Search::IncludeInactive).empty()
                          ? nullptr
                          : Scenes::FindAll<Game::GameplayContext>(Search::IncludeInactive).front();
            // Outside the regional edition the tree waits for the A/B switches first.
            return context && context->IsInitialized();
        }));
        Testing::Texts names;
        if (context)
            for (const auto& child : context->RootController()->Children()) {
                // typeid on a reference to a polymorphic class gives the class of the object
                // itself, not Controller.
                const Corvix::Essence::Controller& controller = *child;
                names.push_back(SimpleName(typeid(controller)));
            }
        return names;
    }

    /// The names stand in this order among the children, with others between them allowed.
    static testing::AssertionResult InOrder(const Testing::Texts& children, const Testing::Texts& names)
    {
        // The search for a name starts where the last one was found. Among A, B, C the names A, C
        // pass, while C, A fail at A.
        auto at = children.begin();
        for (const std::string& name : names) {
            at = std::find(at, children.end(), name);
            if (at == children.end())
                return testing::AssertionFailure() << name << " is missing or out of order";
        }
        return testing::AssertionSuccess();
    }
};

TEST_F(GameplayTree, TheInfrastructureControllersHearEventsAtTheirPlaces)
{
    const Testing::Texts children = Children();
    EXPECT_TRUE(InOrder(children, {"FpsCounterController", "GdprPopupController", "LevelNumberController"}));
    EXPECT_TRUE(InOrder(children, {"RagePopupController", "RewardPopupController", "SharePopupController",
                                   "CharacterPopupController", "PopupsController"}));
    EXPECT_TRUE(InOrder(children, {"BannersController", "InterstitialController", "LocalizationController",
                                   "PerformanceController", "RewardedVideoController", "SkinController"}));
    EXPECT_EQ(children.back(), "RateUsPopupController");
    EXPECT_EQ(std::ranges::count(children, "InAppsController"), 0) << "no purchases in the regional edition";
}

TEST_F(GameplayTree, OutsideTheRegionalEditionPurchasesComeBeforeTheBanners)
{
    GameFlags::IsChineseVersion = false;
    EXPECT_TRUE(InOrder(Children(), {"PopupsController", "InAppsController", "BannersController"}));
}

} // namespace
