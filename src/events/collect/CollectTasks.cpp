#include "events/collect/CollectTasks.h"

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/time/WorldClock.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "assets/AddressableRes.h"
#include "assets/ResManager.h"
#include "assets/atlases/components/ResWebpArray.h"
#include "events/collect/CollectData.h"
#include "events/collect/CollectHelper.h"
#include "events/collect/CollectViews.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"

namespace Game {
namespace {

constexpr float kTouchRelease = 30;
constexpr const char* kCollectOpenLevelKey = "51";

CollectData& Collect() {
    return CollectData::Current();
}

using Activities = std::vector<CollectActivityData*>;

Ref<CollectMainView> PopView(CollectActivityData& activity) {
    Log::Info("ShowNextCollectView {}", activity.IsMore() ? "More" : "Single");
    EventPopups::ShowButton(CollectHelper::GetButtonType(activity.collectType));
    AlertManager& alerts = AlertManager::Instance();
    Ref<CollectMainView> view;
    if (activity.IsMore()) {
        view = alerts.PopView<CollectMainView_More>(AlertType::CollectMainView_More);
    } else if (activity.IsSingle()) {
        view = alerts.PopView<CollectMainView_Single>(AlertType::CollectMainView_Single);
    }
    if (view) {
        view->Init(&activity);
    }
    return view;
}

/// Shows the activities one after another, each next one when the last has gone, then `done`.
void ShowOnDismiss(Activities list, size_t index, const Action<>& done) {
    if (index >= list.size()) {
        done();
        return;
    }
    Log::Info("ShowNextCollectView index:{}", index);
    const Ref<CollectMainView> view = PopView(*list[index]);
    if (!view) {
        // A popup that cannot open ends the task, so that the queue goes on.
        done();
        return;
    }
    const char* kind = list[index]->IsMore() ? " More OnAlertDidDismiss" : " Single OnAlertDidDismiss";
    view->OnAlertDidDismiss += SelfContained([list = std::move(list), index, done, kind](BaseView*) {
        Log::Info("ShowNextCollectView index:{}{}", index, kind);
        ShowOnDismiss(list, index + 1, done);
    });
}

/// The same, each next one once the last one's rewards are dealt with.
void ShowOnRewards(Activities list, size_t index, const Action<>& done) {
    if (index >= list.size()) {
        done();
        return;
    }
    const Ref<CollectMainView> view = PopView(*list[index]);
    if (!view) {
        done();
        return;
    }
    view->OnMainTaskRewardCallBack =
        SelfContained([list = std::move(list), index, done] { ShowOnRewards(list, index + 1, done); });
}

class MainTaskCollectStart {
public:
    static bool IsEnable() {
        CollectData& collect = Collect();
        // The servers may have answered since the start: a round opened ahead of their day keeps to its own.
        if (collect.KeepToWindow()) {
            DataManager::SaveUserData();
        }
        if (collect.CouldCloseCollect()) {
            collect.CloseCollect();
            DataManager::SaveUserData();
        }
        if (collect.CouldOpenCollect()) {
            collect.OpenCollect();
            DataManager::SaveUserData();
            return true;
        }
        return !collect.GetNewCollectActivityList().empty();
    }

    static void Prepare() {
        if (const Ref<GameObject> webps = ResManager::InstantiateObject(AddressableRes::PropWebpResKey)) {
            if (const auto array = webps->Get<ResWebpArray>()) {
                array->InitResources(DynamicAtlasType::Props);
            }
        }
    }

    static void Run(Action<> complete) {
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        Log::Info("MainTaskCollectStart Run!!!!!");
        const Action<> done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
            Log::Info("MainTaskCollectStart OnDismiss!!!!!");
            Collect().ClearNewCollectActivityList();
            complete();
        }));
        ShowOnDismiss(Collect().GetNewCollectActivityList(), 0, done);
    }
};

class MainTaskCollectReward {
public:
    bool IsEnable() {
        CollectData& collect = Collect();
        _activities.clear();
        if (!collect.IsOpen) {
            return false;
        }
        if (collect.IsExpired() && collect.HaveRemainReward()) {
            _isExpired = true;
            _activities = collect.GetRemainRewardCollectActivityList();
            return true;
        }
        if (collect.IsNeedPopViewCliamReward()) {
            _isExpired = false;
            _activities = collect.GetNeedPopViewCliamRewardCollectActivityList();
            return true;
        }
        return false;
    }

    void Run(Action<> complete) {
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        Log::Info("MainTaskCollectReward Run!!!!!");
        const Action<> done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
            Log::Info("MainTaskCollectReward OnDismiss!!!!!");
            complete();
        }));
        // Asked again: since the queue asked, the player may have claimed from the activity's home button, which
        // finishes it and starts the next activity in its place.
        if (!IsEnable()) {
            done();
            return;
        }
        Activities list = std::exchange(_activities, {});
        if (!_isExpired && list.size() > 1) {
            // While the day runs, one popup: the rest show at the next visit home.
            list.resize(1);
        }
        ShowOnRewards(std::move(list), 0, done);
    }

private:
    bool _isExpired = false;
    Activities _activities;
};

void Unlock() {
    UserData& user = DataManager::CurrentUser();
    user.UnlockedLevelID = std::max(user.UnlockedLevelID, ConfigManager::GetGlobalConfigInt(kCollectOpenLevelKey));
}

/// A closed event, for a player who has reached it, so that the next home entry opens the day's event: none has
/// opened in the day yet.
void StageStart(TaskStage) {
    Unlock();
    Collect().IsOpen = false;
    Collect().Ledger = WindowLedger();
    Collect().IsFinishGuide = true;
    DataManager::SaveUserData();
}

/// Yesterday's event with a reached target left to claim; with nothing to pay, a single target whose reward list is
/// empty.
void StageReward(TaskStage stage) {
    Unlock();
    CollectData& collect = Collect();
    collect.IsFinishGuide = true;
    collect.OpenCollect();
    // It opened a day before it ended: an end before its begin would read as one moved on a clock set back, and the
    // next start would give it its day back.
    collect.EndTime = TimeUtil::Now() - 1;
    collect.BeginTime = collect.EndTime - 86400;
    collect.Window = WorldClock::LocalDay(collect.BeginTime);
    collect.Ledger = WindowLedger();
    collect.Ledger.Run(collect.Window);
    collect.ClearNewCollectActivityList();
    CollectActivityData& activity = collect.CollectActivityList.front();
    activity.CurrentCollectNum = activity.GetCollectTarget();
    if (stage == TaskStage::EmptyRewards) {
        activity = CollectActivityData(CollectType::Top, CollectTargetType::Single);
        activity.CurrentCollectNum = activity.GetCollectTarget_Single();
        activity.SingleReward.clear();
    }
    DataManager::SaveUserData();
}

}  // namespace

void RegisterCollectTasks() {
    MainTaskFactory::Register({.TaskType = EMainTaskType::CollectStart,
                               .IsEnable = &MainTaskCollectStart::IsEnable,
                               .Run = &MainTaskCollectStart::Run,
                               .IsForce = true,
                               .IsDelayRun = [] { return DataManager::Instance().GetGameStats().IsMergeUser(); },
                               .Prepare = &MainTaskCollectStart::Prepare,
                               .Stage = &StageStart});
    auto reward = std::make_shared<MainTaskCollectReward>();
    MainTaskFactory::Register({.TaskType = EMainTaskType::CollectReward,
                               .IsEnable = [reward] { return reward->IsEnable(); },
                               .Run = [reward](Action<> complete) { reward->Run(std::move(complete)); },
                               .IsForce = true,
                               .Stage = &StageReward});
}

}  // namespace Game
