#pragma once

#include <map>

#include "home/tasks/MainTaskFactory.h"

namespace Game {

/// A queue of popups, filled once and then run one at a time. A running task keeps its queue alive.
class MainTaskController : public std::enable_shared_from_this<MainTaskController> {
public:
    /// Held by what a running task shows without a popup, such as the journey to a room just unlocked and its
    /// opening: the queue does not take the task for stalled while any is held.
    class ShowHold {
    public:
        ShowHold() { ++_held; }
        ~ShowHold() { --_held; }
        ShowHold(const ShowHold&) = delete;
        ShowHold& operator=(const ShowHold&) = delete;
        static bool IsAny() { return _held > 0; }

    private:
        static inline int _held = 0;
    };

    /// Runs once, when the queue has run empty.
    Event<> OnCompletedAllTasks;

    /// Keeps the tasks that apply now. The main queue starts afresh; the page and merge queues refuse a second fill.
    void InitTasks(MainTaskType queue);
    void PrepareTask() const;
    void RunTasks();
    /// Drops what waits. A running task ends as usual.
    void ClearTaskQueue();

    EMainTaskType GetCurrentTaskType() const { return _runningTask; }
    /// The task started and not yet completed, or none.
    const MainTask* RunningTask() const { return _running ? &*_running : nullptr; }
    bool QueueIsNull() const { return _taskQueue.empty(); }
    bool IsCompletedAllTasks() const { return QueueIsNull() && _runningTask == EMainTaskType::None; }
    bool HasForceTask() const { return _forceTask != EMainTaskType::None; }
    bool HasMustShowTask() const { return _mustShowTask != EMainTaskType::None; }

private:
    /// So many popups are a long queue.
    static constexpr int DelayRunTaskCount = 3;

    void OnTaskCompleted(int run);
    /// Completes a task that has let its popup go, or never opened one, without completing: a fault of the task,
    /// which is logged, and which would otherwise hold the queue and the player's input for good.
    void Watch(int run, bool sawView, float quietSeconds);

    std::deque<MainTask> _taskQueue;
    EMainTaskType _runningTask = EMainTaskType::None;
    std::optional<MainTask> _running;
    /// The last queued task with each of these marks, until it completes.
    EMainTaskType _forceTask = EMainTaskType::None;
    EMainTaskType _mustShowTask = EMainTaskType::None;
    int _runTaskCount = 0;
    /// Counts the tasks started, so that a completion can only end the run it was given to.
    int _runSerial = 0;
    /// The kind of each run that has completed.
    std::map<int, EMainTaskType> _completedRuns;
};

}  // namespace Game
