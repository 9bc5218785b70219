/*
 * Keeps one room's progress: its flags, the state of its tasks and the skin chosen for each. The
 * constructor builds both maps from the room's table, and loading then lays saved values over
 * them, so the table decides which tasks exist. Slots and tasks share ids, which lets one map be
 * read with the other's keys. Completing a task opens nothing by itself: CheckUnlockTasks has to
 * run afterwards, and its result is kept only once Save is called.
 */
#include "home/rooms/data/RoomData.h"

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/FileConfig.h"
#include "app/util/LogHelp.h"
#include "economy/wallet/BagData.h"
#include "framework/coding/Coding.h"

namespace Game {

namespace {

// These keys are the saved format, so changing one cuts off the values already stored under it.
// Equal strings do not clash, because rooms, tasks and slots are encoded as separate records: "2"
// is the building id in a room but the status in a task.
constexpr auto CoderKeyBuildingType = "1";
constexpr auto CoderKeyBuildingID = "2";
constexpr auto CoderKeyRoomID = "3";
constexpr auto CoderKeyIsUnlock = "4";
constexpr auto CoderKeySlots = "5";
constexpr auto CoderKeyTasks = "6";
constexpr auto CoderKeyRewards = "8";
constexpr auto CoderKeyFinishClear = "9";
constexpr auto CoderKeyFinishLastPlot = "10";
constexpr auto CoderKeyIsShowHelpOpen = "11";
constexpr auto CoderKeyStatus = "2";
constexpr auto CoderKeyVideoBuild = "3";
constexpr auto CoderKeySelectedSkinID = "3";

/// Reads only the entries that the table still has.
void DecodeKnown(const ZDDecoder& decoder, std::string_view key, auto& entries) {
    for (const auto& [id, saved] : decoder.GetDecoderIntDictionary(key)) {
        // A saved id with no entry is dropped, and an entry with no saved id keeps the state the
        // constructor gave it.
        if (auto* entry = entries.Find(id)) {
            entry->InitWithCoder(saved);
        }
    }
}

}  // namespace

void TaskData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyStatus, Status);
    coder.Encode(CoderKeyVideoBuild, IsUnlockVideoBuild);
}

void TaskData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyStatus, Status);
    decoder.Decode(CoderKeyVideoBuild, IsUnlockVideoBuild);
}

void TaskData::Init(StoryBuildingType buildingType, int buildingId, int roomId, int taskId) {
    *this = {};
    BuildingType = buildingType;
    BuildingID = buildingId;
    RoomID = roomId;
    TaskID = taskId;
}

void SlotData::Init(StoryBuildingType buildingType, int buildingId, int roomId, int slotId) {
    *this = {};
    BuildingType = buildingType;
    BuildingID = buildingId;
    RoomID = roomId;
    SlotID = slotId;
}

void SlotData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeySelectedSkinID, SelectedSkinID);
}

void SlotData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeySelectedSkinID, SelectedSkinID);
}

RoomData::RoomData(StoryBuildingType buildingType, int buildingId, int roomId)
    : BuildingType(buildingType),
      BuildingID(buildingId),
      RoomID(roomId),
      IsUnlock(buildingType == StoryBuildingType::Main && buildingId == 1 && roomId == 1) {
    // A task is named by its row's own id.
    for (const RoomConfigItem& row : GetRoomConfig().RoomItems().Values()) {
        // The same id is later passed to GetCost and GetTaskRearIds, which search by the row's
        // member name, so name and Id must agree in the table.
        _slots[row.Id].Init(buildingType, buildingId, roomId, row.Id);
        _tasks[row.Id].Init(buildingType, buildingId, roomId, row.Id);
        // Tasks without prerequisites have to be opened here, since CheckUnlockTasks passes over a
        // locked task whose list is empty.
        _tasks[row.Id].Status = row.PreIds.empty() ? TaskStatus::Unlocked : TaskStatus::Locking;
    }
}

const RoomConfig& RoomData::GetRoomConfig() const {
    if (IsHelpRoom()) {
        return ConfigManager::GetConfig<HelpRoomConfig>(RoomID);
    }
    // Every type other than Help ends up here, including None.
    return ConfigManager::GetConfig<RoomConfig>(RoomID);
}

const BuildConf* RoomData::GetBuildConf() {
    // Parsed on first use and then kept. If no layout results, nothing is kept and the next call
    // loads the text again. The pointer returned refers into this record, so it must not be held
    // across Init or InitWithCoder, which replace the contents.
    if (!_buildPosConfig) {
        _buildPosConfig = BuildConf::FromText(BuildConfMgr::LoadFile(BuildingType, RoomID));
    }
    return _buildPosConfig ? &*_buildPosConfig : nullptr;
}

int RoomData::ReturnFinishTaskNum() const {
    return static_cast<int>(std::ranges::count_if(_tasks.Keys(), [&](int id) { return TaskIsCompleted(id); }));
}

int RoomData::Progress() const {
    // Multiplying before the integer division keeps the fraction: 3 of 12 gives 300 / 12 = 25, and
    // 2 of 3 gives 66. The result reaches 100 only when all tasks are complete.
    return _tasks.empty() ? 0 : 100 * ReturnFinishTaskNum() / TaskCount();
}

int RoomData::GetBuildingTaskCount() const {
    const int funds = DataManager::GetBagData().GetPropCount(Currency());
    // Pending clearing counts as the single thing to do, whatever its price, once the player holds
    // 1 of the currency. With none, the count below can find only tasks that cost nothing.
    if (NeedsClearing() && funds >= 1) {
        return 1;
    }
    return static_cast<int>(std::ranges::count_if(_tasks.Values(), [&](const TaskData& task) {
        // Each cost is compared with the whole purse, not with what is left after the others: with
        // 3 stars, open tasks costing 2, 2 and 4 give 2. Activated tasks are not counted.
        return task.Status == TaskStatus::Unlocked && GetRoomConfig().GetCost(task.TaskID) <= funds;
    }));
}

std::vector<std::string> RoomData::GetCompletedTasks() const {
    std::vector<std::string> keys;
    for (const auto& [id, slot] : _slots) {
        // Only Completed passes; an Activated task is left out although IsBuilt accepts it.
        if (TaskIsCompleted(id)) {
            keys.push_back(GetSkinKey(id, slot.SelectedSkinID));
        }
    }
    return keys;
}

std::string RoomData::GetSkinKey(int nodeId, int skinId) const {
    return fmt::format("{}{}/Skin_{}/{}", IsHelpRoom() ? "Help_" : "Room_", RoomID, skinId, nodeId);
}

int RoomData::GetTAEventRoomID(int buildingId, int roomId) {
    // Indexed by building id, each entry is added to the room number to give one running number:
    // room 2 of building 3 becomes 2 + 3 = 5. An id outside the array adds nothing.
    constexpr int kRoomsBeforeBuilding[] = {0, 0, 1, 3, 6, 9, 13, 18};
    const bool isKnown = buildingId >= 0 && buildingId < std::ssize(kRoomsBeforeBuilding);
    return roomId + (isKnown ? kRoomsBeforeBuilding[buildingId] : 0);
}

std::vector<int> RoomData::CheckUnlockTasks() {
    std::vector<int> unlocked;
    // One pass is enough, because opening a task never completes it. In a chain 1, 2, 3,
    // completing 1 opens 2 and leaves 3 locked until 2 is completed.
    for (auto& [id, task] : _tasks) {
        if (task.Status != TaskStatus::Locking) {
            continue;
        }
        const std::vector<int> before = GetRoomConfig().GetTaskRearIds(id);
        if (before.empty()) {
            LogHelp::Debug(fmt::format("no preId: {}", id));
        } else if (!std::ranges::all_of(before, [&](int other) { return TaskIsCompleted(other); })) {
            LogHelp::Debug(fmt::format("locking: {}", id));
        } else {
            LogHelp::Debug(fmt::format("unlock: {}", id));
            task.Status = TaskStatus::Unlocked;
            unlocked.push_back(id);
        }
    }
    return unlocked;
}

void RoomData::Raise(bool& flag) {
    // The exchange sets the flag and yields its old value, so repeated calls write the file once.
    if (!std::exchange(flag, true)) {
        Save();
    }
}

void RoomData::Set(bool& flag) {
    flag = true;
    Save();
}

bool RoomData::Save() const {
    // Without tasks the write is skipped and the answer is still true, so callers cannot tell this
    // from a completed save.
    return _tasks.empty() || DataBase::Save();
}

std::string RoomData::DataFileName() const {
    return IsHelpRoom() ? FileConfig::HelpRoomDataFile(RoomID) : FileConfig::RoomDataFile(RoomID);
}

std::string RoomData::BackupFileName() const {
    return IsHelpRoom() ? FileConfig::HelpRoomDataBackupFile(RoomID) : FileConfig::RoomDataBackupFile(RoomID);
}

void RoomData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyBuildingType, BuildingType);
    coder.Encode(CoderKeyBuildingID, BuildingID);
    coder.Encode(CoderKeyRoomID, RoomID);
    coder.Encode(CoderKeyIsUnlock, IsUnlock);
    coder.Encode(CoderKeySlots, _slots);
    coder.Encode(CoderKeyTasks, _tasks);
    coder.Encode(CoderKeyRewards, DidClaimReward);
    coder.Encode(CoderKeyFinishClear, IsFinishClear);
    coder.Encode(CoderKeyFinishLastPlot, IsFinishLastPlot);
    coder.Encode(CoderKeyIsShowHelpOpen, IsShowHelpOpen);
}

void RoomData::InitWithCoder(const ZDDecoder& decoder) {
    // The identity is read first because it decides which table the maps are built from. A value
    // absent from the record falls back to the one this object already has.
    const auto house = decoder.Get(CoderKeyBuildingType, BuildingType);
    const int roomId = decoder.Get(CoderKeyRoomID, RoomID);
    if ((house != StoryBuildingType::Main && house != StoryBuildingType::Help) ||
        !RoomListConfig::Of(house).GetItemConfig(roomId)) {
        // Another record's file names no room of either house: it is left as no room's record, which is not taken for
        // the room asked for, and whose tables are not looked for.
        return;
    }
    *this = RoomData(house, decoder.Get(CoderKeyBuildingID, BuildingID), roomId);
    // The flags must be read after the assignment above, which resets the whole record.
    decoder.Decode(CoderKeyIsUnlock, IsUnlock);
    decoder.Decode(CoderKeyRewards, DidClaimReward);
    decoder.Decode(CoderKeyFinishClear, IsFinishClear);
    decoder.Decode(CoderKeyFinishLastPlot, IsFinishLastPlot);
    decoder.Decode(CoderKeyIsShowHelpOpen, IsShowHelpOpen);
    // These fill entries that the constructor has just made, so a saved status replaces the
    // initial one.
    DecodeKnown(decoder, CoderKeySlots, _slots);
    DecodeKnown(decoder, CoderKeyTasks, _tasks);
}

}  // namespace Game
