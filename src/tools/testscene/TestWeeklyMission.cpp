/*
 * Serves two weekly mission components: a drop-down that remembers a chosen task type, and a text
 * line that sums up the running mission. Both take their wording from one table of task types,
 * which also sets the order of the drop-down. The text line is drawn at start and again on each
 * update event, reading the mission data from its controller every time.
 */
#include "tools/testscene/TestWeeklyMission.h"

#include "app/time/TimeUtil.h"
#include "events/missions/WeeklyMissionController.h"
#include "events/missions/WeeklyMissionHelper.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/MonoHelper.h"
#include "tools/testscene/TestEditButton.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

using namespace WeeklyMission;

using enum WeeklyMissionTaskType;

/// The chooser's entries, in its order, with the key of each one's name and description.
struct TaskText {
    WeeklyMissionTaskType type;
    const char* key;
};
// None has to stay first, because Start selects index 0 and sets the selected type to None
// separately.
constexpr TaskText kTaskTexts[] = {
    {None, "None"},
    {CollectCard, "CollectCard"},
    {ConsumeCoin, "ConsumeCoin"},
    {CompleteCollection, "CompleteCollection"},
    {CompleteShip, "CompleteShip"},
    {CompleteBalloon, "CompleteBalloon"},
    {CompleteMining, "CompleteMining"},
    {ConsumeEnergy, "ConsumeEnergy"},
    {CompleteOrder, "CompleteOrder"},
    {MergeCount, "MergeCount"},
    {CompletePK, "CompletePK"},
    {PassHardLevel, "PassHardLevel"},
    {FirstPassLevel, "FirstPassLevel"},
    {PassLevel, "PassLevel"},
};

// Returns null for a type that the table does not list, so callers need their own fallback.
const TaskText* TextOf(WeeklyMissionTaskType type) {
    const auto* const found = std::ranges::find(kTaskTexts, type, &TaskText::type);
    return found == std::end(kTaskTexts) ? nullptr : &*found;
}

}  // namespace

void TestWeeklyMission::Start() {
    _missionTaskDropdown = Node().Child<DropDown>("MissionTask");
    _missionTaskDropdown->ClearOptions();
    // This list and the names are filled in the same loop, so a drop-down index is also an index
    // into the type list.
    _taskTypeList.clear();
    std::vector<std::string> names;
    for (const TaskText& entry : kTaskTexts) {
        _taskTypeList.push_back(entry.type);
        names.push_back(GetTaskTypeName(entry.type));
    }
    _missionTaskDropdown->AddOptions(names);
    _missionTaskDropdown->SetValueWithoutNotify(0);
    // The value above was set without notifying, so the matching type is set by hand.
    _selectedTaskType = None;
    _missionTaskDropdown->OnValueChanged += Bind(this, &TestWeeklyMission::OnMissionTaskChanged);
    for (const char* row : {"AddProgress", "SetStage", "SetEndTime"}) {
        Node().Child<TestEditButton>(row)->OnEditValueChanged += Bind(this, [](int) {});
    }
    MonoHelper::TryBindZDBtnEvent(Ref<GameObject>(&Node()), "ResetAllData",
                                  Bind(this, &TestWeeklyMission::OnResetAllData));
    MonoHelper::TryBindZDBtnEvent(Ref<GameObject>(&Node()), "ResetGuide", Bind(this, &TestWeeklyMission::OnResetGuide));
}

void TestWeeklyMission::OnMissionTaskChanged(int index) {
    // An index outside the list leaves the earlier choice in place.
    if (index >= 0 && index < static_cast<int>(_taskTypeList.size())) {
        _selectedTaskType = _taskTypeList[index];
    }
}

std::string TestWeeklyMission::GetTaskTypeName(WeeklyMissionTaskType taskType) {
    if (const TaskText* text = TextOf(taskType)) {
        return TestText(std::string("MissionTask.") + text->key);
    }
    // A type without a table entry shows as its number.
    return std::to_string(static_cast<int>(taskType));
}

void TestWeeklyMissionInfo::Start() {
    _textInfo = Node().Find<Text>("Text");
    UpdateTextInfo();
    // The same update runs for the event as at start; OnDestroy takes the registration back, since
    // the event center does not belong to this component.
    ZDEventCenter::Instance().AddListener(kUpdateEvent, Action<>(Bind(this, &TestWeeklyMissionInfo::UpdateTextInfo)));
}

void TestWeeklyMissionInfo::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

// Gives the pattern with its placeholder unfilled; UpdateTextInfo puts the progress in. None and
// unlisted types share the "Unknown" text.
std::string TestWeeklyMissionInfo::GetTaskDescription(WeeklyMissionTaskType taskType) {
    const TaskText* text = TextOf(taskType);
    return TestText(std::string("MissionInfo.") + (text && taskType != None ? text->key : "Unknown"));
}

void TestWeeklyMissionInfo::UpdateTextInfo() {
    // Leaves the text as it was when the mission cannot open or the panel has no text object.
    if (!WeeklyMissionHelper::IsCanOpen() || !_textInfo) {
        return;
    }
    WeeklyMissionController& controller = WeeklyMissionController::Instance();
    // The data is dereferenced just below, so it has to be set up first if nothing has loaded it
    // yet.
    if (!controller.Data()) {
        controller.Init();
    }
    WeeklyMissionData& data = *controller.Data();
    const bool isPuzzle = data.MissionType == WeeklyMissionType::Type2;
    // Stays null, with stage 0, when the data for the mission's type is absent; the line then ends
    // after the remaining time.
    const std::vector<WeeklyMissionTask>* tasks = nullptr;
    int stage = 0;
    if (isPuzzle && data.PuzzleData) {
        tasks = &data.PuzzleData->Tasks;
        stage = data.PuzzleData->CurrentStage;
    } else if (!isPuzzle && data.GemData) {
        tasks = &data.GemData->Tasks;
        stage = data.GemData->GetMinIncompleteStage();
    }
    std::string line = TestText(isPuzzle ? "MissionInfo.Puzzle" : "MissionInfo.Gem") + "  " +
                       TestText("MissionInfo.Remain", TimeUtil::SecStringFormat_Activity(data.GetRemainTime())) + "  ";
    for (const WeeklyMissionTask& task : tasks ? *tasks : std::vector<WeeklyMissionTask>()) {
        // Stages count from 1, and without one the target is 0. A task with progress 3 shows
        // "3/10" if its target at the current stage is 10, and "3/0" at stage 0.
        const int target = stage > 0 ? task.GetTaskTarget(stage) : 0;
        line += Strings::Format(GetTaskDescription(task.TaskType),
                                Strings::Format("{0}/{1}", task.CurrentProgress, target));
        line += "  ";
    }
    _textInfo->SetText(line);
}

}  // namespace Game::Tests
