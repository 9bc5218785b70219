#pragma once

#include "framework/runtime/OrderedHooks.h"
#include "framework/runtime/Singleton.h"

namespace Game {

class GameData;
class IAPTransaction;

/// Where live events observe levels. Each runs before the user record is saved.
struct LevelHooks : Singleton<LevelHooks> {
    /// A life has been staked.
    OrderedHooks<GameData&> OnStarted;
    /// The goals are met, and the level's own earnings are not recorded yet.
    OrderedHooks<GameData&> OnWon;
    /// The bonus phase is over, and the coins are final.
    OrderedHooks<GameData&> OnSettled;
    /// The level was lost or left, and its life is spent.
    OrderedHooks<GameData&> OnLost;
    /// A purchase is about to be presented inside the level.
    OrderedHooks<const IAPTransaction&> OnPurchased;
};

}  // namespace Game
