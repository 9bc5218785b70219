/*
 * Keeps one slot for each kind of popup queue and grants reward lists to the player. A queue is
 * filled, then run, and its slot must be empty before it can be filled again. Page and merge
 * queues empty their own slots when they complete, while the main queue stays until it is cleared
 * or discarded. Clearing only forgets a queue; discarding also empties the tasks it still holds.
 */
#include "home/tasks/ControllerManager.h"

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/PropConfig.h"
#include "home/rooms/build/BuildController.h"
#include "home/rooms/data/RoomData.h"
#include "merge/state/MergeData.h"

namespace Game {

bool ControllerManager::Fill(MainTaskType type) {
    if (Slot(type)) {
        // Indexed by the value of MainTaskType, so the order here must follow that enum.
        constexpr const char* kCallers[] = {"", "InitPageTask.", "InitMergeTask."};
        Log::Error("{}MainTaskNoClear!!!!", kCallers[ToInt(type)]);
        return false;
    }
    const Queue queue = Slot(type) = std::make_shared<MainTaskController>();
    if (type != MainTaskType::Main) {
        // Added before the tasks are set up, so the slot is freed however early the queue
        // completes.
        queue->OnCompletedAllTasks.Add(SelfContained([type] { Slot(type) = nullptr; }));
    }
    queue->InitTasks(type);
    return true;
}

void ControllerManager::Run(MainTaskType type) {
    // The local copy keeps the controller alive while it runs, even when its completion handler
    // empties the slot.
    if (const Queue queue = Slot(type)) {
        queue->RunTasks();
    }
}

void ControllerManager::Discard(MainTaskType type) {
    // The slot is emptied first, so code that runs during the clearing already finds no queue.
    if (const Queue queue = std::exchange(Slot(type), nullptr)) {
        queue->ClearTaskQueue();
    }
}

void ControllerManager::PrepareMainTask() {
    if (const Queue queue = GetMainTaskController()) {
        queue->PrepareTask();
    }
}

bool ControllerManager::HasForceTask() {
    return GetMainTaskController() && GetMainTaskController()->HasForceTask();
}

void ControllerManager::InitPageTask() {
    if (Fill(MainTaskType::Change)) {
        Run(MainTaskType::Change);
    }
}

void ControllerManager::ClearControllers() {
    ClearMainTask();
    ClearPageTask();
    Global<ControllerManager>()._builder = nullptr;
}

BuildController& ControllerManager::CurrentBuilder() {
    std::shared_ptr<BuildController>& builder = Global<ControllerManager>()._builder;
    if (!builder) {
        builder = std::make_shared<BuildController>(DataManager::GetCurRoom());
    }
    return *builder;
}

MainTaskType ControllerManager::GetCurMainTaskType() {
    using enum MainTaskType;
    return Slot(Main) ? Main : Slot(Change) ? Change : Slot(Merge) ? Merge : Main;
}

bool ControllerManager::HasMatchNewRoom() {
    const RoomData& newest = DataManager::GetCurMainMaxRoom();
    if (!newest.CheckCompletedAllTasks() || !newest.DidClaimReward) {
        return false;
    }
    // In a house of 10 rooms, a player at room 10 gets false even with that room finished and
    // paid.
    return DataManager::CurrentUser().CurMainRoomId != RoomListConfig::Of(StoryBuildingType::Main).Count();
}

std::optional<RewardResult> ControllerManager::OpenClaimRewards(std::vector<int> rewards) {
    // Drops an odd last value: 5 values give 5 / 2 * 2 = 4, which is two pairs.
    rewards.resize(rewards.size() / 2 * 2);
    if (rewards.empty()) {
        return std::nullopt;
    }
    RewardResult result{rewards};
    bool hasMergeItems = false;
    for (size_t pair = 0; pair < rewards.size(); pair += 2) {
        const auto prop = static_cast<PropID>(rewards[pair]);
        const int count = rewards[pair + 1];
        // A prop that the props table does not know, and that no event takes, is nothing the player could be given.
        if (!EventRewards::IsEvents(ToInt(prop)) && !ConfigManager::GetConfig<PropConfig>().GetItemConfig(prop)) {
            Log::Warning("OpenClaimRewards skips the unknown prop {}", ToInt(prop));
            continue;
        }
        // Must come before the general event test, and a pack that arrives while the collection is
        // closed falls through to the branches below.
        if (EventRewards::IsCardPack(prop) && EventRewards::IsCardCollectionOpen()) {
            for (CardPackRewards& opened : EventRewards::OpenCardPacks(prop, count)) {
                result.AppendCardPackRewards(std::move(opened));
            }
        } else if (EventRewards::IsEvents(ToInt(prop))) {
            EventRewards::Deliver(ToInt(prop), count, false);
        } else if (const int chessId = PropFactory::GetChessIdByPropId(prop); chessId > 0) {
            // The list takes one piece at a time, so a count of 3 makes three entries.
            for (int each = 0; each < count; ++each) {
                MergeData::Current().SaveRewardToTopListA(chessId);
            }
            hasMergeItems = true;
        } else {
            DataManager::GetBagData().Add(prop, count, false);
        }
        result.AddCoin(prop == PropID::Gold ? count : 0);
    }
    if (hasMergeItems) {
        DataManager::SaveMergeData();
    }
    DataManager::SaveUserData();
    return result;
}

}  // namespace Game
