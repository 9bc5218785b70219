/*
 * Passes on what the player did as an event, and answers which task types have a reporter.
 * Declared types live in one shared set, which IsReported consults only after its built-in list.
 */
#include "app/data/MissionProgress.h"

#include <any>
#include <set>

#include "app/data/DataConstant.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game::WeeklyMission {

namespace {

std::set<WeeklyMissionTaskType>& Declared() {
    return Global<std::set<WeeklyMissionTaskType>>();
}

}  // namespace

void MissionProgress::Report(WeeklyMissionTaskType type, int count) {
    if (count < 1 || type == WeeklyMissionTaskType::None) {
        return;
    }
    ZDEventCenter::Instance().PostEvent(DataConstant::MissionEvent_UpdateTaskProgress,
                                        std::any(WeeklyMissionEventParam{type, count}), 0);
}

// Declaring a type twice is harmless, as a set keeps one entry.
void MissionProgress::Declare(WeeklyMissionTaskType type) {
    Declared().insert(type);
}

bool MissionProgress::IsReported(WeeklyMissionTaskType type) {
    using enum WeeklyMissionTaskType;
    switch (type) {
        case ConsumeCoin:
        case CompleteOrder:
        case MergeCount:
        case ConsumeEnergy:
        case PassHardLevel:
        case FirstPassLevel:
        case PassLevel: return true;
        // CollectCard, for example, answers false until it has been declared.
        default: return Declared().contains(type);
    }
}

}  // namespace Game::WeeklyMission
