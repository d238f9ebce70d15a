#pragma once

#include "game/data/game_enums.h"
#include "game/data/skin_shop_model.h"

#include <functional>

/// What a popup is opened with. Every payload derives from BasePopupData and is handed by reference.
namespace Game::DataTypes {

struct BasePopupData {
    virtual ~BasePopupData() = default;
};

struct RevivePopupData : BasePopupData {
    explicit RevivePopupData(Constants::FailType failType) : FailType(failType) {}

    Constants::FailType FailType;
};

/// A hat to present: its list and its index within that list.
struct SkinPopupData : BasePopupData {
    SkinPopupData(Features::SkinShop::DataTypes::SkinShopSkinType type, int index) : Type(type), Index(index)
    {}

    Features::SkinShop::DataTypes::SkinShopSkinType Type;
    int Index;
};

struct FreeUpgradePopupData : BasePopupData {
    explicit FreeUpgradePopupData(std::function<void()> callback) : Callback(std::move(callback)) {}

    std::function<void()> Callback;
};

} // namespace Game::DataTypes
