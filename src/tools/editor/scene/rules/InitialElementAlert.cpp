/*
 * Shows a generator rule's first elements as a row of nodes and edits that list in step with the
 * rule. `Init` builds a node for each element and connects the buttons; touching a node selects it
 * or clears the selection. Add and replace build an element from the menus through
 * `CreateElementCfg`, then change both the rule and the nodes at the place `SelectedIndex` gives.
 * That index is valid for `_nodes` and for `InitialElementCfgs` alike, so any change to one list
 * has to be made to the other at the same position.
 */
#include "tools/editor/scene/rules/InitialElementAlert.h"

#include "engine/scene/Template.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "tools/editor/view/EditElementRes.h"

namespace LevelEditor {
namespace {

/// The level of the kinds that come in one level only, as a generator makes them.
int FixedLevel(ElementType type) {
    switch (type) {
        case ElementType::Jigsaw:
        case ElementType::Fireworks:
        case ElementType::Vase:
        case ElementType::CandyBox:
        case ElementType::Hydrangea:
        case ElementType::TeslaBall: return ElementLevel::Lv2;
        case ElementType::GemBox:
        case ElementType::MagicHat: return ElementLevel::Lv3;
        case ElementType::Walnut: return ElementLevel::Lv4;
        // 0 stands for no fixed level: `CreateElementCfg` then leaves the level as the element was
        // constructed.
        default: return 0;
    }
}

}  // namespace

void InitialElementNode::Init(const ElementCfg& elementCfg) {
    _icon = Node().Find<ZDImage>("Icon");
    _title = Node().Find<Text>("Title");
    _selected = Node().Find("Selected");
    _button = Node().Get<ZDButton>();
    // The parts must be looked up before this and `Reload`, which both act on them. A part that
    // was not found is skipped.
    Unselected();
    Reload(elementCfg);
}

void InitialElementNode::Reload(const ElementCfg& elementCfg) {
    _elementCfg = elementCfg;
    // A plain piece of random colour has no single picture, so its icon is hidden and the title
    // takes its place. `RingBox_2` keeps its icon and shows a title as well.
    const bool isRandom = elementCfg.Type == ElementType::Normal && elementCfg.Color == ElementColor::Random;
    if (_icon) {
        _icon->Node().SetActive(!isRandom);
        if (!isRandom) {
            _icon->SetAtlasName(EditElementRes::GetElementAlatsName(&elementCfg));
        }
    }
    if (_title) {
        const bool isEmptyRing = elementCfg.Type == ElementType::RingBox_2;
        _title->Node().SetActive(isRandom || isEmptyRing);
        _title->SetText(isRandom ? "随机" : isEmptyRing ? "空" : "");
    }
}

void InitialElementNode::Selected() {
    _isSelected = true;
    if (_selected) {
        _selected->SetActive(true);
    }
}

void InitialElementNode::Unselected() {
    _isSelected = false;
    if (_selected) {
        _selected->SetActive(false);
    }
}

void InitialElementAlert::Expose(Fields& fields) {
    ZDAlertBase::Expose(fields);
    fields("elementNode", _nodeTemplate);
    // Both ring box menus come from the template's fields, while `Init` finds the other menus by
    // their path.
    fields("ringBoxMenu1", _ringBoxLevelMenu1);
    fields("ringBoxMenu2", _ringBoxLevelMenu2);
}

void InitialElementAlert::Init(std::shared_ptr<EditTileGeneratorCfg> tileGeneratorCfg) {
    ZDAlertBase::Init();
    _tileGeneratorCfg = std::move(tileGeneratorCfg);
    // Made from its template for one rule: on dismissal the base destroys it, as nothing pools it.
    const Ref<GameObject> container = Container()->Node();
    _elementsContainer = container->Child("Elements");
    // Children already there go first, so that the container lines up with `_nodes`: `AddAction`
    // uses an index in `_nodes` as a sibling index.
    _elementsContainer->DestroyChildren();
    _nodes.clear();
    _selectedNode = nullptr;
    for (const ElementCfg& element : _tileGeneratorCfg->InitialElementCfgs) {
        _nodes.push_back(CreateNode(element));
    }
    const Ref<GameObject> menu = container->Child("ElementMenu");
    _elementTypeMenu = menu->Child("ScrollView/Viewport/Content");
    _normalColorMenu = menu->Child("NormalMenu");
    _effectMenu = menu->Child("EffectMenu");
    _flowerColorMenu = menu->Child("FlowerMenu");
    _croissantLevelMenu = menu->Child("CroissantMenu");
    _piggyLevelMenu = menu->Child("PiggyMenu");

    const std::pair<const char*, void (InitialElementAlert::*)()> actions[] = {
        {"AddButton", &InitialElementAlert::AddAction},
        {"ReplaceButton", &InitialElementAlert::ReplaceAction},
        {"DeleteButton", &InitialElementAlert::DeleteAction},
        {"Close", &InitialElementAlert::CloseButtonAction},
    };
    // A button the template lacks is passed over, and the other actions still work.
    for (const auto& [path, action] : actions) {
        if (const Ref<ZDButton> button = container->Find<ZDButton>(path)) {
            ButtonManager::AddListener(button, Bind(this, action));
        }
    }
}

Ref<InitialElementNode> InitialElementAlert::CreateNode(const ElementCfg& elementCfg) {
    // Without a template there is no node, and `AddAction` then stops before it touches the rule.
    if (_nodeTemplate.empty()) {
        return nullptr;
    }
    const Ref<InitialElementNode> node = Instantiate<InitialElementNode>(_nodeTemplate, _elementsContainer);
    node->Init(elementCfg);
    if (node->Button()) {
        ButtonManager::AddListener(node->Button(), Bind(this, [this, node] { SelectedElementAction(node); }));
    }
    return node;
}

int InitialElementAlert::SelectedIndex() const {
    // With the second of three nodes selected this gives 1; -1 tells the callers that nothing is
    // selected.
    const auto found = std::ranges::find(_nodes, _selectedNode);
    return found == _nodes.end() ? -1 : static_cast<int>(found - _nodes.begin());
}

void InitialElementAlert::SelectedElementAction(const Ref<InitialElementNode>& elementNode) {
    if (!elementNode) {
        return;
    }
    // The old selection is cleared first. If the touched node was the selected one, it ends there
    // with nothing selected, which is how the designer gets back to adding at the end.
    if (_selectedNode) {
        const bool wasTouched = _selectedNode == elementNode;
        _selectedNode->Unselected();
        _selectedNode = nullptr;
        if (wasTouched) {
            return;
        }
    }
    _selectedNode = elementNode;
    _selectedNode->Selected();
}

ElementType InitialElementAlert::ActiveElementType() const {
    // This getter and those down to `PiggyLevel` have one shape: the menu to look in, the fallback
    // value, and how to read one toggle.
    return FirstOn<ToggleElementType>(_elementTypeMenu, ElementType::None,
                                      [](const ToggleElementType& toggle) { return toggle.ElementType(); });
}

ElementColor InitialElementAlert::NormalElementColor() const {
    return FirstOn<ToggleColor>(_normalColorMenu, ElementColor::Random,
                                [](const ToggleColor& toggle) { return toggle.Color(); });
}

EffectType InitialElementAlert::ActiveEffectType() const {
    return FirstOn<ToggleEffect>(_effectMenu, EffectType::Row,
                                 [](const ToggleEffect& toggle) { return toggle.EffectType(); });
}

int InitialElementAlert::RingBoxLevel_1() const {
    return FirstOn<ToggleElementLevel>(_ringBoxLevelMenu1, int{ElementLevel::Lv1},
                                       [](const ToggleElementLevel& toggle) { return toggle.ElementLevel(); });
}

int InitialElementAlert::RingBoxLevel_2() const {
    return FirstOn<ToggleElementLevel>(_ringBoxLevelMenu2, int{ElementLevel::Lv1},
                                       [](const ToggleElementLevel& toggle) { return toggle.ElementLevel(); });
}

ElementColor InitialElementAlert::FlowerColor() const {
    // The fallback here is no colour, unlike the random colour of `NormalElementColor`.
    return FirstOn<ToggleColor>(_flowerColorMenu, ElementColor::None,
                                [](const ToggleColor& toggle) { return toggle.Color(); });
}

int InitialElementAlert::CroissantLevel() const {
    return FirstOn<ToggleElementLevel>(_croissantLevelMenu, int{ElementLevel::Lv1},
                                       [](const ToggleElementLevel& toggle) { return toggle.ElementLevel(); });
}

int InitialElementAlert::PiggyLevel() const {
    return FirstOn<ToggleElementLevel>(_piggyLevelMenu, int{ElementLevel::Lv1},
                                       [](const ToggleElementLevel& toggle) { return toggle.ElementLevel(); });
}

// The chosen type decides which one menu is read; what the other menus show is ignored. For `Vase`
// no case matches, so `FixedLevel` supplies `Lv2` without a menu.
ElementCfg InitialElementAlert::CreateElementCfg() const {
    ElementCfg element(TilePos{0, 0});
    const ElementType type = ActiveElementType();
    element.Type = type;
    switch (type) {
        case ElementType::Normal: element.Color = NormalElementColor(); break;
        case ElementType::Effect: element.Effect = ActiveEffectType(); break;
        case ElementType::RingBox_1: element.Level = RingBoxLevel_1(); break;
        case ElementType::RingBox_2: element.Level = RingBoxLevel_2(); break;
        case ElementType::Flower: element.Color = FlowerColor(); break;
        case ElementType::Piggy: element.Level = PiggyLevel(); break;
        case ElementType::Croissant: element.Level = CroissantLevel(); break;
        default:
            if (const int level = FixedLevel(type)) {
                element.Level = level;
            }
            break;
    }
    return element;
}

void InitialElementAlert::AddAction() {
    const ElementCfg element = CreateElementCfg();
    // The node is made before the rule is changed, so a failure leaves both lists as they were.
    const Ref<InitialElementNode> node = CreateNode(element);
    if (!node) {
        return;
    }
    // With A, B, C and B selected, the index is 1 and the new X gives A, X, B, C. B stays
    // selected, now at 2, so the next element lands between X and B and a series of additions
    // keeps its order.
    if (const int index = SelectedIndex(); index >= 0) {
        _tileGeneratorCfg->AddInitialElementCfg(index, element);
        _nodes.insert(_nodes.begin() + index, node);
        // The picture has to be moved to the same place, as its position in the container is
        // separate from that in `_nodes`.
        node->Node().SetSiblingIndex(index);
    } else {
        // An index equal to the size means the end of the list.
        _tileGeneratorCfg->AddInitialElementCfg(static_cast<int>(_tileGeneratorCfg->InitialElementCfgs.size()),
                                                element);
        _nodes.push_back(node);
    }
}

void InitialElementAlert::ReplaceAction() {
    const int index = SelectedIndex();
    if (index < 0) {
        return;
    }
    const ElementCfg element = CreateElementCfg();
    // The node itself is kept and only reloaded, so it stays selected and in its place, and
    // `_nodes` needs no change.
    _selectedNode->Reload(element);
    // Deleting first makes the same index right for the addition: replacing index 2 of three
    // elements leaves two, and adding at 2 puts the new one at the end again.
    _tileGeneratorCfg->DeleteInitialElementCfg(index);
    _tileGeneratorCfg->AddInitialElementCfg(index, element);
}

// With nothing selected the last element goes. Otherwise the selection passes to the element that
// moves into the gap: from A, B, C with B selected, one call leaves A, C with C selected, the next
// leaves A with none selected, and a third removes A.
void InitialElementAlert::DeleteAction() {
    int index = SelectedIndex();
    const bool hadSelection = index >= 0;
    if (!hadSelection) {
        if (_nodes.empty()) {
            return;
        }
        index = static_cast<int>(_nodes.size()) - 1;
    }
    _tileGeneratorCfg->DeleteInitialElementCfg(index);
    // The node is destroyed while `index` still points to it; after the erase the same index means
    // its successor.
    _nodes[index]->Node().Destroy();
    _nodes.erase(_nodes.begin() + index);
    _selectedNode = nullptr;
    if (hadSelection && index < std::ssize(_nodes)) {
        _selectedNode = _nodes[index];
        _selectedNode->Selected();
    }
}

}  // namespace LevelEditor
