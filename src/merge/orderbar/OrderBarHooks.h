#pragma once

#include "framework/Prelude.h"
#include "merge/orders/OrderData.h"

namespace Game {

class OrderItem;
class OrderLayer;
enum class GuideButtonID;

/// Places on the order bar, from the left. The bar's own items hold these; an event's item or order kind takes a
/// number of its own between them, which it names in its folder. Ordinary orders follow them all.
struct OrderPlace {
    static constexpr int Build = 100;
    static constexpr int Reward = 200;
    static constexpr int LimitOrder = 700;
    static constexpr int Orders = 10000;
};

/// What live events add to the order bar.
struct OrderBarHooks {
    /// An event's own item, ahead of the orders.
    struct TopItem {
        /// Its place on the bar (`OrderPlace`).
        int Place;
        /// The event that has the bar ask again; empty to be asked only as the bar starts.
        std::string RefreshEvent;
        /// The key of the item's template, or nothing while the item is not to be shown.
        std::function<std::string()> TemplateKey;
        /// Runs for a new item, and for a standing one at each refresh.
        std::function<void(GameObject&)> Init;
        /// The merge guides' buttons that point at the item.
        std::vector<GuideButtonID> GuideButtons;
    };

    /// One reward of an order on its way from the card.
    struct Flight {
        int Id;
        int Count;
        Vec3 Start;
        float Delay;
        bool ShowLight;
    };

    /// Rewards that go to an event rather than into the reward box.
    struct EventReward {
        std::function<bool(int id)> Claims;
        std::function<void(int id, int count)> Pay;
        std::function<void(const Flight&)> Fly;
        /// Whether the event shows these rewards on the card itself, in `ShowExtras`: the card's own slots pass
        /// them by.
        bool ShownApart = false;
    };

    /// An order kind that an event keeps: its card, when a new one comes, and how it is served.
    struct EventOrder {
        OrderType Type;
        /// The card's template, and the card component that it is given.
        std::string TemplateKey;
        std::function<Ref<OrderItem>(GameObject&)> AddCard;
        /// The bus event on which the bar asks `Create` for a new order, which comes stored in the merge state, or
        /// not at all.
        std::string AddEvent;
        std::function<OrderPtr()> Create;
        /// Serves the order, whose items the bar has found on `slots`, in place of the bar's own delivery.
        std::function<void(OrderLayer&, const Ref<OrderItem>&, const std::vector<int>& slots)> Deliver;
        /// Where its cards stand on the bar (`OrderPlace`).
        int Place = OrderPlace::Orders;
    };

    static OrderBarHooks& Instance() { return Global<OrderBarHooks>(); }
    /// Null for the bar's own kinds.
    const EventOrder* EventOrderOf(OrderType type) const {
        const auto found = std::ranges::find(EventOrders, type, &EventOrder::Type);
        return found == EventOrders.end() ? nullptr : &*found;
    }
    /// Whether an event shows the reward of that id on the card itself.
    bool IsShownApart(int id) const {
        return std::ranges::any_of(EventRewards, [id](const EventReward& reward) {
            return reward.ShownApart && reward.Claims && reward.Claims(id);
        });
    }

    std::vector<TopItem> TopItems;
    std::vector<EventReward> EventRewards;
    std::vector<EventOrder> EventOrders;
    /// Events on which every order card shows its rewards again, `ShowingExtras` first.
    std::vector<std::string> RewardRefreshEvents;
    /// An order's extra rewards are about to be shown, and may be brought up to date.
    Event<OrderData*> ShowingExtras;
    /// Shows an event's extras of an order in the children of the card that are the event's own, after the card's
    /// own rewards, each time the card shows them.
    Event<const OrderData&, GameObject&> ShowExtras;
    /// An order has been paid and saved.
    Event<const OrderData*> Delivered;
    /// With the ids of the card packs that were taken out of the reward box.
    Event<const std::vector<int>&> CardPacksClaimed;
};

}  // namespace Game
