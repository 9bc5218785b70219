/*
 * Listens on the event centre for progress reports to the weekly missions and adds up their counts
 * by task type, so that a test can ask afterwards what was reported; reports sent before it was
 * made are not counted.
 */
#pragma once

#include <map>

#include "app/data/DataConstant.h"
#include "app/data/MissionProgress.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

/// Counts what the features report to the weekly missions while it lives, by task type.
class MissionReports : public Trackable {
public:
    using Type = WeeklyMission::WeeklyMissionTaskType;

    MissionReports() {
        ZDEventCenter::Instance().AddListener(DataConstant::MissionEvent_UpdateTaskProgress,
                                              Bind(this, &MissionReports::Hear));
    }
    ~MissionReports() { ZDEventCenter::Instance().RemoveListeners(*this); }
    MissionReports(const MissionReports&) = delete;
    MissionReports& operator=(const MissionReports&) = delete;

    int Of(Type type) const { return _counts.contains(type) ? _counts.at(type) : 0; }

private:
    void Hear(const std::any& param) {
        // The pointer form of any_cast gives null for another type, so such an event is skipped
        // instead of throwing.
        if (const auto* report = std::any_cast<WeeklyMission::WeeklyMissionEventParam>(&param)) {
            _counts[report->TaskType] += report->Count;
        }
    }

    std::map<Type, int> _counts;
};

}  // namespace Game
