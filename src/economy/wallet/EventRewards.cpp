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
    if (IsEventId(id)) {
        Log::Warning("No running event takes reward {} x{}; it is dropped", id, count);
        Instance().Dropped.Run(id, count);
        return true;
    }
    return false;
}

bool EventRewards::UnpackIfCardPack(PropID id, int count) {
    const CardPacks& packs = Instance().Packs;
    if (!IsCardPack(id) || !packs.IsOpen || !packs.IsOpen()) {
        return false;
    }
    packs.Unpack(CardPackStars(id), count);
    return true;
}

void EventRewards::ShowCardPacks(Action<> done) {
    if (const CardPacks& packs = Instance().Packs; packs.Show) {
        packs.Show(std::move(done));
    } else {
        done();
    }
}

}  // namespace Game
