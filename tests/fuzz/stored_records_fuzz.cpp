// A save as a damaged disk, an older install or a meddling player may leave it: each input is a key of
// the store on its first line and the text stored under it after. The game's own loading must take it
// without a fault, mend what it cannot play with, and save what it took so that it loads back the same.

#include "engine/app/application.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "fuzz_input.h"
#include "game/data/chest_room_model.h"
#include "game/data/player_state_data.h"
#include "game/data/redeem_popup_settings.h"
#include "game/data/skin_shop_model.h"
#include "game/data/skin_shop_settings.h"
#include "support/folders.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace Game;

namespace {

template <class T>
std::string Saved(const T& record)
{
    return Engine::Json::Write(record, Engine::Json::Form::Stored);
}

void PlayerState()
{
    DataTypes::PlayerStateData state;
    state.LoadPlayerState();
    Fuzz::Require(state.Level >= 0);
    Fuzz::Require(state.MultiplierLevel >= 0 &&
                  state.MultiplierLevel <= DataTypes::PlayerStateData::MaxUpgradeLevel);
    Fuzz::Require(state.KickLevel >= 0 && state.KickLevel <= DataTypes::PlayerStateData::MaxUpgradeLevel);
    state.SavePlayerState();
    DataTypes::PlayerStateData again;
    again.LoadPlayerState();
    Fuzz::Require(Saved(again) == Saved(state));
}

void SkinShop()
{
    // The lengths of the shipped catalogue, as the shop gives them.
    using Model = Features::SkinShop::SkinShopModel;
    static const auto hats = Configs::LoadSettings<Features::SkinShop::SkinShopSettings>();
    static const auto eggs = Configs::LoadSettings<Configs::RedeemPopupSettings>();
    const int common = hats->TotalCommonSkins();
    const int premium = hats->TotalPremiumSkins();
    const int eggCount = static_cast<int>(eggs->RedeemInfos.size());
    const auto initialized = [&] {
        Model model;
        model.Initialize(common, premium, eggCount, eggs->CodeNums);
        return model;
    };
    Model model = initialized();
    model.LoadPlayerState();
    Fuzz::Require(std::ssize(model.ItemStates) == common && std::ssize(model.PremiumItemStates) == premium);
    Fuzz::Require(std::ssize(model.EggsStates) == eggCount &&
                  std::ssize(model.UnlockRedeemNumbers) == eggs->CodeNums);
    const auto& worn =
        model.ActiveSkinType == Model::SkinType::Premium ? model.PremiumItemStates : model.ItemStates;
    Fuzz::Require(model.ActiveSkin == -1 ||
                  (model.ActiveSkin >= 0 && model.ActiveSkin < static_cast<int>(worn.size())));
    Fuzz::Require(model.EquipEggs >= 0 && model.EquipEggs < std::max(eggCount, 1));
    Fuzz::Require(model.UnlockingEggs >= -1 && model.UnlockingEggs < eggCount);
    for (const int digit : model.UnlockRedeemNumbers)
        Fuzz::Require(digit >= -1 && digit <= 9);
    // What it took can be worn and changed, as the shop does.
    if (model.ActiveSkin >= 0)
        model.SetSkinEquipped(model.ActiveSkinType, model.ActiveSkin);
    model.SetEggEquipped(model.EquipEggs);
    model.SavePlayerState();
    Model again = initialized();
    again.LoadPlayerState();
    Fuzz::Require(Saved(again) == Saved(model));
}

void ChestRoom()
{
    Features::ChestRoom::ChestRoomModel model;
    model.LoadPlayerState();
    Fuzz::Require(model.KeysBalance >= 0 && model.Iteration >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One run for every input, with its store in memory only.
    static Engine::Application application({.assetsFolder = Testing::AssetsFolder()});
    const auto input = Fuzz::FirstLineAndRest(data, size);
    if (!input)
        return 0;
    const std::string key(input->first);
    Engine::Preferences::DeleteAll();
    Engine::Preferences::SetString(key, std::string(input->second));
    if (key == DataTypes::PlayerStateData::PlayerStateKey)
        PlayerState();
    else if (key == Features::SkinShop::SkinShopModel::ShopStateKey)
        SkinShop();
    else if (key == Features::ChestRoom::ChestRoomModel::ChestRoomStateKey)
        ChestRoom();
    return 0;
}
