#include "home/tasks/MainTaskController.h"

#include "app/util/Cache.h"
#include "app/views/EventSystemHelper.h"
#include "assets/Device.h"

namespace Game {

void MainTaskController::InitTasks(MainTaskType queue) {
    const bool isMain = queue == MainTaskType::Main;
    if (isMain && std::exchange(Cache::Instance().StopMainTaskRun, false)) {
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
    EventSystemHelper::TryStopTouchEnable();
    task.Run(SelfContained([self, kind = task.TaskType] { self->OnTaskCompleted(kind); }));
    ++_runTaskCount;
}

void MainTaskController::OnTaskCompleted(EMainTaskType kind) {
    if (kind != _runningTask) {
        return;
    }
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
