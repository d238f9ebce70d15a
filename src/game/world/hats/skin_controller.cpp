/*
 * Swaps the hat under the view's anchor whenever the shop reports a change, reading the choice
 * from the model and the item's name from the settings.
 */
#include "game/world/hats/skin_controller.h"

#include "engine/scene/entity.h"
#include "engine/scene/object_template.h"
#include "engine/storage/resources.h"
#include "game/data/skin_shop_events.h"

namespace Game::Features::SkinShop {

using DataTypes::SkinShopEvents;

SkinController::SkinController(Views::Gameplay::SkinView& view, SkinShopModel& model,
                               SkinShopSettings& settings)
    : _view(view), _model(model), _settings(settings)
{
    AddListener(SkinShopEvents::SkinChanged, &SkinController::OnSkinChanged);
}

void SkinController::OnSkinChanged()
{
    // The hat is held weakly, so one that has already gone with its parent is skipped.
    if (Engine::Entity* worn = _activeSkin.Get())
        worn->DestroyNow();
    _activeSkin = {};
    // A negative index means that no hat is worn.
    if (_model.ActiveSkin < 0)
        return;
    const SkinShopItemData& row = _settings.GetSkinData(_model.ActiveSkinType, _model.ActiveSkin);
    const auto hat = Engine::Resources::Load<Engine::ObjectTemplate<Engine::Entity>>(_settings.LowPolyPath +
                                                                                     "/" + row.Name);
    _activeSkin = &hat->Instantiate(&_view.Anchor());
}

} // namespace Game::Features::SkinShop
