#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "economy/wallet/CardPackRewards.h"
#include "economy/wallet/PropID.h"
#include "framework/Prelude.h"

namespace Game {

/// Where the rewards that belong to a live event go, and what becomes of card packs. A grant of any kind (a level's
/// rewards, a popup's gift, an order, a purchase) asks here before it puts anything into the bag or over the merge
/// board, so that an event's item never lands in either.
struct EventRewards {
    /// The first id of the items of events' own boards, which lie above 1000000.
    static constexpr int kFirstEventItem = 1000001;

    /// One event's claim on rewards.
    struct Route {
        /// Whether the id is this event's.
        std::function<bool(int id)> Claims;
        /// Credits it to the event, which saves. `notify` asks the event's counters to show it at once.
        std::function<void(int id, int count, bool notify)> Pay;
    };

    /// The card collection's part in every grant. Left empty while there is no card collection.
    struct CardPacks {
        /// Whether packs are drawn into cards now; while not, a pack is kept in the bag as any prop.
        std::function<bool()> IsOpen;
        /// Draws one pack of `stars` (1 to 5) won outside the merge board into cards and credits them, which saves.
        /// Nothing when the pack gave no card.
        std::function<std::optional<CardPackRewards>(int stars)> Unpack;
        /// Shows the packs' openings, then the sets they finished and a finished album, and calls `done` once all of
        /// it has gone: at once for no packs.
        std::function<void(std::vector<CardPackRewards> packs, Action<> done)> Show;
    };

    /// Walked in order; the first route that claims an id takes it.
    Ordered<Route> Routes;
    CardPacks Packs;
    /// An event's reward that no running event took: its id and count.
    Event<int, int> Dropped;

    static EventRewards& Instance() { return Global<EventRewards>(); }

    /// Ids that are always an event's, whether or not a route is there to take them: the ids of event boards, the
    /// dig event's shovel and the duel event's burger.
    static bool IsEventId(int id);
    /// Whether the id belongs to an event: always so for `IsEventId`, otherwise when a route claims it. The props that
    /// `WalletHooks::Receivers` take are the bag's to hand on.
    static bool IsEvents(int id);
    /// Hands an event's reward to its event and answers true; false for every other id, which the caller keeps. An
    /// event's id that no route takes (its event is not running) is dropped and logged.
    static bool Deliver(int id, int count, bool notify);

    /// Whether the prop is a card pack, and of how many stars.
    static bool IsCardPack(PropID id) { return id >= PropID::CardPack_1 && id <= PropID::CardPack_5; }
    static int CardPackStars(PropID id) { return ToInt(id) - ToInt(PropID::CardPack_1) + 1; }
    /// Whether card packs are drawn into cards now.
    static bool IsCardCollectionOpen();
    /// Draws `count` packs of the prop into cards and answers the openings that gave cards; nothing while the
    /// collection is closed.
    static std::vector<CardPackRewards> OpenCardPacks(PropID id, int count);
    /// Draws the card packs of a grant, if the collection is open, and answers true for each prop it took. Their
    /// openings wait for `ShowCardPacks`.
    static bool UnpackIfCardPack(PropID id, int count);
    /// Shows what the last grants' packs came to, then `done`; `done` at once when none wait.
    static void ShowCardPacks(Action<> done);
    /// Shows these openings, then `done`; `done` at once for none, or without a card collection.
    static void ShowCardPackOpen(std::vector<CardPackRewards> packs, Action<> done);

private:
    /// The openings of packs granted since they were last shown.
    std::vector<CardPackRewards> _waiting;
};

}  // namespace Game
