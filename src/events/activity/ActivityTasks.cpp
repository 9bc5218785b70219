/*
 * Builds the start and end popup tasks of the two activity themes and hands them to the task
 * factory. Both kinds work on the theme's saved record: its flags and end time decide whether a
 * task is enabled, and running the task opens views that change the record. A start task first
 * pays what an earlier closed event still owes, then shows the start view. An end task settles at
 * once when nothing waits to be taken, and otherwise reopens the board and settles after it is
 * dismissed. Completion travels as a callback through the view dismissals, and a view that cannot
 * open passes it straight on.
 */
#include "events/activity/ActivityTasks.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/offers/infinite/InfiniteGiftData.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/shop/SellingView.h"
#include "events/activity/ActivityMergeData.h"
#include "events/activity/ActivityTheme.h"
#include "events/activity/views/ActivityMainView.h"
#include "events/activity/views/ActivityViews.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

constexpr float kTouchRelease = 30;

int OpenLevel() {
    return ConfigManager::GetGlobalConfigInt(GlobalConfig::MergeSailingAndMushroomOpenTownLv);
}

// Keeps the pointer to the text, not a copy, so `dismiss` must outlive the task; the string
// literals given at registration do.
Action<> Ending(const char* dismiss, Action<> complete) {
    return EventPopups::Once(SelfContained([dismiss, complete = std::move(complete)] {
        Log::Info("{}", dismiss);
        complete();
    }));
}

/// Opens a view and runs `then` once it has gone, or at once when it cannot open.
Ref<BaseView> PopThen(AlertType type, const Action<>& then) {
    // The caller gets null only after `then` has already run, so it must not run it again. This
    // way a missing view cannot leave a task waiting for ever.
    Ref<BaseView> view = AlertManager::Instance().PopView(type);
    if (!view) {
        then();
        return nullptr;
    }
    view->OnAlertDidDismiss += SelfContained([then](BaseView*) { then(); });
    return view;
}

// ---- Staging, for the tests and the gallery

/// A player who may open the theme's event now.
void StageOpenable(const ActivityTheme& theme) {
    MergeData& merge = MergeData::Current();
    // Raises the level to the opening one if it is below, and leaves a higher level as it is.
    merge.MergeLevel = std::max(merge.MergeLevel, OpenLevel());
    // Both themes are closed, since at most one may be open. Marking the closed one as paid keeps
    // it from counting as still owing rewards.
    for (ActivityMergeData* record : {&ActivityMergeData::Sailing(), &ActivityMergeData::Mushroom()}) {
        if (record->IsOpen) {
            record->IsOpen = false;
            record->IsGetRewards = true;
        }
        // A player who has not met the event this week.
        record->Ledger = {};
    }
    // An even join count stands for Sailing and an odd one for Mushroom. With a count of 4,
    // staging Mushroom moves it to 5, while staging Sailing leaves it at 4.
    if ((merge.ActivityMergeJoinNum % 2 == 0) != theme.IsSailing) {
        ++merge.ActivityMergeJoinNum;
    }
    theme.Record().IsPopStartView = false;
    DataManager::SaveMergeData();
}

/// The theme's event, open and past its end; with `empty`, with nothing left to pay.
void StageEnded(const ActivityTheme& theme, bool empty) {
    ActivityMergeData& record = theme.Record();
    if (!record.IsOpen) {
        StageOpenable(theme);
        record.OpenActivity();
    }
    record.EndTime = TimeUtil::Now() - 1;
    // With no queued items and an unpaid pack, the staged end is meant for RunEnd's direct route,
    // without the board being shown again.
    record.RewardsChessList.clear();
    if (record.MergeMiniPackData_) {
        record.MergeMiniPackData_->IsPaid = false;
    }
    if (empty) {
        // The cells are gathered first because deleting from the map while looping over it could
        // break the iteration.
        std::vector<int> collectables;
        for (const auto& [slot, item] : record.ActivityChessMap) {
            if (dynamic_cast<const ActivityCollectItemData*>(item.get())) {
                collectables.push_back(slot);
            }
        }
        for (const int slot : collectables) {
            record.DeleteChessInMap(slot);
        }
        record.ChessInfoDic.clear();
    }
    DataManager::SaveMergeData();
}

// ---- Start

MainTask StartTask(const ActivityTheme& theme, EMainTaskType type, const char* dismiss) {
    return {.TaskType = type,
            .IsEnable =
                [&theme] {
                    // This check also pays: leftovers of a closed event are granted even when the
                    // level test below then refuses the start. It has to come before a new event
                    // opens, because opening lays out a fresh board. The grant touches the wallet
                    // too, so the user record is saved with the merge state.
                    ActivityMergeData& record = theme.Record();
                    if (record.CloseAndRemainRewards()) {
                        record.CliamRemainRewards();
                        MergeData::Current().SaveWithUser();
                    }
                    return MergeData::Current().MergeLevel >= OpenLevel() && record.IsAbleToOpen() &&
                           !record.IsPopStartView;
                },
            .Run =
                [&theme, dismiss](Action<> complete) {
                    // The flag is set and saved before the view opens, so the popup is not offered
                    // again even if the view fails to open.
                    theme.Record().PopActivityStartView();
                    DataManager::SaveMergeData();
                    EventSystemHelper::SetTouchEnable(true, kTouchRelease);
                    PopThen(theme.StartView, Ending(dismiss, std::move(complete)));
                },
            .IsForce = true,
            .Stage = [&theme](TaskStage) { StageOpenable(theme); }};
}

// ---- End

/// The end popup: Sailing's lists what was paid; Mushroom's lists it only when there was something.
void ShowEnd(const ActivityTheme& theme, const OrderedMap<int, int>& rewards, const Action<>& done) {
    const AlertType type = theme.IsSailing || rewards.empty() ? theme.EndView : AlertType::MushroomRemainRewardsView;
    if (const Ref<BaseView> view = PopThen(type, done)) {
        if (const Ref<ActivityRewardsView> list = view.As<ActivityRewardsView>()) {
            list->InitRewards(rewards);
        }
    }
    // Posted even when no popup could open; the caller has settled and closed the event by then,
    // as Settle runs while the arguments are evaluated.
    ZDEventCenter::Instance().PostEvent(DataConstant::ActivityMergeEnd);
}

/// Pays what the board still owes and closes the event, in one step that one save holds.
OrderedMap<int, int> Settle(ActivityMergeData& record) {
    // The list is taken before the grant marks the settlement as paid, and the same list is
    // returned, so the popup shows exactly what was granted.
    const OrderedMap<int, int> rewards = record.GetAllNotClaimedRewards();
    record.ClaimAllRewards(rewards, false);
    record.CloseActivity();
    MergeData::Current().SaveWithUser();
    return rewards;
}

/// After the pack of an ended event: its free levels up to the next paid one are paid and shown.
void ClaimPackRest(const ActivityTheme& theme) {
    ActivityMergeData& record = theme.Record();
    const std::vector<int> rest = record.MergeMiniPackClaimRemainReward();
    if (!rest.empty()) {
        RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
        // Levels that pay the same prop fly as one reward with their counts added.
        RewardsEffect::Instance().PlayMergeMiniPackRewards(InfiniteGiftHelper::SortInfiteRewardsList(rest),
                                                           theme.PackView, {});
    }
    // Asked after the claim, so that the answer takes the levels just claimed into account.
    if (record.CouldMergeMiniPackClose()) {
        record.CloseMergeMiniPack();
    }
    DataManager::SaveMergeData();
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeMiniPackSplashPackRedPoint);
}

// Settlement happens on one of three routes: at once when nothing waits, at once when the board
// cannot open, or when the reopened board is dismissed.
void RunEnd(const ActivityTheme& theme, const Action<>& complete) {
    EventSystemHelper::SetTouchEnable(true, kTouchRelease);
    ActivityMergeData& record = theme.Record();
    if (record.GetChessRewardsNum() == 0 && !record.MergeMiniPackHasRewardToClaimAndPaid()) {
        ShowEnd(theme, Settle(record), complete);
        return;
    }
    // Something is still to be taken: the board once more, which its close button leaves through the task.
    const Ref<ActivityMainView> board = AlertManager::Instance().PopView<ActivityMainView>(theme.MainView);
    if (!board) {
        ShowEnd(theme, Settle(record), complete);
        return;
    }
    // Each press of the close button handles one matter and returns: first the pack, then the
    // waiting finds, then the dismissal. After the pack closes the board is still there, and the
    // next press goes on from the record's new state.
    board->OnRemainAction += SelfContained([&theme, board] {
        ActivityMergeData& ended = theme.Record();
        if (ended.MergeMiniPackHasRewardToClaimAndPaid()) {
            const Ref<SellingView> pack = AlertManager::Instance().PopView<SellingView>(theme.PackView);
            if (!pack) {
                return ClaimPackRest(theme);
            }
            pack->Init(PayOrigin(theme.PackScene));
            // Leaving the pack view pays its remaining free levels, the same as when the view
            // cannot open.
            pack->OnAlertDidDismiss += SelfContained([&theme](BaseView*) { ClaimPackRest(theme); });
            return;
        }
        // Finds still wait: the player is asked before they are left behind.
        if (ended.GetChessRewardsNum() > 0) {
            // If the question cannot open, control falls through and the board is dismissed
            // without asking.
            if (const Ref<MergeSailingRemainView> remain =
                    AlertManager::Instance().PopView<MergeSailingRemainView>(AlertType::MergeSailingRemainView)) {
                remain->OnConfirmAction += SelfContained([board] {
                    if (board) {
                        board->PlayDismissAnimaton();
                    }
                });
                return;
            }
        }
        board->PlayDismissAnimaton();
    });
    // Settling waits for the dismissal so that the rewards are counted from the board as the
    // player left it. Finds still in the queue are not part of that count.
    board->OnAlertDidDismiss +=
        SelfContained([&theme, complete](BaseView*) { ShowEnd(theme, Settle(theme.Record()), complete); });
}

MainTask EndTask(const ActivityTheme& theme, EMainTaskType type, const char* dismiss) {
    return {
        .TaskType = type,
        .IsEnable =
            [&theme] {
                // Both themes open at once breaks the rule of one open event. Only Mushroom's end
                // task resolves it, by closing Mushroom without pay or popup, and Sailing runs on.
                // The cast holds because that record is registered as MushroomData.
                if (!theme.IsSailing && ActivityMergeData::Sailing().IsOpen && ActivityMergeData::Mushroom().IsOpen) {
                    static_cast<MushroomData&>(ActivityMergeData::Mushroom()).CloseMushroomActivity();
                    DataManager::SaveMergeData();
                    return false;
                }
                return theme.Record().IsAbleToClose();
            },
        .Run = [&theme, dismiss](Action<> complete) { RunEnd(theme, Ending(dismiss, std::move(complete))); },
        .IsForce = true,
        .Stage = [&theme](TaskStage stage) { StageEnded(theme, stage == TaskStage::EmptyRewards); }};
}

}  // namespace

// The tasks hold their themes by reference, so the theme objects must live as long as the
// registered tasks.
void RegisterActivityTasks() {
    MainTaskFactory::Register(
        StartTask(ActivityTheme::Sailing(), EMainTaskType::MergeSailingStart, "MainTaskMergeSailing OnDiss!!!!!"));
    MainTaskFactory::Register(StartTask(ActivityTheme::Mushroom(), EMainTaskType::MergeMushroomStart,
                                        "MainTaskMergeMushroomStart OnDiss!!!!!"));
    MainTaskFactory::Register(
        EndTask(ActivityTheme::Sailing(), EMainTaskType::MergeSailingEnd, "MainTaskMergeSailingEnd OnDiss!!!!!"));
    MainTaskFactory::Register(
        EndTask(ActivityTheme::Mushroom(), EMainTaskType::MergeMushroomEnd, "MainTaskMergeMushroomEnd OnDiss!!!!!"));
}

}  // namespace Game
