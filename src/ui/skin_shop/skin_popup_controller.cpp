/*
 * Checks the popup's payload, puts the hat's model on the stage and shows panel and stage
 * together. Showing already unlocks the hat; Wear also equips it and then leaves through Hide, as
 * the cancel button does. _type and _index keep the hat chosen by OnShowPopup for the later press,
 * and _skin tracks the model that ClearStage has to remove.
 */
#include "ui/skin_shop/skin_popup_controller.h"

#include "engine/scene/object_template.h"
#include "engine/storage/resources.h"
#include "game/data/events.h"
#include "game/data/level_events.h"
#include "game/data/skin_shop_events.h"

namespace Game::Features::SkinShop {

using Constants::Events;
using DataTypes::SkinShopEvents;

SkinPopupController::SkinPopupController(Views::SkinPopupView& view, Views::SkinPopupSceneView& sceneView,
                                         SkinShopModel& model, SkinShopSettings& settings)
    : BasePopupController(view), _view(view), _sceneView(sceneView), _model(model), _settings(settings)
{
    _view.CtaClicked.AddListener(this, &SkinPopupController::Wear);
    _view.CancelClicked.AddListener(this, [this] {
        Hide();
        DispatchEvent(Events::ButtonClicked);
    });
    // A restart hides the panel through the base; the stage goes with it.
    AddListener(Constants::LevelEvents::Restart, [this] {
        _sceneView.Hide();
        ClearStage();
    });
}

void SkinPopupController::OnShowPopup()
{
    if (!HasHat()) {
        LogWarning("The hat popup has no such hat to show");
        Cancel();
        return;
    }
    _type = PopupData->Type;
    _index = PopupData->Index;
    const SkinShopItemData& row = _settings.GetSkinData(_type, _index);

    // A model left from an earlier showing goes first, or two hats would stand in the container.
    ClearStage();
    const std::string path = _settings.HighPolyPath + "/" + row.Name;
    try {
        const auto hat = Engine::Resources::Load<Engine::ObjectTemplate<Engine::Entity>>(path);
        Engine::Entity& skin = hat->Instantiate(&_sceneView.Container());
        skin.SetLocalScale(Engine::Vec3(row.Scale));
        Engine::Vec3 at = skin.LocalPosition();
        at.y = row.OffsetY;
        skin.SetLocalPosition(at);
        _skin = &skin;
    } catch (const std::exception& error) {
        // The popup still offers the hat; it shows an empty stage.
        LogWarning("The hat popup has no model \"{}\": {}", path, error.what());
    }

    _view.CtaButtons().SetAdsAvailable(_index > 0 && _type != SkinType::Premium);
    _view.Show();
    _sceneView.Show();
    // Unlocked before the event goes out, so its listeners find the new state in the model.
    _model.SetSkinUnlocked(_type, _index);
    DispatchEvent(SkinShopEvents::SkinPopupShowed);
}

bool SkinPopupController::HasHat() const
{
    if (!PopupData || PopupData->Index < 0)
        return false;
    const bool isPremium = PopupData->Type == SkinType::Premium;
    const int listed = isPremium ? _settings.TotalPremiumSkins() : _settings.TotalCommonSkins();
    // The model's lists are those of the catalogue once the shop has set them up.
    const size_t kept = (isPremium ? _model.PremiumItemStates : _model.ItemStates).size();
    // Both bounds are needed, as the index is used on the settings and on the model: with 6 hats
    // listed but 4 states kept, index 4 is refused. Negative indexes were turned away above, since
    // the cast would make them huge.
    return PopupData->Index < listed && static_cast<size_t>(PopupData->Index) < kept;
}

void SkinPopupController::Wear()
{
    // A press or finished video that arrives when the popup is gone or already hiding equips
    // nothing.
    if (!IsShowed() || _view.IsHiding())
        return;
    _model.SetSkinEquipped(_type, _index);
    DispatchEvent(SkinShopEvents::SkinChanged);
    Hide();
}

void SkinPopupController::Hide()
{
    // Keeps a second call during the hide from sending SkinUnlocked and Flash again.
    if (_view.IsHiding())
        return;
    StopAllRoutines();
    _sceneView.Hide();
    _view.Hide();
    ClearStage();
    // Sent after cancelling as well as after wearing, but not on a restart; the shop button
    // refreshes its mark on it.
    DispatchEvent(SkinShopEvents::SkinUnlocked);
    DispatchEvent(Events::Flash);
}

void SkinPopupController::ClearStage()
{
    if (_skin)
        _skin->Destroy();
    _skin = nullptr;
}

} // namespace Game::Features::SkinShop
