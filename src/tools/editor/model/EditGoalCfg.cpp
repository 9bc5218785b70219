/*
 * Holds a level's goals and tutorial steps while they are edited, and converts them from and to
 * the level file's structures. Goals live in a list searched by type, steps in a map keyed by step
 * number. Both conversions copy, so edits reach the level file's form only through `ToGoalCfg` and
 * `ToGuideCfg`.
 */
#include "tools/editor/model/EditGoalCfg.h"

namespace LevelEditor {

EditGoalCfg::EditGoalCfg(const GoalCfg& goalCfg) {
    for (const GoalItemCfg& item : goalCfg.GoalItemCfgs) {
        GoalItemCfgs.emplace_back(item);
    }
}

GoalCfg EditGoalCfg::ToGoalCfg() const {
    GoalCfg goals;
    goals.GoalItemCfgs.assign(GoalItemCfgs.begin(), GoalItemCfgs.end());
    // Sorts the copy only; the editor's own list keeps its order.
    std::ranges::stable_sort(goals.GoalItemCfgs, {}, &GoalItemCfg::Type);
    return goals;
}

EditGoalItemCfg* EditGoalCfg::GetEditGoalItem(GoalType goalType) {
    const auto found = std::ranges::find(GoalItemCfgs, goalType, &GoalItemCfg::Type);
    return found == GoalItemCfgs.end() ? nullptr : &*found;
}

void EditGoalCfg::AddGoal(GoalType goalType, int count) {
    if (!Contains(goalType)) {
        GoalItemCfgs.emplace_back(goalType, count);
    }
}

void EditGoalCfg::RemoveGoal(GoalType goalType) {
    std::erase_if(GoalItemCfgs, [&](const GoalItemCfg& item) { return item.Type == goalType; });
}

void EditGoalCfg::SetGoal(GoalType goalType, int count) {
    if (EditGoalItemCfg* item = GetEditGoalItem(goalType)) {
        item->SetCount(count);
    }
}

EditGuideCfg::EditGuideCfg(const GuideCfg& guideCfg) : GuideID(guideCfg.GuideID) {
    for (const auto& [id, step] : guideCfg.GuideStepCfgs) {
        // Keyed by the step's own number, not by the key it had in the source map.
        GuideStepCfgs.emplace(step.StepID, EditGuideStepCfg(step));
    }
}

GuideCfg EditGuideCfg::ToGuideCfg() const {
    GuideCfg guide{GuideID};
    for (const auto& [id, step] : GuideStepCfgs) {
        guide.GuideStepCfgs.emplace(id, step);
    }
    return guide;
}

// One past the highest number in use, so the first step of an empty tutorial gets 1.
EditGuideStepCfg& EditGuideCfg::AddGuideStepCfg() {
    int last = 0;
    for (const auto& [id, step] : GuideStepCfgs) {
        last = std::max(last, step.StepID);
    }
    const int id = last + 1;
    return GuideStepCfgs.emplace(id, EditGuideStepCfg(GuideID, id)).first->second;
}

// With steps 1 to 4, deleting 2 turns 3 into 2 and 4 into 3. An unknown number changes nothing.
void EditGuideCfg::DeleteGuideStepCfg(int stepID) {
    if (!GuideStepCfgs.erase(stepID)) {
        return;
    }
    for (int next = stepID + 1; GuideStepCfgs.contains(next); ++next) {
        // Copied out before the erase destroys the entry; key and `StepID` must change together.
        EditGuideStepCfg moved = GuideStepCfgs.at(next);
        GuideStepCfgs.erase(next);
        moved.SetStepID(next - 1);
        GuideStepCfgs.emplace(next - 1, std::move(moved));
    }
}

}  // namespace LevelEditor
