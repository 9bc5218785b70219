// The menu's two lists: the target cells of crystal balls, pinatas and juicers, and the tutorial's steps.
#include "tools/editor/scene/menu/LevelMenuLayer.h"
#include "framework/util/ZDString.h"
#include "framework/widgets/buttons/ButtonManager.h"

namespace LevelEditor {
namespace {

/// The boosters that a step may leave uncovered, in the order that the booster button cycles through them.
constexpr std::pair<PropID, const char*> kMaskBoosters[] = {
    {PropID::None, "无"},     {PropID::Hammer, "锤子"},  {PropID::Darts, "飞镖"},
    {PropID::Magnet, "磁铁"}, {PropID::Shuffle, "重排"},
};
/// A booster's place in the name list is its number less this.
constexpr int kBoosterBase = 20;

/// The element kinds that a step may introduce, by `ElementGuideType`.
constexpr const char* kElementGuideNames[] = {
    "无",     "盒子",   "草地",   "杯子",   "音响",   "冰箱",     "棒棒糖", "领结盒", "小熊", "灌木丛",
    "花盆",   "冰",     "雕像",   "火箭筒", "颜色盒", "花瓶",     "保险箱", "巧克力", "雷管", "药水瓶",
    "窗帘",   "存钱罐", "熊窝",   "糖果盒", "老虎机", "饼干罐头", "果酱",   "宝石",   "灯泡", "魔术帽",
    "牛角包", "架子",   "绣球花", "柱子",   "能量盒", "唱片盒",   "章鱼",   "红砖",   "电流", "靶子",
    "骨头",   "拼图",   "金猪",   "核桃",   "特斯拉", "种子盒",
};
// Dropdown rows are cast straight to ElementGuideType, so names and enum have to stay in step. A
// kind added without a name stops the build here; a wrong order would not be noticed.
static_assert(std::size(kElementGuideNames) == static_cast<size_t>(ElementGuideType::Max));

std::string StepButtonName(int stepID) {
    return "Step" + std::to_string(stepID);
}

// The dropdown takes strings, so each name is copied into one.
std::vector<std::string> Texts(std::span<const char* const> names) {
    return {names.begin(), names.end()};
}

}  // namespace

// Target points.

void LevelMenuLayer::SetEditCrystalBall(bool isEdit) {
    // The edit button is set without notifying, so that showing the state does not fire the
    // button's own listeners again.
    _editCrystalBall = isEdit;
    Group("ElementMenu/CrystalBallMenu/EditButton")->Get<Toggle>()->SetIsOnWithoutNotify(isEdit);
    Group("ElementMenu/CrystalBallMenu/ColorMenu")->SetActive(!isEdit);
    // The capacity keeps serving its getter while hidden.
    _crystalBallCapacity->Node().SetActive(false);
    // TargetPointCfgMenu is shared with the pinata. Leaving one mode hides it even if the other is
    // on, so when switching between them, turn the old mode off before turning the new one on.
    Group("TargetPointCfgMenu")->SetActive(isEdit);
    if (isEdit) {
        ReloadCrystalBallTargetPointCfgButtons();
    }
}

// Works as SetEditCrystalBall does, but hides the pinata's level menu while editing and fills the
// shared list with the pinata's target points.
void LevelMenuLayer::SetEditPinata(bool isEdit) {
    _editPinata = isEdit;
    Group("ElementMenu/PinataMenu/EditButton")->Get<Toggle>()->SetIsOnWithoutNotify(isEdit);
    Group("ElementMenu/PinataMenu/LevelMenu")->SetActive(!isEdit);
    Group("TargetPointCfgMenu")->SetActive(isEdit);
    if (isEdit) {
        ReloadPinataTargetPointCfgButtons();
    }
}

void LevelMenuLayer::SetEditJuicer(bool isEdit) {
    _editJuicer = isEdit;
    Group("ElementMenu/JuicerMenu/EditButton")->Get<Toggle>()->SetIsOnWithoutNotify(isEdit);
    Group("ElementMenu/JuicerMenu/LevelMenu")->SetActive(!isEdit);
    // The juicer has a target menu of its own and does not touch the shared one. The space at the
    // end of the path is part of the name looked up.
    Group("ElementMenu/JuicerMenu/TargetPointMenu ")->SetActive(isEdit);
}

void LevelMenuLayer::ReloadCrystalBallTargetPointCfgButtons() {
    ReloadTargetPointCfgButtons(_tilePageCfg->CrystalBallTargetPointCfgs);
}

void LevelMenuLayer::ReloadPinataTargetPointCfgButtons() {
    ReloadTargetPointCfgButtons(_tilePageCfg->PinataTargetPointCfgs);
}

// Rebuilds the shared list from scratch. The buttons keep pointers into the lists passed in, hence
// the non-const reference, and they have to be rebuilt whenever those lists are replaced. The
// selection is dropped here without running OnSelectedTargetPointCfg.
void LevelMenuLayer::ReloadTargetPointCfgButtons(TilePageCfg::TargetPointCfgs& lists) {
    _targetPointContent->DestroyChildren();
    _targetPointButtons.clear();
    _selectedTargetPointButton = nullptr;
    for (auto& [id, list] : lists) {
        CreateTargetPointCfgButton(list);
    }
}

void LevelMenuLayer::CreateTargetPointCfgButton(TargetPointCfg& targetPointCfg) {
    if (!_targetPointButtonTemplate) {
        return;
    }
    const Ref<GameObject> copy = _targetPointButtonTemplate->Clone(_targetPointContent);
    copy->SetActive(true);
    copy->SetName("TargetPoint" + std::to_string(targetPointCfg.ID));
    const Ref<LevelEditor::TargetPointCfgButton> button = copy->GetOrAdd<LevelEditor::TargetPointCfgButton>();
    button->Init(&targetPointCfg);
    button->Toggle()->SetGroup(_targetPointContent->Get<ToggleGroup>().Get());
    copy->SetAsLastSibling();
    // The toggle is switched off silently and gets its listener only afterwards, so building a
    // button never counts as selecting it.
    button->Toggle()->SetIsOnWithoutNotify(false);
    _targetPointButtons[targetPointCfg.ID] = button;
    TargetPointCfg* list = &targetPointCfg;
    button->Toggle()->OnValueChanged.Add(
        Bind(this, [this, list](bool isOn) { SelectedTargetPointCfg(isOn ? list : nullptr); }));
}

// The one place where the selection changes, whether by a tap, by adding, copying or deleting.
// Null clears it. Listeners are told even when the list has no button, for example when the button
// template is missing.
void LevelMenuLayer::SelectedTargetPointCfg(TargetPointCfg* targetPointCfg) {
    if (_selectedTargetPointButton) {
        // Silent, because the toggle's listener would otherwise call this method again with null
        // in the middle of the change.
        _selectedTargetPointButton->Toggle()->SetIsOnWithoutNotify(false);
        _selectedTargetPointButton = nullptr;
    }
    if (targetPointCfg) {
        if (const auto found = _targetPointButtons.find(targetPointCfg->ID); found != _targetPointButtons.end()) {
            _selectedTargetPointButton = found->second;
            _selectedTargetPointButton->Toggle()->SetIsOnWithoutNotify(true);
        }
    }
    OnSelectedTargetPointCfg.Run(targetPointCfg);
}

void LevelMenuLayer::AddTargetPointCfg() {
    if (!OnCreateTargetPointCfg) {
        return;
    }
    // The owner of the level creates the list, and the menu only adds a button for it. A null
    // result means nothing was created, and the selection stays as it was.
    if (TargetPointCfg* created = OnCreateTargetPointCfg()) {
        CreateTargetPointCfgButton(*created);
        SelectedTargetPointCfg(created);
    }
}

void LevelMenuLayer::CopyTargetPointCfg() {
    if (!_selectedTargetPointButton || !OnCopyTargetPointCfg) {
        return;
    }
    if (TargetPointCfg* copy = OnCopyTargetPointCfg(_selectedTargetPointButton->TargetPointCfg)) {
        CreateTargetPointCfgButton(*copy);
        SelectedTargetPointCfg(copy);
    }
}

void LevelMenuLayer::DeleteTargetPointCfg() {
    if (!_selectedTargetPointButton) {
        return;
    }
    TargetPointCfg* list = _selectedTargetPointButton->TargetPointCfg;
    // The id is copied before the callback runs, since the list may no longer exist afterwards.
    const int id = list->ID;
    OnDeleteTargetPointCfg.Run(list);
    _targetPointButtons.erase(id);
    _selectedTargetPointButton->Node().Destroy();
    // Cleared before the call below, so that it does not touch the destroyed button. The call is
    // still needed to tell listeners that nothing is selected.
    _selectedTargetPointButton = nullptr;
    SelectedTargetPointCfg(nullptr);
}

// Tutorial steps.

void LevelMenuLayer::WireGuideMenu() {
    const Ref<GameObject> menu = Group("GuideMenu");
    _stepCfgs = menu->Child("StepCfgs");
    const Ref<GameObject> stepMenu = menu->Child("StepMenu");
    stepMenu->Child<Toggle>("MaskTiles")->OnValueChanged.Add(Bind(this, &LevelMenuLayer::SetMaskTileFlag));
    stepMenu->Child<Toggle>("TouchTiles")->OnValueChanged.Add(Bind(this, &LevelMenuLayer::SetTouchTileFlag));
    _maskGoalButton = stepMenu->Child<Toggle>("MaskGoalButton");
    _maskGoalButton->OnValueChanged.Add(Bind(this, [this](bool isOn) {
        if (_selectedGuideStepButton) {
            _selectedGuideStepButton->GuideStepCfg->SetMaskGoal(isOn);
        }
    }));
    // Has to be filled before the label is set below, as MaskBoosterName looks names up in this
    // map.
    for (const auto& [prop, name] : kMaskBoosters) {
        _maskBoosterNames[prop] = name;
    }
    _maskBoosterLabel = stepMenu->Child<Text>("MaskBoosterButton/Label");
    _maskBoosterLabel->SetText(MaskBoosterName(PropID::None));
    if (const Ref<ZDButton> cycle = stepMenu->Child<ZDButton>("MaskBoosterButton")) {
        ButtonManager::AddListener(cycle, Bind(this, &LevelMenuLayer::SetMaskBooster));
    }
    _contentPosX = stepMenu->Child<InputField>("ContentPosXInput");
    _contentPosY = stepMenu->Child<InputField>("ContentPosYInput");
    // A pointer to the member lets one listener serve both axes. Only y is held between the limits
    // of GuideStepCfg; x takes whatever number is typed.
    const std::pair<Ref<InputField>, float Vec2::*> positions[] = {{_contentPosX, &Vec2::x}, {_contentPosY, &Vec2::y}};
    for (const auto& [input, axis] : positions) {
        input->SetText("");
        input->Interactable = false;
        const bool clamped = axis == &Vec2::y;
        input->OnEndEdit.Add(Bind(this, [this, input, axis, clamped](const std::string& text) {
            if (!_selectedGuideStepButton) {
                return;
            }
            int value = ZDString::IntValue(text, 0);
            if (clamped) {
                value = std::clamp(value, static_cast<int>(GuideStepCfg::MinContentPositionY),
                                   static_cast<int>(GuideStepCfg::MaxContentPositionY));
            }
            _selectedGuideStepButton->GuideStepCfg->ContentPosition.*axis = static_cast<float>(value);
            // Writes the stored number back, so the field shows the clamped value rather than the
            // text typed.
            input->SetText(ZDString::ToString(value));
        }));
    }
    // Either dropdown may be missing from the layout, so the methods that use them check both
    // first.
    _typeDropDown = stepMenu->Find<DropDown>("MaskBooster/TypeDropDown");
    _nameDropDown = stepMenu->Find<DropDown>("NameDropDown");
    const std::pair<const char*, void (LevelMenuLayer::*)()> actions[] = {
        {"AddButton", &LevelMenuLayer::AddGuideStepCfg},
        {"DeleteButton", &LevelMenuLayer::DeleteGuideStepCfg},
    };
    for (const auto& [path, action] : actions) {
        if (const Ref<ZDButton> button = menu->Find<ZDButton>(path)) {
            ButtonManager::AddListener(button, Bind(this, action));
        }
    }
}

std::string LevelMenuLayer::MaskBoosterName(PropID prop) const {
    const auto found = _maskBoosterNames.find(prop);
    return found == _maskBoosterNames.end() ? "" : found->second;
}

// Meant to run once for a menu: each call adds another listener to the type dropdown without
// removing the earlier one. Row 0 fills the name dropdown with boosters, any other row with
// element kinds.
void LevelMenuLayer::InitBoosterType() {
    if (!_typeDropDown || !_nameDropDown) {
        return;
    }
    _typeDropDown->ClearOptions();
    _typeDropDown->AddOptions({"道具", "元素"});
    _typeDropDown->OnValueChanged.Add(Bind(this, [this](int index) {
        if (index == 0) {
            InitBoosterDefalut();
        } else {
            InitElementDefault();
        }
    }));
}

void LevelMenuLayer::InitBoosterDefalut() {
    if (!_typeDropDown || !_nameDropDown) {
        return;
    }
    std::vector<std::string> names;
    for (const auto& [prop, name] : kMaskBoosters) {
        names.emplace_back(name);
    }
    _nameDropDown->ClearOptions();
    _nameDropDown->AddOptions(names);
    // Both kinds of names share one dropdown, so the listener is replaced together with the
    // options. Otherwise a row picked from one list would also be stored as if it came from the
    // other.
    _nameDropDown->OnValueChanged.Clear();
    _nameDropDown->OnValueChanged.Add(Bind(this, [this](int index) {
        if (!_selectedGuideStepButton) {
            return;
        }
        // Row 0 is none, and rows 1 to 4 become the numbers 21 to 24, so kMaskBoosters has to
        // follow the order of the PropID numbers.
        const bool isBooster = index >= 1 && index < static_cast<int>(std::size(kMaskBoosters));
        _selectedGuideStepButton->GuideStepCfg->SetMaskBooster(isBooster ? static_cast<PropID>(kBoosterBase + index)
                                                                         : PropID::None);
    }));
}

void LevelMenuLayer::InitElementDefault() {
    if (!_typeDropDown || !_nameDropDown) {
        return;
    }
    _nameDropDown->ClearOptions();
    _nameDropDown->AddOptions(Texts(kElementGuideNames));
    _nameDropDown->OnValueChanged.Clear();
    _nameDropDown->OnValueChanged.Add(Bind(this, [this](int index) {
        if (_selectedGuideStepButton) {
            _selectedGuideStepButton->GuideStepCfg->SetElementGuideType(static_cast<ElementGuideType>(index));
        }
    }));
}

// Shows a step's choice in the dropdowns. An element kind wins over a booster when a step has
// both.
void LevelMenuLayer::InitBoosterType(const EditGuideStepCfg& step) {
    if (!_typeDropDown || !_nameDropDown) {
        return;
    }
    if (step.ElementGuide != ElementGuideType::None) {
        // The type comes first, because its listener loads the names that the row set next refers
        // to.
        _typeDropDown->SetValue(1);
        _nameDropDown->SetValue(ToInt(step.ElementGuide));
        return;
    }
    if (step.MaskBooster == PropID::None) {
        return;
    }
    // When the type already stands at boosters there is no change to react to, so the names are
    // loaded directly.
    if (_typeDropDown->Value() != 0) {
        _typeDropDown->SetValue(0);
    } else {
        InitBoosterDefalut();
    }
    // The reverse of the sum in InitBoosterDefalut: booster 22 gives row 2. A number outside rows
    // 1 to 4 shows as row 0.
    const int booster = ToInt(step.MaskBooster) - kBoosterBase;
    const bool isBooster = booster >= 1 && booster < static_cast<int>(std::size(kMaskBoosters));
    _nameDropDown->SetValue(isBooster ? booster : 0);
}

void LevelMenuLayer::ReloadGuideStepCfgButtons() {
    for (const auto& [id, button] : _guideStepButtons) {
        button->Node().Destroy();
    }
    _guideStepButtons.clear();
    SelectedGuideStepCfg(nullptr);
    if (EditGuideCfg* guide = _levelCfg->GetGuideCfg()) {
        for (auto& [id, step] : guide->GuideStepCfgs) {
            AddGuideStepCfgButton(step);
        }
    }
    if (const auto first = _guideStepButtons.find(1); first != _guideStepButtons.end()) {
        // Notifies on purpose: the button's listener then selects step 1 and fills the fields. A
        // guide without a step 1 starts with nothing selected.
        first->second->Toggle()->SetIsOn(true);
    }
}

void LevelMenuLayer::AddGuideStepCfgButton(EditGuideStepCfg& step) {
    if (!_textButtonTemplate) {
        return;
    }
    const Ref<GameObject> copy = _textButtonTemplate->Clone(_stepCfgs);
    copy->SetActive(true);
    copy->SetName(StepButtonName(step.StepID));
    const Ref<EditGuideStepCfgButton> button = copy->Add<EditGuideStepCfgButton>();
    button->Init(&step);
    button->Toggle()->SetGroup(_stepCfgs->Get<ToggleGroup>().Get());
    copy->SetAsLastSibling();
    button->Toggle()->SetIsOnWithoutNotify(false);
    _guideStepButtons[step.StepID] = button;
    // The listener holds the button, not the step, and reads GuideStepCfg at the time of the tap.
    // That way it follows the pointers that RebindGuideStepButtons replaces.
    EditGuideStepCfgButton* raw = button.Get();
    button->Toggle()->OnValueChanged.Add(
        Bind(this, [this, raw](bool isOn) { SelectedGuideStepCfg(isOn ? raw->GuideStepCfg : nullptr); }));
}

// Moves the selection to a step and fills the step menu from it, or empties and locks the fields
// for null. OnSelectedGuideStepCfg runs last, once the menu matches the selection.
void LevelMenuLayer::SelectedGuideStepCfg(EditGuideStepCfg* step) {
    if (_selectedGuideStepButton) {
        _selectedGuideStepButton->Toggle()->SetIsOnWithoutNotify(false);
        _selectedGuideStepButton = nullptr;
    }
    if (step) {
        // Has to stay between dropping the old button and finding the new one. With no button
        // selected, the name dropdown's listener ignores the rows set here, so showing a step
        // cannot change one.
        InitBoosterType(*step);
        if (const auto found = _guideStepButtons.find(step->StepID); found != _guideStepButtons.end()) {
            _selectedGuideStepButton = found->second;
            _selectedGuideStepButton->Toggle()->SetIsOnWithoutNotify(true);
        }
        _maskGoalButton->Interactable = true;
        _maskGoalButton->SetIsOnWithoutNotify(step->MaskGoals);
        _maskBoosterLabel->SetText(MaskBoosterName(step->MaskBooster));
        _contentPosX->Interactable = true;
        _contentPosY->Interactable = true;
        // The fields show whole numbers: the cast cuts off a fraction, so 12.7 reads 12. The step
        // itself is not changed by this.
        _contentPosX->SetText(ZDString::ToString(static_cast<int>(step->ContentPosition.x)));
        _contentPosY->SetText(ZDString::ToString(static_cast<int>(step->ContentPosition.y)));
    } else {
        InitBoosterDefalut();
        _maskGoalButton->Interactable = false;
        _maskBoosterLabel->SetText(MaskBoosterName(PropID::None));
        _contentPosX->Interactable = false;
        _contentPosY->Interactable = false;
        _contentPosX->SetText("");
        _contentPosY->SetText("");
    }
    OnSelectedGuideStepCfg.Run(step);
}

void LevelMenuLayer::AddGuideStepCfg() {
    if (!OnAddGuideStepCfg) {
        return;
    }
    if (EditGuideStepCfg* step = OnAddGuideStepCfg()) {
        // The steps stand in one list that a new step may move: each button finds its step again.
        RebindGuideStepButtons(0);
        AddGuideStepCfgButton(*step);
        SelectedGuideStepCfg(step);
    }
}

void LevelMenuLayer::DeleteGuideStepCfg() {
    if (!_selectedGuideStepButton) {
        return;
    }
    // The number is copied first, since the callback may remove the step it is read from.
    const int deleted = _selectedGuideStepButton->GuideStepCfg->StepID;
    OnDeleteGuideStepCfg.Run(_selectedGuideStepButton->GuideStepCfg);
    // Has to go before the rebinding, or the deleted step's button would claim the same number as
    // the one that moves down into its place.
    _guideStepButtons.erase(deleted);
    _selectedGuideStepButton->Node().Destroy();
    _selectedGuideStepButton = nullptr;
    RebindGuideStepButtons(deleted);
    SelectedGuideStepCfg(nullptr);
}

// Points the buttons at their steps again after the list has changed. With step 2 deleted from
// four, buttons 3 and 4 become 2 and 3, so the callback has to have renumbered the steps already.
// Passing 0 means nothing was deleted and the numbers stay.
void LevelMenuLayer::RebindGuideStepButtons(int deletedStep) {
    EditGuideCfg* guide = _levelCfg->GetGuideCfg();
    // The numbers are the map's keys, which cannot be changed in place, so a new map is built and
    // swapped in.
    std::map<int, Ref<EditGuideStepCfgButton>> buttons;
    for (const auto& [id, button] : _guideStepButtons) {
        const int stepID = deletedStep > 0 && id > deletedStep ? id - 1 : id;
        button->GuideStepCfg = guide ? guide->GetEditGuideStepCfg(stepID) : nullptr;
        button->Reload();
        button->Node().SetName(StepButtonName(stepID));
        buttons[stepID] = button;
    }
    _guideStepButtons = std::move(buttons);
}

void LevelMenuLayer::SetMaskBooster() {
    if (!_selectedGuideStepButton) {
        return;
    }
    EditGuideStepCfg& step = *_selectedGuideStepButton->GuideStepCfg;
    const auto* const found =
        std::ranges::find(kMaskBoosters, step.MaskBooster, &std::pair<PropID, const char*>::first);
    // A booster outside the cycle goes back to none, as the last one does.
    const size_t count = std::size(kMaskBoosters);
    // An unknown booster is treated as the last entry, so the step below wraps it to none: (4 + 1)
    // % 5 is 0. From Hammer at 1 the next is 2, Darts.
    const size_t index = found == std::end(kMaskBoosters) ? count - 1 : static_cast<size_t>(found - kMaskBoosters);
    const auto& next = kMaskBoosters[(index + 1) % count];
    step.SetMaskBooster(next.first);
    _maskBoosterLabel->SetText(MaskBoosterName(step.MaskBooster));
}

}  // namespace LevelEditor
