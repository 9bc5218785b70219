/*
 * Feeds fake tasks to the main task queues and checks which of them start, in what order, and when
 * a queue counts as finished. Each fake notes its kind in started, then completes at once or parks
 * its callback in completions, so that the test decides when it ends. Ending one can start the
 * next inside the same call, which makes both lists grow while a callback runs. Tasks are offered
 * before Begin, which fills the queue and then runs it.
 */
#include <gtest/gtest.h>

#include "app/util/Cache.h"
#include "home/tasks/ControllerManager.h"
#include "support/SaveTest.h"

namespace Game {

namespace {

using enum EMainTaskType;
using Kinds = std::vector<EMainTaskType>;

/// Tasks that note their start, and end when the test says so.
class MainTaskControllerTest : public SaveTest {
protected:
    void Offer(MainTask task) {
        task.IsEnable = task.IsEnable ? task.IsEnable : [] { return true; };
        // The kind is copied into the closure because the task itself is moved away on
        // registration.
        task.Run = [this, kind = task.TaskType](Action<> complete) {
            started.push_back(kind);
            if (std::ranges::count(instant, kind) > 0) {
                complete();
                return;
            }
            completions.push_back(std::move(complete));
        };
        MainTaskFactory::Register(std::move(task));
    }

    static void Begin() {
        ControllerManager::InitMainTask();
        ControllerManager::RunMainTask();
    }

    // Calls a copy, because ending a task may start another whose push_back reallocates the vector
    // under the running callback. The original stays at its index, so a test can complete it
    // twice.
    void Complete(size_t index) { Action<>(completions.at(index))(); }

    void CompleteAll() {
        // The size is read anew at each step, so the loop also reaches tasks that its own
        // completions started. Callbacks that were completed earlier are called again.
        for (size_t index = 0; index < completions.size(); ++index) {
            Complete(index);
        }
    }

    Kinds started;
    std::vector<Action<>> completions;
    /// Kinds with nothing to show, which complete from inside their Run.
    Kinds instant;
};

TEST_F(MainTaskControllerTest, RunsWhatIsDueOneAtATimeInTheQueuesOrder) {
    Offer({Praise});
    Offer({.TaskType = PromptView, .IsEnable = [] { return false; }});
    Offer({DeepLink});
    Offer({UnlockedProp});
    Begin();
    ControllerManager::RunMainTask();
    EXPECT_EQ(started, Kinds{UnlockedProp});

    Complete(0);
    Complete(0);
    EXPECT_EQ(started, (Kinds{UnlockedProp, DeepLink})) << "a task that completes twice must not end its successor";

    // Calls index 0 a third time, then index 1 ends DeepLink, which parks Praise at index 2 for
    // the last step.
    CompleteAll();
    EXPECT_EQ(started, (Kinds{UnlockedProp, DeepLink, Praise}));
    EXPECT_TRUE(ControllerManager::GetMainTaskController()->IsCompletedAllTasks());
}

TEST_F(MainTaskControllerTest, LeavingHomeInTheMiddleOfAPageTaskDoesNotStopTheNext) {
    Offer({UnlockNewRoom});
    ControllerManager::InitPageTask();
    ControllerManager::ClearControllers();
    ControllerManager::InitPageTask();
    EXPECT_EQ(started, (Kinds{UnlockNewRoom, UnlockNewRoom}));
}

TEST_F(MainTaskControllerTest, HoldsTheScreenUntilTheLastForcedTaskHasEnded) {
    Offer({.TaskType = UnlockedProp, .IsForce = true});
    Offer({.TaskType = PromptView, .IsForce = true});
    Offer({Praise});
    Begin();
    // Ending the first forced task starts PromptView, which is forced too; ending that one leaves
    // only Praise, which does not hold the screen.
    Complete(0);
    EXPECT_TRUE(ControllerManager::HasForceTask());
    Complete(1);
    EXPECT_FALSE(ControllerManager::HasForceTask());
}

TEST_F(MainTaskControllerTest, ARunningTaskOutlivesItsClearedQueue) {
    Offer({UnlockedProp});
    Offer({.TaskType = PromptView, .IsForce = true});
    Begin();
    ControllerManager::ClearMainTaskQueue();
    EXPECT_FALSE(ControllerManager::HasForceTask());
    CompleteAll();
    EXPECT_EQ(started, Kinds{UnlockedProp});
}

TEST_F(MainTaskControllerTest, APatientTaskGivesWayOnlyToALongQueue) {
    Offer({.TaskType = Praise, .IsDelayRun = [] { return true; }});
    // Registrations add up over the rounds: Praise still starts last beside one or two other
    // tasks, but not beside three.
    for (const EMainTaskType kind : {UnlockedProp, PromptView, DeepLink}) {
        Offer({kind});
        started.clear();
        completions.clear();
        ControllerManager::ClearControllers();
        Begin();
        CompleteAll();
        EXPECT_EQ(started.back() == Praise, kind != DeepLink);
    }
}

TEST_F(MainTaskControllerTest, SkippingTheQueueHoldsForOneVisit) {
    Offer({Praise});
    Cache::Instance().StopMainTaskRun = true;
    Begin();
    EXPECT_EQ(started, Kinds{});
    // The test never resets the flag itself, so the second visit shows that it was used up by the
    // first.
    ControllerManager::ClearControllers();
    Begin();
    EXPECT_EQ(started, Kinds{Praise});
}

TEST_F(MainTaskControllerTest, ShortMemoryDropsWhatFollowsTheThirdPopupUnlessAMustShowWaits) {
    const struct {
        const char* name;
        Kinds offered;
        Kinds instant;
        size_t shown;
    } cases[] = {
        {"six popups", {UnlockedProp, PopPLGameStart, UnlockNewRoom, UnlockNewHelpRoom, PromptView, VersionTip}, {}, 3},
        {"the last must show",
         {UnlockedProp, PopPLGameStart, UnlockNewRoom, UnlockNewHelpRoom, PromptView, CardPackStart},
         {},
         6},
        // The third has nothing to show and completes inside its Run, before it counts.
        {"one without a popup",
         {UnlockedProp, PopPLGameStart, UnlockNewRoom, UnlockNewHelpRoom, PromptView, VersionTip},
         {UnlockNewRoom},
         4},
    };
    device.MemoryMegabytes = 2000;
    for (const auto& [name, offered, instantKinds, shown] : cases) {
        SCOPED_TRACE(name);
        ControllerManager::ClearControllers();
        started.clear();
        completions.clear();
        instant = instantKinds;
        for (const EMainTaskType kind :
             {UnlockedProp, PopPLGameStart, UnlockNewRoom, UnlockNewHelpRoom, PromptView, VersionTip, CardPackStart}) {
            // The closure refers into cases, which lives until the test ends. CardPackStart is due
            // only in the second case, where it lets all six through; the third case starts four,
            // three popups and the one that completes at once.
            Offer({.TaskType = kind,
                   .IsEnable = [&offered, kind] { return std::ranges::count(offered, kind) > 0; },
                   .IsMustShow = kind == CardPackStart});
        }
        Begin();
        CompleteAll();
        EXPECT_EQ(started.size(), shown);
        EXPECT_TRUE(ControllerManager::GetMainTaskController()->IsCompletedAllTasks());
    }
}

TEST_F(MainTaskControllerTest, APageQueueRefusesASecondFill) {
    Offer({UnlockNewRoom});
    Offer({UnlockNewHelpRoom});
    instant = {UnlockNewRoom, UnlockNewHelpRoom};
    const auto queue = std::make_shared<MainTaskController>();
    queue->InitTasks(MainTaskType::Change);
    // Had this call filled the queue again, each kind would appear twice in started, as both
    // complete inside their Run.
    queue->InitTasks(MainTaskType::Change);
    queue->RunTasks();
    EXPECT_EQ(started, (Kinds{UnlockNewRoom, UnlockNewHelpRoom}));
}

}  // namespace

}  // namespace Game
