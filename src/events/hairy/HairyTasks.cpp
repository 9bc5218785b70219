/*
 * Registers the task that opens the event, pops its start view and completes once that view is
 * dismissed. Run opens the event first, because the view reads its end date from the same
 * HairyData record, and then posts the event on which the order bar adds the special order.
 * StageStart brings the saved player data to a point from which the task can be tried.
 */
#include "events/hairy/HairyTasks.h"

#include <algorithm>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/EventSystemHelper.h"
#include "events/hairy/HairyData.h"
#include "events/hairy/HairyHelper.h"
#include "events/hairy/HairyViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

constexpr float kTouchRelease = 30;

HairyData& Hairy() {
    return HairyData::Current();
}

/// Opens the week's event and shows its first round with the level's rewards; the order bar adds the special order.
class MainTaskHairyStart {
public:
    static bool IsEnable() { return Hairy().CouldHairyOpen(); }

    static void Run(Action<> complete) {
        Hairy().OpenHairy();
        Log::Info("MainTaskHairyStart Run!!!");
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        // The task is completed from the dismiss callback and not at the end of Run, so it lasts
        // until the view has gone.
        const Ref<BaseView> view =
            EventPopups::Pop(AlertType::HairyStartView, HomeButtonType::None,
                             SelfContained([complete = std::move(complete)] { OnDismiss(complete); }));
        if (const auto start = view.As<HairyStartView>()) {
            start->SetAutoShowTip();
        }
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_JudgeAddHairyOrder);
    }

private:
    static void OnDismiss(const Action<>& complete) {
        Log::Info("MainTaskHairyStart OnDismiss!!!");
        complete();
    }
};

/// A player at the event's merge level who has not joined this week, in a zone where it is Thursday now.
void StageStart(TaskStage) {
    MergeData& merge = MergeData::Current();
    // A player already above the opening level keeps that level; only a lower one is raised.
    merge.MergeLevel = std::max(merge.MergeLevel, HairyHelper::HairyOpenLevel);
    DataManager::SaveMergeData();
    UserData& user = DataManager::CurrentUser();
    // Each zone is set before IsInOpenTime is asked. The search runs from +12 down and stops at
    // the first match; with no match the user is left at -12.
    for (int zone = 12; zone >= -12; --zone) {
        user.LocalZone = zone;
        if (HairyData::IsInOpenTime()) {
            break;
        }
    }
    DataManager::SaveUserData();
    HairyData& hairy = Hairy();
    // Flags, end date and ledger are cleared together, so the staged player carries over neither a
    // running round nor an old end.
    hairy.IsOpen = false;
    hairy.IsInHairyRound = false;
    hairy.EndDate = 0;
    hairy.Ledger = {};
    hairy.Save();
}

}  // namespace

void RegisterHairyTasks() {
    MainTaskFactory::Register({.TaskType = EMainTaskType::HairyStart,
                               .IsEnable = &MainTaskHairyStart::IsEnable,
                               .Run = &MainTaskHairyStart::Run,
                               .IsForce = true,
                               .Stage = &StageStart});
}

}  // namespace Game
