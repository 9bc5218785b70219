#pragma once

#include "home/tasks/EMainTaskType.h"

namespace Game {

/// How a test or the gallery sets a task up (see `MainTask::Stage`).
enum class TaskStage {
    /// Due, as play would make it.
    Due,
    /// Due, with nothing to pay: an empty reward list.
    EmptyRewards,
};

/// One kind of popup that a feature offers to the queues.
struct MainTask {
    EMainTaskType TaskType = EMainTaskType::None;
    /// Asked once, while a queue is filled.
    std::function<bool()> IsEnable;
    /// Starts with the input locked, which it must unlock for whatever the player is to touch. It must call
    /// `complete`, at once or later.
    std::function<void(Action<> complete)> Run;
    /// While such a task waits or runs, the home screen takes no clicks.
    bool IsForce = false;
    /// It is shown even where memory is short.
    bool IsMustShow = false;
    /// Whether it gives way when the queue is long already.
    std::function<bool()> IsDelayRun;
    /// Warms the task up behind the loading screen, when it is the first.
    std::function<void()> Prepare;
    /// Sets the game up as play would, so that the task is due, for the tests and the gallery. Empty for a task that
    /// needs nothing set up.
    std::function<void(TaskStage)> Stage;
};

/// Knows the registered tasks, and the order in which each queue tries them. What is not registered is off.
class MainTaskFactory {
public:
    static void Register(MainTask task);
    static std::vector<MainTask> Create(MainTaskType queue);
    /// Every task that a feature has registered, queued or not, by kind.
    static std::vector<MainTask> Registered();
    /// The first queue whose order holds the kind; none for a kind that no queue runs.
    static std::optional<MainTaskType> QueueOf(EMainTaskType kind);

private:
    std::map<EMainTaskType, MainTask> _tasks;
};

}  // namespace Game
