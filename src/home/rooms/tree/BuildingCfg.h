#pragma once

#include "economy/wallet/Reward.h"
#include "home/rooms/tree/PlotCfg.h"
#include "home/rooms/tree/SkinCfg.h"

namespace Game {

enum class TaskType { None, Building, Clean, Call };
enum class ChooseSkinPos { None, Bottom, Middle };
enum class SlotParticleType { None, Star_S, Star_M, Star_L };

/// A burst of stars over a slot that has just been built.
struct SlotParticleCfg {
    int Idx = 0;
    SlotParticleType Type = SlotParticleType::Star_S;
    Vec2 Position{};
    float Delay = 0;
    float Scale = 1;

    static SlotParticleCfg From(const JsonData& json);
};

/// A place in a room, with the skins that can fill it.
struct SlotCfg {
    int SlotID = 1;
    int TypeID = 1;
    std::vector<SkinCfg> SkinCfgs;
    std::vector<SlotParticleCfg> BuildParticles;

    static SlotCfg From(const JsonData& json);

    const SkinCfg* GetSkinCfg(int skinId) const;
};

/// Something to do in a room, and what comes before it.
struct TaskCfg {
    int ID = 0;
    int Price = 0;
    TaskType Type = TaskType::None;
    int SlotID = 0;
    std::vector<int> PreIDs;
    Vec2 Position{};
    Game::ChooseSkinPos ChooseSkinPos = Game::ChooseSkinPos::Bottom;

    static TaskCfg From(const JsonData& json);
};

/// All about one room.
struct RoomCfg {
    int RoomID = 1;
    OrderedMap<int, SlotCfg> SlotCfgs;
    OrderedMap<int, PlotCfg> PlotCfgs;
    OrderedMap<int, TaskCfg> TaskCfgs;
    std::vector<Reward> RewardCfgs;

    static RoomCfg From(const JsonData& json);

    const SlotCfg* GetSlotCfg(int slotId) const { return SlotCfgs.Find(slotId); }
    const PlotCfg* GetPlotCfg(int plotId) const { return PlotCfgs.Find(plotId); }
    const TaskCfg* GetTaskCfg(int taskId) const { return TaskCfgs.Find(taskId); }
};

/// A whole building in one nested document: the other form of the flat tables that the houses are played from.
struct BuildingCfg {
    int BuildingID = 1;
    std::vector<RoomCfg> RoomCfgs;

    static BuildingCfg From(const JsonData& json);

    const RoomCfg* GetRoomCfg(int roomId) const;
};

}  // namespace Game
