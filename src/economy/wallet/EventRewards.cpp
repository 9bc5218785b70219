/*
 * Decides where a granted reward goes: to a running event, to a registered receiver, into drawn
 * cards, or back to the caller. Deliver settles event items and receivers, and UnpackIfCardPack
 * settles card packs; a false from either leaves the prop with the caller. Openings from granted
 * packs gather in one shared queue until ShowCardPacks empties it.
 */
#include "economy/wallet/EventRewards.h"

#include "economy/wallet/WalletHooks.h"

namespace Game {

bool EventRewards::IsEventId(int id) {
    return id >= kFirstEventItem || id == ToInt(PropID::Merge_DessertShovel) || id == ToInt(PropID::Merge_Hamburger);
}

bool EventRewards::IsEvents(int id) {
    return IsEventId(id) ||
           std::ranges::any_of(Instance().Routes, [id](const Route& route) { return route.Claims(id); });
}

bool EventRewards::Deliver(int id, int count, bool notify) {
    for (const Route& route : Instance().Routes) {
        if (route.Claims(id)) {
            route.Pay(id, count, notify);
            return true;
        }
    }
    // The pass is only told of its lives, which the bag adds itself.
    const auto& receivers = WalletHooks::Instance().Receivers;
    const auto receiver = receivers.find(static_cast<PropID>(id));
    if (receiver != receivers.end() && receiver->first != PropID::PassMaxLives) {
        receiver->second(count, notify);
        return true;
    }
    // An id that is an event's by nature still answers true here, which keeps it out of the bag.
    // One known only through a route falls to the false below once no route claims it.
    if (IsEventId(id)) {
        Log::Warning("No running event takes reward {} x{}; it is dropped", id, count);
        Instance().Dropped.Run(id, count);
        return true;
    }
    return false;
}

bool EventRewards::IsCardCollectionOpen() {
    const CardPacks& packs = Instance().Packs;
    return packs.IsOpen && packs.Unpack && packs.IsOpen();
}

std::vector<CardPackRewards> EventRewards::OpenCardPacks(PropID id, int count) {
    std::vector<CardPackRewards> opened;
    if (!IsCardPack(id) || !IsCardCollectionOpen()) {
        return opened;
    }
    for (int pack = 0; pack < count; ++pack) {
        // A pack that gave no card is skipped, so the result can be shorter than the count.
        if (std::optional<CardPackRewards> cards = Instance().Packs.Unpack(CardPackStars(id))) {
            opened.push_back(std::move(*cards));
        }
    }
    return opened;
}

bool EventRewards::UnpackIfCardPack(PropID id, int count) {
    if (!IsCardPack(id) || !IsCardCollectionOpen()) {
        return false;
    }
    std::vector<CardPackRewards> opened = OpenCardPacks(id, count);
    std::vector<CardPackRewards>& waiting = Instance()._waiting;
    waiting.insert(waiting.end(), std::make_move_iterator(opened.begin()), std::make_move_iterator(opened.end()));
    // True even if no pack gave a card, since the packs are used up either way.
    return true;
}

void EventRewards::ShowCardPacks(Action<> done) {
    // The queue is emptied before anything is shown, so a grant made during the show starts a new
    // queue and no opening is shown twice.
    ShowCardPackOpen(std::exchange(Instance()._waiting, {}), std::move(done));
}

void EventRewards::ShowCardPackOpen(std::vector<CardPackRewards> packs, Action<> done) {
    if (const CardPacks& collection = Instance().Packs; collection.Show && !packs.empty()) {
        collection.Show(std::move(packs), std::move(done));
    } else {
        done();
    }
}

}  // namespace Game
