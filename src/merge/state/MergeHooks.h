#pragma once

#include "framework/Prelude.h"

namespace Game {

class OrderData;

/// The moments of the merge game that live events and offers take part in.
struct MergeHooks {
    static MergeHooks& Instance() { return Global<MergeHooks>(); }

    /// A producer has sent out an item: its id, the cell it flies to, and the energy that went into it.
    Event<int, int, int> Produced;
    /// Two items have merged: the new item's id and its cell.
    Event<int, int> Merged;
    /// An order has been generated and may be given extra rewards, by the power passed with it.
    Event<OrderData*, int> OrderCreated;
    /// Energy has run out. An offer that comes before the energy store answers true, and calls back if it is declined.
    Callback<bool(Action<>)> OfferEnergy;
};

}  // namespace Game
