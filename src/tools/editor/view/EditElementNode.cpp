/*
 * Builds the pictures with which the level editor shows board elements. A node is created empty,
 * and its Init takes a shared config, keeps it and draws from it; a null config, or one of the
 * wrong class for the node, ends Init early. The base node picks a sprite or a label by element
 * type, then adds the lock, its order, the slot machine tag and the event listener. The Tesla
 * machine, candy bar and column replace that Init with their own and fill in an instantiated
 * template instead. Because the config is shared, a later change to it shows once the matching
 * update method runs.
 */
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

// The effect decides first, and Param1 counts just for a hat without one. A hat with no effect and
// Param1 3 reads "组3", and with Param1 0 it reads "默认".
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
    // The range test leans on the declaration order of ElementType: a kind declared after
    // TeslaMachine gets no picture until this bound moves.
    return std::ranges::find(kDrawnElsewhere, type) != std::end(kDrawnElsewhere) || type > TeslaMachine;
}

}  // namespace

Ref<EditElementNode> EditElementNode::Create() {
    return CreateWidget<EditElementNode>({}, "EditElementNode");
}

// Returns the label so that the caller can set its order or keep it for later text changes.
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

// Call it once per node: sprites, labels and the listener are added on top of what is there, and
// nothing earlier is removed.
void EditElementNode::Init(std::shared_ptr<EditElementCfg> elementCfg) {
    if (!elementCfg) {
        return;
    }
    _elementCfg = std::move(elementCfg);
    // The parameter is empty after the move above, so the rest reads through the member.
    const EditElementCfg& element = *_elementCfg;
    ContentSize = Vec2(element.Width, element.Height) * LevelConstant::TileSize;
    using enum ElementType;
    if (element.Type == None) {
        AddLabel("空", kRed)->SetOrder(0);
    } else if (element.Type == Normal && element.Color == ElementColor::Random) {
        // A random color has no sprite name of its own, so text stands in for the picture.
        AddLabel("随机", kBlack)->SetOrder(0);
    } else if (element.Type == Normal) {
        AddSprite(EditElementRes::GetNormalElementAlatsName(element.Color));
    } else if (!HasNoPicture(element.Type)) {
        AddSprite(EditElementRes::GetElementAlatsName(&element));
        if (element.Type == RingBox_2) {
            AddLabel("空", kRed);
        } else if (element.Type == MagicHat) {
            // The label sits 0.2 above the node's centre, over the hat's picture.
            constexpr Vec2 kHatLabel{0, 0.2f};
            AddLabel(MagicHatLabel(element), kYellow, kHatLabel, "Group");
        }
    }
    // Checked apart from the element's type, so a lock is added over a label or an undrawn kind
    // too. Both type and strength must be set, because the name lookup gives an empty name for a
    // strength of None.
    if (element.Lock != LockType::None && element.LockStrength != LockLevel::None) {
        AddSprite(EditElementRes::GetElementLockAlatsName(element.Lock, element.LockStrength));
    }
    // These three read the config stored above. The last two act on slot machines alone.
    ReOrder();
    UpdateRule();
    InitEventListener();
}

void EditElementNode::ReOrder() {
    // Columns further right and rows further up get a higher order. Row 2, column 5 gives 100 + 5
    // - 2 = 103, and the cell below it gives 102. The cell is read from the config at the time of
    // the call, so call this again after the element moves.
    SetOrder(kBaseOrder + Col() - Row());
}

void EditElementNode::UpdateRule() {
    if (!IsSlotMachine()) {
        return;
    }
    // The tag is made on the first call and reused afterwards, so repeated updates change its text
    // and do not stack labels.
    if (!_tag) {
        _tag = AddLabel("默认", kRed);
    }
    // Param1 2 reads "规则2", and 0 stands for the default rule.
    _tag->SetText(_elementCfg->Param1 != 0 ? fmt::format("规则{0}", _elementCfg->Param1) : "默认");
}

// Does not check the type itself; InitEventListener does that. It binds the same object and method
// as RemoveSlotMachineListener, and the two must change together for the removal to match.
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
    // Tests the type as it stands in the config now, which may differ from the type seen at Init.
    if (IsSlotMachine()) {
        RemoveSlotMachineListener();
    }
}

void EditElementNode::OnRemoveSlotMachineRule(const std::any& param) {
    // The pointer form of any_cast gives null for a payload that is not exactly an int, so such an
    // event is ignored and nothing is thrown.
    const int* rule = std::any_cast<int>(&param);
    if (_elementCfg && rule && _elementCfg->Param1 == *rule) {
        // Written to the shared config, so whoever holds it sees the reset as well. When rule 3 is
        // removed, a machine with Param1 3 falls back to 0 and "默认", while one with Param1 2 stays
        // as it is.
        _elementCfg->Param1 = 0;
        UpdateRule();
    }
}

void EditElementNode::Selected() {
    // The mark exists just while the element is selected, so a second call adds no second mark.
    if (!_selected) {
        _selected = AddSprite("EditElements-selected");
    }
}

void EditElementNode::Unselected() {
    if (_selected) {
        // The field is cleared as the sprite is handed over for destruction, so it keeps no
        // reference to a dead sprite and a repeated call does nothing.
        std::exchange(_selected, nullptr)->Node().DestroyNow();
    }
}

void EditElementNode::Destory() {
    Node().Destroy();
}

// The removal has no type check, unlike RemoveEventListener, so it also covers a node whose config
// changed its type after Init.
void EditElementNode::OnDestroy() {
    // However the node goes, a slot machine's label hears no more of the page's rules.
    RemoveSlotMachineListener();
    ZDNode::OnDestroy();
}

Ref<EditTeslaMachineNode> EditTeslaMachineNode::Create() {
    // The template does not need to carry this component, since it is added to the fresh instance.
    return Instantiate(kTemplate)->Add<EditTeslaMachineNode>();
}

// Chosen when the caller holds a goal config. Init takes the base pointer and casts it back to
// reach the priority and input number.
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

// Takes the same steps as the overload above, so a change to one belongs in both.
Ref<EditTeslaMachineNode> EditTeslaMachineNode::Create1(const std::shared_ptr<EditElementCfg>& elementCfg) {
    Ref<EditTeslaMachineNode> node = Create();
    node->Init(elementCfg);
    return node;
}

GameObject& EditTeslaMachineNode::Container() {
    // The result is dereferenced unchecked, so the template must have a child of this name.
    return *Node().Child("Container");
}

// Does not run the base Init, so no sprite, lock or order comes from there; the machine's picture
// is the template's.
void EditTeslaMachineNode::Init(std::shared_ptr<EditElementCfg> elementCfg) {
    if (!elementCfg) {
        return;
    }
    _elementCfg = std::move(elementCfg);
    // Null for a plain element config. The labels are then still made but stay blank, as both
    // update methods need the goal config.
    _editGoalElementCfg = std::dynamic_pointer_cast<EditGoalElementCfg>(_elementCfg);
    ContentSize = Vec2(_elementCfg->Width, _elementCfg->Height) * LevelConstant::TileSize;
    constexpr Vec2 kIndexAt{0, -1.35f};
    constexpr Vec2 kInputAt{0, -0.66f};
    constexpr int kLabelOrder = 100;
    _indexText = AddLabel("", kRed, kIndexAt);
    _inputNumText = AddLabel("", kYellow, kInputAt);
    for (const auto& label : {_indexText, _inputNumText}) {
        // AddLabel hangs a label under the node itself, so it is moved into the container here.
        label->Node().SetParent(Container());
        label->SetOrder(kLabelOrder);
    }
    // The labels must exist by now, since the updates do nothing without them.
    UpdatePriority();
    UpdateInputNum();
}

void EditTeslaMachineNode::UpdatePriority() {
    if (_indexText && _editGoalElementCfg) {
        // Priorities count from 0 and the label from 1, so priority 0 shows "1". The input number
        // below is shown as stored.
        _indexText->SetText(std::to_string(_editGoalElementCfg->GetPriority() + 1));
        Log::Info("UpdatePriority : {0} | {1}", _editGoalElementCfg->GetPriority(), Key());
    }
}

void EditTeslaMachineNode::UpdateInputNum() {
    if (_inputNumText && _editGoalElementCfg) {
        _inputNumText->SetText(std::to_string(_editGoalElementCfg->GetInputNum()));
    }
}

// The call carries no value, so the config must already hold the new priority. The same goes for
// the input number.
void EditTeslaMachineNode::OnChangePriority() {
    Log::Info("OnChangePriority");
    UpdatePriority();
}

void EditTeslaMachineNode::OnChangeInputNum() {
    Log::Info("OnChangeInputNum");
    UpdateInputNum();
}

// Degrees run counterclockwise from right, so Up is 90 and Down is -90. Right and any diagonal
// take the default of 0.
float LineRotation(TileDirection direction) {
    switch (direction) {
        case TileDirection::Up: return 90;
        case TileDirection::Left: return 180;
        case TileDirection::Down: return -90;
        default: return 0;
    }
}

namespace {

/// Stretches a line's image to `size` and lays it from the start cell along the node's x axis, which the node's
/// rotation points along the line.
void Stretch(SpriteRenderer& image, Vec2 size, float length) {
    image.DrawMode = SpriteDrawMode::Sliced;
    image.SetSize(size);
    // For an image centred on its own origin, a length of 2 puts the centre at x = 1, so it covers
    // 0 to 2 from the start cell. The length is passed apart from the size because an upright
    // image holds it in y.
    image.Node().SetLocalPosition(Vec2(length / 2, 0));
}

// Gives null when the path or its renderer is absent; callers test for that and skip the drawing.
Ref<SpriteRenderer> RendererAt(GameObject& container, std::string_view path) {
    const Ref<GameObject> image = container.Find(path);
    return image ? image->Get<SpriteRenderer>() : nullptr;
}

}  // namespace

Ref<EditElementCandyBarNode> EditElementCandyBarNode::Create() {
    // Uses Get where the other nodes use Add: the template must already carry this component, with
    // the sprites and renderer named in Expose.
    return Instantiate(kTemplate)->Get<EditElementCandyBarNode>();
}

void EditElementCandyBarNode::Expose(Fields& fields) {
    EditElementNode::Expose(fields);
    fields("MachineSprites", MachineSprites);
    fields("_machineRenderer", _machineRenderer);
}

float EditElementCandyBarNode::CandyLength() const {
    constexpr float kStub = 0.05f;
    // The start cell adds just a stub and each further cell a full tile: Length 1 gives 0.05, and
    // Length 4 gives 0.05 plus three tiles. Length counts the start cell, so it must be at least
    // 1.
    return IceData ? kStub + static_cast<float>(IceData->Length - 1) * LevelConstant::TileSize : 0;
}

void EditElementCandyBarNode::Init(std::shared_ptr<EditElementCfg> elementCfg) {
    IceData = std::dynamic_pointer_cast<EditLineElementCfg>(elementCfg);
    if (!IceData) {
        return;
    }
    _elementCfg = IceData;
    // One tile wide and Length tiles high whatever the direction, since the turn is made by the
    // node's rotation.
    ContentSize = Vec2(1, IceData->Length) * LevelConstant::TileSize;
    if (!_container) {
        _container = Node().Child("Container");
    }
    constexpr float kAcross = 1.01f;
    constexpr float kThickness = 1.02f;
    // The sprites are indexed 0 to 2 below, so with any other count the machine keeps the picture
    // it has.
    const bool canPicture = _machineRenderer && MachineSprites.size() == 3;
    float rotation = 0;
    // Noted before the lookup, because lay fills _candyRenderer and the Left case must still know
    // whether this call was the one that found it.
    const bool found = _candyRenderer != nullptr;
    // Picks and sizes the image just while none has been found. Once one is held, a further Init
    // changes the node's rotation but neither the image nor its length.
    const auto lay = [&](std::string_view path, Vec2 size, size_t machine) {
        if (!found && _container) {
            _candyRenderer = RendererAt(*_container, path);
            if (_candyRenderer) {
                Stretch(*_candyRenderer, size, CandyLength());
            }
            if (canPicture) {
                _machineRenderer->SetSprite(MachineSprites[machine]);
            }
        }
    };
    switch (IceData->Direction) {
        case TileDirection::Up:
            // A bar of Length 3 going up gets a size of 1.01 by 0.05 plus two tiles, its centre
            // half that length along x, and machine sprite 2. The turn of 90 then points x
            // upwards.
            lay("Animation/LongCandy/CandyToUp", {kAcross, CandyLength()}, 2);
            rotation = 90;
            break;
        case TileDirection::Left:
            lay("Animation/LongCandy/Candy", {CandyLength(), kThickness}, 0);
            if (!found && _candyRenderer) {
                // Turned over about its length, so that its shading stays on top; the machine likewise, so that
                // it does not stand on its head.
                _candyRenderer->Node().SetLocalRotation(Vec3(180, 0, 0));
                if (_machineRenderer) {
                    _machineRenderer->Node().SetLocalRotation(Vec3(180, 0, 0));
                }
            }
            rotation = 180;
            break;
        case TileDirection::Down:
            lay("Animation/LongCandy/CandyToDown", {kAcross, CandyLength()}, 1);
            rotation = -90;
            break;
        case TileDirection::Right: lay("Animation/LongCandy/Candy", {CandyLength(), kThickness}, 0); break;
        default: break;
    }
    SetRotation2D(rotation);
    if (_candyRenderer) {
        _candyRenderer->Node().SetActive(true);
    }
}

Ref<EditElementColumnNode> EditElementColumnNode::Create() {
    return Instantiate(kTemplate)->Add<EditElementColumnNode>();
}

float EditElementColumnNode::Length() const {
    constexpr float kStub = 0.41f;
    // Works as CandyLength does, with a larger stub: Length 3 gives 0.41 plus two tiles.
    return CfgData ? kStub + static_cast<float>(CfgData->Length - 1) * LevelConstant::TileSize : 0;
}

Ref<SpriteRenderer> EditElementColumnNode::GetBodyRenderer(TileDirection direction) {
    // The first image found is kept, and a later direction does not replace it. A diagonal
    // direction finds none, and Init then draws no body.
    if (_bodyRenderer || !_container) {
        return _bodyRenderer;
    }
    switch (direction) {
        case TileDirection::Up:
        case TileDirection::Down: _bodyRenderer = RendererAt(*_container, "Animation/Columnroot/ColumnCol"); break;
        case TileDirection::Left:
        case TileDirection::Right: _bodyRenderer = RendererAt(*_container, "Animation/Columnroot/ColumnRow"); break;
        default: break;
    }
    return _bodyRenderer;
}

void EditElementColumnNode::Init(std::shared_ptr<EditElementCfg> elementCfg) {
    CfgData = std::dynamic_pointer_cast<EditLineElementCfg>(elementCfg);
    if (!CfgData) {
        return;
    }
    _elementCfg = CfgData;
    ContentSize = Vec2(1, CfgData->Length) * LevelConstant::TileSize;
    if (!_container) {
        _container = Node().Child("Container");
    }
    const Ref<SpriteRenderer> body = GetBodyRenderer(CfgData->Direction);
    constexpr float kThickness = 1.2f;
    // How one direction is laid: whether the image holds its length in y, the body's own turn in
    // degrees, its mirroring, and the node's rotation.
    struct Lay {
        bool upright;
        float turn;
        Vec3 scale;
        float rotation;
    };
    Lay lay{false, 0, Vec3(1), 0};
    switch (CfgData->Direction) {
        // The body's turn and the node's add up. Down gives 90 - 90 = 0, so the upright image
        // stands as drawn. Up gives 180, and with x mirrored the result is a flip from top to
        // bottom with left and right kept.
        case TileDirection::Up: lay = {true, 90, Vec3(-1, 1, 1), 90}; break;
        // Mirroring both axes equals a half turn, which cancels the node's 180, so the image lies
        // as drawn. Right is mirrored along its length instead.
        case TileDirection::Left: lay = {false, 0, Vec3(-1, -1, 1), 180}; break;
        case TileDirection::Down: lay = {true, 90, Vec3(1, 1, 1), -90}; break;
        case TileDirection::Right: lay = {false, 0, Vec3(-1, 1, 1), 0}; break;
        default: break;
    }
    if (body) {
        // The length goes into y for the upright image and into x for the lying one, but the
        // offset runs along the node's x either way.
        Stretch(*body, lay.upright ? Vec2(kThickness, Length()) : Vec2(Length(), kThickness), Length());
        body->Node().SetLocalRotation(Vec3(0, 0, lay.turn));
        body->Node().SetLocalScale(lay.scale);
        body->Node().SetActive(true);
    }
    SetRotation2D(lay.rotation);
}

}  // namespace LevelEditor
