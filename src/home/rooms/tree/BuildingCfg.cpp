/*
 * Turns the JSON of a building into nested records: a building holds rooms, and a room holds
 * slots, plots, tasks and rewards. Each From reads its own level and leaves lists to the TreeText
 * helpers, which build the level below. Finished records are searched by id through the getters,
 * which answer null for an unknown id.
 */
#include "home/rooms/tree/BuildingCfg.h"

#include "home/rooms/tree/TreeText.h"

namespace Game {

namespace {

// Searches from the front, so the first of two entries with the same id wins. The pointer leads
// into the list itself, and is good only while that list lives and is not changed.
template <class Cfg>
const Cfg* FirstWith(const std::vector<Cfg>& list, int Cfg::* key, int id) {
    const auto found = std::ranges::find(list, id, key);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

SlotParticleCfg SlotParticleCfg::From(const JsonData& json) {
    return {.Idx = json["Idx"].AsInt(),
            .Type = static_cast<SlotParticleType>(json["Type"].AsInt(1)),
            .Position = TreeText::Point(json["Pos"])};
}

SlotCfg SlotCfg::From(const JsonData& json) {
    SlotCfg slot{.SlotID = json["SlotID"].AsInt(1),
                 .TypeID = json["TypeID"].AsInt(),
                 .SkinCfgs = TreeText::List<SkinCfg>(json["SkinCfgs"]),
                 .BuildParticles = TreeText::List<SlotParticleCfg>(json["Particles"])};
    // Particles of type None are dropped on loading, so code that walks the list does not meet
    // them.
    std::erase_if(slot.BuildParticles, [](const SlotParticleCfg& each) { return each.Type == SlotParticleType::None; });
    return slot;
}

const SkinCfg* SlotCfg::GetSkinCfg(int skinId) const {
    return FirstWith(SkinCfgs, &SkinCfg::SkinID, skinId);
}

TaskCfg TaskCfg::From(const JsonData& json) {
    TaskCfg task{.ID = json["ID"].AsInt(),
                 .Price = json["Price"].AsInt(),
                 .Type = static_cast<TaskType>(json["Type"].AsInt()),
                 .SlotID = json["SlotID"].AsInt(),
                 .PreIDs = TreeText::Numbers(json["PreIDs"], ',')};
    // "x,y", or "x,y|place of the chooser".
    const std::vector<std::string> place = Strings::Split(json["Pos"].AsString(), '|');
    // "120,-40|2" gives the position 120,-40 and the chooser place 2. Without the second part the
    // chooser place keeps its default, and a second part that is no number counts as 0.
    if (!place.empty()) {
        task.Position = CommonUtil::Vector2FromString(place[0]);
    }
    if (place.size() > 1) {
        task.ChooseSkinPos = static_cast<Game::ChooseSkinPos>(Strings::ParseInt(place[1]).value_or(0));
    }
    return task;
}

RoomCfg RoomCfg::From(const JsonData& json) {
    RoomCfg room{.RoomID = json["RoomID"].AsInt(1),
                 .SlotCfgs = TreeText::Keyed(json["SlotCfgs"], &SlotCfg::SlotID),
                 .PlotCfgs = TreeText::Keyed(json["PlotCfgs"], &PlotCfg::ID),
                 .TaskCfgs = TreeText::Keyed(json["TaskCfgs"], &TaskCfg::ID)};
    for (const JsonData& reward : json["RewardCfgs"].AsArray()) {
        // Entries that are not strings are skipped, and the others keep their order.
        if (reward.IsString()) {
            room.RewardCfgs.emplace_back(reward.AsString());
        }
    }
    return room;
}

BuildingCfg BuildingCfg::From(const JsonData& json) {
    return {.BuildingID = json["BuildingID"].AsInt(1), .RoomCfgs = TreeText::List<RoomCfg>(json["RoomCfgs"])};
}

// The room is found by its RoomID, not by its place in the list, so the rooms may stand in any
// order.
const RoomCfg* BuildingCfg::GetRoomCfg(int roomId) const {
    return FirstWith(RoomCfgs, &RoomCfg::RoomID, roomId);
}

}  // namespace Game
