#include "events/hairy/RegisterHairy.h"

#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/hairy/HairyData.h"
#include "events/hairy/HairyHelper.h"
#include "events/hairy/HairyOrders.h"
#include "events/hairy/HairyTasks.h"
#include "events/hairy/HairyViews.h"
#include "merge/orderbar/OrderBarHooks.h"
#include "merge/orderbar/OrderItem.h"
#include "merge/orders/OrderData.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHooks.h"

namespace Game {
namespace {

constexpr int kOrder = 0;
/// The hairy orders stand after the limited order, ahead of the ordinary ones.
constexpr int kBarPlace = 800;

HairyData& Hairy() {
    return HairyData::Current();
}

/// An ordinary order's hairy item: while a round runs, by the order's power; otherwise none.
void SplashHairyReward(OrderData& order) {
    if (order.Type != OrderType::Beginner && order.Type != OrderType::Normal && order.Type != OrderType::Daily) {
        return;
    }
    order.HairyRewards = Hairy().IsStartHairyRound() && !Hairy().IsExpired()
                             ? HairyHelper::GetOrderReward(PowerOf(order.Requirements))
                             : std::vector<int>{};
}

/// An event that ended while the player was away leaves no hairy item or order behind. Everything goes in one save.
void CheckHairyClose() {
    if (!Hairy().CouldHairyClose()) {
        return;
    }
    Hairy().CloseHairy();
    HairyOrderBar::CleanUp();
    MergeData::Current().Save();
}

void RegisterRecords() {
    DataHooks& hooks = DataHooks::Instance();
    // Read at the start, while the data folder is known to be the player's, so that no level is paid again from a
    // record started afresh or read from another folder.
    hooks.Settled.Add(kOrder, [](bool&) { Hairy(); });
    hooks.Saved.Add(kOrder, [](DataManager&) { HairyData::SaveIfLoaded(); });
    hooks.WasReset.Add(kOrder, [](DataManager&) {
        HairyData::Unload();
        Hairy().Save();
    });
}

void RegisterOrders() {
    OrderBarHooks& bar = OrderBarHooks::Instance();
    bar.ShowingExtras += [](OrderData* order) {
        if (order) {
            SplashHairyReward(*order);
        }
    };
    bar.ShowExtras += [](const OrderData& order, GameObject& card) {
        const bool hasReward = order.HairyRewards.size() >= 2;
        card.Child("Rewards/HairyRewardRoot")->SetActive(hasReward);
        if (hasReward) {
            OrderItem::ShowReward(*card.Child("Rewards/HairyRewardRoot/HairyReward"), order.HairyRewards[0],
                                  order.HairyRewards[1]);
        }
    };
    bar.RewardRefreshEvents.emplace_back(kSplashHairyInOrder);
    bar.EventOrders.push_back(
        {.Type = OrderType::Hairy,
         .TemplateKey = "Merge/UI/OrderItem_Hairy",
         .AddCard = [](GameObject& card) -> Ref<OrderItem> { return card.Add<OrderItem_Hairy>(); },
         .AddEvent = DataConstant::MergeEvent_JudgeAddHairyOrder,
         .Create = &HairyOrderBar::CheckAddHairyOrderItem,
         .Deliver = &HairyOrderBar::FinishHairyOrderItem,
         .Place = kBarPlace});
    // Until its round has started, the special order marks nothing on the board as wanted.
    MergeHooks::Instance().OrderWaits = [](const OrderData& order) {
        return order.Type == OrderType::Hairy && !Hairy().IsStartHairyRound();
    };
    MergeHooks::Instance().Entered.Add(kOrder, &CheckHairyClose);
}

}  // namespace

void RegisterHairy() {
    RegisterComponents<HairyStartView, HairyGiftView, HairyFinishView, HairyChessInfoView, UIPropTipView_Hairy,
                       OrderItem_Hairy>();
    RegisterRecords();
    RegisterHairyTasks();
    RegisterOrders();
}

}  // namespace Game
