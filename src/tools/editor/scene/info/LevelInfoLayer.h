#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/controls/InputField.h"
#include "tools/editor/model/EditLevelCfg.h"
#include "tools/editor/scene/ToggleButton.h"

namespace LevelEditor {

/// One goal of the level on the info panel: its icon and its count. The count is typed only for the goals that the
/// board does not decide.
class EditGoalNode final : public ZDNode {
public:
    void Init(EditGoalCfg& goalCfg, GoalType type);
    void Reload();

    GoalType Type() const { return _type; }
    /// The goal that the node shows; looked up each time, since adding a goal may move the others.
    EditGoalItemCfg* EditGoalItemCfg() const { return _goalCfg ? _goalCfg->GetEditGoalItem(_type) : nullptr; }
    InputField* CountInputField() const { return _countInputField.Get(); }

    /// Whether the designer types the count of a goal of this type.
    static bool IsCountTyped(GoalType type);

private:
    EditGoalCfg* _goalCfg = nullptr;
    GoalType _type = GoalType::None;
    Ref<Image> _icon;
    Ref<InputField> _countInputField;
};

/// The settings of the whole level: moves, difficulty, the colours of the plain pieces, and up to four goals.
class LevelInfoLayer final : public ZDNode {
public:
    static constexpr int kMaxGoals = 4;

    void Init(std::shared_ptr<EditLevelCfg> levelCfg);

    void SetLevelDifficulty(LevelDifficulty difficulty);
    /// Adds the colour to the level's colours, or takes it away when the level has it.
    void SetElementColor(ElementColor color);
    /// Removes the goal when the level has it, else adds it while the level has fewer than four.
    void SetLevelGoal(GoalType goalType);
    void AddGoalNode(GoalType goalType);
    void RemoveGoalNode(GoalType goalType);
    /// Offers the colour goals of the level's colours only.
    void CheckNormalGoalTypes();
    /// The counts that the board decides, worked out again and shown.
    void UpdateLevelGoals();

    const std::vector<Ref<EditGoalNode>>& GoalNodes() const { return _editGoalNodes; }

    void Expose(Fields& fields) override;

private:
    std::shared_ptr<EditLevelCfg> _levelCfg;
    Ref<GameObject> _container;
    Ref<InputField> _movesInputField;
    EditGoalCfg* _editGoalCfg = nullptr;
    Ref<GameObject> _goalTransform;
    std::vector<Ref<EditGoalNode>> _editGoalNodes;
    std::vector<Ref<ToggleGoalType>> _toggleGoalTypes;
    Ref<GameObject> _editGoalNodePrefab;
};

}  // namespace LevelEditor
