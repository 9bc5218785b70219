#pragma once

#include <vector>

#include "engine/ui/controls/InputField.h"
#include "framework/widgets/text/ZDText.h"
#include "match3/model/levelfile/features/TargetPointCfg.h"
#include "tools/editor/model/EditGoalCfg.h"
#include "tools/editor/scene/ToggleButton.h"

namespace LevelEditor {

/// The number panel through which the editor changes one number of the feature it has selected. Each whole number
/// of at least 1 that is typed is told at once, so the stored number follows the typing.
class InputNumAlert final : public ZDNode {
public:
    Event<int> OnNumChanged;

    void Init(int num);
    /// The one listener of the panel: it replaces the one before, so that an edit is stored once however often the
    /// panel was opened while it stayed shown.
    void SetListener(Action<int> listener);

    void Expose(Fields& fields) override;

protected:
    void Awake() override;
    void OnDisable() override { OnNumChanged.Clear(); }

private:
    void NumChanged(const std::string& text);

    Ref<InputField> _inputText;
};

/// A choice of one colour: the chosen colour's toggle stays on, and choosing another turns the rest off.
class ElementGoalAlert final : public ZDNode {
public:
    ElementColor SelectedColor = ElementColor::Red;

    void UpdateItem();
    void InitData() {}

protected:
    void Awake() override;

private:
    void Toggled(ElementColor color, bool isOn);

    Ref<GameObject> _container;
    std::vector<Ref<ToggleColor>> toggles;
};

/// A button that stands for one item of a menu list: its title and its toggle.
class EditorTextButton : public ZDNode {
public:
    /// The text of the child "Title", found once it is first asked for.
    ZDText* Title();
    /// The engine toggle on the button's own object.
    Engine::Toggle* Toggle();

private:
    Ref<ZDText> _title;
    Ref<Engine::Toggle> _toggle;
};

/// A tutorial step in the menu's list of steps.
class EditGuideStepCfgButton final : public EditorTextButton {
public:
    EditGuideStepCfg* GuideStepCfg = nullptr;

    void Init(EditGuideStepCfg* guideStepCfg);
    /// Shows the step's number again, after the steps were numbered anew.
    void Reload();
};

/// A list of target cells in the menu's lists of a crystal ball, pinata or juicer.
class TargetPointCfgButton final : public EditorTextButton {
public:
    TargetPointCfg* TargetPointCfg = nullptr;

    void Init(Game::TargetPointCfg* targetPointCfg);
};

}  // namespace LevelEditor
