#include "events/activity/ActivityRewards.h"

#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/purchases/FeatureIAPProduct.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/WalletHooks.h"
#include "events/activity/ActivityMergeData.h"
#include "events/activity/SailingMergeHelper.h"
#include "events/activity/views/MergeMiniPackView.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/util/ZDVersion.h"
#include "merge/board/BoardFeedback.h"
#include "merge/orderbar/OrderBarHooks.h"
#include "merge/orderbar/OrderItem.h"
#include "merge/orderbar/OrderLayer.h"
#include "merge/orders/OrderData.h"
#include "merge/scene/MergeScene.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHooks.h"

namespace Game::ActivityRewards {
namespace {

constexpr int kOrder = 100;
constexpr int kFirstSailing = 1000000;
constexpr int kFirstMushroom = 2000000;
constexpr int kLastMushroom = 2999999;

/// The theme that an order's reward goes to: the open one, while its week lasts.
ActivityMergeData* Running() {
    ActivityMergeData* open = ActivityMergeData::Open();
    return open && !open->IsExpired() ? open : nullptr;
}

void Announce() {
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.PostEvent(DataConstant::MergeEvent_ActivityMergeSplashRewardChessList);
    events.PostEvent(DataConstant::ActivityMergeSplashTopItemRedPoint);
    events.PostEvent(DataConstant::ActivityMergeSplashButton);
}

/// Items for the queue of the board whose chain they belong to. An event that has ended takes nothing more.
void SaveActivityReward(int id, int count) {
    ActivityMergeData* board = RunningBoardOf(id);
    if (!board) {
        Log::Info("ActivityRewards: no running board takes {} x{}", id, count);
        return;
    }
    board->RewardsChessList.insert(board->RewardsChessList.end(), std::max(count, 0), id);
    DataManager::SaveMergeData();
    Announce();
}

/// An order made while a board runs carries one of its first items, more of them the more the order asks.
void AddOrderReward(OrderData* order, int power) {
    ActivityMergeData* board = Running();
    if (!order || !board || !order->CouldAddActivityReward()) {
        return;
    }
    const auto reward = board->GetMainChessType() == 10001 ? SailingMergeHelper::GetSailingOrderReward(power)
                                                           : SailingMergeHelper::GetMushroomOrderReward(power);
    if (reward) {
        order->Rewards.insert(order->Rewards.begin(), {reward->first, reward->second});
    }
}

/// Orders on the bar follow the boards: one shown after its board's week has ended carries nothing for it any more,
/// and one made before the running board's week began takes that board's items.
void SplashOrderRewards(OrderData* order) {
    if (!order) {
        return;
    }
    const bool stale =
        std::ranges::any_of(order->Rewards, [](int id) { return IsActivityItem(id) && !RunningBoardOf(id); });
    if (stale) {
        order->DeleteActivityMergeRewards();
    }
    if (!std::ranges::any_of(order->Rewards, &IsActivityItem)) {
        AddOrderReward(order, PowerOf(order->Requirements));
    }
}

/// An order's item for the board flies to the board's item on the order bar, which then counts it.
void FlyToTopItem(const OrderBarHooks::Flight& flight) {
    const Ref<MergeScene>& scene = MergeScene::Current();
    const Ref<GameObject> target = scene ? scene->GetOrderLayer()->TopItem(kActivityBarPlace) : nullptr;
    if (!target) {
        return ZDEventCenter::Instance().PostEvent(DataConstant::ActivityMergeSplashTopItemRedPoint);
    }
    constexpr float kBesideCard = 30;
    RewardsEffect& flights = BoardFeedback::Flights();
    flights.ActivityRewardChessFly(
        flights.GetRewardPanelLocalPos(flight.Start) + Vec3(kBesideCard, 0, 0), target, flight.Id, flight.Count,
        flight.ShowLight, flight.Delay,
        [] { ZDEventCenter::Instance().PostEvent(DataConstant::ActivityMergeSplashTopItemRedPoint); });
}

class MergeMiniPackIAPProduct final : public FeatureIAPProduct {
public:
    using FeatureIAPProduct::FeatureIAPProduct;

protected:
    /// The purchase buys the current level of the open theme's pack.
    bool Unlock() override {
        for (ActivityMergeData* board : {&ActivityMergeData::Sailing(), &ActivityMergeData::Mushroom()}) {
            if (board->IsOpen && board->MergeMiniPackIsOpen() &&
                board->GetMergeMiniPackCurIAPProductID() == ToInt(ID)) {
                board->BuyMergeMiniPackSuccess(ToInt(ID));
                DataManager::SaveMergeData();
                ZDEventCenter::Instance().PostEvent(DataConstant::Event_BuyMergeMiniPackSuccess);
                return true;
            }
        }
        return false;
    }
    bool IsLateOrderAFault() const override { return false; }
};

}  // namespace

bool IsActivityItem(int id) {
    return id > kFirstSailing && id <= kLastMushroom;
}

namespace {

/// A board's item among an order's rewards shows beside the other extras, with its count alone; the last one wins.
void ShowOnCard(const OrderData& order, GameObject& card) {
    const Ref<GameObject> slot = card.Child("ActivityRewardRoot/RewardRoot/ActivityMergeReward");
    slot->SetActive(false);
    for (const std::vector<int>* pairs : {&order.Rewards, &order.LimitRewards}) {
        for (size_t index = 0; index + 1 < pairs->size() && index / 2 < OrderItem::kSlots; index += 2) {
            if (IsActivityItem((*pairs)[index])) {
                OrderItem::ShowReward(*slot, (*pairs)[index], (*pairs)[index + 1]);
                Stagecraft::Write(*slot, "Num", std::to_string((*pairs)[index + 1]));
            }
        }
        if (order.Type != OrderType::Limit) {
            break;
        }
    }
}

}  // namespace

ActivityMergeData* RunningBoardOf(int id) {
    ActivityMergeData* board = Running();
    if (!board || !IsActivityItem(id)) {
        return nullptr;
    }
    const bool isSailing = id < kFirstMushroom;
    return isSailing == (board->GetMainChessType() == 10001) ? board : nullptr;
}

std::string Picture(int id) {
    constexpr int kFirstMiniChess = 1301;
    constexpr int kLastMiniChess = 1303;
    if (id >= kFirstMiniChess && id <= kLastMiniChess) {
        const ActivityMergeData* open = ActivityMergeData::Open();
        const int type = open ? open->GetMainChessType() : 10001;
        id = type * 100 + 1 + id - kFirstMiniChess;
    }
    if (!IsActivityItem(id)) {
        return {};
    }
    const ConfigID table = id < kFirstMushroom ? ConfigID::ActivityChess_3 : ConfigID::ActivityChess_2;
    const std::string image = GetMergeActivityChessConfig(table).GetChessImage(id);
    return image.empty() ? std::string() : "Merge/Activity/act_" + image + ".bytes";
}

void Register() {
    MergeData::Records().Add<SailingMergeData>("35");
    MergeData::Records().Add<MushroomData>("40");

    MergeHooks& merge = MergeHooks::Instance();
    merge.Pictures.Add(kOrder, &Picture);
    merge.OrderCreated += &AddOrderReward;
    merge.EnergyStoreOpened.Add(kOrder, [] {
        for (ActivityMergeData* board : {&ActivityMergeData::Sailing(), &ActivityMergeData::Mushroom()}) {
            if (board->MergeMiniPackData_) {
                board->MergeMiniPackData_->SetTriggeredPopBuyEnergyView();
            }
        }
        DataManager::SaveMergeData();
    });

    OrderBarHooks& bar = OrderBarHooks::Instance();
    bar.ShowingExtras += &SplashOrderRewards;
    bar.EventRewards.push_back(
        {.Claims = &IsActivityItem, .Pay = &SaveActivityReward, .Fly = &FlyToTopItem, .ShownApart = true});
    bar.ShowExtras += &ShowOnCard;
    bar.RewardRefreshEvents.emplace_back(kActivityMergeSplashOrder);
    bar.RewardRefreshEvents.emplace_back(kActivityMergeCheckSplashOrder);

    EventRewards::Instance().Routes.Add(
        kOrder, {.Claims = &IsActivityItem, .Pay = [](int id, int count, bool) { SaveActivityReward(id, count); }});
    for (const PropID prop : {PropID::Merge_MiniChess_1, PropID::Merge_MiniChess_2, PropID::Merge_MiniChess_3}) {
        WalletHooks::Instance().Receivers[prop] = [prop](int value, bool) {
            if (ActivityMergeData* board = Running()) {
                board->SaveRewardToRewardsChessList(prop, value);
                DataManager::SaveMergeData();
                Announce();
            }
        };
    }

    // Saves from before the gallery came keep it hidden until their event ends.
    DataHooks::Instance().Migrating.Add(kOrder, [](DataManager&, const ZDVersion& from) {
        if (from.IsSmallerThan(ZDVersion(1, 27, 0))) {
            ActivityMergeData::Sailing().SetHideGallery(true);
        }
    });

    OfferRegistry::Instance().Add(
        kOrder, {.Products = {IAPProductID::MergeMiniPack_1, 8},
                 .NewProduct = [](const ShopCfgItem& row) { return std::make_shared<MergeMiniPackIAPProduct>(row); },
                 // A level bought elsewhere (approved while the player was away) brings the pack back, to go on
                 // from its next level. The level pays its coins itself, so the purchase never holds any.
                 .FollowUp =
                     [](IAPProductID, const Action<>& done) {
                         if (!PopMergeMiniPackView(done)) {
                             done();
                         }
                     }});
}

}  // namespace Game::ActivityRewards
