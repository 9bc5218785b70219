#include "events/hairy/HairyOrders.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/DisPlayMergeEnergyData.h"
#include "events/album/CardHelper.h"
#include "events/hairy/HairyData.h"
#include "events/hairy/HairyHelper.h"
#include "events/hairy/HairyViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/orderbar/OrderLayer.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"

namespace Game::HairyOrderBar {
namespace {

HairyData& Hairy() {
    return HairyData::Current();
}

/// A level's rewards: card packs and board items go to the reward box, everything else to the bag.
void Pay(const std::vector<int>& rewards) {
    std::vector<int> cardPacks;
    std::vector<int> items;
    for (size_t index = 0; index + 1 < rewards.size(); index += 2) {
        const int id = rewards[index];
        const int count = std::max(rewards[index + 1], 0);
        if (CardHelper::IsCardPackPropId(id)) {
            cardPacks.insert(cardPacks.end(), count, MergeHelper::GetCardPackChessId(static_cast<PropID>(id)));
        } else if (const int chessId = PropFactory::GetChessIdByPropId(static_cast<PropID>(id)); chessId != 0) {
            items.insert(items.end(), count, chessId);
        } else {
            DataManager::GetBagData().Add(static_cast<PropID>(id), count, false);
        }
    }
    MergeData& merge = MergeData::Current();
    merge.SaveRewardToTopListTop(cardPacks);
    merge.SaveRewardsToTopListA(std::move(items));
}

/// What a delivery leaves for the moment its rewards have been presented.
struct Afterwards {
    OrderPtr Next;
    bool Closed = false;
};

/// Closes the event and clears it away, in the step that finds it over.
void Close() {
    Hairy().CloseHairy();
    CleanUp();
}

/// After the rewards have flown: the next round, or the end of the week's event.
void PresentNext(OrderLayer& bar, const OrderPtr& next, bool closed) {
    bar.SplashRewardList();
    DataManager::Instance().GetDisPlayMergeEnergyData().UpdateDisplayEnergy();
    ZDEventCenter::Instance().PostEvent(DataConstant::UpdateEnergyBar);
    // Its time may have run out while the rewards were shown.
    if (!closed && Hairy().CouldHairyClose()) {
        Close();
        MergeData::Current().Save();
        closed = true;
    }
    AlertManager& popups = AlertManager::Instance();
    if (closed) {
        popups.PopView(AlertType::HairyFinishView);
        ZDEventCenter::Instance().PostEvent(MergeEvents::kSplashTopRewards);
    } else if (next) {
        bar.BringInCard(next);
        if (const auto start = popups.PopView<HairyStartView>(AlertType::HairyStartView)) {
            start->SetAutoShowTip();
        }
    }
}

}  // namespace

OrderPtr BuildHairyOrder() {
    std::vector<int> rewards = HairyHelper::GetHairyReward(Hairy().Level);
    if (rewards.empty()) {
        return nullptr;
    }
    auto order = std::make_shared<OrderData>();
    order->InitHairyOrderData(std::move(rewards), Hairy().EndDate);
    return order;
}

OrderPtr CreateHairyOrderData() {
    return Hairy().CouldStartHairyRound() ? CheckAddHairyOrderItem() : nullptr;
}

OrderPtr CheckAddHairyOrderItem() {
    MergeData& merge = MergeData::Current();
    if (merge.IsHaveHairyOrder() || !Hairy().IsOpenHairy() || Hairy().IsExpired()) {
        return nullptr;
    }
    OrderPtr order = BuildHairyOrder();
    if (order) {
        merge.SaveOrderDataInList(order);
        merge.Save();
    }
    return order;
}

void FinishHairyOrderItem(OrderLayer& bar, const Ref<OrderItem>& card, const std::vector<int>& slots) {
    const OrderPtr order = card->GetOrderData();
    const std::vector<int> rewards = order->Rewards;
    if (rewards.empty()) {
        return;
    }
    // A level is paid once in its Thursday, whatever round of it the clock may have opened again.
    const bool paid = Hairy().PayLevel();
    if (paid) {
        Pay(rewards);
    }
    // The items leave before the event may clear the rest of its kind away.
    const auto after = std::make_shared<Afterwards>();
    const Ref<OrderLayer> layer = &bar;
    bar.Serve(card, slots, Bind(layer, [layer, card, rewards, after, paid] {
                  layer->Dismiss(card);
                  if (!paid) {
                      PresentNext(*layer, after->Next, after->Closed);
                      return;
                  }
                  const auto gift = AlertManager::Instance().PopView<HairyGiftView>(AlertType::HairyGiftView);
                  if (!gift) {
                      return;
                  }
                  gift->Init(rewards);
                  gift->OnGiftEndCallBack =
                      Bind(layer, [layer, after] { PresentNext(*layer, after->Next, after->Closed); });
              }));
    MergeData& merge = MergeData::Current();
    merge.DeleteOrderInList(order);
    Hairy().FinishHairyOrder();
    if (Hairy().CouldHairyClose()) {
        Close();
        after->Closed = true;
    } else {
        after->Next = CreateHairyOrderData();
    }
    merge.SaveWithUser();
    OrderLayer::ReviewItems(*order);
}

void CleanUp() {
    MergeData& merge = MergeData::Current();
    merge.DeleteHairyOrder();
    merge.DeleteHairyChess();
    merge.DeleteHairyChessInTopRewards();
    if (const Ref<BoardSlotPage>& board = BoardSlotPageMgr::Page()) {
        board->CheckDeleteHairyChessInMap();
    }
    ZDEventCenter::Instance().PostEvent(kSplashHairyInOrder);
}

}  // namespace Game::HairyOrderBar
