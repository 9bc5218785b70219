/*
 * Loads one room's task table from JSON and answers questions about it. The path is built from the
 * room number, Parse fills the ordered map, and the remaining queries read that map. The
 * help-house variant shares all of this and only chooses another path.
 */
#include "home/rooms/data/RoomConfig.h"

#include "app/data/ABTestData.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"

namespace Game {

std::string RoomConfig::GetFilePath() const {
    return fmt::format("Configs/Rooms/Room_{}.json", _roomId);
}

void RoomConfig::Parse(const JsonData& json) {
    for (const auto& [name, row] : json.AsObject()) {
        RoomConfigItem item{.Id = row["Id"].AsInt(),
                            .Cost = row["Cost"].AsInt(),
                            .Skin3 = row["Skin3"].AsInt(),
                            .SlotID = row["SlotID"].AsInt(),
                            .SkinBuildType = static_cast<SkinBuildType>(row["SkinBuildType"].AsInt())};
        for (const JsonData& id : row["PreIds"].AsArray()) {
            item.PreIds.push_back(id.AsInt());
        }
        // Rows are looked up by their member name; a key that comes again keeps its first row.
        _items.emplace(Strings::ParseInt(name).value_or(item.Id), item);
    }
}

std::vector<int> RoomConfig::DefIds() const {
    std::vector<int> ids = _items.Keys();
    // Starting from all keys and dropping the rows with prerequisites keeps the map's order in the
    // result.
    std::erase_if(ids, [&](int id) { return !_items.at(id).PreIds.empty(); });
    return ids;
}

int RoomConfig::GetMaxPlotId() const {
    // Starting at 1 makes 1 the smallest answer, even for an empty table or one whose plots are
    // all 0.
    int highest = 1;
    for (const auto& [id, item] : _items) {
        highest = std::max(highest, item.SlotID);
    }
    return highest;
}

bool HelpRoomConfig::IsPlanB() const {
    // The test flag matters for room 1 alone; other help rooms read the ordinary folder.
    return _roomId == 1 && DataManager::CurrentUser().GetABTestData().OldPlayerHelpRoom1;
}

std::string HelpRoomConfig::GetFilePath() const {
    if (!IsPlanB()) {
        return fmt::format("Configs/HelpRooms/Room_{}.json", _roomId);
    }
    Log::Info("HelpRoomConfig.GetFilePath : {} is PlanB", _roomId);
    return fmt::format("Configs/HelpRooms_B/Room_{}.json", _roomId);
}

}  // namespace Game
