#pragma once

#include <functional>
#include <string>

#include "framework/Prelude.h"
#include "framework/runtime/OrderedHooks.h"
#include "home/guides/GuideID.h"

namespace Game {

class OrderData;

/// The moments of the merge game that live events and offers take part in.
struct MergeHooks {
    static MergeHooks& Instance() { return Global<MergeHooks>(); }

    /// A producer has sent out an item: its id, the cell it flies to, the energy that went into it, and whether what
    /// the producer shows after a landing follows this one (not when an assisted tap was paid back).
    Event<int, int, int, bool> Produced;
    /// Two items have merged: the new item's id and its cell.
    Event<int, int> Merged;
    /// An order has been generated and may be given extra rewards, by the power passed with it.
    Event<OrderData*, int> OrderCreated;
    /// Energy has run out. An offer that comes before the energy store answers true, and calls back if it is declined.
    Callback<bool(Action<>)> OfferEnergy;

    /// The merge scene's board and bars are built, behind the loading screen, and its popup queue is not filled yet.
    OrderedHooks<> Entered;
    /// The merge scene is about to be left, while its board is still there.
    OrderedHooks<> Leaving;
    /// The energy store has opened, from the bar or because energy ran out.
    OrderedHooks<> EnergyStoreOpened;

    /// An event's picture of one of its items: the key of the sprite for an id of its own, else empty.
    using Picture = std::function<std::string(int id)>;
    Ordered<Picture> Pictures;

    /// The key of an event's picture of the item, or empty when no event owns the id.
    static std::string EventPicture(int id);

    /// An event's guide to its item on the order bar, which the scene's opening offers before the board's own guides,
    /// in the order of registration, while the guide has not been finished.
    struct EntryGuide {
        GuideID Guide;
        std::function<bool()> IsDue;
        /// The guide has just started.
        std::function<void()> Started;
    };
    std::vector<EntryGuide> EntryGuides;

    /// Whether an event's order does not ask for its items yet, so that nothing is marked as wanted for it.
    std::function<bool(const OrderData&)> OrderWaits;
    static bool IsWaiting(const OrderData& order) {
        const auto& waits = Instance().OrderWaits;
        return waits && waits(order);
    }
};

}  // namespace Game
