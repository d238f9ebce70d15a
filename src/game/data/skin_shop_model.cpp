/*
 * Keeps the player's hat and egg states and writes them to storage. Initialize comes first, since
 * it sets the lengths that CopyFrom fits a stored record to when LoadPlayerState reads it. The
 * equip, unlock and take-off methods change the lists, refresh the joined hat list when a hat is
 * involved, and save the whole model. Equipping takes off the worn item first, relying on
 * ActiveSkin or EquipEggs to name it.
 */
#include "game/data/skin_shop_model.h"

#include "engine/core/random.h"
#include "game/services/storage_util.h"

#include <algorithm>

namespace Game::Features::SkinShop {

namespace {

using DataTypes::SkinShopItemState;

// An enum value can hold a number that none of its names has. The range test relies on the states
// being consecutive, so a state added after Equipped must move the upper bound.
bool IsState(SkinShopItemState state)
{
    return state >= SkinShopItemState::Locked && state <= SkinShopItemState::Equipped;
}

/// The stored entries over the first ones, the first-run value beyond them and for any that is not a
/// state; a length below 0 keeps the stored length.
std::vector<SkinShopItemState> Fitted(const std::vector<SkinShopItemState>& stored, int length,
                                      SkinShopItemState fill, SkinShopItemState firstFill)
{
    std::vector<SkinShopItemState> fitted = stored;
    fitted.resize(length < 0 ? stored.size() : static_cast<size_t>(length), fill);
    // Stored {Equipped, 7} fitted to length 4 with fill Locked gives {Equipped, Locked, Locked,
    // Locked}: 7 is no state, and the last two were never stored. The first slot has its own fill
    // because egg slot 0 starts Unlocked while the other eggs start Locked.
    for (size_t i = 0; i < fitted.size(); ++i)
        if (i >= stored.size() || !IsState(fitted[i]))
            fitted[i] = i == 0 ? firstFill : fill;
    return fitted;
}

bool Inside(int index, const std::vector<SkinShopItemState>& list)
{
    return index >= 0 && index < static_cast<int>(list.size());
}

} // namespace

void SkinShopModel::Initialize(int totalCommonItems, int totalPremiumItems, int totalEggs,
                               int totalRedeemCodes)
{
    _totalCommon = std::max(totalCommonItems, 0);
    _totalPremium = std::max(totalPremiumItems, 0);
    _totalEggs = std::max(totalEggs, 0);
    _totalCodes = std::max(totalRedeemCodes, 0);
    // This only asks whether a readable record exists. Its contents are dropped here, and the
    // fields keep their values until LoadPlayerState is called.
    if (Services::StorageUtil::LoadData<SkinShopModel>(ShopStateKey))
        return;
    ItemStates.assign(static_cast<size_t>(_totalCommon), ItemState::Unlocked);
    PremiumItemStates.assign(static_cast<size_t>(_totalPremium), ItemState::Unlocked);
    UnlockRedeemNumbers.assign(static_cast<size_t>(_totalCodes), -1);
    EggsStates.assign(static_cast<size_t>(_totalEggs), ItemState::Locked);
    if (!EggsStates.empty())
        EggsStates[0] = ItemState::Unlocked;
    RebuildAllItemStates();
    SavePlayerState();
}

void SkinShopModel::SavePlayerState() const
{
    Services::StorageUtil::SaveData(*this, ShopStateKey);
}

void SkinShopModel::LoadPlayerState()
{
    const auto stored = Services::StorageUtil::LoadData<SkinShopModel>(ShopStateKey);
    if (stored)
        CopyFrom(&*stored);
}

void SkinShopModel::CopyFrom(const SkinShopModel* data)
{
    if (!data)
        return;
    BoughtSkins = data->BoughtSkins;
    UnlockedSkins = data->UnlockedSkins;
    UnlockProgress = data->UnlockProgress;

    ItemStates = Fitted(data->ItemStates, _totalCommon, ItemState::Unlocked, ItemState::Unlocked);
    PremiumItemStates =
        Fitted(data->PremiumItemStates, _totalPremium, ItemState::Unlocked, ItemState::Unlocked);
    // Slot 0, no egg, is always available.
    EggsStates = Fitted(data->EggsStates, _totalEggs, ItemState::Locked, ItemState::Unlocked);
    UnlockRedeemNumbers = data->UnlockRedeemNumbers;
    // Before Initialize the total is −1. Cast to size_t it would ask for an enormous list, so the
    // stored length is kept instead.
    if (_totalCodes >= 0)
        UnlockRedeemNumbers.resize(static_cast<size_t>(_totalCodes), -1);
    for (int& digit : UnlockRedeemNumbers)
        if (digit < -1 || digit > 9)
            digit = -1;
    // The joined list is rebuilt from the two fitted lists, and the one in the record is ignored,
    // so it cannot disagree with them.
    RebuildAllItemStates();

    // An index that names nothing would make the next change write outside its list.
    const bool typeKnown =
        data->ActiveSkinType == SkinType::Common || data->ActiveSkinType == SkinType::Premium;
    // The lists are fitted by now, so the index is tested against the lengths in use. The type is
    // tested first because List takes anything but Premium as Common. With 12 common hats, a
    // stored common index of 14 becomes −1.
    const bool skinKnown =
        data->ActiveSkin == -1 || (typeKnown && Inside(data->ActiveSkin, List(data->ActiveSkinType)));
    ActiveSkin = skinKnown ? data->ActiveSkin : -1;
    ActiveSkinType = skinKnown && typeKnown ? data->ActiveSkinType : SkinType::Common;
    EquipEggs = Inside(data->EquipEggs, EggsStates) ? data->EquipEggs : 0;
    UnlockingEggs =
        data->UnlockingEggs == -1 || Inside(data->UnlockingEggs, EggsStates) ? data->UnlockingEggs : -1;
}

std::vector<SkinShopModel::ItemState>& SkinShopModel::List(SkinType type)
{
    return type == SkinType::Premium ? PremiumItemStates : ItemStates;
}

const std::vector<SkinShopModel::ItemState>& SkinShopModel::List(SkinType type) const
{
    return type == SkinType::Premium ? PremiumItemStates : ItemStates;
}

void SkinShopModel::RebuildAllItemStates()
{
    AllItemStates = ItemStates;
    AllItemStates.insert(AllItemStates.end(), PremiumItemStates.begin(), PremiumItemStates.end());
}

SkinShopModel::ItemState SkinShopModel::GetItemState(SkinType type, int index) const
{
    return List(type).at(static_cast<size_t>(index));
}

void SkinShopModel::SetSkinUnlocked(SkinType type, int index)
{
    List(type).at(static_cast<size_t>(index)) = ItemState::Unlocked;
    RebuildAllItemStates();
    SavePlayerState();
}

void SkinShopModel::SetSkinEquipped(SkinType type, int index)
{
    // This must run before ActiveSkin changes, since it uses the old index and type. Going from
    // Common 3 to Premium 1 leaves Common 3 Bought and Premium 1 Equipped.
    TakeOffActiveSkin();
    ActiveSkin = index;
    ActiveSkinType = type;
    List(type).at(static_cast<size_t>(index)) = ItemState::Equipped;
    RebuildAllItemStates();
    SavePlayerState();
}

void SkinShopModel::TakeOffActiveSkin()
{
    if (ActiveSkin < 0)
        return;
    // A hat taken off stays owned, so it goes back to Bought and not to Unlocked.
    List(ActiveSkinType).at(static_cast<size_t>(ActiveSkin)) = ItemState::Bought;
    ActiveSkin = -1;
    RebuildAllItemStates();
    SavePlayerState();
}

bool SkinShopModel::HasUnlockedSkins() const
{
    const auto notLocked = [](ItemState state) { return state != ItemState::Locked; };
    return std::ranges::any_of(ItemStates, notLocked) || std::ranges::any_of(PremiumItemStates, notLocked);
}

bool SkinShopModel::HasNewSkins() const
{
    // Looks at common hats alone; an Unlocked premium hat does not count.
    return std::ranges::find(ItemStates, ItemState::Unlocked) != ItemStates.end();
}

bool SkinShopModel::HasAvailablePremiumSkins() const
{
    // True while some premium hat is still Locked, whatever the state of the others.
    return std::ranges::find(PremiumItemStates, ItemState::Locked) != PremiumItemStates.end();
}

SkinShopModel::ItemState SkinShopModel::GetEggState(int index) const
{
    return EggsStates.at(static_cast<size_t>(index));
}

void SkinShopModel::SetEggEquipped(int index)
{
    TakeOffActiveEgg();
    EquipEggs = index;
    EggsStates.at(static_cast<size_t>(index)) = ItemState::Equipped;
    SavePlayerState();
}

void SkinShopModel::TakeOffActiveEgg()
{
    if (EquipEggs < 0)
        return;
    // Eggs return to Unlocked, unlike hats, which return to Bought. Falling back to slot 0 moves
    // only EquipEggs; that slot is not marked Equipped.
    EggsStates.at(static_cast<size_t>(EquipEggs)) = ItemState::Unlocked;
    EquipEggs = 0;
    SavePlayerState();
}

int SkinShopModel::GetRandomLockEggs() const
{
    // Gathering the candidates first means one draw is enough, however few are left. States
    // {Unlocked, Locked, Unlocked, Locked} give the candidates {1, 3}.
    std::vector<int> locked;
    for (size_t i = 0; i < EggsStates.size(); ++i)
        if (EggsStates[i] == ItemState::Locked)
            locked.push_back(static_cast<int>(i));
    if (locked.empty())
        return -1;
    return locked[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(locked.size())))];
}

void SkinShopModel::RedeemSucc()
{
    UnlockingEggs = -1;
    // The digits are overwritten in place, so the list keeps its length for the next code.
    std::ranges::fill(UnlockRedeemNumbers, -1);
}

} // namespace Game::Features::SkinShop
