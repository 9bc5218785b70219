/*
 * Three home-screen tasks carry a merge pass season through its life: one opens it, one brings in
 * a new day's task list, one closes it and pays what is left. Each pairs an `IsEnable` check with
 * a `Run` that shows popups and must call `complete` on every way out. The first two change the
 * saved state already in `IsEnable`, so their `Run` has little left but presentation; the closing
 * task does its settling in `Run`. They share the current pass and task records, and the `Stage`
 * functions at the end put those records into a state where the matching check can pass.
 */
#include "events/mergepass/MergePassTasks.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "app/config/GlobalConfig.h"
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
#include "events/album/CardHelper.h"
#include "events/album/CardPackData.h"
#include "events/mergepass/MergePassData.h"
#include "events/mergepass/MergePassMainView.h"
#include "events/mergepass/MergePassTaskData.h"
#include "events/mergepass/MergePassViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/screen/HomeButtonType.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "match3/model/board/GameData.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

constexpr float kTouchRelease = 30;

// Looks the record up at each call, so a popup callback that fires later reads the pass as it
// stands then, not as it stood when the callback was made.
MergePassData& Pass() {
    return MergePassData::Current();
}

MergePassTaskData& Tasks() {
    return MergePassTaskData::Current();
}

// `then` runs after the purchase's presentation. The main view passes an empty one because its
// dismissal ends the task; the closing offer passes `done`.
void Present(const IAPTransactionPtr& transaction, const Action<>& then) {
    BuyFlows::PurchaseCompleted(transaction, then);
}

class MainTaskMergePassStart {
public:
    // More than a check: where it answers true it has already opened the season and set up its
    // tasks, so calling it just to look would start a season.
    static bool IsEnable() {
        if (!CardHelper::IsConfigOpen()) {
            Log::Info("MainTaskMergePassStart IsConfigOpen");
            return false;
        }
        if (!CardPackData::Current().IsOpen) {
            Log::Info("MainTaskMergePassStart IsOpen");
            return false;
        }
        if (!MergePassHelper::IsConfigOpen()) {
            Log::Info("MainTaskMergePassStart IsConfigOpen");
            return false;
        }
        // A running season stops here, so `PassOpen` is not called over it.
        if (Pass().PassIsOpenAndActive()) {
            Log::Info("MainTaskMergePassStart PassIsOpenAndActive");
            return false;
        }
        if (!Pass().CouldPassOpen()) {
            Log::Info("MainTaskMergePassStart return false");
            return false;
        }
        Log::Info("MainTaskMergePassStart CouldPassOpen");
        // The season opens before its task list is set up; `StageTaskStart` keeps the same order.
        Pass().PassOpen();
        Tasks().PassStartInitTaskList();
        return true;
    }

    static void Run(Action<> complete) {
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        Log::Info("MainTaskMergePassStart Run!!!!!");
        // Several exits share this callback, and `Once` guards against completing the task twice.
        const Action<> done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
            Log::Info("MainTaskMergePassStart OnDiss!!!!!");
            complete();
        }));
        const MergePassUIType look = Pass().UIType;
        const Ref<BaseView> start =
            AlertManager::Instance().PopView(MergePassHelper::GetMergePassStartViewAlertType(look));
        // The button is shown before the view is tested, so it appears even where the popup could
        // not be made.
        EventPopups::ShowButton(HomeButtonType::MergePass);
        // Without a view there is no dismissal to wait for, so the task has to complete here or it
        // would hang.
        if (!start) {
            done();
            return;
        }
        start->OnAlertDidDismiss += SelfContained([look, done](BaseView*) {
            // Asked again because the season may have run out while the start view was up; the
            // main view is then skipped.
            if (!Pass().PassIsOpenAndActive()) {
                done();
                return;
            }
            const auto main = AlertManager::Instance().PopView<MergePassMainView>(
                MergePassHelper::GetMergePassMainViewAlertType(look));
            if (!main) {
                done();
                return;
            }
            main->Init(TAPayScene::MergePass);
            main->OnPurchaseCompleted += [](const IAPTransactionPtr& transaction) { Present(transaction, {}); };
            main->OnAlertDidDismiss += SelfContained([done](BaseView*) { done(); });
        });
    }
};

class MainTaskMergePassTaskStart {
public:
    // Also has effects: on true, the new list is already drawn. A season that is ready to end gets
    // no further list and is left to the closing task.
    static bool IsEnable() {
        if (!Pass().PassIsOpenAndActive() || Pass().CouldPassEnd()) {
            return false;
        }
        // Must come before the early return below, since days are counted whether or not a refresh
        // is due. It also comes before the draw, whose table depends on the count.
        Tasks().CountReachedDays();
        if (!Tasks().IsRefreshDue()) {
            return false;
        }
        Tasks().InitTaskList();
        return true;
    }

    static void Run(Action<> complete) {
        Log::Info("MainTaskMergePassTaskStart Run!!!!!");
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        const Action<> done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
            Log::Info("MainTaskMergePassTaskStart OnDiss!!!!!");
            complete();
        }));
        // The check and the run are separate moments, so the season is tested again before
        // anything is shown.
        if (!Pass().PassIsOpenAndActive()) {
            done();
            return;
        }
        EventPopups::ShowButton(HomeButtonType::MergePass);
        const auto view = AlertManager::Instance().PopView<MergePassTaskStartView>(
            MergePassHelper::GetMergePassTaskStartViewAlertType(Pass().UIType));
        if (!view) {
            done();
            return;
        }
        view->OnAlertDidDismiss += SelfContained([done](BaseView*) { done(); });
        view->InitTask(Tasks().CurPassTaskList);
    }
};

/// Flies what the season still paid, then the card packs among it, then `done`.
void PlayRemain(const std::vector<int>& remain, const Action<>& done) {
    // Nothing to fly means no effect whose end could call `done`, so it is called directly.
    if (remain.empty()) {
        done();
        return;
    }
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(EffectMgr::GetTopTransform());
    layer.PlayMergePassRemainRewards(MergePassHelper::SortPassRewardsList(remain),
                                     SelfContained([done] { EventRewards::ShowCardPacks(done); }));
}

class MainTaskMergePassEnd {
public:
    // The card album is not asked about here, unlike at the start, so a season can still be
    // settled after the album has closed.
    static bool IsEnable() { return MergePassHelper::IsConfigOpen() && Pass().IsOpen && Pass().CouldPassEnd(); }

    static void Run(Action<> complete) {
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        const Action<> done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
            Log::Info("MainTaskMergePassEnd OnDiss!!!!!");
            complete();
        }));
        MergePassData& pass = Pass();
        // Read before `PassEnd`, so the closing popups keep the look of the season that ended.
        const MergePassUIType look = pass.UIType;
        // Tasks finished since the pass's view last showed (the first visit's guide holds them back) are the season's:
        // their points count before the season closes, so that what it pays holds them.
        if (const std::vector<MergePassTaskItemData> finished = Tasks().GetFinishTaskList(); !finished.empty()) {
            pass.AddPassPointsNum(MergePassHelper::GetNewPointsNum(finished));
            Tasks().ClearFinishTaskList();
        }
        // Comes after the late points are added and before the rewards are gathered; moving it
        // above the points would leave them out of the season being closed.
        pass.PassEnd();
        ZDEventCenter::Instance().PostEvent(DataConstant::Event_MergePassEnd);
        // Everything is paid and saved before the first popup, so that a kill loses only the presentation.
        pass.SettleWithLedger();
        // Taken before the two calls that pay, and captured by value below, so the effect plays
        // this list whatever the pass holds by then.
        const std::vector<int> remain = pass.GetAllRemainRewards();
        // This copy is cleared on each path that goes on to `present`. It stays while the offer is
        // open and after a purchase.
        Cache::Instance().ShowMergePassRewardsList = remain;
        pass.GetAllRewards();
        pass.ClaimAllRewards();

        const Action<> present = SelfContained([remain, done] { PlayRemain(remain, done); });
        // The offer is for an unbought pass that has reached `RemainLevel`; all others get the
        // finish view. The `EmptyRewards` stage sets `IsBuyPass`, so it lands here whatever its
        // level.
        if (pass.IsBuyPass() || pass.GetCurrentPassLevel() < MergePassHelper::RemainLevel) {
            Cache::Instance().ShowMergePassRewardsList.clear();
            const Ref<BaseView> finish =
                AlertManager::Instance().PopView(MergePassHelper::GetMergePassFinishViewAlertType(look));
            if (!finish) {
                present();
                return;
            }
            finish->OnAlertDidDismiss += SelfContained([present](BaseView*) { present(); });
            return;
        }
        const auto offer = AlertManager::Instance().PopView<MergePassBuyInEndView>(
            MergePassHelper::GetMergePassBuyInEndViewAlertType(look));
        if (!offer) {
            Cache::Instance().ShowMergePassRewardsList.clear();
            present();
            return;
        }
        // The offer lists the paid rewards still remaining, not `remain`, which was collected
        // before the claims.
        offer->InitRewards(MergePassHelper::SortPassRewardsList(pass.GetAllRemainPaidRewards()));
        offer->Init({TAPayScene::MergePass, *GameData::ForCurrentLevel()});
        // Bought: the purchase's presentation shows the rewards, and the task ends with it.
        offer->OnPurchaseCompleted +=
            SelfContained([done](const IAPTransactionPtr& transaction) { Present(transaction, done); });
        offer->OnAlertDidDismiss += SelfContained([remain, present, done](BaseView*) {
            // After a purchase the rewards are shown by the purchase's own presentation, so flying
            // `remain` too would show them twice. A declined offer with something to show falls
            // through to `present`.
            if (Pass().IsBuyPass() || remain.empty()) {
                done();
                return;
            }
            Cache::Instance().ShowMergePassRewardsList.clear();
            present();
        });
    }
};

/// The merge level that the pass needs, and no season yet in this window.
void StageSeason() {
    MergeData& merge = MergeData::Current();
    // Only raises the level: if the pass needed 3, a level of 1 would become 3 and one of 5 would
    // stay 5.
    merge.MergeLevel = std::max(merge.MergeLevel, ConfigManager::GetGlobalConfigInt(GlobalConfig::MergePassOpenLevel));
    DataManager::SaveMergeData();
    MergePassData& pass = Pass();
    pass.IsOpen = false;
    pass.Round.reset();
    // `StageEnd` marks a window as played through these two lists, so both are emptied to let a
    // season open in it again.
    pass.FinishPassList.clear();
    pass.FinishPassEndTimeList.clear();
    pass.Ledger = WindowLedger();
    pass.Save();
}

/// A season that may open now, for a player who also has the card album running.
void StageStart(TaskStage) {
    StageSeason();
    if (!CardHelper::IsConfigOpen()) {
        const std::vector<int> unlock =
            ConfigManager::GetConfig<GlobalConf>().GetArray(GlobalConfig::CardPackOpenLevel);
        UserData& user = DataManager::CurrentUser();
        // Raised to the first entry of the configured array, or to 1 where the array is empty; a
        // higher level is kept.
        user.UnlockedLevelID = std::max(user.UnlockedLevelID, unlock.empty() ? 1 : unlock[0]);
        DataManager::SaveUserData();
    }
    CardPackData& album = CardPackData::Current();
    // The start task refuses to run while the album is closed, so it is opened here.
    if (!album.IsOpen) {
        album.OpenCardPack();
    }
}

/// A season with the day's tasks due again.
void StageTaskStart(TaskStage) {
    StageSeason();
    Pass().PassOpen();
    Tasks().PassStartInitTaskList();
    // A moment long past, so the refresh is due, yet not 0, which stands for no refresh so far.
    // Set after the list is set up, so that this value is the one saved.
    Tasks().SplashTime = 1;
    Tasks().Save();
}

/// A season past its end at level 12 without the paid track, so that the last offer shows; with nothing to pay, at
/// level 3 with every reward taken. Its window counts as played, so that no new season follows in this one.
void StageEnd(TaskStage stage) {
    StageSeason();
    MergePassData& pass = Pass();
    pass.PassOpen();
    MergePassRound& round = *pass.Round;
    // The window is noted with its real dates, so both lines must stay above the ones that move
    // the round's dates.
    pass.FinishPassEndTimeList.push_back(round.EndDate);
    pass.FinishPassList.push_back(MergePassHelper::GetSeasonKey(round.BeginDate));
    // Ended a second ago, and begun a second before that: an end before its begin is one that a clock set back moved.
    round.EndDate = round.BeginDate - 1;
    // With a begin of 1000 and an end of 2000, the end becomes 999 and the begin 998, while the
    // list above keeps 2000.
    round.BeginDate = round.EndDate - 1;
    if (stage == TaskStage::EmptyRewards) {
        round.PassLevel = 3;
        round.IsBuyPass = true;
        // Claims last, once the level and the bought pass are in place, so that the claim covers
        // them and leaves nothing to pay.
        round.ClaimAllRewards();
    } else {
        // Adds the points that level 12 takes in total instead of writing `PassLevel`, so the
        // round reaches the level through its own counting.
        round.AddPassPointsNum(MergePassHelper::Table().GetAllNeedPointsNum(12));
    }
    pass.Save();
}

}  // namespace

// The handlers are static functions, so no task object is kept; what passes from `IsEnable` to
// `Run` goes through the saved records.
void RegisterMergePassTasks() {
    MainTaskFactory::Register({.TaskType = EMainTaskType::MergePassStart,
                               .IsEnable = &MainTaskMergePassStart::IsEnable,
                               .Run = &MainTaskMergePassStart::Run,
                               .IsForce = true,
                               .Stage = &StageStart});
    MainTaskFactory::Register({.TaskType = EMainTaskType::MergePassTaskStart,
                               .IsEnable = &MainTaskMergePassTaskStart::IsEnable,
                               .Run = &MainTaskMergePassTaskStart::Run,
                               .IsForce = true,
                               .Stage = &StageTaskStart});
    MainTaskFactory::Register({.TaskType = EMainTaskType::MergePassEnd,
                               .IsEnable = &MainTaskMergePassEnd::IsEnable,
                               .Run = &MainTaskMergePassEnd::Run,
                               .IsForce = true,
                               .Stage = &StageEnd});
}

}  // namespace Game
