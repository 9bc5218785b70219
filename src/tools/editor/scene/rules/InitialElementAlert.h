#pragma once

#include <memory>
#include <vector>

#include "app/dialogs/ZDAlertBase.h"
#include "engine/ui/Text.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "tools/editor/model/EditTileGeneratorCfg.h"
#include "tools/editor/scene/ToggleButton.h"

namespace LevelEditor {

/// One element of a generator's first elements: its picture, or 随机 for a plain piece of any colour.
class InitialElementNode final : public ZDNode {
public:
    void Init(const ElementCfg& elementCfg);
    void Reload(const ElementCfg& elementCfg);
    void Selected();
    void Unselected();
    bool IsSelected() const { return _isSelected; }
    const ElementCfg& GetElementCfg() const { return _elementCfg; }
    /// The title, for a test to read.
    Text* Title() const { return _title.Get(); }
    const Ref<ZDButton>& Button() const { return _button; }

private:
    ElementCfg _elementCfg;
    Ref<ZDImage> _icon;
    Ref<Text> _title;
    Ref<GameObject> _selected;
    Ref<ZDButton> _button;
    bool _isSelected = false;
};

/// The ordered first elements of one generator rule: chosen in menus of toggles, then added before the selected
/// one (or at the end), put in its place, or deleted. Every change goes straight into the rule.
class InitialElementAlert final : public ZDAlertBase {
public:
    static constexpr const char* kTemplate = "Tools/LevelEditor/InitialElementAlert";

    using ZDAlertBase::Init;
    void Init(std::shared_ptr<EditTileGeneratorCfg> tileGeneratorCfg);

    void AddAction();
    void ReplaceAction();
    void DeleteAction();
    void SelectedElementAction(const Ref<InitialElementNode>& elementNode);

    ElementType ActiveElementType() const;
    ElementColor NormalElementColor() const;
    EffectType ActiveEffectType() const;
    int RingBoxLevel_1() const;
    int RingBoxLevel_2() const;
    ElementColor FlowerColor() const;
    int CroissantLevel() const;
    int PiggyLevel() const;
    /// A new element from what the menus have chosen.
    ElementCfg CreateElementCfg() const;

    const std::vector<Ref<InitialElementNode>>& Nodes() const { return _nodes; }
    const Ref<InitialElementNode>& SelectedNode() const { return _selectedNode; }

    void Expose(Fields& fields) override;

private:
    Ref<InitialElementNode> CreateNode(const ElementCfg& elementCfg);
    int SelectedIndex() const;

    std::shared_ptr<EditTileGeneratorCfg> _tileGeneratorCfg;
    Ref<GameObject> _elementsContainer;
    Ref<GameObject> _elementTypeMenu;
    Ref<GameObject> _normalColorMenu;
    Ref<GameObject> _effectMenu;
    Ref<GameObject> _ringBoxLevelMenu1;
    Ref<GameObject> _ringBoxLevelMenu2;
    Ref<GameObject> _flowerColorMenu;
    Ref<GameObject> _croissantLevelMenu;
    Ref<GameObject> _piggyLevelMenu;
    std::vector<Ref<InitialElementNode>> _nodes;
    Ref<InitialElementNode> _selectedNode;
    std::string _nodeTemplate;
};

}  // namespace LevelEditor
