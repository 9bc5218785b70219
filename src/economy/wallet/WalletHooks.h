#pragma once

#include <functional>
#include <map>

#include "economy/wallet/PropID.h"
#include "framework/runtime/OrderedHooks.h"

namespace Game {

/// Where live events join in the wallet.
struct WalletHooks {
    /// Who takes the props that an event keeps itself (avatars, shovels, event-board items), and who is told of
    /// `PassMaxLives` before its lives are added. Such a prop that nobody takes is dropped.
    std::map<PropID, std::function<void(int value, bool notify)>> Receivers;
    std::function<bool()> HasPassMaxLives;
    OrderedHooks<int> CoinsSpent;
    OrderedHooks<int> EnergySpent;

    static WalletHooks& Instance() { return Global<WalletHooks>(); }
};

}  // namespace Game
