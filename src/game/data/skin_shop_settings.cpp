/*
 * Serves the hat catalogue's rows from two lists, joined once on demand, and turns the share of
 * hats unlocked into the progress that one level adds.
 */
#include "game/data/skin_shop_settings.h"

#include <cmath>

namespace Game::Features::SkinShop {

const SkinShopItemData& SkinShopSettings::GetSkinData(DataTypes::SkinShopSkinType type, int index) const
{
    const auto& list = type == DataTypes::SkinShopSkinType::Premium ? _premiumSkins : _commonSkins;
    // A negative index becomes a huge size_t, so at() throws for it just as it does past the end.
    return list.at(static_cast<size_t>(index));
}

const std::vector<SkinShopItemData>& SkinShopSettings::Skins() const
{
    // The joined copy is kept once it has rows, so both lists must be filled before the first
    // call; later changes to them do not show here.
    if (_skins.empty()) {
        _skins = _commonSkins;
        _skins.insert(_skins.end(), _premiumSkins.begin(), _premiumSkins.end());
    }
    return _skins;
}

float SkinShopSettings::GetUnlockIncrement(float ratio) const
{
    // With a range of 2 to 3 and a ratio of 0.5 this is 2.5, which rounds to 2, so each level adds
    // 0.5 plus Presicion.
    const float levels = static_cast<float>(LevelsToUnlockRange.Min) +
                         static_cast<float>(LevelsToUnlockRange.Max - LevelsToUnlockRange.Min) * ratio;
    // Halves to even, as the default rounding mode does.
    const float rounded = std::nearbyint(levels);
    return 1.0f / rounded + Presicion;
}

} // namespace Game::Features::SkinShop
