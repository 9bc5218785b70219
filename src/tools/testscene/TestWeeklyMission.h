#pragma once

#include <vector>

#include "app/data/MissionProgress.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/DropDown.h"
#include "framework/Prelude.h"

namespace Game::Tests {

using WeeklyMission::WeeklyMissionTaskType;

/// The weekly missions' GM chooser: a task type kept in the component, and buttons that change no mission.
class TestWeeklyMission final : public Component {
public:
    void OnMissionTaskChanged(int index);
    static std::string GetTaskTypeName(WeeklyMissionTaskType taskType);
    WeeklyMissionTaskType SelectedTaskType() const { return _selectedTaskType; }

    void OnResetAllData() {}
    void OnResetGuide() {}

private:
    void Start() override;

    Ref<DropDown> _missionTaskDropdown;
    std::vector<WeeklyMissionTaskType> _taskTypeList;
    WeeklyMissionTaskType _selectedTaskType = WeeklyMissionTaskType::None;
};

/// One line of the running weekly mission: its name, the time left and each task's progress, made when it starts
/// and again whenever the server time panel asks.
class TestWeeklyMissionInfo final : public Component {
public:
    static constexpr const char* kUpdateEvent = "EditorEvent_UpdateMissionInfo";

    void UpdateTextInfo();
    static std::string GetTaskDescription(WeeklyMissionTaskType taskType);

private:
    void Start() override;
    void OnDestroy() override;

    Ref<Text> _textInfo;
};

}  // namespace Game::Tests
