/*
 * Serves an order: it checks that the requirements can still be met, pays the rewards, takes the
 * items and puts the next order in place. ProcessFinishOrder runs these steps; FinishOrderBySlotId
 * reaches it through the confirm view, and an event's kind of order branches off to its hook once
 * the slots are known. The data changes at once, while the card's exit and the reward flights wait
 * in a callback until the items have landed. Rewards travel as one flat list of id and count
 * pairs, which Pay books and FlyRewards merely shows.
 */
#include "merge/orderbar/OrderLayer.h"

#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/data/MissionProgress.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "home/guides/GuideMainData.h"
#include "merge/board/BoardFeedback.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/orderbar/FinishOrderView.h"
#include "merge/orderbar/OrderItem.h"
#include "merge/scene/MergeGamePage.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

/// All that an order pays, as pairs of id and count.
std::vector<int> PayListOf(const OrderData& order) {
    std::vector<int> pairs = order.Rewards;
    // Drops a pair whose id or count is zero or below, so an order without a card pack or dessert
    // reward adds nothing.
    const auto add = [&pairs](int id, int count) {
        if (id > 0 && count > 0) {
            pairs.insert(pairs.end(), {id, count});
        }
    };
    // Appended whole and unfiltered, so the list must hold complete pairs: an odd length would
    // swap id and count for all that follows.
    pairs.insert(pairs.end(), order.LimitRewards.begin(), order.LimitRewards.end());
    add(order.CardPackRewardChessId, 1);
    add(ToInt(PropID::Merge_DessertShovel), order.DessertRewardNum);
    add(ToInt(PropID::Merge_Hamburger), order.HamburgerRewardNum);
    pairs.insert(pairs.end(), order.HairyRewards.begin(), order.HairyRewards.end());
    return pairs;
}

// The first event that claims the id wins. The pointer leads into the hooks' own list, and null
// means that no event claims the id.
const OrderBarHooks::EventReward* EventRewardOf(int id) {
    const auto& rewards = OrderBarHooks::Instance().EventRewards;
    const auto found = std::ranges::find_if(rewards, [id](const auto& reward) { return reward.Claims(id); });
    return found == rewards.end() ? nullptr : &*found;
}

// Sorts the pairs by who keeps them, and the first test that fits decides. What is left are board
// items, written out once per piece: the plain pairs {7, 2, 9, 1} are saved as 7, 7, 9.
void Pay(const std::vector<int>& pairs) {
    std::vector<int> cardPacks;
    std::vector<int> hairy;
    std::vector<int> plain;
    // Comparing `index + 1` skips a trailing id without a count, and also holds for an empty list,
    // where `size() - 1` would wrap around.
    for (size_t index = 0; index + 1 < pairs.size(); index += 2) {
        const int id = pairs[index];
        // A negative count would turn into a huge unsigned number in the insert below.
        const int count = std::max(pairs[index + 1], 0);
        if (id == ToInt(PropID::BuildGold)) {
            DataManager::GetBagData().Add(PropID::BuildGold, count, false);
        } else if (const auto* event = EventRewardOf(id)) {
            event->Pay(id, count);
        } else if (EventRewards::IsEvents(id)) {
            EventRewards::Deliver(id, count, false);
        } else {
            auto& list = MergeHelper::IsCardPackChessId(id) ? cardPacks
                         : MergeHelper::IsHairyChessId(id)  ? hairy
                                                            : plain;
            list.insert(list.end(), count, id);
        }
    }
    MergeData& merge = MergeData::Current();
    merge.SaveRewardToTopListTop(cardPacks);
    merge.SaveRewardToTopListSpecialChess(hairy);
    merge.SaveRewardsToTopListA(plain);
}

}  // namespace

// ProcessFinishOrder calls this after ReplaceOrder, so the checks meet the merge state as it
// stands after the exchange.
void OrderLayer::ReviewItems(const OrderData& order) {
    MergeData& merge = MergeData::Current();
    for (const int chessId : order.Requirements) {
        BoardSlotPageMgr::Page()->JudgeChessShowFinishInMap(chessId);
        merge.JudgeRecycleOrder(chessId);
    }
    // Boxes offer what the lasting orders want, which these never change.
    if (order.Type != OrderType::Recycle && order.Type != OrderType::Expired && order.Type != OrderType::Hairy) {
        merge.RefreshItemBoxAndThreeChess(order.Requirements);
    }
}

// The leftmost ready card that requires the item wins; if there is none, nothing happens.
void OrderLayer::FinishOrderBySlotId(int slotId) {
    const int chessId = MergeData::Current().GetChessIdBySlotId(slotId);
    for (const Ref<OrderItem>& card : Cards()) {
        if (card->IsFinishOrder() && card->GetOrderData()->Requires(chessId)) {
            return CheckPopFinishOrderView(card, slotId);
        }
    }
}

// The callback holds its own reference to the card, which may leave the bar while the question is
// open; ProcessFinishOrder therefore looks for it again.
void OrderLayer::CheckPopFinishOrderView(const Ref<OrderItem>& card, int slotId) {
    FinishOrderView::Confirm(card->GetInStoreChessList(),
                             Bind(this, [this, card, slotId] { ProcessFinishOrder(card, slotId); }));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the card leaves `_orderList`, where the caller's may be.
void OrderLayer::ProcessFinishOrder(Ref<OrderItem> card, int slotId) {
    // Time may have passed while the player was being asked.
    if (std::ranges::count(_orderList, card) == 0) {
        return;
    }
    MergeData& merge = MergeData::Current();
    // Kept in a local, because ReplaceOrder takes the order out of the merge state while
    // ReviewItems and the Delivered hooks still read it.
    const OrderPtr order = card->GetOrderData();
    const std::vector<int> slots = slotId == -1 ? merge.GetOrderRequireSlotList(order->Requirements)
                                                : merge.GetOrderRequireSlotList(order->Requirements, slotId);
    // There must be one slot for each requirement. With three requirements and two slots found,
    // the card only refreshes its marks, and nothing has been paid or taken yet.
    if (slots.size() != order->Requirements.size()) {
        return card->SplashRequireStatus();
    }
    // The hook takes over the whole delivery, so the payment, the exchange and the save below are
    // not run for these kinds.
    if (const OrderBarHooks::EventOrder* kind = OrderBarHooks::Instance().EventOrderOf(order->Type)) {
        return kind->Deliver(*this, card, slots);
    }

    if (const GuideMainData& guides = GuideMainData::Instance(); guides.HasMergeGuide()) {
        guides.GuideFinish(GuideID::FinishOrder);
    }
    // Worked out once, so that the pairs paid now and those flown after the landing are the same.
    const std::vector<int> rewards = PayListOf(*order);
    Pay(rewards);
    // By the time the callback runs the card is no longer in `_orderList`; the captured reference
    // is what Dismiss and the start of the flights go by.
    Serve(card, slots, Bind(this, [this, card, rewards] {
              Dismiss(card);
              FlyRewards(card->Node().Position(), rewards);
          }));
    // Comes after Serve, so the served card is off `_orderList` before its successors are brought
    // in.
    ReplaceOrder(order);
    ReviewItems(*order);

    DataManager::Instance().GetGameStats().AddMergeOrderCount();
    DataManager::Instance().GameStatsSave();
    // One save covers the payment, the items taken and the exchanged order.
    merge.SaveWithUser();
    OrderBarHooks::Instance().Delivered.Run(order.get());
    WeeklyMission::MissionProgress::Report(WeeklyMission::WeeklyMissionTaskType::CompleteOrder);
}

// The card leaves `_orderList` before the items start to fly, so a second press during the flight
// ends at the first check of ProcessFinishOrder.
void OrderLayer::Serve(const Ref<OrderItem>& card, const std::vector<int>& slots, Action<> landed) {
    card->SetFinishStatus();
    std::erase(_orderList, card);
    TakeRequirements(*card->GetOrderData(), slots);
    FlyRequirements(card, slots, std::move(landed));
}

// `slots[index]` belongs to `Requirements[index]`. With requirements {12, 15} and slots {4,
// kFromStorehouse}, the event passes on both slots, and the loop then takes item 15 out of the
// storehouse.
void OrderLayer::TakeRequirements(const OrderData& order, const std::vector<int>& slots) {
    MergeData& merge = MergeData::Current();
    OnDeleteChessByOrder.Run(slots);
    for (size_t index = 0; index < slots.size(); ++index) {
        if (slots[index] == MergeData::kFromStorehouse) {
            const int chessId = order.Requirements[index];
            // Looked up anew for each requirement, since every removal changes the storehouse.
            merge.TakeOutChessFromStore(merge.GetItemIdFromStoreByChessid(chessId));
            OnSplashOrderByChess.Run(chessId);
        }
    }
}

void OrderLayer::ReplaceOrder(const OrderPtr& order) {
    MergeData& merge = MergeData::Current();
    switch (order->Type) {
        case OrderType::Beginner:
            SplashCurOrderItem(merge.FinishBeginOrder(order));
            merge.JudgeCheckRecycleOrderInMaps();
            break;
        case OrderType::Normal:
            // Deleted first, so the served order no longer stands in the list when its successor
            // is added.
            merge.DeleteOrderInList(order);
            AddNewOrderItem();
            break;
        case OrderType::NewProduct: SplashCurOrderItem(merge.FinishNewProductOrder(order)); break;
        case OrderType::Limit:
            merge.DeleteOrderInList(order);
            TAManager::LimitOrder(TAActivityStatus::Completed, merge.MergeLevel);
            break;
        default: merge.DeleteOrderInList(order);
    }
}

void OrderLayer::FlyRequirements(const Ref<OrderItem>& card, const std::vector<int>& slots, Action<> landed) {
    std::vector<RewardsEffect::OrderDelivery> items;
    // A card has places for `kSlots` items; requirements beyond that get no flight, though
    // TakeRequirements has taken them too.
    for (int index = 0; index < std::min<int>(slots.size(), OrderItem::kSlots); ++index) {
        const Vec3 start = slots[index] == MergeData::kFromStorehouse
                               ? MergeGamePage::Instance()->WareHouseIcon()->Position()
                               : Vec3(BoardSlotPageMgr::Page()->ReturnSlotPos(slots[index]), 0);
        items.push_back({card->GetOrderData()->Requirements[index], start, card->GetRequireTF(index)});
    }
    BoardFeedback::Flights().OrderChessFlyToRequire(items, std::move(landed));
}

// Pays nothing, as Pay has done that. Build gold leaves at once and takes no turn in the stagger:
// for item, gold, item, the items start after 0 and 10 frames.
void OrderLayer::FlyRewards(Vec3 start, const std::vector<int>& rewards) {
    constexpr float kStagger = Stagecraft::Frames(10);
    int flown = 0;
    for (size_t index = 0; index + 1 < rewards.size(); index += 2) {
        // Built before `flown` goes up, so the first flight other than gold has no delay and is
        // the one that shows the light.
        const OrderBarHooks::Flight flight{rewards[index], rewards[index + 1], start, flown * kStagger, flown == 0};
        if (flight.Id == ToInt(PropID::BuildGold)) {
            const Ref<GameObject> counter = MergeGamePage::Instance()->BuildGoldBarIcon();
            BoardFeedback::Flights().PlayMergePropFly(PropID::BuildGold, start, counter, flight.Count);
            continue;
        }
        ++flown;
        if (const auto* event = EventRewardOf(flight.Id)) {
            event->Fly(flight);
        } else {
            FlyToRewardBox(flight);
        }
    }
}

// Pay has already put the item in the merge state, so without a box there is nothing to fly to and
// the refresh creates it. A further reward in the same run can then fly to that box.
void OrderLayer::FlyToRewardBox(const OrderBarHooks::Flight& flight) {
    if (!_rewardItem) {
        return SplashRewardList();
    }
    BoardFeedback::Flights().OrderRewardChessFly(flight.Start, GetTopRewardTF(), flight.Id, flight.Delay,
                                                 flight.ShowLight, Bind(this, &OrderLayer::SplashRewardList));
}

}  // namespace Game
