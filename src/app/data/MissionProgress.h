#pragma once

#include <cstdint>

namespace Game::WeeklyMission {

/// What a weekly mission's task counts. The hundreds are its category.
enum class WeeklyMissionTaskType : int {
    None = 0,
    CollectCard = 101,
    ConsumeCoin = 102,
    CompleteCollection = 201,
    CompleteShip = 202,
    CompleteBalloon = 203,
    CompleteMining = 301,
    CompleteOrder = 302,
    MergeCount = 303,
    CompletePK = 401,
    ConsumeEnergy = 402,
    PassHardLevel = 501,
    FirstPassLevel = 502,
    PassLevel = 503,
};

enum class WeeklyMissionTaskCategory : int {
    None = 0,
    BasicResource = 1,
    RaceCollection = 2,
    BusinessProduction = 3,
    EnergyConsumption = 4,
    LevelChallenge = 5,
};

constexpr WeeklyMissionTaskCategory CategoryOf(WeeklyMissionTaskType type) {
    const int hundreds = static_cast<int>(type) / 100;
    return hundreds >= 1 && hundreds <= 5 ? static_cast<WeeklyMissionTaskCategory>(hundreds)
                                          : WeeklyMissionTaskCategory::None;
}

/// The argument of "MissionEvent_UpdateTask": something a task may count has happened `Count` times.
struct WeeklyMissionEventParam {
    WeeklyMissionTaskType TaskType = WeeklyMissionTaskType::None;
    int32_t Count = 0;
};

/// The one way a feature tells the weekly missions what the player did. Nobody needs to know whether a mission runs.
class MissionProgress {
public:
    /// Posts "MissionEvent_UpdateTask" at once; a count below 1 is not posted.
    static void Report(WeeklyMissionTaskType type, int count = 1);

    /// A feature that reports a task type says so when it registers, so that missions draw only tasks that can be
    /// done. The game's own reporters (coins, energy, merges, orders, won levels) always are.
    static void Declare(WeeklyMissionTaskType type);
    static bool IsReported(WeeklyMissionTaskType type);
};

}  // namespace Game::WeeklyMission
