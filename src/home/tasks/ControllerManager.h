#pragma once

#include "economy/wallet/RewardResult.h"
#include "home/tasks/MainTaskController.h"

namespace Game {

class BuildController;

/// Holds the three popup queues, at most one of each kind.
class ControllerManager {
public:
    using Queue = std::shared_ptr<MainTaskController>;

    // Each is null while there is no such queue.
    static Queue GetMainTaskController() { return Slot(MainTaskType::Main); }
    static Queue PageTaskController() { return Slot(MainTaskType::Change); }
    static Queue MergeTaskController() { return Slot(MainTaskType::Merge); }

    static void InitMainTask() { Fill(MainTaskType::Main); }
    static void PrepareMainTask();
    static void RunMainTask() { Run(MainTaskType::Main); }
    /// For a popup that leads the player away, or makes the rest pointless.
    static void ClearMainTaskQueue() { Discard(MainTaskType::Main); }
    static void ClearMainTask() { Slot(MainTaskType::Main) = nullptr; }
    static bool HasForceTask();

    /// Fills the page queue and runs it.
    static void InitPageTask();
    static void ClearPageTask() { Slot(MainTaskType::Change) = nullptr; }
    /// Forgets both of the home scene's queues, and the builder.
    static void ClearControllers();
    /// Made on first request, on the house's current room.
    static BuildController& CurrentBuilder();

    static void InitMergeTask() { Fill(MainTaskType::Merge); }
    static void RunMergeTask() { Run(MainTaskType::Merge); }
    static void ClearMergeTask() { Slot(MainTaskType::Merge) = nullptr; }
    static void ClearMergeTaskQueue() { Discard(MainTaskType::Merge); }

    /// The kind of the first queue that there is; `Main` without any.
    static MainTaskType GetCurMainTaskType();

    /// Grants pairs of prop id and count, and saves: merge items wait over the board, card packs open into the
    /// result's openings while the collection is open, and the rest go into the bag. Nothing for less than a pair.
    static std::optional<RewardResult> OpenClaimRewards(std::vector<int> rewards);
    /// The newest room of the house is finished and paid, and the house has a room after it.
    static bool HasMatchNewRoom();

private:
    static Queue& Slot(MainTaskType type) { return Global<ControllerManager>()._queues[ToInt(type)]; }
    static bool Fill(MainTaskType type);
    static void Run(MainTaskType type);
    static void Discard(MainTaskType type);

    std::array<Queue, 3> _queues;
    std::shared_ptr<BuildController> _builder;
};

}  // namespace Game
