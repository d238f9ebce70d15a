/*
 * Finds the premium hat for a visit by walking the settings' order once, gathering the locked hats
 * and counting those already unlocked. The visit count less that number is then the position among
 * the locked ones, and the sprite lookup reuses this index.
 */
#include "game/services/chest_room_skin_provider.h"

#include "framework/extensions/list_extensions.h"

#include <algorithm>
#include <vector>

namespace Game::Features::ChestRoom::Services {

using SkinShop::DataTypes::SkinShopItemState;
using SkinShop::DataTypes::SkinShopSkinType;

Engine::Asset<Engine::Ui::Sprite> ChestRoomSkinProvider::GetSkinSprite(int iteration) const
{
    const int index = GetSkinIndex(iteration);
    // GetSkinIndex checks hats against the model's states, not the catalogue's rows, and
    // GetSkinData throws past the end, so the row is checked here.
    if (index < 0 || index >= _settings.TotalPremiumSkins())
        return {};
    return _settings.GetSkinData(SkinShopSkinType::Premium, index).Sprite;
}

int ChestRoomSkinProvider::GetSkinIndex(int iteration) const
{
    const std::vector<int>& order = _settings.PremiumSkinIndices;
    const std::vector<SkinShopItemState>& states = _model.PremiumItemStates;
    const int length = static_cast<int>(std::min(order.size(), states.size()));
    std::vector<int> candidates;
    int count = 0;
    for (int i = 0; i < length; ++i) {
        const int hat = order[static_cast<size_t>(i)];
        // A listed hat that the catalogue lacks is neither offered nor counted.
        if (hat < 0 || hat >= static_cast<int>(states.size()))
            continue;
        if (states[static_cast<size_t>(hat)] != SkinShopItemState::Locked) {
            // Each unlocked hat up to this visit's place shortens the candidates by one, and the
            // count makes up for it. With order 3, 1, 2, 0 and hat 3 unlocked, visit 1 takes
            // position 0 of 1, 2, 0: hat 1, the same as when all were locked.
            if (i <= iteration)
                ++count;
        } else {
            candidates.push_back(hat);
        }
    }
    // Wraps any position, also one below 0 from the end; 0 without a candidate.
    return Corvix::Basics::Extensions::GetLooped(candidates, iteration - count);
}

} // namespace Game::Features::ChestRoom::Services
