#include "economy/offers/infinite/RegisterInfiniteGift.h"

#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/EventSystemHelper.h"
#include "economy/offers/infinite/InfiniteGiftData.h"
#include "economy/offers/infinite/InfiniteGiftViews.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/purchases/ShopConfig.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PropClassify.h"
#include "engine/scene/ComponentRegistry.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/hotbuttons/RightColumnOrder.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "match3/model/board/GameData.h"

namespace Game {
namespace {

constexpr int kOfferOrder = 0;
constexpr int kHookOrder = 0;
/// Runs opened in the Christmas look before this version continue in the normal one.
const ZDVersion kLookResetBefore(1, 30, 0);

InfiniteGiftData& Record() {
    return InfiniteGiftData::Current();
}

/// The level that the run is at pays for itself; a purchase that completes after the run has moved on or ended pays
/// the coins of its shop row instead. The row's own goods are never paid: the level's are the purchase.
class InfiniteGiftIAPProduct final : public IAPProduct {
public:
    using IAPProduct::IAPProduct;

    int CoinsCount() const override { return 0; }
    std::vector<int> Rewards() const override { return {}; }

    void OnCliamReward() override {
        InfiniteGiftData& record = Record();
        if (record.IsOpen && ID == record.GetCurIAPProductID()) {
            record.BuySuccess(ID);
            return;
        }
        if (const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(ID)) {
            DataManager::GetBagData().Add(PropID::Gold, row->Coins, true);
            DataManager::SaveUserData();
        }
    }
};

/// Opens the popup of the run's look; `closed` runs once it has gone, at once when there is none to open.
void OpenInfiniteGiftView(const Action<>& closed) {
    const InfiniteGiftData& record = Record();
    if (record.CurType != InfiniteGiftType::FilmWeek && record.CurType != InfiniteGiftType::Donut) {
        closed();
        return;
    }
    const AlertType popup = InfiniteGiftHelper::GetInfiniteGiftAlertType(record.CurType, record.UIType);
    BuyFlows::OpenOffer(popup, {InfiniteGiftLook::Of(record.CurType).PayScene, *GameData::ForCurrentLevel()}, closed);
}

// ---- The start task: opens a run, and shows it once.

bool IsStartDue() {
    InfiniteGiftData& record = Record();
    if (record.CouldInfiniteGiftOpen()) {
        record.OpenInfiniteGift();
        return true;
    }
    return record.IsOpen && !record.IsPopView;
}

void RunStart(Action<> complete) {
    Log::Info("MainTaskInfiniteGiftStart Run!!!");
    EventSystemHelper::SetTouchEnable(true, 30);
    const Action<> onDismiss = EventPopups::Once(SelfContained([complete = std::move(complete)] {
        Log::Info("MainTaskInfiniteGiftStart OnDismiss!!!");
        complete();
    }));
    if (!Record().IsOpen) {
        onDismiss();
        return;
    }
    Record().PopView();
    // The home screen built its buttons before the task opened the run.
    EventPopups::ShowButton(HomeButtonType::InfiniteGift);
    OpenInfiniteGiftView(onDismiss);
}

/// A player past the chain's level, who has never met it.
void StageStart(TaskStage /*stage*/) {
    UserData& user = DataManager::CurrentUser();
    user.UnlockedLevelID = std::max(user.UnlockedLevelID, InfiniteGiftHelper::kOpenLevel);
    Record() = InfiniteGiftData();
    Record().Save();
    DataManager::SaveUserData();
}

// ---- The end task: closes a run, and first hands a paid player the free levels that are due.

bool IsEndDue() {
    InfiniteGiftData& record = Record();
    if (!record.IsOpen) {
        return false;
    }
    if (record.CouldInfiniteGiftClose()) {
        record.CloseInfiniteGift();
        return false;
    }
    return record.HasRewardToClaim() && record.IsExpired();
}

void RunEnd(Action<> complete) {
    Log::Info("MainTaskInfiniteGiftEnd Run!!!");
    EventSystemHelper::SetTouchEnable(true, 30);
    const Action<> onDismiss = EventPopups::Once(SelfContained([complete = std::move(complete)] {
        Log::Info("MainTaskInfiniteGiftEnd OnDismiss!!!");
        complete();
    }));
    const InfiniteGiftType type = Record().CurType;
    OpenInfiniteGiftView(SelfContained([onDismiss, type] {
        InfiniteGiftData& record = Record();
        const std::vector<int> rewards = record.ClaimRemainReward();
        if (rewards.empty()) {
            onDismiss();
        } else {
            RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
            RewardsEffect::Instance().PlayInfiniteGiftRewards(InfiniteGiftHelper::SortInfiteRewardsList(rewards), type,
                                                              onDismiss);
        }
        if (record.CouldInfiniteGiftClose()) {
            record.CloseInfiniteGift();
        }
    }));
}

/// A run of a player who has paid, over with a free level still due.
void StageEnd(TaskStage /*stage*/) {
    StageStart(TaskStage::Due);
    InfiniteGiftData& record = Record();
    record.OpenInfiniteGift();
    record.IsPopView = true;
    record.IsPaid = true;
    record.EndDate = UtcTimeUtil::Now() - 1;
    record.Save();
}

void RegisterTasks() {
    MainTaskFactory::Register({.TaskType = EMainTaskType::InfiniteGiftStart,
                               .IsEnable = &IsStartDue,
                               .Run = &RunStart,
                               .IsForce = true,
                               .Stage = &StageStart});
    MainTaskFactory::Register({.TaskType = EMainTaskType::InfiniteGiftEnd,
                               .IsEnable = &IsEndDue,
                               .Run = &RunEnd,
                               .IsForce = true,
                               .Stage = &StageEnd});
}

void RegisterButton() {
    HotButtonController::Registry().Add(
        RightColumnOrder(HomeButtonType::InfiniteGift),
        {.Type = HomeButtonType::InfiniteGift,
         .Side = HotButton::Column::Right,
         .IsEnable = [] { return Record().IsOpen; },
         .AddressableKey =
             [] { return InfiniteGiftHelper::GetInfiniteGiftButtonName(Record().CurType, Record().UIType); },
         .OnClick =
             [](const Action<>& closed) {
                 // The start task need not show the run again.
                 Record().PopView();
                 OpenInfiniteGiftView(closed);
             },
         .FinishEvent = DataConstant::InfiniteGiftFinish});
}

void RegisterRecord() {
    DataHooks& hooks = DataHooks::Instance();
    hooks.Saved.Add(kHookOrder, [](DataManager&) { InfiniteGiftData::SaveIfLoaded(); });
    hooks.WasReset.Add(kHookOrder, [](DataManager&) {
        InfiniteGiftData::Unload();
        Record().Save();
    });
    hooks.Migrating.Add(kHookOrder, [](DataManager&, const ZDVersion& from) {
        if (from.IsSmallerThan(kLookResetBefore)) {
            Record().ResetUIType();
        }
    });
}

}  // namespace

void RegisterInfiniteGift() {
    RegisterComponents<FilmWeekView, DonutView, FilmWeekItem, DonutItem, InfiniteGiftButton>();
    RegisterRecord();
    RegisterTasks();
    RegisterButton();
    OfferRegistry::Instance().Add(
        kOfferOrder,
        {.Products = kInfiniteGiftProducts,
         .NewProduct = [](const ShopCfgItem& row) { return std::make_shared<InfiniteGiftIAPProduct>(row); },
         // A level that was approved while the popup was shut: the popup opens again on the run, which has moved on.
         // A level that pays coins ends with their flight, and the popup stays shut.
         .FollowUp =
             [](IAPProductID id, const Action<>& done) {
                 const InfiniteGiftData& record = Record();
                 const InfiniteGiftConf& table = InfiniteGiftHelper::GetInfiniteGiftConfig(record.CurType);
                 const bool isRunsLevel = record.IsOpen && !record.ClaimRewardLevelList.empty() &&
                                          table.GetIAPProductID(record.ClaimRewardLevelList.back()) == id;
                 if (isRunsLevel && !PropClassify(table.GetRewards(record.ClaimRewardLevelList.back())).HasCoins()) {
                     OpenInfiniteGiftView(done);
                 } else {
                     done();
                 }
             },
         .Goods = &InfiniteGiftGoods});
}

}  // namespace Game
