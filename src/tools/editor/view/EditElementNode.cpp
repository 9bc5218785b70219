#include "tools/editor/view/EditElementNode.h"

#include "framework/runtime/ZDEventCenter.h"
#include "tools/editor/model/EditTilePageCfg.h"
#include "tools/editor/view/EditElementRes.h"

namespace LevelEditor {
namespace {

constexpr const char* kFont = "Arial.ttf";
constexpr int kFontSize = 30;
constexpr int kBaseOrder = 100;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kYellow{1, 0.92f, 0.016f, 1};

std::string MagicHatLabel(const EditElementCfg& hat) {
    switch (hat.Effect) {
        case EffectType::None: return hat.Param1 != 0 ? fmt::format("组{0}", hat.Param1) : "默认";
        case EffectType::Single: return "陀螺";
        case EffectType::Row: return "横消";
        case EffectType::Col: return "竖消";
        case EffectType::Bomb: return "炸弹";
        case EffectType::Rainbow: return "灯球";
        default: return "空";
    }
}

/// Kinds that their own nodes draw, or that nothing draws.
bool HasNoPicture(ElementType type) {
    using enum ElementType;
    constexpr ElementType kDrawnElsewhere[] = {Candy,           CandyBar,   Shelf,      Column, Record,
                                               ElectricCurrent, DogFoodRow, DogFoodCol, Bone,   PuzzlePiece};
    return std::ranges::find(kDrawnElsewhere, type) != std::end(kDrawnElsewhere) || type > TeslaMachine;
}

}  // namespace

Ref<EditElementNode> EditElementNode::Create() {
    return CreateWidget<EditElementNode>({}, "EditElementNode");
}

Ref<ZDTextMesh> EditElementNode::AddLabel(std::string text, Color color, Vec2 at, std::string_view name) {
    Ref<ZDTextMesh> label = ZDTextMesh::CreateWithSystemFont(std::move(text), kFont, kFontSize, name);
    label->SetColor(color);
    label->Node().SetParent(Node());
    label->SetPosition2D(at);
    return label;
}

Ref<ZDSprite> EditElementNode::AddSprite(std::string_view atlasName, Vec2 at) {
    Ref<ZDSprite> sprite = ZDSprite::CreateWithAtlasName(atlasName);
    sprite->Node().SetParent(Node());
    sprite->SetPosition2D(at);
    return sprite;
}

void EditElementNode::Init(std::shared_ptr<EditElementCfg> elementCfg) {
    if (!elementCfg) {
        return;
    }
    _elementCfg = std::move(elementCfg);
    const EditElementCfg& element = *_elementCfg;
    ContentSize = Vec2(element.Width, element.Height) * LevelConstant::TileSize;
    using enum ElementType;
    if (element.Type == None) {
        AddLabel("空", kRed)->SetOrder(0);
    } else if (element.Type == Normal && element.Color == ElementColor::Random) {
        AddLabel("随机", kBlack)->SetOrder(0);
    } else if (element.Type == Normal) {
        AddSprite(EditElementRes::GetNormalElementAlatsName(element.Color));
    } else if (!HasNoPicture(element.Type)) {
        AddSprite(EditElementRes::GetElementAlatsName(&element));
        if (element.Type == RingBox_2) {
            AddLabel("空", kRed);
        } else if (element.Type == MagicHat) {
            constexpr Vec2 kHatLabel{0, 0.2f};
            AddLabel(MagicHatLabel(element), kYellow, kHatLabel, "Group");
        }
    }
    if (element.Lock != LockType::None && element.LockStrength != LockLevel::None) {
        AddSprite(EditElementRes::GetElementLockAlatsName(element.Lock, element.LockStrength));
    }
    ReOrder();
    UpdateRule();
    InitEventListener();
}

void EditElementNode::ReOrder() {
    SetOrder(kBaseOrder + Col() - Row());
}

void EditElementNode::UpdateRule() {
    if (!IsSlotMachine()) {
        return;
    }
    if (!_tag) {
        _tag = AddLabel("默认", kRed);
    }
    _tag->SetText(_elementCfg->Param1 != 0 ? fmt::format("规则{0}", _elementCfg->Param1) : "默认");
}

void EditElementNode::AddSlotMachineListener() {
    ZDEventCenter::Instance().AddListener(EditTilePageCfg::kRemoveSlotMachineRule,
                                          Bind(this, &EditElementNode::OnRemoveSlotMachineRule));
}

void EditElementNode::RemoveSlotMachineListener() {
    ZDEventCenter::Instance().RemoveListener(EditTilePageCfg::kRemoveSlotMachineRule,
                                             Bind(this, &EditElementNode::OnRemoveSlotMachineRule));
}

void EditElementNode::InitEventListener() {
    if (IsSlotMachine()) {
        AddSlotMachineListener();
    }
}

void EditElementNode::RemoveEventListener() {
    if (IsSlotMachine()) {
        RemoveSlotMachineListener();
    }
}

void EditElementNode::OnRemoveSlotMachineRule(const std::any& param) {
    const int* rule = std::any_cast<int>(&param);
    if (_elementCfg && rule && _elementCfg->Param1 == *rule) {
        _elementCfg->Param1 = 0;
        UpdateRule();
    }
}

void EditElementNode::Selected() {
    if (!_selected) {
        _selected = AddSprite("EditElements-selected");
    }
}

void EditElementNode::Unselected() {
    if (_selected) {
        std::exchange(_selected, nullptr)->Node().DestroyNow();
    }
}

void EditElementNode::Destory() {
    Node().Destroy();
}

void EditElementNode::OnDestroy() {
    // However the node goes, a slot machine's label hears no more of the page's rules.
    RemoveSlotMachineListener();
    ZDNode::OnDestroy();
}

Ref<EditTeslaMachineNode> EditTeslaMachineNode::Create() {
    return Instantiate(kTemplate)->Add<EditTeslaMachineNode>();
}

Ref<EditTeslaMachineNode> EditTeslaMachineNode::Create(const std::shared_ptr<EditGoalElementCfg>& elementCfg) {
    Log::Info("EditTeslaMachineNode Create 1111!!!!!!");
    Ref<EditTeslaMachineNode> node = Create();
    Log::Info("EditTeslaMachineNode Create 2222!!!!!!");
    node->Init(elementCfg);
    return node;
}

Ref<EditTeslaMachineNode> EditTeslaMachineNode::Create(const std::shared_ptr<EditElementCfg>& elementCfg) {
    Ref<EditTeslaMachineNode> node = Create();
    node->Init(elementCfg);
    return node;
}

Ref<EditTeslaMachineNode> EditTeslaMachineNode::Create1(const std::shared_ptr<EditElementCfg>& elementCfg) {
    Ref<EditTeslaMachineNode> node = Create();
    node->Init(elementCfg);
    return node;
}

GameObject& EditTeslaMachineNode::Container() {
    return *Node().Child("Container");
}

void EditTeslaMachineNode::Init(std::shared_ptr<EditElementCfg> elementCfg) {
    if (!elementCfg) {
        return;
    }
    _elementCfg = std::move(elementCfg);
    _editGoalElementCfg = std::dynamic_pointer_cast<EditGoalElementCfg>(_elementCfg);
    ContentSize = Vec2(_elementCfg->Width, _elementCfg->Height) * LevelConstant::TileSize;
    constexpr Vec2 kIndexAt{0, -1.35f};
    constexpr Vec2 kInputAt{0, -0.66f};
    constexpr int kLabelOrder = 100;
    _indexText = AddLabel("", kRed, kIndexAt);
    _inputNumText = AddLabel("", kYellow, kInputAt);
    for (const auto& label : {_indexText, _inputNumText}) {
        label->Node().SetParent(Container());
        label->SetOrder(kLabelOrder);
    }
    UpdatePriority();
    UpdateInputNum();
}

void EditTeslaMachineNode::UpdatePriority() {
    if (_indexText && _editGoalElementCfg) {
        _indexText->SetText(std::to_string(_editGoalElementCfg->GetPriority() + 1));
        Log::Info("UpdatePriority : {0} | {1}", _editGoalElementCfg->GetPriority(), Key());
    }
}

void EditTeslaMachineNode::UpdateInputNum() {
    if (_inputNumText && _editGoalElementCfg) {
        _inputNumText->SetText(std::to_string(_editGoalElementCfg->GetInputNum()));
    }
}

void EditTeslaMachineNode::OnChangePriority() {
    Log::Info("OnChangePriority");
    UpdatePriority();
}

void EditTeslaMachineNode::OnChangeInputNum() {
    Log::Info("OnChangeInputNum");
    UpdateInputNum();
}

float LineRotation(TileDirection direction) {
    switch (direction) {
        case TileDirection::Up: return 90;
        case TileDirection::Left: return 180;
        case TileDirection::Down: return -90;
        default: return 0;
    }
}

namespace {

/// Lays a line template's body from the start cell along the line, which the node's rotation points.
void LayBody(EditElementNode& node, const EditLineElementCfg& line, std::string_view body, Vec2 size) {
    const Ref<GameObject> image = node.Node().Find(body);
    if (!image) {
        return;
    }
    auto& renderer = *image->Get<SpriteRenderer>();
    renderer.DrawMode = SpriteDrawMode::Sliced;
    renderer.SetSize(size);
    image->SetLocalPosition(Vec2(size.x / 2, 0));
    node.SetRotation2D(LineRotation(line.Direction));
    image->SetActive(line.Direction != TileDirection::None);
}

}  // namespace

Ref<EditElementCandyBarNode> EditElementCandyBarNode::Create() {
    return Instantiate(kTemplate)->Add<EditElementCandyBarNode>();
}

float EditElementCandyBarNode::CandyLength() const {
    constexpr float kStub = 0.05f;
    return IceData ? kStub + static_cast<float>(IceData->Length - 1) * LevelConstant::TileSize : 0;
}

void EditElementCandyBarNode::Init(std::shared_ptr<EditElementCfg> elementCfg) {
    IceData = std::dynamic_pointer_cast<EditLineElementCfg>(elementCfg);
    if (!IceData) {
        return;
    }
    _elementCfg = IceData;
    ContentSize = Vec2(1, IceData->Length) * LevelConstant::TileSize;
    constexpr float kThickness = 1.02f;
    LayBody(*this, *IceData, "Container/Animation/LongCandy/Candy", {CandyLength(), kThickness});
}

Ref<EditElementColumnNode> EditElementColumnNode::Create() {
    return Instantiate(kTemplate)->Add<EditElementColumnNode>();
}

float EditElementColumnNode::Length() const {
    constexpr float kStub = 0.41f;
    return CfgData ? kStub + static_cast<float>(CfgData->Length - 1) * LevelConstant::TileSize : 0;
}

void EditElementColumnNode::Init(std::shared_ptr<EditElementCfg> elementCfg) {
    CfgData = std::dynamic_pointer_cast<EditLineElementCfg>(elementCfg);
    if (!CfgData) {
        return;
    }
    _elementCfg = CfgData;
    ContentSize = Vec2(1, CfgData->Length) * LevelConstant::TileSize;
    constexpr float kThickness = 1.2f;
    LayBody(*this, *CfgData, "Container/Animation/Columnroot/ColumnRow", {Length(), kThickness});
}

}  // namespace LevelEditor
