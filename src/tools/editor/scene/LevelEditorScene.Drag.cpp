// The level editor's elements of more than one cell and its envelopes, dragged onto the board: the touch picks up a
// new one under the finger, its picture follows the finger over everything on the board, and where the finger lifts
// the page lays it with its top-left cell under the picture's; the page refuses what its checks refuse, and the
// picture goes either way.
#include "tools/editor/scene/LevelEditorScene.h"

namespace LevelEditor {
namespace {

constexpr const char* kDragLayer = "TopLayer";
constexpr int kDragOrder = 10000;

// This size is used both when the picture is made and when DropDragged lays the machine. The two
// must agree, or the machine would cover other cells than its picture did.
constexpr int kTeslaMachineWidth = 2;
constexpr int kTeslaMachineHeight = 3;

/// The shape and level of a new element of each kind that is dragged, as its picture shows it.
struct DraggedShape {
    int Width = 2;
    int Height = 2;
    int Level = ElementLevel::Lv1;
};

// Kinds without a case of their own, such as Refrigerator, DynamiteBox and PotionBottle, take the
// defaults of 2 by 2 at Lv1. TeslaMachine never gets here, because CreateNewElement branches off
// before the call. Width and height also decide the drop cell, while the level reaches the page
// only for Juicer, Bush and Safe; DropDragged picks the level for the other kinds itself.
DraggedShape ShapeOf(ElementType type, const LevelMenuLayer& menu) {
    switch (type) {
        case ElementType::Juicer: return {1, 2, menu.JuicerLevel()};
        // The bush takes the level chosen in its menu.
        case ElementType::Bush: return {2, 2, menu.BushLevel()};
        case ElementType::Safe:
        case ElementType::BearBox: return {2, 2, ElementLevel::Lv5};
        case ElementType::SlotMachine: return {3, 2};
        case ElementType::LightBulb: return {3, 3};
        case ElementType::PowerBox: return {2, 2, ElementLevel::Lv9};
        case ElementType::Target:
        case ElementType::DogFoodBox: return {2, 2, ElementLevel::Lv4};
        default: return {};
    }
}

}  // namespace

void LevelEditorScene::CreateNewElement(TilePos cell, Vec2 position, ElementType elementType,
                                        ElementColor elementColor) {
    Log::Info("CreateNewElement: {0} ({1}, {2}) {3} {4}", cell.ToString(), position.x, position.y,
              EnumName(elementType), EnumName(elementColor));
    // One picture is held at a time: a second call leaves the first in place until DropDragged
    // empties the member.
    if (_newElementNode) {
        return;
    }
    if (elementType == ElementType::TeslaMachine) {
        CreateEditNode(cell, position, elementType, elementColor);
        return;
    }
    const DraggedShape shape = ShapeOf(elementType, *_levelMenuLayer);
    // The cell under the finger is only a starting value. DropDragged works out the final cell
    // from the place where the finger lifts.
    auto element = std::make_shared<EditElementCfg>(cell.Row, cell.Col);
    element->SetElementType(elementType);
    element->SetWidth(shape.Width);
    element->SetHeight(shape.Height);
    element->SetElementLevel(shape.Level);
    element->SetElementColor(elementColor);
    _newElementNode = EditElementNode::Create();
    _newElementNode->Init(element);
    Hold(*_newElementNode, position);
}

// The machine needs its own config and node types, but its picture is held in the same member as
// the others, so DropDragged handles it alike. There is no check here for a picture already held;
// CreateNewElement makes it before calling.
void LevelEditorScene::CreateEditNode(TilePos cell, Vec2 position, ElementType elementType, ElementColor elementColor) {
    auto machine = std::make_shared<EditGoalElementCfg>(cell.Row, cell.Col);
    machine->SetElementType(elementType);
    machine->SetElementColor(elementColor);
    machine->SetWidth(kTeslaMachineWidth);
    machine->SetHeight(kTeslaMachineHeight);
    machine->SetElementLevel(ElementLevel::Lv5);
    _newElementNode = EditTeslaMachineNode::Create(machine);
    Hold(*_newElementNode, position);
}

// Element and envelope pictures both pass through here, so both hang under the page layer and sort
// at the same high order.
void LevelEditorScene::Hold(ZDNode& node, Vec2 position) const {
    node.Node().SetParent(_levelPageLayer->Node());
    node.SetPosition2D(position);
    node.SetSortingOrder(kDragLayer, kDragOrder);
}

// Takes the position as the picture's centre, moves to its left and top edges, then half a tile
// back inwards to the middle of the corner cell. With h for half a tile, a picture 2 wide and 3
// high gives (x - h, y + 2h); one of 1 by 1 gives the position itself.
TilePos LevelEditorScene::DropCell(Vec2 position, int width, int height) {
    using LevelConstant::HalfTileSize;
    const Vec2 topLeftCentre(position.x - static_cast<float>(width) * HalfTileSize + HalfTileSize,
                             position.y + static_cast<float>(height) * HalfTileSize - HalfTileSize);
    return TilePos::GetTilePos(topLeftCentre, LevelPageLayer::kContentSize);
}

void LevelEditorScene::DropDragged(Vec2 position) {
    // The exchange empties the member before anything is laid, so the next touch can pick up a new
    // picture whatever the page decides.
    if (const Ref<EditElementNode> node = std::exchange(_newElementNode, nullptr)) {
        // The config is shared, so this pointer keeps it alive after the node is destroyed on the
        // next line.
        const std::shared_ptr<EditElementCfg> element = node->GetElementCfg();
        node->Destory();
        const TilePos anchor = DropCell(position, element->Width, element->Height);
        LevelPageLayer& page = *_levelPageLayer;
        const ElementType type = element->Type;
        switch (type) {
            case ElementType::Refrigerator:
            case ElementType::DynamiteBox:
            case ElementType::BearBox: page.SetElement2_2(anchor, type, ElementLevel::Lv5); break;
            case ElementType::PowerBox: page.SetElement2_2(anchor, type, ElementLevel::Lv9); break;
            case ElementType::Target:
            case ElementType::DogFoodBox: page.SetElement2_2(anchor, type, ElementLevel::Lv4); break;
            case ElementType::Juicer: page.SetElementJuicer(anchor, element->Level); break;
            case ElementType::Bush: page.SetElementBush(anchor, element->Level); break;
            case ElementType::Safe: page.SetElement4Tile(anchor, type, element->Level); break;
            // The colour is read from the menu at the moment of the drop, as for the light bulb
            // below, not from the config that the picture carried.
            case ElementType::PotionBottle:
                page.SetPotionBottle(anchor, type, _levelMenuLayer->PotionBottleColor());
                break;
            case ElementType::SlotMachine: page.SetElement3_2(anchor, type, ElementLevel::Lv4); break;
            case ElementType::LightBulb:
                page.SetElement3_3(anchor, type, ElementLevel::Lv9, _levelMenuLayer->LightBulbColor());
                break;
            case ElementType::TeslaMachine:
                page.SetElementMutil(anchor, type, kTeslaMachineWidth, kTeslaMachineHeight);
                break;
            default: break;
        }
    }
    // This block does not depend on the one above; either member may be null, and a null one is
    // skipped.
    if (const Ref<EditTileStashNode> node = std::exchange(_newTileStashNode, nullptr)) {
        // A copy, taken before its node is destroyed, since the size and the stash itself are
        // still needed for the page.
        const TileStash stash = node->Stash;
        node->Destory();
        _levelPageLayer->SetTileStash(DropCell(position, stash.Width(), stash.Height()), stash);
    }
}

void LevelEditorScene::SetTileStash(TilePos cell, Vec2 position) {
    const EnvelopeType envelope = _levelMenuLayer->GetEnvelopeType();
    // With no envelope kind chosen the tool works as an eraser: it acts on the touched cell at
    // once and no picture is made.
    if (envelope == EnvelopeType::None) {
        _levelPageLayer->RemoveTileStash(cell);
        return;
    }
    if (_newTileStashNode) {
        return;
    }
    _newTileStashNode = EditTileStashNode::Create(TileStash{.Pos = cell,
                                                            .Type = TileStashType::Envelope,
                                                            .Direction = _levelMenuLayer->EnvelopeDirection(),
                                                            .Envelope = envelope});
    Hold(*_newTileStashNode, position);
}

}  // namespace LevelEditor
