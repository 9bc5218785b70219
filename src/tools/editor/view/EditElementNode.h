#pragma once

#include <any>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "framework/widgets/pictures/ZDSprite.h"
#include "framework/widgets/text/ZDTextMesh.h"
#include "tools/editor/model/EditElementCfg.h"

namespace LevelEditor {

using namespace Zendal3D;

/// A node that shows an element's order number, told when it changes.
class IEditNodePriority {
public:
    virtual ~IEditNodePriority() = default;
    virtual void OnChangePriority() = 0;
};

/// A node that shows an element's goal number, told when it changes.
class IEditNodeInputNum {
public:
    virtual ~IEditNodeInputNum() = default;
    virtual void OnChangeInputNum() = 0;
};

/// Draws one element of the edited board: its editor picture, its lock, and a label for the kinds whose picture does
/// not say enough. It orders itself from its cell, and carries the mark of the element being edited.
class EditElementNode : public ZDNode {
public:
    static Ref<EditElementNode> Create();

    virtual void Init(std::shared_ptr<EditElementCfg> elementCfg);
    const std::shared_ptr<EditElementCfg>& GetElementCfg() const { return _elementCfg; }
    int Row() const { return _elementCfg ? _elementCfg->Pos.Row : 0; }
    int Col() const { return _elementCfg ? _elementCfg->Pos.Col : 0; }
    int Key() const { return _elementCfg ? _elementCfg->Key() : 0; }
    bool IsEmpty() const { return !_elementCfg || _elementCfg->IsEmpty(); }

    void ReOrder();
    /// Shows the rule of a slot machine.
    void UpdateRule();
    void AddSlotMachineListener();
    void RemoveSlotMachineListener();
    /// The same two, for a slot machine only.
    void InitEventListener();
    void RemoveEventListener();
    void Selected();
    void Unselected();
    virtual void Destory();
    virtual void OnRemoveNode(const std::function<void(TilePos)>& callback) {}

protected:
    static constexpr float kLabelScale = 1;
    /// A label in the editor's type, under the node.
    Ref<ZDTextMesh> AddLabel(std::string text, Color color, Vec2 at = {}, std::string_view name = {});
    Ref<ZDSprite> AddSprite(std::string_view atlasName, Vec2 at = {});
    void OnDestroy() override;

    std::shared_ptr<EditElementCfg> _elementCfg;
    Ref<ZDSprite> _elementSprite;

private:
    void OnRemoveSlotMachineRule(const std::any& param);
    bool IsSlotMachine() const { return _elementCfg && _elementCfg->Type == ElementType::SlotMachine; }

    Ref<ZDSprite> _selected;
    Ref<ZDTextMesh> _tag;
};

/// A Tesla machine, with its order number below and its goal number above.
class EditTeslaMachineNode final : public EditElementNode, public IEditNodePriority, public IEditNodeInputNum {
public:
    static constexpr const char* kTemplate = "GameScene/Elements/TeslaMachine/EditTeslaMachine";

    static Ref<EditTeslaMachineNode> Create();
    /// The free node of a machine being placed, drawn at once.
    static Ref<EditTeslaMachineNode> Create(const std::shared_ptr<EditGoalElementCfg>& elementCfg);
    /// A machine drawn at once, quietly.
    static Ref<EditTeslaMachineNode> Create(const std::shared_ptr<EditElementCfg>& elementCfg);
    static Ref<EditTeslaMachineNode> Create1(const std::shared_ptr<EditElementCfg>& elementCfg);

    void Init(std::shared_ptr<EditElementCfg> elementCfg) override;
    void UpdatePriority();
    void UpdateInputNum();
    void OnChangePriority() override;
    void OnChangeInputNum() override;

private:
    GameObject& Container();

    Ref<ZDTextMesh> _indexText;
    Ref<ZDTextMesh> _inputNumText;
    std::shared_ptr<EditGoalElementCfg> _editGoalElementCfg;
};

/// A candy bar: the candy stretched from its start cell along its line, with the machine at its start.
class EditElementCandyBarNode final : public EditElementNode {
public:
    static constexpr const char* kTemplate = "GameScene/Elements/CandyBar/EditElementCandyBar";

    static Ref<EditElementCandyBarNode> Create();

    void Init(std::shared_ptr<EditElementCfg> elementCfg) override;
    void Expose(Fields& fields) override;
    float CandyLength() const;

    /// The machine's picture by the way the bar lies: right or left, down, up.
    std::vector<SpritePtr> MachineSprites;
    std::shared_ptr<EditLineElementCfg> IceData;

private:
    Ref<GameObject> _container;
    Ref<SpriteRenderer> _candyRenderer;
    Ref<SpriteRenderer> _machineRenderer;
};

/// A column: its body stretched from its start cell along its line.
class EditElementColumnNode : public EditElementNode {
public:
    static constexpr const char* kTemplate = "GameScene/Elements/Column/EditElementColumn";

    static Ref<EditElementColumnNode> Create();

    void Init(std::shared_ptr<EditElementCfg> elementCfg) override;
    float Length() const;
    /// The body's image for a line that lies this way: the upright one for up and down, the lying one for left
    /// and right.
    virtual Ref<SpriteRenderer> GetBodyRenderer(TileDirection direction);

    std::shared_ptr<EditLineElementCfg> CfgData;

private:
    Ref<GameObject> _container;
    Ref<SpriteRenderer> _bodyRenderer;
};

/// The rotation that lays a line's template, which points right, along the line.
float LineRotation(TileDirection direction);

}  // namespace LevelEditor
