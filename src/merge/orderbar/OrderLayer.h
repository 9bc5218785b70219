#pragma once

#include <any>

#include "framework/widgets/ZDNode.h"
#include "merge/orderbar/FingerHint.h"
#include "merge/orderbar/OrderBarHooks.h"
#include "merge/orderbar/OrderItem.h"

namespace Engine {
class HorizontalLayoutGroup;
class ScrollRect;
}  // namespace Engine

namespace Game {

class TopRewardItem;

/// The strip above the merge board: shortcuts and the events' items first, then a card for each order of the merge
/// state. Orders are served here, and the bar keeps its cards in step as they come and go.
class OrderLayer final : public ZDNode {
public:
    /// With the cells whose items an order takes.
    Event<const std::vector<int>&> OnDeleteChessByOrder;
    /// With the cell that is to take the reward box's next item.
    Event<int> OnClaimTopRewards;
    /// With the id of an item that has left the storehouse for an order.
    Event<int> OnSplashOrderByChess;
    Event<> OnCheckChessInfoGuide;

    /// Opens the orders that are due, and fills the bar.
    void Init();

    /// The child index at which what stands at a place belongs; `OrderPlace::Orders` is the first ordinary card's.
    int GetOrderIndexForPlace(int place) const;
    int GetLimitOrderIndex() const { return GetOrderIndexForPlace(OrderPlace::LimitOrder); }
    /// Where a card of that kind belongs: an event's kind at its place, any other with the ordinary cards.
    int GetEventOrderIndex(OrderType type) const;
    int GetOrderTopIndex() const { return GetOrderIndexForPlace(OrderPlace::Orders); }
    /// Empty while the place has no such item.
    Ref<GameObject> TopItem(int place) const;
    /// The item that a merge guide's button points at, if an event's item is one.
    Ref<GameObject> GuideItem(GuideButtonID id) const;
    Ref<GameObject> GetTopRewardTF() const { return TopItem(OrderPlace::Reward); }
    Vec3 GetRewardItemPos() const;
    /// From the left, without those that are leaving.
    std::vector<Ref<OrderItem>> Cards() const;

    void SplashBuildItem();
    void SplashRewardList();
    static void OnClickBuildItemBtn();

    // Scrolling.
    void SetScrollEnabled(bool enabled) const;
    /// The offset that brings the first card to the left edge.
    float GetOrderFrontPosX() const;
    void DoBackFront();
    /// Brings the first card whose order answers true to the left edge.
    void ScrollToFirstCard(const std::function<bool(const OrderData&)>& which);

    /// Points at what the player could do on the bar; false if there is nothing.
    bool ShowWhitchTip();
    void ShowFinishOrderTip(const Ref<OrderItem>& card);
    void ShowBuildItemTip();
    void ShowTopRewardsTip();
    void UpdateSortLayer() const { _finger.UpdateSortLayer(); }
    void HidenTip() { _finger.Remove(); }
    Ref<OrderItem> RandomFinishOrderItem() const;

    // Cards (OrderLayer.Cards.cpp).
    void AddNewOrderItem();
    /// Brings in the cards of orders that the merge state holds already.
    void SplashCurOrderItem(const std::vector<OrderPtr>& orderLists);
    /// Such an item has come or gone: its cards look again, and offers that can no longer be met are withdrawn.
    void CheckOrderItemsIsRequire(int chessId);
    /// Whether a limit order was opened on this visit and has yet to be presented.
    bool IsCreateLimitOrder() const { return _isCreateLimitOrder; }
    void ShowLimitOrderOpen();

    // Delivery (OrderLayer.Delivery.cpp).
    /// Serves the first ready order that wants the item on this cell.
    void FinishOrderBySlotId(int slotId);
    /// The item on `slotId` is taken first, unless that is -1. An order that cannot be served any more is left alone.
    void ProcessFinishOrder(Ref<OrderItem> card, int slotId);
    /// Takes a served card off the bar and the items on `slots` off the board and out of the storehouse, and flies
    /// them into the card; `landed` follows.
    void Serve(const Ref<OrderItem>& card, const std::vector<int>& slots, Action<> landed);
    /// The board and the boxes take note that the order's items are no longer wanted.
    static void ReviewItems(const OrderData& order);
    /// A card that comes in once the last one has left.
    Ref<OrderItem> BringInCard(const OrderPtr& order);
    /// Plays a card's exit, and closes the gap behind it.
    void Dismiss(const Ref<OrderItem>& card);

protected:
    void OnDestroy() override;

private:
    /// An event's item on the bar, by its place among the hooks' items.
    using EventItems = std::map<size_t, Ref<GameObject>>;

    void ListenToEvents();
    Ref<GameObject> AddTopItem(std::string_view key, int place);
    void InitBuildItem();
    void InitRewardsListItem();
    void SplashEventItem(size_t index);
    void SetActiveScroll(bool active) const;
    void ScrollTo(float x);
    void OnBuyChessSuccess(const std::any& chessId);

    void InitOrderItems();
    Ref<OrderItem> CreateCard(const OrderPtr& order);
    void AddOrderItem(const std::any& order);
    void SplashAllRequireStatus() const;
    /// Takes an order off the bar unserved.
    void DeleteOrder(OrderItem* card);
    void PlayDismissItem(const Ref<OrderItem>& removeItem);

    void OnFinishOrderItem(OrderItem* card) { ProcessFinishOrder(card, -1); }
    void CheckPopFinishOrderView(const Ref<OrderItem>& card, int slotId);
    void TakeRequirements(const OrderData& order, const std::vector<int>& slots);
    void ReplaceOrder(const OrderPtr& order);
    void FlyRequirements(const Ref<OrderItem>& card, const std::vector<int>& slots, Action<> landed);
    void FlyRewards(Vec3 start, const std::vector<int>& rewards);
    void FlyToRewardBox(const OrderBarHooks::Flight& flight);

    Ref<GameObject> _itemRoot;
    Ref<ScrollRect> _scrollRect;
    Ref<HorizontalLayoutGroup> _horizontalGroup;
    Ref<GameObject> _buildItem;
    Ref<TopRewardItem> _rewardItem;
    EventItems _eventItems;
    std::vector<Ref<OrderItem>> _orderList;
    FingerHint _finger{"OverGameAlert"};
    bool _isCreateLimitOrder = false;
};

}  // namespace Game
