#pragma once

#include "game/data/event_keys.h"

/// The keys of the hat shop, the hat popup and the worn hat and egg. None carries a payload.
namespace Game::Features::SkinShop::DataTypes {

using Constants::CorvixEvent;

struct SkinShopEvents {
    /// The hat-shop button was pressed.
    static inline const CorvixEvent<> ShopClicked;
    /// The shop has read the player's hats.
    static inline const CorvixEvent<> SkinShopLoaded;
    /// The hat popup has closed after an unlock; the shop saves.
    static inline const CorvixEvent<> SkinUnlocked;
    /// The hat popup has opened.
    static inline const CorvixEvent<> SkinPopupShowed;
    /// The worn hat changed.
    static inline const CorvixEvent<> SkinChanged;
    /// A bought hat was put on.
    static inline const CorvixEvent<> SkinEquipped;
    /// The worn egg changed.
    static inline const CorvixEvent<> EggChanged;
    /// An egg was put on.
    static inline const CorvixEvent<> EggEquipped;
};

} // namespace Game::Features::SkinShop::DataTypes
