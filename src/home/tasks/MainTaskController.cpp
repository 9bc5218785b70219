#include "home/tasks/MainTaskController.h"

#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "assets/Device.h"
#include "economy/presentation/layer/RewardsEffect.h"

namespace Game {

void MainTaskController::InitTasks(MainTaskType queue) {
    const bool isMain = queue == MainTaskType::Main;
    if (isMain) {
        _taskQueue.clear();
        _runTaskCount = 0;
        if (std::exchange(Cache::Instance().StopMainTaskRun, false)) {
            return;
        }
    } else if (!QueueIsNull()) {
        // The page and merge queues only ever fill once; a second fill would show their popups twice.
        Log::Error("{} has taskQueue!!! {}", queue == MainTaskType::Change ? "InitPageTasks" : "InitMergeTasks",
                   _taskQueue.size());
        return;
    }
    for (MainTask& task : MainTaskFactory::Create(queue)) {
        if (!task.IsEnable()) {
            continue;
        }
        if (isMain && std::ssize(_taskQueue) >= DelayRunTaskCount && task.IsDelayRun && task.IsDelayRun()) {
            Log::Info("InitTasks IsDelayRun {}", EnumName(task.TaskType));
            continue;
        }
        _forceTask = task.IsForce ? task.TaskType : _forceTask;
        _mustShowTask = isMain && task.IsMustShow ? task.TaskType : _mustShowTask;
        _taskQueue.push_back(std::move(task));
    }
}

void MainTaskController::PrepareTask() const {
    if (!QueueIsNull() && _taskQueue.front().Prepare) {
        _taskQueue.front().Prepare();
    }
}

void MainTaskController::RunTasks() {
    const auto self = shared_from_this();
    if (QueueIsNull()) {
        std::exchange(OnCompletedAllTasks, {}).Run();
        EventSystemHelper::SetTouchEnable(true);
        return;
    }
    if (_runningTask != EMainTaskType::None) {
        return;
    }
    const MainTask task = std::move(_taskQueue.front());
    _taskQueue.pop_front();
    _runningTask = task.TaskType;
    // What the task is, without its steps: they may hold what completes it, which holds this controller.
    _running = MainTask{.TaskType = task.TaskType, .IsForce = task.IsForce, .IsMustShow = task.IsMustShow};
    const int run = ++_runSerial;
    EventSystemHelper::TryStopTouchEnable();
    task.Run(SelfContained([self, run] { self->OnTaskCompleted(run); }));
    // Counted once Run has returned: a task that completes from inside Run is not yet counted when the short-memory
    // rule looks, nor are the tasks that it started in turn.
    ++_runTaskCount;
    Watch(run, false, 0);
}

void MainTaskController::Watch(int run, bool sawView, float quietSeconds) {
    // A popup may close and the next open a moment later, and a task may fly rewards for a while without any.
    constexpr float kLookSeconds = 0.5f;
    constexpr float kAfterViewSeconds = 3;
    constexpr float kWithoutViewSeconds = 20;
    if (run != _runSerial || _runningTask == EMainTaskType::None) {
        return;
    }
    // A panel of rewards that waits for the player's tap holds the screen as a popup does, and so do the guide to
    // the album's button, whose task waits for the album to close, and a show that the task holds without a popup.
    const bool isViewOpen = AlertManager::Instance().IsHavePopView() || RewardsEffect::IsBusy() ||
                            static_cast<bool>(Cache::Instance().CardGuideCallBack) || ShowHold::IsAny();
    sawView = sawView || isViewOpen;
    quietSeconds = isViewOpen ? 0 : quietSeconds;
    if (quietSeconds >= (sawView ? kAfterViewSeconds : kWithoutViewSeconds)) {
        Log::Error("MainTask {} did not complete{}", EnumName(_runningTask), sawView ? " when its popup closed" : "");
        OnTaskCompleted(run);
        return;
    }
    const std::weak_ptr<MainTaskController> self = weak_from_this();
    Tween::After(kLookSeconds, SelfContained([self, run, sawView, quietSeconds] {
                     if (const auto queue = self.lock()) {
                         queue->Watch(run, sawView, quietSeconds + kLookSeconds);
                     }
                 }))
        .Unscaled();
}

void MainTaskController::OnTaskCompleted(int run) {
    if (run != _runSerial || _runningTask == EMainTaskType::None) {
        // A task that completes twice may well have paid twice.
        if (const auto done = _completedRuns.find(run); done != _completedRuns.end()) {
            Log::Error("MainTask {} completed twice", EnumName(done->second));
        }
        return;
    }
    const EMainTaskType kind = _runningTask;
    _completedRuns[run] = kind;
    _running.reset();
    for (EMainTaskType* mark : {&_runningTask, &_forceTask, &_mustShowTask}) {
        *mark = *mark == kind ? EMainTaskType::None : *mark;
    }
    if (_runTaskCount >= DelayRunTaskCount && !HasMustShowTask() && Device::IsLowMem2500()) {
        ClearTaskQueue();
    }
    RunTasks();
}

void MainTaskController::ClearTaskQueue() {
    _forceTask = EMainTaskType::None;
    _taskQueue.clear();
}

}  // namespace Game
