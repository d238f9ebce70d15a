#pragma once

#include "engine/storage/record.h"

#include <string>
#include <vector>

namespace Game::Features::SkinShop::DataTypes {

/// Stored as these numbers.
enum class SkinShopItemState { Locked = 0, Unlocked = 1, Bought = 2, Equipped = 3 };
enum class SkinShopSkinType { Common = 0, Premium = 1 };

} // namespace Game::Features::SkinShop::DataTypes

/// The player's hats and eggs, and the progress of the redeem code being revealed. One model is shared by
/// everything that reads or changes them, and every change is saved at once, under "SkinShopModel".
/// The lengths of the lists come from the settings (Initialize); a stored record of other lengths is
/// fitted to them when it is read.
///
///     model.Initialize(12, 6, 5, 6);  // a first run stores every hat Unlocked
///     model.SetSkinEquipped(SkinShopSkinType::Common, 3);
namespace Game::Features::SkinShop {

class SkinShopModel {
public:
    using ItemState = DataTypes::SkinShopItemState;
    using SkinType = DataTypes::SkinShopSkinType;

    static constexpr const char* ShopStateKey = "SkinShopModel";

    /// Remembers the lengths; on a first run (nothing readable stored) sets up and saves the lists.
    void Initialize(int totalCommonItems, int totalPremiumItems, int totalEggs, int totalRedeemCodes);

    void SavePlayerState() const;
    /// Nothing when the key is absent or unreadable.
    void LoadPlayerState();
    /// Takes the stored fields, fitting each list to its length. An index or state outside its range
    /// reads as its first-run value, and the rest of the record is kept. Nothing for null.
    void CopyFrom(const SkinShopModel* data);

    ItemState GetItemState(SkinType type, int index) const;
    void SetSkinUnlocked(SkinType type, int index);
    void SetSkinEquipped(SkinType type, int index);
    void TakeOffActiveSkin();
    bool HasUnlockedSkins() const;
    bool HasNewSkins() const;
    bool HasAvailablePremiumSkins() const;

    ItemState GetEggState(int index) const;
    void SetEggEquipped(int index);
    void TakeOffActiveEgg();
    /// A Locked egg slot drawn from Engine::Random; −1 when none is left.
    int GetRandomLockEggs() const;
    /// Ends the reveal: no egg, every digit hidden. Does not save.
    void RedeemSucc();

    /// −1 for none.
    int ActiveSkin = -1;
    SkinType ActiveSkinType = SkinType::Common;
    int BoughtSkins = 0;
    /// Common hats unlocked by level progress, which is also the index of the next one.
    int UnlockedSkins = 0;
    /// Towards the next common hat; 1 is due.
    float UnlockProgress = 0;
    std::vector<ItemState> ItemStates;
    std::vector<ItemState> PremiumItemStates;
    /// ItemStates then PremiumItemStates, rebuilt on every load.
    std::vector<ItemState> AllItemStates;
    /// A digit of the code being revealed, most significant first; −1 while hidden.
    std::vector<int> UnlockRedeemNumbers;
    /// Egg slot 0 stands for no egg.
    int EquipEggs = 0;
    /// −1 for none.
    int UnlockingEggs = -1;
    std::vector<ItemState> EggsStates;

    RECORD_FIELDS(ActiveSkin, ActiveSkinType, BoughtSkins, UnlockedSkins, UnlockProgress, ItemStates,
                  PremiumItemStates, AllItemStates, UnlockRedeemNumbers, EquipEggs, UnlockingEggs, EggsStates)

private:
    std::vector<ItemState>& List(SkinType type);
    const std::vector<ItemState>& List(SkinType type) const;
    void RebuildAllItemStates();

    /// −1 until Initialize: a record is then read with the lengths it has.
    int _totalCommon = -1;
    int _totalPremium = -1;
    int _totalEggs = -1;
    int _totalCodes = -1;
};

} // namespace Game::Features::SkinShop
