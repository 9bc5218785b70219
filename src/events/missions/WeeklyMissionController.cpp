#include "events/missions/WeeklyMissionController.h"

#include <array>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/startup/AppLifeCycle.h"
#include "app/time/UtcTimeUtil.h"
#include "app/time/WorldClock.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "events/missions/WeeklyMissionHelper.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideMainData.h"
#include "home/screen/HomeButtonType.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"
#include "merge/guides/MergeGuideLayer.h"
#include "services/analytics/TAManager.h"

namespace Game::WeeklyMission {
namespace {

constexpr int kMaxTasks = 5;

HomeButtonType ButtonOf(WeeklyMissionType type) {
    return type == WeeklyMissionType::Type1 ? HomeButtonType::WeeklyMission1 : HomeButtonType::WeeklyMission2;
}

void PostButton(HomeButtonType type) {
    ZDEventCenter::Instance().PostEvent(DataConstant::UpdateHotButton, std::any(type), 0);
}

}  // namespace

void WeeklyMissionController::Init() {
    _data = &WeeklyMissionData::Current();
    if (!_isInitedListener) {
        _isInitedListener = true;
        ZDEventCenter::Instance().AddListener(DataConstant::MissionEvent_UpdateTaskProgress,
                                              Bind(this, &WeeklyMissionController::OnUpdateTaskProgress));
    }
    if (_data->IsOpen && _data->OpenTime == 0) {
        RepairMovedWindow();
    }
    if (_data->IsOpen && LeaveLaterWindow()) {
        return;
    }
    if (_data->IsOpen) {
        if (_data->GetRemainTime() > 0) {
            if (!_data->IsFinish() || !WeeklyMissionHelper::IsRemainTimeLessThanMin(_data->EndTime)) {
                return;
            }
        } else if (_data->HasUnclaimedRewards()) {
            return;
        }
    }
    if (IsAsideDue(UtcTimeUtil::Now())) {
        Log::Info("WeeklyMissionController the mission kept aside runs again: {0}..{1}", _data->Aside->BeginTime,
                  _data->Aside->EndTime);
        _data->TakeAside();
        Reshown();
        return;
    }
    OpenActivity(WeeklyMissionHelper::GetCurrentMissionType());
}

bool WeeklyMissionController::IsAsideDue(int64_t now) const {
    const WeeklyMissionAside* aside = _data->Aside.get();
    if (!aside || aside->MissionType == WeeklyMissionType::None) {
        return false;
    }
    const bool hasBegun = aside->BeginTime - now <= WeeklyMissionHelper::MIN_ACTIVITY_TIME;
    const bool isOver =
        now >= aside->EndTime || (aside->IsFinish() && WeeklyMissionHelper::IsRemainTimeLessThanMin(aside->EndTime));
    return hasBegun && !isOver;
}

bool WeeklyMissionController::LeaveLaterWindow() {
    // A mission that was opened later than the servers' now, for a window that begins more than the three hours
    // before it that a mission may open early, is a later week's, which a device's clock run ahead opened. The week's
    // own mission, kept aside when that one took its place, runs on; a mission of a day or more ahead with none to
    // come back to gives way to the one that the rules open now. Without the servers a clock put right cannot be told
    // from one set back, under which the running mission is the true one, so it runs on.
    if (!WorldClock::IsServers()) {
        return false;
    }
    const int64_t now = WorldClock::Now();
    const int64_t ahead = _data->BeginTime - now;
    // A record of an earlier version does not say when its mission opened: a window of a day or more ahead is one
    // that a clock run ahead opened, as nothing else opens one so early.
    const bool openedAhead = _data->OpenTime != 0 ? _data->OpenTime > now : ahead > UtcTimeUtil::DaySecond;
    if (!openedAhead || ahead <= WeeklyMissionHelper::MIN_ACTIVITY_TIME) {
        return false;
    }
    if (IsAsideDue(now)) {
        Log::Info("WeeklyMissionController a later week's mission {0}..{1} waits for its window", _data->BeginTime,
                  _data->EndTime);
        _data->TakeAside();
        Reshown();
        return true;
    }
    if (ahead > UtcTimeUtil::DaySecond) {
        // It waits aside for its window all the same, which has had its mission.
        Log::Info("WeeklyMissionController a later week's mission {0}..{1} gives way", _data->BeginTime,
                  _data->EndTime);
        _data->SetAside();
        OpenActivity(WeeklyMissionHelper::GetCurrentMissionType());
        return true;
    }
    return false;
}

void WeeklyMissionController::RepairMovedWindow() {
    // Earlier versions moved a mission that had more than a week left, on a clock set back, into its form's window of
    // that clock's week, so that once the clock was right it read as over though its own week ran on. The next daily
    // reset is kept at the midnight after the last true day the game saw, whatever the clock did since, and no mission
    // that the game keeps ends two days before it: one that did was moved, by whole weeks, since its form's windows
    // are a week apart. It goes back to its form's window that ran on that last day.
    constexpr int64_t kWeek = 7 * UtcTimeUtil::DaySecond;
    constexpr int64_t kMovedBy = 2 * UtcTimeUtil::DaySecond;
    const int64_t lastDay = DataManager::CurrentUser().NextTime() - UtcTimeUtil::DaySecond;
    if (!_data->IsFinish() && lastDay + UtcTimeUtil::DaySecond - _data->EndTime > kMovedBy) {
        const int64_t weeks = (lastDay - _data->EndTime) / kWeek + 1;
        Log::Info("WeeklyMissionController a window moved by a clock set back: {0}..{1} goes {2} weeks on",
                  _data->BeginTime, _data->EndTime, weeks);
        _data->BeginTime += weeks * kWeek;
        _data->EndTime += weeks * kWeek;
    }
    // Looked at once: from now on the record tells when its mission opened, as far as anything can.
    _data->OpenTime = _data->BeginTime;
    _data->Save();
}

void WeeklyMissionController::Reshown() {
    _taskCompletedEvents.clear();
    _data->Save();
    PostButton(HomeButtonType::WeeklyMission1);
    PostButton(HomeButtonType::WeeklyMission2);
    if (const Ref<HomeView> home = HomeView::Instance(); home && home->HasHotButtons()) {
        home->HotButtons().AddHotButton(ButtonOf(_data->MissionType));
    }
}

void WeeklyMissionController::OpenActivity(WeeklyMissionType missionType) {
    int64_t begin = WeeklyMissionHelper::GetActivityStartTime(missionType);
    int64_t end = WeeklyMissionHelper::GetActivityEndTime(missionType);
    // Once the saved zone has moved west, the form's window in the new zone begins inside the last mission of the
    // same form: that is the same week's mission, which is over, so the next form comes instead.
    const bool isSameWindowAgain =
        _data->MissionType == missionType && begin > _data->BeginTime && begin < _data->EndTime;
    if (isSameWindowAgain || WeeklyMissionHelper::IsRemainTimeLessThanMin(end)) {
        missionType = missionType == WeeklyMissionType::Type1 ? WeeklyMissionType::Type2 : WeeklyMissionType::Type1;
        begin = WeeklyMissionHelper::GetActivityStartTime(missionType);
        end = WeeklyMissionHelper::GetActivityEndTime(missionType);
    }
    if (!_data->Ledger.Run(begin)) {
        // Whatever the clock did to bring it back, a window runs one mission.
        Log::Info("WeeklyMissionController the window {0}..{1} has had its mission", begin, end);
        return;
    }
    Log::Info("WeeklyMissionController OpenActivity! {0}, BeginTime={1}, EndTime={2}",
              missionType == WeeklyMissionType::Type1 ? "Type1" : "Type2", begin, end);
    // Kept for a clock that has run ahead: the mission comes back once the clock is right.
    _data->SetAside();
    _data->Open(missionType, begin, end);
    _data->OpenTime = UtcTimeUtil::Now();
    std::vector<WeeklyMissionTask> tasks = WeeklyMissionHelper::GenerateTasks(missionType);
    std::array<int, kMaxTasks> types{};
    for (size_t at = 0; at < tasks.size() && at < types.size(); ++at) {
        types[at] = static_cast<int>(tasks[at].TaskType);
    }
    int joinNum = 0;
    if (missionType == WeeklyMissionType::Type1) {
        if (!_data->GemData) {
            _data->GemData = std::make_unique<WeeklyMissionGem>();
        }
        _data->GemData->Init(std::move(tasks));
        joinNum = _data->GemData->JoinNum;
    } else {
        _data->PuzzleData->Init(std::move(tasks));
        joinNum = _data->PuzzleData->JoinNum;
    }
    _taskCompletedEvents.clear();
    _data->Save();
    TAManager::WeeklyMissionStart(missionType, joinNum, types);
    // The home screen may show the last mission's button still: it goes, and the new one comes.
    PostButton(HomeButtonType::WeeklyMission1);
    PostButton(HomeButtonType::WeeklyMission2);
    if (const Ref<HomeView> home = HomeView::Instance(); home && home->HasHotButtons()) {
        home->HotButtons().AddHotButton(ButtonOf(missionType));
    }
}

bool WeeklyMissionController::IsNeedRemain() const {
    return IsOpen() && _data->GetRemainTime() == 0 && _data->HasUnclaimedRewards();
}

void WeeklyMissionController::SaveData() const {
    if (_data) {
        _data->Save();
    }
}

void WeeklyMissionController::OnUpdateTaskProgress(const std::any& param) {
    const auto* report = std::any_cast<WeeklyMissionEventParam>(&param);
    if (!_data || !report || _data->IsFinish() || _data->GetRemainTime() == 0) {
        return;
    }
    AddTaskProgress(report->TaskType, report->Count);
    _data->Save();
}

void WeeklyMissionController::AddTaskProgress(WeeklyMissionTaskType taskType, int amount) {
    std::vector<WeeklyMissionTask>* tasks = _data ? _data->LiveTasks() : nullptr;
    if (!tasks) {
        return;
    }
    const WeeklyMissionType missionType = _data->MissionType;
    const HomeButtonType button = ButtonOf(missionType);
    for (size_t index = 0; index < tasks->size(); ++index) {
        WeeklyMissionTask& task = (*tasks)[index];
        if (task.TaskType != taskType || task.IsLocked()) {
            continue;
        }
        const int stageBefore = task.GetCurrentProgressStage();
        const bool overBefore = task.IsProgressOverLastStageTarget();
        const int oldProgress = task.CurrentProgress;
        const int target = task.GetTaskTarget(stageBefore);
        task.AddProgress(amount);
        const int stageAfter = task.GetCurrentProgressStage();
        const bool completed = stageAfter > stageBefore || task.IsProgressOverLastStageTarget() != overBefore;
        PostButton(button);
        if (completed) {
            const int lastStage = task.IsStageCompleted(stageAfter) ? stageAfter : stageAfter - 1;
            for (int stage = stageBefore; stage <= lastStage; ++stage) {
                TAManager::WeeklyMissionTaskFinish(missionType, taskType, stage);
            }
            AppendTaskCompletedEvent({.TaskIndex = static_cast<int>(index),
                                      .Stage = lastStage,
                                      .ProgressAdded = amount,
                                      .OldProgress = oldProgress,
                                      .NewProgress = task.CurrentProgress,
                                      .Target = target,
                                      .TaskType = taskType});
            if (IsImmediatePlayCompleted(taskType) && RewardsEffect::IsPresent()) {
                RewardsEffect::Instance().DisplayTaskCompleted();
            }
            ZDEventCenter::Instance().PostEvent(DataConstant::MissionEvent_TaskProgressCompleted, std::any(), 0);
        } else {
            ZDEventCenter::Instance().PostEvent(DataConstant::MissionEvent_TaskProgressUpdate);
        }
        CheckStageCompletion();
    }
}

void WeeklyMissionController::CheckStageCompletion() {
    if (!_data || !_data->IsOpenAndActive() || _data->MissionType != WeeklyMissionType::Type1 || !_data->GemData) {
        return;
    }
    WeeklyMissionGem& gem = *_data->GemData;
    if (gem.IsCurrentStageCompleted() && gem.IsCurrentStageAllClaimed() && gem.CanEnterNextStage()) {
        gem.EnterNextStage();
    }
}

void WeeklyMissionController::SwitchStage(int stage) {
    if (!_data || !_data->IsOpenAndActive()) {
        return;
    }
    if (_data->MissionType == WeeklyMissionType::Type1) {
        if (_data->GemData && stage >= 1 && stage <= WeeklyMissionGem::StageCount) {
            _data->GemData->CurrentStage = stage;
        }
    } else if (_data->PuzzleData && stage >= 1 && stage <= WeeklyMissionPuzzle::StageCount) {
        _data->PuzzleData->CurrentStage = stage;
    }
}

void WeeklyMissionController::ClaimPuzzleBoxReward(int boxIndex) {
    if (!_data || boxIndex < 0 || boxIndex >= WeeklyMissionPuzzle::BoxCount || !_data->PuzzleData) {
        return;
    }
    WeeklyMissionPuzzle& puzzle = *_data->PuzzleData;
    if (puzzle.IsBoxClaimed(boxIndex) || puzzle.Score < WeeklyMissionHelper::GetPuzzleBoxScore(boxIndex)) {
        return;
    }
    // The grant and the mark are saved in the same frame, so that a kill keeps both or neither; a box that the
    // window has paid already is marked and pays nothing.
    const auto rewards = WeeklyMissionHelper::GetPuzzleBoxRewards(boxIndex);
    const bool pays = _data->Pays(WeeklyMissionData::PuzzleBoxReward + boxIndex);
    _grantedBoxReward = rewards && pays ? ControllerManager::OpenClaimRewards(*rewards) : std::nullopt;
    puzzle.SetBoxClaimed(boxIndex, true);
    _data->Save();
    TAManager::WeeklyMissionRewardClaim(WeeklyMissionType::Type2, boxIndex + 1);
    ZDEventCenter::Instance().PostEvent(DataConstant::MissionEvent_PuzzleBoxRewardClaimed, std::any(boxIndex), 0);
    PostButton(HomeButtonType::WeeklyMission2);
}

void WeeklyMissionController::AppendTaskCompletedEvent(const TaskCompletedParam& param) {
    const auto same = std::ranges::find(_taskCompletedEvents, param.TaskType, &TaskCompletedParam::TaskType);
    if (same != _taskCompletedEvents.end()) {
        _taskCompletedEvents.erase(same);
    }
    _taskCompletedEvents.push_back(param);
}

std::optional<TaskCompletedParam> WeeklyMissionController::GetNextTaskCompletedEvent() {
    if (_taskCompletedEvents.empty()) {
        return std::nullopt;
    }
    TaskCompletedParam next = _taskCompletedEvents.front();
    _taskCompletedEvents.pop_front();
    return next;
}

bool WeeklyMissionController::IsImmediatePlayCompleted(WeeklyMissionTaskType taskType) const {
    return WeeklyMissionHelper::IsImmediatePlayCompleted(taskType) &&
           AppLifeCycle::Instance().CurScene != SceneType::Puzzle;
}

void WeeklyMissionController::FinishGuide() {
    if (IsOpen()) {
        _data->SetFinishGuide();
    }
}

void WeeklyMissionController::Run() {
    if (!_data || !_data->IsOpenAndActive()) {
        return;
    }
    const bool gem = _data->MissionType == WeeklyMissionType::Type1;
    if ((gem && !_data->GemData) || (!gem && !_data->PuzzleData)) {
        return;
    }
    if (_data->IsFinishGuide()) {
        if (_data->IsShowPopup()) {
            return;
        }
        AlertManager::Instance().PopView<BaseView>(gem ? AlertType::WeeklyMission1View : AlertType::WeeklyMission2View);
    } else {
        const MergeGuideCfgPtr steps = gem ? GuideMainData::Instance().WeeklyMission1GuideConfig()
                                           : GuideMainData::Instance().WeeklyMission2GuideConfig();
        if (!steps) {
            return;
        }
        const Ref<MergeGuideLayer> layer = MergeGuideLayer::Run(steps, [](GuideButtonID) { return Ref<GameObject>(); });
        if (!layer) {
            return;
        }
        layer->SetGuideLocalizedFile("MissionText/MissionText.xml");
        _data->SetFinishGuide();
    }
    _data->SetShowPopup();
    _data->Save();
}

}  // namespace Game::WeeklyMission
