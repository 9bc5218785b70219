/*
 * Creates, refreshes and removes the cards of the order bar. `CreateCard` makes each one and
 * connects it to the layer; `InitOrderItems` uses it for the saved orders and `BringInCard` for
 * later arrivals. `DeleteOrder` takes the order out of the list and the merge state, then freezes
 * the card and plays it out while its neighbours slide over. `_orderList` says which cards are
 * live, and the delayed steps that show a new card or open the limit card look there first, since
 * a card may go while they wait.
 */
#include "merge/orderbar/OrderLayer.h"

#include "app/views/EventSystemHelper.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "merge/board/BoardFeedback.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/config/MergeConstant.h"
#include "merge/orderbar/OrderItem.h"
#include "merge/orders/OrderFactory.h"
#include "merge/state/MergeData.h"

namespace Game {

using Stagecraft::Frames;

std::vector<Ref<OrderItem>> OrderLayer::Cards() const {
    std::vector<Ref<OrderItem>> cards = _orderList;
    // Sorts a copy by place on the bar; `_orderList` itself stays in the order in which the cards
    // were made.
    std::ranges::sort(cards, {}, [](const Ref<OrderItem>& card) { return card->Node().SiblingIndex(); });
    return cards;
}

Ref<OrderItem> OrderLayer::CreateCard(const OrderPtr& order) {
    MergeData& merge = MergeData::Current();
    for (const int chessId : order->Requirements) {
        merge.SaveChessInfo(chessId, ChessStatus::Appear);
    }
    const OrderBarHooks::EventOrder* kind = OrderBarHooks::Instance().EventOrderOf(order->Type);
    const Ref<GameObject> node = Instantiate(kind ? kind->TemplateKey : "Merge/UI/OrderItem", _itemRoot);
    const Ref<OrderItem> card = kind ? kind->AddCard(*node) : node->Add<OrderItem>();
    // The handlers and the list entry must come before `Init`. A limit order that has already
    // lapsed asks for its deletion during `Init`, and `DeleteOrder` ignores a card that is not in
    // the list.
    card->OnClickFinishButton += Bind(this, &OrderLayer::OnFinishOrderItem);
    card->OnChangeOrderFinished += Bind(this, &OrderLayer::DoBackFront);
    card->OnDeleteLimitOrder += Bind(this, &OrderLayer::DeleteOrder);
    _orderList.push_back(card);
    card->Init(order, this);
    return card;
}

void OrderLayer::InitOrderItems() {
    MergeData& merge = MergeData::Current();
    for (const OrderPtr& order : MergeData::Orders(merge.OrderList)) {
        const Ref<OrderItem> card = CreateCard(order);
        if (order->Type == OrderType::Limit && _isCreateLimitOrder) {
            // The rewards stay hidden until `ShowLimitOrderOpen` has flown the clock to the card.
            card->HideReward();
        }
    }
    // Only now is the limit card in its place, behind which the ready ones line up.
    for (const Ref<OrderItem>& card : _orderList) {
        card->SplashRequireStatus();
        card->PlayLoopAni();
    }
    merge.Save();
}

/// The new customer waits until the last one has left.
Ref<OrderItem> OrderLayer::BringInCard(const OrderPtr& order) {
    // As long as the exit in `OrderItem::PlayDestoryAni`, so change the two together.
    constexpr float kWaitSeconds = 0.6f;
    const Ref<OrderItem> card = CreateCard(order);
    // Callers put the order into the merge state first, so this one save covers both the order and
    // the item records made by `CreateCard`.
    MergeData::Current().Save();
    card->Node().SetActive(false);
    Tween::Sequence(card).AppendInterval(kWaitSeconds).OnComplete(Bind(this, [this, card] {
        if (std::ranges::count(_orderList, card) > 0) {
            card->Node().SetActive(true);
            card->PlayStartAni();
        }
    }));
    return card;
}

void OrderLayer::AddNewOrderItem() {
    MergeData& merge = MergeData::Current();
    if (merge.GetNormalOrderNum() >= MergeConstant::MaxNormalOrderNum) {
        return;
    }
    if (const OrderPtr order = OrderFactory::CreateNormalOrderData()) {
        merge.SaveOrderDataInList(order);
        BringInCard(order);
    }
}

void OrderLayer::SplashCurOrderItem(const std::vector<OrderPtr>& orderLists) {
    constexpr int kInfoGuideOrderId = 30;
    for (const OrderPtr& order : orderLists) {
        const Ref<OrderItem> card = BringInCard(order);
        if (order->Type == OrderType::Beginner && order->OrderId == kInfoGuideOrderId) {
            Tween::Sequence(card).AppendInterval(Frames(80)).OnComplete(Bind(this, [this, card] {
                // The card moves forward before the guide is asked for, so the guide finds it in
                // its final place.
                card->SetSiblingIndexToOrderFirst();
                OnCheckChessInfoGuide.Run();
            }));
        }
    }
}

void OrderLayer::AddOrderItem(const std::any& order) {
    // The pointer form of the cast gives null for another type instead of throwing, so a wrong or
    // empty payload adds no card.
    if (const auto* added = std::any_cast<OrderPtr>(&order); added && *added) {
        BringInCard(*added);
    }
}

void OrderLayer::SplashAllRequireStatus() const {
    for (const Ref<OrderItem>& card : _orderList) {
        card->SplashRequireStatus();
    }
}

void OrderLayer::CheckOrderItemsIsRequire(int chessId) {
    // Deletion waits until the loop is over, because `DeleteOrder` erases from the list being
    // walked. At most one card of each kind goes in a call, the last that matches, and a null is
    // ignored.
    Ref<OrderItem> recycle;
    Ref<OrderItem> expired;
    for (const Ref<OrderItem>& card : _orderList) {
        const OrderData& order = *card->GetOrderData();
        if (!order.Requires(chessId)) {
            continue;
        }
        card->SplashRequireStatus();
        if (order.Type == OrderType::Recycle && !order.IsFinish()) {
            recycle = card;
        } else if (order.Type == OrderType::Expired && !order.IsFinish()) {
            expired = card;
        }
    }
    DeleteOrder(recycle.Get());
    DeleteOrder(expired.Get());
}

void OrderLayer::DeleteOrder(OrderItem* card) {
    // The erase is also the guard against a second deletion: a card that has already left the list
    // goes no further.
    if (!card || std::erase(_orderList, Ref<OrderItem>(card)) == 0) {
        return;
    }
    MergeData& merge = MergeData::Current();
    merge.DeleteOrderInList(card->GetOrderData());
    merge.Save();
    card->HideRewardTip();
    card->SetFinishStatus();
    Dismiss(card);
    for (const int chessId : card->GetOrderData()->Requirements) {
        // Comes last, so that the board judges these items with the order already gone.
        BoardSlotPageMgr::Page()->JudgeChessShowFinishInMap(chessId);
    }
}

void OrderLayer::Dismiss(const Ref<OrderItem>& card) {
    card->PlayDestoryAni(Bind(this, [this, card] { PlayDismissItem(card); }));
}

/// Slides the cards behind one that is going into its place, with the layout held off meanwhile.
void OrderLayer::PlayDismissItem(const Ref<OrderItem>& removeItem) {
    constexpr float kSlideSeconds = Frames(10);
    const GameObject& leaving = removeItem->Node();
    // Nothing needs to slide when the card is hidden or is the last on the bar.
    if (!leaving.IsActiveSelf() || leaving.SiblingIndex() == _itemRoot->ChildCount() - 1) {
        return;
    }
    SetActiveScroll(false);
    // A card 300 wide with a spacing of 10 moves each one behind it 310 to the left from where it
    // stands. The layout has to be off by then, or it would set their positions itself.
    const float gap = leaving.GetRectTransform()->Width() + _horizontalGroup->Spacing;
    for (int index = leaving.SiblingIndex() + 1; index < _itemRoot->ChildCount(); ++index) {
        Tween::LocalMoveX(_itemRoot->ChildAt(index), -gap, kSlideSeconds).Relative();
    }
    Tween::Sequence(this).AppendInterval(kSlideSeconds).OnComplete(Bind(this, [this] { SetActiveScroll(true); }));
}

void OrderLayer::ShowLimitOrderOpen() {
    constexpr float kLongestLock = 10;
    const auto limit =
        std::ranges::find_if(_orderList, [](const auto& card) { return card->IsOfType(OrderType::Limit); });
    // The flag is cleared even when no limit card is found, so the opening plays at most once each
    // time it is set.
    if (!std::exchange(_isCreateLimitOrder, false) || limit == _orderList.end()) {
        return;
    }
    Tween::After(Frames(1), Bind(this, &OrderLayer::DoBackFront));
    EventSystemHelper::SetTouchEnable(false, kLongestLock);
    BoardFeedback::Flights().FlyClockToLimitOrder(&(*limit)->Node(), Bind(this, [this, card = *limit] {
        if (std::ranges::count(_orderList, card) > 0) {
            card->PlayLimitAni();
        }
        // Touch comes back even if the card was deleted during the flight.
        EventSystemHelper::SetTouchEnable(true);
    }));
}

}  // namespace Game
