#pragma once

#include "engine/storage/resources.h"
#include "game/data/skin_shop_model.h"
#include "game/data/skin_shop_settings.h"

/// Which premium hat the chest room offers as its best prize, and whether one is left to offer. Hats
/// are offered in the order of SkinShopSettings.PremiumSkinIndices, skipping those the player has.
namespace Game::Features::ChestRoom::Services {

class IChestRoomSkinProvider {
public:
    virtual ~IChestRoomSkinProvider() = default;
    /// A premium hat is still locked.
    virtual bool HasAvailableSkins() const = 0;
    /// The picture of the hat at GetSkinIndex; names nothing when the catalogue has no such row.
    virtual Engine::Asset<Engine::Ui::Sprite> GetSkinSprite(int iteration) const = 0;
    /// The premium hat offered in the visit of this count; 0 when none is locked.
    virtual int GetSkinIndex(int iteration) const = 0;
};

class ChestRoomSkinProvider : public IChestRoomSkinProvider {
public:
    ChestRoomSkinProvider(const SkinShop::SkinShopModel& model, const SkinShop::SkinShopSettings& settings)
        : _model(model), _settings(settings)
    {}

    bool HasAvailableSkins() const override { return _model.HasAvailablePremiumSkins(); }
    Engine::Asset<Engine::Ui::Sprite> GetSkinSprite(int iteration) const override;
    int GetSkinIndex(int iteration) const override;

private:
    const SkinShop::SkinShopModel& _model;
    const SkinShop::SkinShopSettings& _settings;
};

} // namespace Game::Features::ChestRoom::Services
