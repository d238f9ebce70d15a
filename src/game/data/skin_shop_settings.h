#pragma once

#include "framework/data_types/int_range.h"
#include "game/data/settings_record.h"
#include "game/data/skin_shop_model.h"

#include <string>
#include <vector>

namespace Engine::Ui {
class Sprite;
}

/// The hat catalogue: the common hats, unlocked by playing and bought with gems, and the premium hats
/// that the chest room gives. A hat's models and icon load by its Name under the three folders, as
/// LowPolyPath + "/" + Name.
namespace Game::Features::SkinShop {

struct SkinShopItemData {
    Engine::Asset<Engine::Ui::Sprite> Sprite;
    std::string Name;
    /// The hat's size and height in the hat popup.
    float Scale = 1;
    float OffsetY = 0;
    /// How far the worn hat lifts the hero's crown, in tenths of a metre.
    float Height = 0;
    int Cost = 0;
    bool IsFollowReward = false;

    RECORD_FIELDS(Sprite, Name, Scale, OffsetY, Height, Cost, IsFollowReward)
};

struct SkinShopSettings : Configs::SettingsRecord<SkinShopSettings> {
    /// Added to every unlock increment, so that n increments of 1/n reach 1.
    static constexpr float Presicion = 0.00001f;

    /// The row of a hat within its list.
    const SkinShopItemData& GetSkinData(DataTypes::SkinShopSkinType type, int index) const;
    /// The common rows followed by the premium rows.
    const std::vector<SkinShopItemData>& Skins() const;
    int TotalCommonSkins() const { return static_cast<int>(_commonSkins.size()); }
    int TotalPremiumSkins() const { return static_cast<int>(_premiumSkins.size()); }
    /// What one completed level adds to the unlock progress, at the ratio of common hats unlocked.
    float GetUnlockIncrement(float ratio) const;

    /// Before the shop's earn-gems button is enabled again.
    float VideoRequestDelay = 0;
    float FillDelay = 0;
    float PriceIncrement = 0.5f;
    float EarnGemsMultiplier = 1.5f;
    /// Completed levels needed per common hat, from the first hat to the last.
    Plugins::Corvix::DataTypes::IntRange LevelsToUnlockRange;
    std::string HighPolyPath = "Hats/HiPoly";
    std::string LowPolyPath = "Hats/LowPoly";
    std::string SpritesPath = "Hats/Sprites";
    std::vector<SkinShopItemData> _commonSkins;
    std::vector<SkinShopItemData> _premiumSkins;
    /// The order in which the chest room offers premium hats.
    std::vector<int> PremiumSkinIndices;

    RECORD_FIELDS(VideoRequestDelay, FillDelay, PriceIncrement, EarnGemsMultiplier, LevelsToUnlockRange,
                  HighPolyPath, LowPolyPath, SpritesPath, _commonSkins, _premiumSkins, PremiumSkinIndices)

private:
    mutable std::vector<SkinShopItemData> _skins;
};

} // namespace Game::Features::SkinShop
