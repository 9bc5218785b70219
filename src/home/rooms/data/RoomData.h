#pragma once

#include "app/data/DataBase.h"
#include "economy/wallet/PropID.h"
#include "home/rooms/data/BuildConf.h"
#include "home/rooms/data/RoomConfig.h"
#include "home/rooms/data/RoomListConfig.h"

namespace Game {

enum class TaskStatus { Locking, Unlocked, Activated, Completed };

/// How far one task of a room has come.
struct TaskData final : IZDCoding {
    // The identity comes from the owning room and is not saved.
    StoryBuildingType BuildingType = StoryBuildingType::None;
    int BuildingID = 0;
    int RoomID = 0;
    int TaskID = 0;
    TaskStatus Status = TaskStatus::Locking;
    /// The premium skin has been paid for, with coins or a video.
    bool IsUnlockVideoBuild = false;

    /// Makes this the given task, locked and with no premium skin paid for.
    void Init(StoryBuildingType buildingType, int buildingId, int roomId, int taskId);
    bool IsOpen() const { return Status == TaskStatus::Unlocked || Status == TaskStatus::Activated; }
    bool IsBuilt() const { return Status == TaskStatus::Activated || Status == TaskStatus::Completed; }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// The skin chosen for one task.
struct SlotData final : IZDCoding {
    // The identity comes from the owning room and is not saved.
    StoryBuildingType BuildingType = StoryBuildingType::None;
    int BuildingID = 0;
    int RoomID = 0;
    int SlotID = 0;
    int SelectedSkinID = 1;

    /// Makes this the given slot, showing the first skin.
    void Init(StoryBuildingType buildingType, int buildingId, int roomId, int slotId);

    static int GetSkinNum() { return RoomConstant::RoomSkinNum; }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// The saved progress of one room of either house. `DataManager` hands these out, and keeps them for the run.
class RoomData final : public DataBase {
public:
    StoryBuildingType BuildingType = StoryBuildingType::None;
    int BuildingID = 0;
    int RoomID = 0;
    bool IsUnlock = false;
    bool DidClaimReward = false;
    bool IsFinishClear = false;
    bool IsFinishLastPlot = false;
    bool IsShowHelpOpen = false;

    RoomData() = default;
    RoomData(StoryBuildingType buildingType, int buildingId, int roomId);
    /// Starts this record afresh as the given room, its tasks built from the room's table.
    void Init(StoryBuildingType buildingType, int buildingId, int roomId) {
        *this = RoomData(buildingType, buildingId, roomId);
    }

    bool IsHelpRoom() const { return BuildingType == StoryBuildingType::Help; }
    /// Stars, or magic sticks in the help house.
    PropID Currency() const { return IsHelpRoom() ? PropID::MagicStick : PropID::Star; }
    const RoomConfig& GetRoomConfig() const;
    RoomListItem ListRow() const { return RoomListConfig::Of(BuildingType).Row(RoomID); }
    /// Null when the room has no position text.
    const BuildConf* GetBuildConf();

    const OrderedMap<int, TaskData>& Tasks() const { return _tasks; }
    const OrderedMap<int, SlotData>& Slots() const { return _slots; }
    TaskData* GetTaskData(int taskId) { return _tasks.Find(taskId); }
    SlotData* GetSlotData(int nodeId) { return _slots.Find(nodeId); }
    bool TaskIsCompleted(int taskId) const { return _tasks.Get(taskId).Status == TaskStatus::Completed; }
    int TaskCount() const { return static_cast<int>(_tasks.size()); }
    int ReturnFinishTaskNum() const;
    /// In whole percent; 0 without tasks.
    int Progress() const;
    /// "3/12".
    std::string ProgressText() const { return fmt::format("{}/{}", ReturnFinishTaskNum(), TaskCount()); }
    bool CheckCompletedAllTasks() const { return ReturnFinishTaskNum() == TaskCount(); }
    bool NeedsClearing() const { return !IsFinishClear && ListRow().ClearStar > 0; }
    bool IsFinishPlot() const { return IsFinishLastPlot || GetRoomConfig().GetLastNodeId() < 0; }
    /// How many things the player can afford to build now.
    int GetBuildingTaskCount() const;
    int GetHelpBuildingTaskCount() const { return GetBuildingTaskCount(); }
    /// The templates of the chosen skins of all that is built.
    std::vector<std::string> GetCompletedTasks() const;
    std::string GetSkinKey(int nodeId, int skinId) const;
    int EventRoomID() const { return GetTAEventRoomID(BuildingID, RoomID); }
    static int GetTAEventRoomID(int buildingId, int roomId);

    void Unlock() { IsUnlock = true; }
    /// Opens the tasks whose prerequisites are all complete, and answers their ids. Does not save.
    std::vector<int> CheckUnlockTasks();
    // Each of these saves.
    void ClaimReward() { Raise(DidClaimReward); }
    void FinishClear() { Set(IsFinishClear); }
    void FinishLastPlot() { Set(IsFinishLastPlot); }
    void FinishHelpOpen() { Raise(IsShowHelpOpen); }

    /// Does nothing while the room's table is unreadable, since that would erase the progress in the file.
    bool Save() const override;
    std::string DataFileName() const override;
    std::string BackupFileName() const override;
    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// Sets the flag and saves, only when it was not set yet.
    void Raise(bool& flag);
    /// Sets the flag and saves.
    void Set(bool& flag);

    OrderedMap<int, SlotData> _slots;
    OrderedMap<int, TaskData> _tasks;
    std::optional<BuildConf> _buildPosConfig;
};

}  // namespace Game
