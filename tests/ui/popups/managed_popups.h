#pragma once

#include "framework/framework_test.h"
#include "ui/popups/cta_buttons_pair_controller.h"
#include "ui/popups/free_upgrade_popup_controller.h"
#include "ui/popups/limited_offer_popup_controller.h"
#include "ui/popups/popups_controller.h"
#include "ui/popups/revive_popup_controller.h"
#include "ui/popups/settings_popup_controller.h"
#include "ui/popups/win_popup_controller.h"
#include "ui/skin_shop/skin_popup_controller.h"

/// Binds, as the game scene does, every popup that the popup manager registers, the ad-button pairs
/// that they hold and the manager itself, for the popup objects that GameScenes::BuildPopupObjects
/// made, with the hats' model and catalogue that the hat popup takes. The context still needs the other
/// models, services and settings records that the popups take.
namespace Testing {

inline void BindManagedPopups(TestContext& context)
{
    using namespace Game;
    context.BindMediator<Controllers::Canvas::CtaButtonsPairController, Views::Canvas::CtaButtonsPairView>();
    context.BindFromHierarchy<Views::Popups::FreeUpgradePopupView>();
    context.BindFromHierarchy<Views::Popups::LimitedOfferPopupView>();
    context.BindFromHierarchy<Views::Popups::RevivePopupView>();
    context.BindFromHierarchy<Views::Popups::SettingsPopupView>();
    context.BindFromHierarchy<Views::Popups::WinPopupView>();
    context.BindController<Controllers::Popups::FreeUpgradePopupController>().NonLazy();
    context.BindController<Controllers::Popups::LimitedOfferPopupController>().NonLazy();
    context.BindController<Controllers::Popups::RevivePopupController>().NonLazy();
    context.BindController<Controllers::Popups::SettingsPopupController>().NonLazy();
    context.BindController<Controllers::Popups::WinPopupController>().NonLazy();
    context.Bind<Features::SkinShop::SkinShopModel>();
    context.BindInstance(Configs::LoadSettings<Features::SkinShop::SkinShopSettings>());
    context.BindFromHierarchy<Features::SkinShop::Views::SkinPopupView>();
    context.BindFromHierarchy<Features::SkinShop::Views::SkinPopupSceneView>();
    context.BindController<Features::SkinShop::SkinPopupController>().NonLazy();
    context.Bind<Services::IPopupsManager, Controllers::Popups::PopupsController>();
}

} // namespace Testing
