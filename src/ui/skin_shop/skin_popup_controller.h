#pragma once

#include "engine/scene/entity.h"
#include "game/data/popup_data.h"
#include "game/data/skin_shop_model.h"
#include "game/data/skin_shop_settings.h"
#include "ui/popups/base_popup_controller.h"
#include "ui/skin_shop/skin_popup_scene_view.h"
#include "ui/skin_shop/skin_popup_view.h"

namespace Game::Features::SkinShop {

/// The hat popup, PopupType::Skin: it presents one hat, turning, and unlocks it as it shows. Wearing it
/// takes a rewarded video for a common hat after the first, and none for the first common hat or a
/// premium one; a hat left for later stays Unlocked, to be bought in the shop. A payload that names no
/// hat of the catalogue, or of the model's lists, is declined with a warning.
class SkinPopupController
    : public Game::Controllers::Popups::BasePopupController<Game::DataTypes::SkinPopupData> {
public:
    SkinPopupController(Views::SkinPopupView& view, Views::SkinPopupSceneView& sceneView,
                        SkinShopModel& model, SkinShopSettings& settings);

private:
    using SkinType = Features::SkinShop::DataTypes::SkinShopSkinType;

    void OnShowPopup() override;
    bool HasHat() const;
    void Wear();
    void Hide();
    /// Takes the hat off the stage.
    void ClearStage();

    Views::SkinPopupView& _view;
    Views::SkinPopupSceneView& _sceneView;
    SkinShopModel& _model;
    SkinShopSettings& _settings;
    Engine::Weak<Engine::Entity> _skin;
    SkinType _type = SkinType::Common;
    int _index = 0;
};

} // namespace Game::Features::SkinShop
