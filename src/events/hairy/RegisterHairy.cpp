#include "events/hairy/RegisterHairy.h"

#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "events/hairy/HairyData.h"
#include "events/hairy/HairyHelper.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/orderbar/OrderBarHooks.h"
#include "merge/orders/OrderData.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHooks.h"

namespace Game {
namespace {

constexpr int kOrder = 0;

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
    MergeData& merge = MergeData::Current();
    merge.DeleteHairyOrder();
    merge.DeleteHairyChess();
    merge.DeleteHairyChessInTopRewards();
    merge.Save();
    Hairy().CloseHairy();
    if (const Ref<BoardSlotPage>& board = BoardSlotPageMgr::Page()) {
        board->CheckDeleteHairyChessInMap();
    }
}

}  // namespace

void RegisterHairy() {
    DataHooks& hooks = DataHooks::Instance();
    hooks.Saved.Add(kOrder, [](DataManager&) { Hairy().Save(); });
    hooks.WasReset.Add(kOrder, [](DataManager&) {
        HairyData::Unload();
        Hairy().Save();
    });
    OrderBarHooks::Instance().ShowingExtras += [](OrderData* order) {
        if (order) {
            SplashHairyReward(*order);
        }
    };
    MergeHooks::Instance().Entered.Add(kOrder, &CheckHairyClose);
}

}  // namespace Game
