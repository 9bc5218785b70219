/*
 * Prepares a built task for restyling by readying the prefabs of the skins it is not wearing and
 * playing a highlight on the one it is.
 */
#include "home/rooms/build/BuildController.h"

#include "assets/ResManager.h"
#include "home/rooms/data/RoomData.h"
#include "home/rooms/scene/RoomResources.h"

namespace Game {

void BuildController::RebuildClicked(int taskId) {
    const TaskData* task = _roomData->GetTaskData(taskId);
    if (!task || !task->IsBuilt()) {
        return;
    }
    _taskId = taskId;
    const SlotData* slot = _roomData->GetSlotData(taskId);
    if (!slot) {
        return;
    }
    for (int skinId = 1; skinId <= RoomConstant::RoomSkinNum; ++skinId) {
        // The selected skin is skipped: with skin 2 in place, the other numbers from 1 to
        // RoomSkinNum are readied.
        if (skinId != slot->SelectedSkinID) {
            const std::string key = _roomData->GetSkinKey(taskId, skinId);
            ResManager::TryPreparePrefab(key);
            Log::Info("prefabKey: {}", key);
        }
    }
    // Without a current room or a matching node the highlight is left out, but the prefabs have
    // been requested.
    if (RoomResources* room = RoomResources::Current()) {
        if (const Ref<RoomNodeInfo> node = room->GetRoomNode(taskId, slot->SelectedSkinID)) {
            node->PlayBright();
        }
    }
}

}  // namespace Game
