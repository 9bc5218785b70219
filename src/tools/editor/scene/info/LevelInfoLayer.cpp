/*
 * Fills the level's settings panel from the edit config and writes the designer's changes straight
 * back to it. Init shows the stored values and attaches the listeners; after that, a switched
 * toggle or a finished number edit changes the config, and the goal rows with it. Goal toggles,
 * goal rows and the goal config have to agree, because a goal toggle's listener flips the stored
 * goal without looking at the toggle's state. A colour that leaves the level takes its goal along.
 */
#include "tools/editor/scene/info/LevelInfoLayer.h"

#include "framework/platform/ZDDeviceUtil.h"
#include "framework/util/ZDString.h"
#include "match3/model/board/Goal.h"
#include "match3/view/effects/CollectNode.h"
#include "match3/view/elements/ElementRes.h"
#include "tools/editor/model/EditAlert.h"

namespace LevelEditor {
namespace {

bool IsNormalGoal(GoalType type) {
    return type >= GoalType::Normal_1 && type <= GoalType::Normal_6;
}

/// Reads a number field when its editing ends: no number counts as 0, then raised to the least the field keeps.
int ReadAtLeast(InputField& field, int least) {
    const int value = std::max(least, ZDString::IntValue(field.GetText(), 0));
    // Writing the value back shows what was stored: with a least of 1, text that holds no number
    // becomes 1.
    field.SetText(ZDString::ToString(value));
    return value;
}

}  // namespace

bool EditGoalNode::IsCountTyped(GoalType type) {
    return IsNormalGoal(type) || type == GoalType::Speaker || type == GoalType::Cookie || type == GoalType::Record;
}

// Keeps a pointer to the goal config, which must outlive the node. Reload comes last, as it needs
// the type and the widgets found here.
void EditGoalNode::Init(EditGoalCfg& goalCfg, GoalType type) {
    _goalCfg = &goalCfg;
    _type = type;
    _icon = Node().Child<Image>("Icon");
    _countInputField = Node().Child<InputField>("Count");
    if (_countInputField) {
        _countInputField->Interactable = IsCountTyped(type);
    }
    Reload();
}

void EditGoalNode::Reload() {
    if (_icon) {
        _icon->SetSprite(ElementRes::GetElementSprite(CollectNode::GetGoalIconAABKey(_type)));
    }
    if (const auto* item = EditGoalItemCfg(); item && _countInputField) {
        _countInputField->SetText(ZDString::ToString(item->Count));
    }
}

void LevelInfoLayer::Expose(Fields& fields) {
    ZDNode::Expose(fields);
    fields("goalNode", _editGoalNodePrefab);
}

void LevelInfoLayer::Init(std::shared_ptr<EditLevelCfg> levelCfg) {
    _levelCfg = std::move(levelCfg);
    _editGoalCfg = &_levelCfg->GetGoalCfg();
    _container = Node().Child("Container");
    if (RectTransform* rect = _container->GetRectTransform()) {
        const float edge = ZDDeviceUtil::GetSafeHorizontalEdge();
        // Insets both sides by the safe edge and keeps the vertical offsets: an edge of 40 gives a
        // left offset of 40 and a right one of -40.
        rect->SetOffsets({edge, rect->OffsetMin().y}, {-edge, rect->OffsetMax().y});
    }
    if (const Ref<Text> title = _container->Child<Text>("LevelText")) {
        title->SetText("关卡 " + ZDString::ToString(_levelCfg->LevelID));
    }

    _movesInputField = _container->Child<InputField>("Move/Count");
    _movesInputField->SetText(ZDString::ToString(_levelCfg->Moves));
    _movesInputField->OnEndEdit.Add(
        Bind(this, [this](const std::string&) { _levelCfg->SetMoves(ReadAtLeast(*_movesInputField, 1)); }));

    for (const Ref<ToggleLevelDifficulty>& toggle :
         _container->Child("Difficulty")->GetAllInChildren<ToggleLevelDifficulty>(Search::All)) {
        const LevelDifficulty difficulty = toggle->LevelDifficulty();
        toggle->GetToggle()->SetIsOnWithoutNotify(difficulty == _levelCfg->Difficulty);
        toggle->GetToggle()->OnValueChanged.Add(Bind(this, [this, difficulty](bool isOn) {
            // The toggle that goes off reports too; only the one that goes on sets the difficulty.
            if (isOn) {
                SetLevelDifficulty(difficulty);
            }
        }));
    }
    for (const Ref<ToggleColor>& toggle :
         _container->Child("ElementColor")->GetAllInChildren<ToggleColor>(Search::All)) {
        const ElementColor color = toggle->Color();
        toggle->GetToggle()->SetIsOnWithoutNotify(_levelCfg->ContainsColor(color));
        // The reported state is ignored and SetElementColor flips the stored colour, so the toggle
        // has to match the config before this is attached.
        toggle->GetToggle()->OnValueChanged.Add(Bind(this, [this, color](bool) { SetElementColor(color); }));
    }

    _goalTransform = _container->Child("Goal");
    _goalTransform->DestroyChildren();
    _editGoalNodes.clear();
    _toggleGoalTypes.clear();
    for (const Ref<ToggleGoalType>& toggle :
         _container->Child("GoalType")->GetAllInChildren<ToggleGoalType>(Search::All)) {
        _toggleGoalTypes.push_back(toggle);
        const GoalType type = toggle->GoalType();
        const bool has = _editGoalCfg->Contains(type);
        toggle->GetToggle()->SetIsOnWithoutNotify(has);
        if (has) {
            // The goal is already stored, so just its row is made; the rows follow the order of
            // the toggles.
            AddGoalNode(type);
        }
    }
    // Listened to only now, so that setting the toggles above told nobody.
    for (const Ref<ToggleGoalType>& toggle : _toggleGoalTypes) {
        const GoalType type = toggle->GoalType();
        toggle->GetToggle()->OnValueChanged.Add(Bind(this, [this, type](bool) { SetLevelGoal(type); }));
    }
    // Runs last because it walks the toggles and rows gathered above. A stored colour goal whose
    // colour the level lacks is dropped here.
    CheckNormalGoalTypes();
}

void LevelInfoLayer::SetLevelDifficulty(LevelDifficulty difficulty) {
    _levelCfg->SetDifficulty(difficulty);
}

void LevelInfoLayer::SetElementColor(ElementColor color) {
    if (_levelCfg->ContainsColor(color)) {
        _levelCfg->RemoveColor(color);
    } else {
        _levelCfg->AddColor(color);
    }
    CheckNormalGoalTypes();
}

void LevelInfoLayer::SetLevelGoal(GoalType goalType) {
    // Removal is tried before the limit, so a level with four goals can still give one up.
    if (_editGoalCfg->Contains(goalType)) {
        _editGoalCfg->RemoveGoal(goalType);
        RemoveGoalNode(goalType);
        return;
    }
    if (std::ssize(_editGoalCfg->GoalItemCfgs) >= kMaxGoals) {
        ShowError(Strings::Format("关卡目标数已经有{0}个了，无法添加!~!~", kMaxGoals));
        for (const Ref<ToggleGoalType>& toggle : _toggleGoalTypes) {
            if (toggle->GoalType() == goalType) {
                // Silent, because a notice would call SetLevelGoal again for the same goal.
                toggle->GetToggle()->SetIsOnWithoutNotify(false);
            }
        }
        return;
    }
    // The goal enters with 0, the level then updates its counts, and the row is made last so that
    // it shows the result.
    _editGoalCfg->AddGoal(goalType, 0);
    _levelCfg->UpdateLevelGoals();
    AddGoalNode(goalType);
}

void LevelInfoLayer::AddGoalNode(GoalType goalType) {
    // Without a template the goal stays in the config and gets no row.
    if (!_editGoalNodePrefab) {
        return;
    }
    const Ref<GameObject> object = _editGoalNodePrefab->Clone(_goalTransform);
    object->SetName("EditGoalNode");
    object->SetActive(true);
    const Ref<EditGoalNode> node = object->GetOrAdd<EditGoalNode>();
    node->Init(*_editGoalCfg, goalType);
    _editGoalNodes.push_back(node);
    if (InputField* count = node->CountInputField()) {
        count->OnEndEdit.Add(Bind(this, [this, goalType, count](const std::string&) {
            const int value = ReadAtLeast(*count, 0);
            _editGoalCfg->SetGoal(goalType, value);
            Log::Info("goal {0} {1}", EnumName(goalType), value);
        }));
    }
}

// Destroys the row's object before erasing its entry, since the iterator is invalid afterwards. A
// goal without a row changes nothing.
void LevelInfoLayer::RemoveGoalNode(GoalType goalType) {
    const auto found = std::ranges::find(_editGoalNodes, goalType, &EditGoalNode::Type);
    if (found != _editGoalNodes.end()) {
        (*found)->Node().Destroy();
        _editGoalNodes.erase(found);
    }
}

void LevelInfoLayer::CheckNormalGoalTypes() {
    for (const Ref<ToggleGoalType>& toggle : _toggleGoalTypes) {
        const GoalType type = toggle->GoalType();
        if (!IsNormalGoal(type)) {
            continue;
        }
        const bool offered = _levelCfg->ContainsColor(Goal::GetNormalGoalColor(type));
        toggle->Node().SetActive(offered);
        // If the level loses red, the red goal's toggle is hidden and cleared, and the goal goes
        // with its count. Adding red again brings back the toggle, switched off, and not the old
        // goal.
        if (!offered) {
            toggle->GetToggle()->SetIsOnWithoutNotify(false);
            if (_editGoalCfg->Contains(type)) {
                _editGoalCfg->RemoveGoal(type);
                RemoveGoalNode(type);
            }
        }
    }
}

void LevelInfoLayer::UpdateLevelGoals() {
    _levelCfg->UpdateLevelGoals();
    for (const Ref<EditGoalNode>& node : _editGoalNodes) {
        node->Reload();
    }
}

}  // namespace LevelEditor
