#include "events/dig/DigTasks.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "events/dig/DessertHelper.h"
#include "events/dig/DessertViews.h"
#include "events/dig/MergeDessertData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

constexpr float kTouchRelease = 30;

MergeDessertData& Dig() {
    return MergeDessertData::Current();
}

/// Opens the dig view, and completes once it has closed; at once when it cannot open.
void OpenMain(const Action<>& done) {
    const auto main = AlertManager::Instance().PopView<DessertMainView>(AlertType::DessertMainView);
    if (!main) {
        done();
        return;
    }
    main->OnDismissCallBack = done;
}

class MainTaskMergeDessertEnd {
public:
    static bool IsEnable() {
        if (!Dig().CouldDessertEnd()) {
            return false;
        }
        Dig().DessertEnd();
        return true;
    }

    static void Run(Action<> complete) {
        Log::Info("MainTaskMergeDessertEnd Run!!!");
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        const Action<> done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
            Log::Info("MainTaskMergeDessertEnd OnDismiss!!!");
            complete();
        }));
        // The view opens once more while shovels or a free pack of the week's gift are left.
        if (Dig().IsFinishAllLevel() || (Dig().ShovelNum < 1 && !Dig().HaveRemainFreeRewards())) {
            done();
            return;
        }
        OpenMain(done);
    }
};

class MainTaskMergeDessertStart {
public:
    static bool IsEnable() { return DessertHelper::IsConfigOpen() && Dig().CouldDessertOpen(); }

    static void Run(Action<> complete) {
        Log::Info("MainTaskMergeDessertStart Run!!!");
        Dig().DessertOpen();
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        const Action<> done = EventPopups::Once(SelfContained([complete = std::move(complete)] {
            Log::Info("MainTaskMergeDessertStart OnDismiss!!!");
            complete();
        }));
        const Ref<BaseView> open = AlertManager::Instance().PopView(AlertType::DessertOpenView);
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_JudgeShowMergeDessert);
        ZDEventCenter::Instance().PostEvent(kMergeDessertSplashOrder);
        if (!open) {
            done();
            return;
        }
        open->OnAlertDidDismiss += SelfContained([done](BaseView*) { OpenMain(done); });
    }
};

/// The merge level that the dig needs, and a zone in which now lies inside its window, or outside it, when there is
/// one.
void StageWindow(bool inside) {
    MergeData& merge = MergeData::Current();
    merge.MergeLevel =
        std::max(merge.MergeLevel, ConfigManager::GetGlobalConfigInt(GlobalConfig::MergeDessertOpenLevel));
    DataManager::SaveMergeData();
    UserData& user = DataManager::CurrentUser();
    for (int zone = 0; Dig().IsInOpenTime_BTest() != inside && zone <= 24; ++zone) {
        user.LocalZone = zone <= 12 ? zone : 12 - zone;
    }
    DataManager::SaveUserData();
    MergeDessertData& dig = Dig();
    dig.IsOpen = false;
    dig.EndDate = 0;
    dig.BeginDate = 0;
    dig.Ledger = {};
    dig.DessertLevel = 1;
    dig.Save();
}

void StageStart(TaskStage) {
    StageWindow(true);
}

/// A week past its end with shovels left, so that the view opens to spend them; with nothing left, none. The window
/// has closed too, as it has at a week's end, so that no new week follows at once.
void StageEnd(TaskStage stage) {
    StageWindow(false);
    MergeDessertData& dig = Dig();
    dig.DessertOpen();
    dig.EndDate = dig.BeginDate - 1;
    dig.ShovelNum = stage == TaskStage::EmptyRewards ? 0 : 3;
    dig.Save();
}

}  // namespace

void RegisterDigTasks() {
    MainTaskFactory::Register({.TaskType = EMainTaskType::MergeDessertEnd,
                               .IsEnable = &MainTaskMergeDessertEnd::IsEnable,
                               .Run = &MainTaskMergeDessertEnd::Run,
                               .IsForce = true,
                               .Stage = &StageEnd});
    MainTaskFactory::Register({.TaskType = EMainTaskType::MergeDessertStart,
                               .IsEnable = &MainTaskMergeDessertStart::IsEnable,
                               .Run = &MainTaskMergeDessertStart::Run,
                               .IsForce = true,
                               .Stage = &StageStart});
}

}  // namespace Game
