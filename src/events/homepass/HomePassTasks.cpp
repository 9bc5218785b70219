#include "events/homepass/HomePassTasks.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/EventRewards.h"
#include "events/homepass/HomePassHelper.h"
#include "events/homepass/PassData.h"
#include "events/homepass/PassViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/screen/HomeButtonType.h"
#include "home/screen/HomeView.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "match3/model/board/GameData.h"

namespace Game {
namespace {

constexpr float kTouchRelease = 30;

PassData& Pass() {
    return PassData::Current();
}

bool IsUnlocked() {
    return DataManager::CurrentUser().CurrentLevelID() >= HomePassHelper::GetPassOpenLevel();
}

class MainTaskPassStart {
public:
    bool IsEnable() {
        if (!IsUnlocked() || Pass().PassIsOpenAndActive() || !Pass().CouldPassOpen()) {
            return false;
        }
        Pass().PassOpen();
        if (!Pass().IsFinishGuide) {
            Pass().SetFinishGuide(true);
            Cache::Instance().IsShowPassGuide = true;
        }
        DataManager::SaveUserData();
        return true;
    }

    static void Run(Action<> complete) {
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        Log::Info("MainTaskPassStart Run!!!!!");
        const Action<> done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
            Log::Info("MainTaskPassStart OnDiss!!!!!");
            complete();
        }));
        const Ref<HomeView> home = HomeView::Instance();
        if (Cache::Instance().IsShowPassGuide && home) {
            // The guide points at the pass's button and empties the queue so that it can be tapped; nothing waits
            // for this task then, but it completes all the same.
            EventPopups::ShowButton(HomeButtonType::Pass);
            home->ShowPassGuide();
            done();
            return;
        }
        EventPopups::Pop(HomePassHelper::GetPassStartAlertType(Pass().UIType), HomeButtonType::Pass, done);
    }
};

/// Flies what the season still paid, then the card packs it drew, then `done`.
void PresentRewards(const std::vector<int>& allRemain, const Action<>& done) {
    if (allRemain.empty()) {
        done();
        return;
    }
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    layer.PlayPassEndRewards(allRemain, Pass().UIType, SelfContained([done] { EventRewards::ShowCardPacks(done); }));
}

class MainTaskPassEnd {
public:
    static bool IsEnable() { return IsUnlocked() && Pass().IsOpen && Pass().CouldPassEnd(); }

    static void Run(Action<> complete) {
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        Log::Info("MainTaskPassEnd Run!!!!!");
        const Action<> done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
            Log::Info("MainTaskPassEnd OnDiss!!!!!");
            complete();
        }));
        PassData& pass = Pass();
        const PassUIType look = pass.UIType;
        pass.PassEnd();
        ZDEventCenter::Instance().PostEvent(DataConstant::Event_PassEnd);
        Cache::Instance().ShowPassRewardsList = pass.GetAllRemainFreeRewards();

        // Everything is paid and saved before the first popup, so that a kill loses only the presentation.
        pass.SettleWithLedger();
        const std::vector<int> allRemain = pass.GetAllRemainRewards();
        const std::vector<int> paidAtEnd = pass.GetAllRemainPaidRewardsInEndTime();
        const int bankCoins = pass.CouldGetBonusBankCoin() ? pass.GetFinalBonusBankCoinNum() : 0;
        pass.GetAllRewards();
        pass.ClaimAllRewards();
        DataManager::SaveUserData();

        const Action<> present = SelfContained([allRemain, done] { PresentRewards(allRemain, done); });
        if (pass.IsBuyPass() || pass.GetRealPassLevel() < PassHelper::PassEndLevelDividingLine) {
            Cache::Instance().ShowPassRewardsList.clear();
            const Ref<BaseView> end = AlertManager::Instance().PopView(HomePassHelper::GetPassEndAlertType(look));
            const Action<> afterEnd = SelfContained([bankCoins, present] {
                if (bankCoins < 1) {
                    present();
                    return;
                }
                const auto bank = AlertManager::Instance().PopView<PassBonusBankView>(AlertType::PassBonusBankView);
                if (!bank) {
                    present();
                    return;
                }
                bank->SetCallBack(present);
            });
            if (!end) {
                afterEnd();
                return;
            }
            end->OnAlertDidDismiss += SelfContained([afterEnd](BaseView*) { afterEnd(); });
            return;
        }
        const auto offer =
            AlertManager::Instance().PopView<BuyPassInEndView>(HomePassHelper::GetPassBuyInEndAlertType(look));
        if (!offer) {
            present();
            return;
        }
        offer->InitRewards(PassHelper::SortPassRewardsList(paidAtEnd));
        offer->Init({TAPayScene::HomePass, *GameData::ForCurrentLevel()});
        // Bought: the purchase's presentation shows the rewards, and the task ends with it.
        offer->OnPurchaseCompleted += SelfContained(
            [done](const IAPTransactionPtr& transaction) { BuyFlows::PurchaseCompleted(transaction, done); });
        offer->OnAlertDidDismiss += SelfContained(
            [allRemain, present, done](BaseView*) { Pass().IsBuyPass() || allRemain.empty() ? done() : present(); });
    }
};

/// A season that may open now, for a player who has reached the pass.
void StageStart(TaskStage) {
    DataManager::CurrentUser().UnlockedLevelID =
        std::max(DataManager::CurrentUser().UnlockedLevelID, HomePassHelper::GetPassOpenLevel());
    PassData& pass = Pass();
    pass.IsOpen = false;
    pass.FinishPassEndTimeList.clear();
    pass.FinishPassList.clear();
    pass.Ledger = WindowLedger();
    DataManager::SaveUserData();
}

/// A season past its end, at level 45 and bought, so that the end, the bank and the rewards all show; with nothing to
/// pay, at level 3 with every reward taken. Its window counts as played, so that no new season follows in this one.
void StageEnd(TaskStage stage) {
    StageStart(stage);
    PassData& pass = Pass();
    pass.PassOpen();
    PassRound& round = *pass.Round;
    pass.FinishPassEndTimeList.push_back(round.EndDate);
    pass.FinishPassList.push_back(PassHelper::GetSeasonKey(round.BeginDate));
    // Ended a second ago, and begun a second before that: an end before its begin is one that a clock set back moved.
    round.EndDate = round.BeginDate - 1;
    round.BeginDate = round.EndDate - 1;
    if (stage == TaskStage::EmptyRewards) {
        round.PassLevel = 3;
        round.ClaimAllRewards();
    } else {
        round.PassLevel = 45;
        round.BuyPass();
    }
    DataManager::SaveUserData();
}

}  // namespace

void RegisterHomePassTasks() {
    auto start = std::make_shared<MainTaskPassStart>();
    MainTaskFactory::Register({.TaskType = EMainTaskType::PassStart,
                               .IsEnable = [start] { return start->IsEnable(); },
                               .Run = &MainTaskPassStart::Run,
                               .IsForce = true,
                               .Stage = &StageStart});
    MainTaskFactory::Register({.TaskType = EMainTaskType::PassEnd,
                               .IsEnable = &MainTaskPassEnd::IsEnable,
                               .Run = &MainTaskPassEnd::Run,
                               .IsForce = true,
                               .Stage = &StageEnd});
}

}  // namespace Game
