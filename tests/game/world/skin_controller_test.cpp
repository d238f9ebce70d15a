/*
 * Checks that the hat on an anchor entity follows the skin shop model, and does so only when
 * SkinChanged is dispatched. The fixture binds anchor, model and settings into one context with
 * the controller; the test then alters the model, dispatches the event and compares the names of
 * the anchor's children.
 */
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/data/skin_shop_events.h"
#include "game/data/skin_shop_settings.h"
#include "game/world/hats/skin_controller.h"
#include "game/world/hats/toy_hats.h"

using namespace Engine;
using namespace Testing;
using Game::Configs::LoadSettings;
using Game::Features::SkinShop::SkinController;
using Game::Features::SkinShop::SkinShopModel;
using Game::Features::SkinShop::SkinShopSettings;
using Game::Features::SkinShop::DataTypes::SkinShopEvents;
using Game::Features::SkinShop::DataTypes::SkinShopSkinType;

namespace {

/// The worn-hat controller on an anchor of its own, with the game's catalogue.
class WornHat : public FrameworkTest {
protected:
    WornHat()
    {
        Game::Views::Gameplay::RegisterHats(settings->LowPolyPath, settings->HighPolyPath);
        model.Initialize(settings->TotalCommonSkins(), settings->TotalPremiumSkins(), 1, 1);
        context = &StartContext([this](TestContext& context) {
            context.BindInstance(anchor);
            context.BindInstance(model);
            context.BindInstance(*settings);
            context.BindController<SkinController>();
        });
    }

    /// The names of what the anchor holds.
    Texts Worn() const
    {
        Texts names;
        for (const auto& child : anchor.GetEntity().Children())
            names.push_back(child->Name());
        return names;
    }

    // Initialised before the constructor body, which reads the mesh paths and the catalogue sizes
    // from it.
    std::shared_ptr<SkinShopSettings> settings = LoadSettings<SkinShopSettings>();
    SkinShopModel model;
    Game::Views::Gameplay::SkinView& anchor = Entity::Create("Head").Add<Game::Views::Gameplay::SkinView>();
    TestContext* context = nullptr;
};

TEST_F(WornHat, FollowsEveryChangeOfTheWornHatOnOffAndBetweenLists)
{
    struct Case {
        SkinShopSkinType type;
        int index;
        Texts worn;
    };
    const std::string firstPremium = settings->GetSkinData(SkinShopSkinType::Premium, 0).Name;
    // The order matters, since each case starts from the hat the one before it left. Common 0 to
    // Premium 0 keeps the index and changes only the list, and BunnyEars goes onto a bare head.
    for (const auto& [type, index, worn] : {Case{SkinShopSkinType::Common, 2, {"TopHat"}},
                                            {SkinShopSkinType::Common, 0, {"Cap"}},
                                            {SkinShopSkinType::Premium, 0, {firstPremium}},
                                            {SkinShopSkinType::Common, -1, {}},
                                            {SkinShopSkinType::Common, 11, {"BunnyEars"}}}) {
        // A negative index stands for taking the hat off; the case's type is then ignored.
        if (index < 0)
            model.TakeOffActiveSkin();
        else
            model.SetSkinEquipped(type, index);
        context->DispatchEvent(SkinShopEvents::SkinChanged);
        EXPECT_EQ(Worn(), worn) << index;
    }
    // Only the event changes the hat on the head.
    model.SetSkinEquipped(SkinShopSkinType::Common, 4);
    // A frame passes without an event, so a controller that polled the model would have swapped
    // the hat by now.
    RunFrames(1);
    EXPECT_EQ(Worn(), Texts{"BunnyEars"});
    // Compares addresses: the controller must report the very entity that hangs on the anchor.
    EXPECT_EQ(context->Find<SkinController>().ActiveSkin(), anchor.GetEntity().Children().front().get());
}

} // namespace
