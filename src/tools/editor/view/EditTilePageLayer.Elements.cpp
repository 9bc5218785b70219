// What lies on the tiles: elements, chocolate ropes, belts, scarves, jigsaws and curtains, and the developer's marks.

#include "tools/editor/view/EditTilePageLayer.h"
#include "match3/view/covers/ScarfNode.h"
#include "match3/view/tiles/ConveyorNode.h"
#include "tools/editor/view/EditLinkedNodes.h"

namespace LevelEditor {
namespace {

// Elements get this order inside _elementNodeContainer, while the ropes placed in the same
// container by UpdateButtonsLines are given none here.
constexpr int kElementOrder = 10;
constexpr float kHalf = LevelConstant::HalfTileSize;

// Destroys the view before the entry goes, because the map's Ref is the handle by which the view
// is reached. An unknown key does nothing, and an entry holding null is simply erased.
template <class T>
void Drop(std::map<int, Ref<T>>& nodes, int key) {
    if (const auto found = nodes.find(key); found != nodes.end()) {
        if (found->second) {
            found->second->Node().Destroy();
        }
        nodes.erase(found);
    }
}

/// The centre of a line of cells from its start.
Vec2 AlongLine(Vec2 start, TileDirection direction, int length) {
    // The start cell's centre already lies half a tile into the line, so half a tile is taken off
    // half the length. A length of 3 gives 1.5 tiles less 0.5, a shift of one tile to the middle
    // cell; a length of 1 gives no shift.
    const float shift = LevelConstant::TileSize * static_cast<float>(length) / 2 - kHalf;
    switch (direction) {
        case TileDirection::Up: return start + Vec2(0, shift);
        case TileDirection::Left: return start - Vec2(shift, 0);
        case TileDirection::Down: return start - Vec2(0, shift);
        case TileDirection::Right: return start + Vec2(shift, 0);
        // A direction outside the four leaves the node on the start cell.
        default: return start;
    }
}

}  // namespace

// Redraws the element of one cell from the page. The old node goes first, before any early return,
// so a cell whose element or tile has been taken away ends up with no node.
void EditTilePageLayer::UpdateElementNode(int row, int col) {
    RemoveElementNode(row, col);
    const auto element = _tilePageCfg->GetEditElementCfg(row, col);
    // An element is drawn only from the cell that is its own Pos. For an element at {2, 3}, a call
    // for {2, 4} stops here, so the scan in Init does not draw a wide element once for each cell
    // it covers.
    if (!HasTile(row, col) || !element || element->Pos != TilePos{row, col}) {
        return;
    }
    Ref<EditElementNode> node;
    // The centre of the element's whole block of cells. The default case and the Tesla machine
    // keep this point; the other cases replace it with the centre of one cell.
    Vec2 at = CellCentre(element->Pos, element->Width, element->Height);
    switch (element->Type) {
        case ElementType::CandyBar:
        case ElementType::Column:
            // If the config is not a line config, node stays null and the check after the switch
            // ends the call with nothing drawn.
            if (const auto line = std::dynamic_pointer_cast<EditLineElementCfg>(element)) {
                // Both results are converted to the base Ref because the two arms of a conditional
                // need a common type.
                node = element->Type == ElementType::CandyBar ? Ref<EditElementNode>(EditElementCandyBarNode::Create())
                                                              : Ref<EditElementNode>(EditElementColumnNode::Create());
                node->Init(element);
                at = CellCentre(line->StartPos);
            }
            break;
        case ElementType::Shelf:
            node = EditElementShelfNode::Create();
            node->Init(element);
            at = CellCentre(element->Pos);
            break;
        case ElementType::ElectricCurrent:
            node = EditElectricCurrentNode::Create();
            node->Init(element);
            at = CellCentre(element->Pos);
            break;
        case ElementType::TeslaMachine:
            // A redrawn machine keeps its number: only placing one gives it the next (where the editor places it).
            if (std::dynamic_pointer_cast<EditGoalElementCfg>(element)) {
                node = EditTeslaMachineNode::Create();
                node->Init(element);
                Log::Info("UpdateElementNode cfg string =: {}", element->CreateCfgString());
            }
            break;
        default:
            node = EditElementNode::Create();
            node->Init(element);
            break;
    }
    // Reached with null when a cast above failed. The old node is already gone by then, so the
    // cell stays without one.
    if (!node) {
        return;
    }
    // The map key comes from the node, while RemoveElementNode(row, col) works the key out from
    // the cell. The two must agree, or the next redraw will not find this node.
    SetElementNode(node);
    Place(node, _elementNodeContainer, at)->SetOrder(kElementOrder);
    // These two kinds also need the page itself. Page() commits the pending edits first, so Reload
    // reads the state after the edit that caused this redraw.
    if (const auto shelf = node.As<EditElementShelfNode>()) {
        shelf->Reload(Page());
    } else if (const auto current = node.As<EditElectricCurrentNode>()) {
        current->Reload(Page());
    }
}

// Draws a line element as a candy bar node without looking at its Type. An element that is not a
// line, or whose Pos is another cell, only has its old node removed.
void EditTilePageLayer::UpdateElementIceNode(int row, int col) {
    RemoveElementNode(row, col);
    const auto element = _tilePageCfg->GetEditElementCfg(row, col);
    const auto line = std::dynamic_pointer_cast<EditLineElementCfg>(element);
    if (!HasTile(row, col) || !line || line->Pos != TilePos{row, col}) {
        return;
    }
    Ref<EditElementCandyBarNode> node = EditElementCandyBarNode::Create();
    node->Init(line);
    SetElementNode(node);
    // The node goes to the middle of the line here, whereas UpdateElementNode puts a candy bar at
    // the centre of its start cell.
    Place(node, _elementNodeContainer, AlongLine(CellCentre(line->StartPos), line->Direction, line->Length))
        ->SetOrder(kElementOrder);
}

// Looks the key up with find, so asking about a cell without an element adds no entry; the answer
// is then a null Ref.
Ref<EditElementNode> EditTilePageLayer::GetEditElementNodeAt(int posKey) const {
    const auto found = _elementNodes.find(posKey);
    return found == _elementNodes.end() ? nullptr : found->second;
}

// An entry with the same key is overwritten without its view being destroyed. The Update methods
// therefore call RemoveElementNode for the cell first.
void EditTilePageLayer::SetElementNode(const Ref<EditElementNode>& elementNode) {
    if (elementNode) {
        _elementNodes[elementNode->Key()] = elementNode;
    }
}

// Only forgets the node: its view is not destroyed here. The overload that takes a cell does both.
void EditTilePageLayer::RemoveElementNode(const Ref<EditElementNode>& elementNode) {
    if (elementNode) {
        _elementNodes.erase(elementNode->Key());
    }
}

// Uses DestroyNow where the other removals in this class use Destroy; the Update methods build the
// replacement straight after it returns.
void EditTilePageLayer::RemoveElementNode(int row, int col) {
    const int key = TilePos::GetKey(row, col);
    if (const auto found = _elementNodes.find(key); found != _elementNodes.end()) {
        if (found->second) {
            found->second->Node().DestroyNow();
        }
        _elementNodes.erase(found);
    }
}

// Counts in the page's config rather than in _elementNodes, so the number does not depend on what
// has been drawn.
int EditTilePageLayer::GetElementNodeCount(ElementType elementType) const {
    return _tilePageCfg->GetElementCount(elementType);
}

// A cell without an element node is passed over silently, here and in UnselectedElementNode.
void EditTilePageLayer::SelectedElementNode(int row, int col) {
    if (const auto node = GetEditElementNodeAt(row, col)) {
        node->Selected();
    }
}

void EditTilePageLayer::UnselectedElementNode(int row, int col) {
    if (const auto node = GetEditElementNodeAt(row, col)) {
        node->Unselected();
    }
}

// Finds out at run time whether the node supports a priority, since the map holds only the base
// type. A missing node and a node without that interface are logged apart, and neither changes
// anything.
void EditTilePageLayer::UpdateGoalElementPriority(int row, int col) {
    const auto node = GetEditElementNodeAt(row, col);
    if (!node) {
        Log::Error("UpdateGoalElementPriority elementNode is null");
    } else if (auto* priority = dynamic_cast<IEditNodePriority*>(&*node)) {
        priority->OnChangePriority();
    } else {
        Log::Error("UpdateGoalElementPriority elementPriority is null");
    }
}

// Works like UpdateGoalElementPriority, but through the IEditNodeInputNum interface.
void EditTilePageLayer::UpdateGoalElementInputNum(int row, int col) {
    const auto node = GetEditElementNodeAt(row, col);
    if (!node) {
        Log::Error("UpdateGoalElementInputNum elementNode is null");
    } else if (auto* inputNum = dynamic_cast<IEditNodeInputNum*>(&*node)) {
        inputNum->OnChangeInputNum();
    } else {
        Log::Error("UpdateGoalElementInputNum inputNum is null");
    }
}

// Draws one rope piece for each linked cell that touches this one, and stores the pieces under
// this cell. An empty list just removes the old ropes.
void EditTilePageLayer::UpdateButtonsLines(const std::vector<TilePos>& linkdedPoints, int row, int col) {
    RemoveButtonsLines(row, col);
    // The eight neighbours with the turn each rope needs. Neighbours in the same column use 0 and
    // those in the same row 90, so the unturned image is taken to run up and down. Opposite
    // neighbours share an angle: {1, 1} and {-1, -1} both use 45.
    const struct {
        TilePos Offset;
        float Degrees = 0;
    } kPieces[] = {{{0, 1}, 90},   {{0, -1}, 90}, {{-1, 0}, 0},   {{1, 0}, 0},
                   {{-1, 1}, -45}, {{1, 1}, 45},  {{-1, -1}, 45}, {{1, -1}, -45}};
    const TilePos cell{row, col};
    std::vector<Ref<ZDSprite>> pieces;
    for (const TilePos linked : linkdedPoints) {
        for (const auto& [offset, degrees] : kPieces) {
            // A linked cell that is farther away, or is the cell itself, matches no offset and
            // gets no rope.
            if (linked == cell + offset) {
                Ref<ZDSprite> rope = ZDSprite::CreateWithAtlasName("EditElements-Buttons-rope");
                rope->SetRotation2D(degrees);
                // Half a tile towards the neighbour is the midpoint between the two centres. Rows
                // count downwards while y grows upwards, so the row is negated: offset {-1, 1}
                // gives (+kHalf, +kHalf), up and to the right.
                const Vec2 towards(static_cast<float>(offset.Col) * kHalf, static_cast<float>(-offset.Row) * kHalf);
                pieces.push_back(Place(rope, _elementNodeContainer, CellCentre(cell) + towards));
            }
        }
    }
    // Without this check, a cell with no ropes would leave an empty entry in the map.
    if (!pieces.empty()) {
        _buttonsLines[cell.Key()] = std::move(pieces);
    }
}

// Removes the pieces stored under this cell. Ropes that a neighbour drew towards it are stored
// under the neighbour's key and stay until that cell is updated.
void EditTilePageLayer::RemoveButtonsLines(int row, int col) {
    if (const auto found = _buttonsLines.find(TilePos::GetKey(row, col)); found != _buttonsLines.end()) {
        for (const auto& piece : found->second) {
            if (piece) {
                piece->Node().Destroy();
            }
        }
        _buttonsLines.erase(found);
    }
}

// A belt is stored under its first tile point, and a belt without points has no key and is
// skipped. An earlier belt is not removed here: RemoveConveyorNode does that, and needs a config
// with the same first point.
void EditTilePageLayer::UpdateConveyorNode(const ConveyorCfg& conveyorCfg) {
    if (conveyorCfg.TilePointsCfg().empty()) {
        return;
    }
    const TileRange bounds = conveyorCfg.Bounds();
    _conveyorNodes[conveyorCfg.TilePointsCfg().front().Key()] =
        Place(ConveyorNode::Create(conveyorCfg), _conveyorContainer,
              CellCentre(bounds.First, bounds.ColCount(), bounds.RowCount()));
}

void EditTilePageLayer::RemoveConveyorNode(const ConveyorCfg& conveyorCfg) {
    if (!conveyorCfg.TilePointsCfg().empty()) {
        Drop(_conveyorNodes, conveyorCfg.TilePointsCfg().front().Key());
    }
}

// Builds the node from its own ScarfData and centres it on the line of cells. It is stored under
// the start cell, which is also the key RemoveScarfNode uses.
void EditTilePageLayer::UpdateScarfNode(const ScarfCfg& scarfCfg) {
    Ref<ScarfNode> node = ScarfNode::Create(std::make_shared<ScarfData>(scarfCfg));
    Place(node, _scarfContainer, AlongLine(CellCentre(scarfCfg.StartPos), scarfCfg.Direction, scarfCfg.Length()));
    // Opacity is set on the cell nodes, as in SetScarfShow, so a scarf redrawn while scarves are
    // dimmed comes back dimmed.
    for (const auto& cell : node->CellNodes) {
        cell->SetOpacity(_scarfShow ? 1.f : 0.5f);
    }
    _scarfNodes[scarfCfg.StartPos.Key()] = node;
}

void EditTilePageLayer::RemoveScarfNode(const ScarfCfg& scarfCfg) {
    Drop(_scarfNodes, scarfCfg.StartPos.Key());
}

// Makes one node for the whole piece and registers it under all the cells the piece covers, so
// GetJigsawNode finds it from any of them. A piece without cells is skipped.
void EditTilePageLayer::UpdateJigsawNode(const JigsawCfg& jigsawCfg) {
    if (jigsawCfg.TilePoints().empty()) {
        return;
    }
    const TileRange bounds = jigsawCfg.Bounds();
    Ref<EditJigsawNode> node = EditJigsawNode::Create(std::make_shared<JigsawData>(jigsawCfg));
    Place(node, _jigsawContainer, CellCentre(bounds.First, bounds.ColCount(), bounds.RowCount()));
    for (const TilePos cell : jigsawCfg.TilePoints()) {
        AddJigsawNode(cell.Row, cell.Col, node);
    }
    node->SetOpacity(_coverShow ? 1.f : 0.5f);
}

void EditTilePageLayer::AddJigsawNode(int row, int col, const Ref<EditJigsawNode>& jigsawNode) {
    if (jigsawNode) {
        _jigsawNodes[TilePos::GetKey(row, col)] = jigsawNode;
    }
}

Ref<EditJigsawNode> EditTilePageLayer::GetJigsawNode(int row, int col) const {
    const auto found = _jigsawNodes.find(TilePos::GetKey(row, col));
    return found == _jigsawNodes.end() ? nullptr : found->second;
}

// Several cells share one node, so the entries are erased cell by cell and the view is destroyed
// once, at the end.
void EditTilePageLayer::RemoveJigsawNode(const JigsawCfg& jigsawCfg) {
    Ref<EditJigsawNode> found;
    for (const TilePos cell : jigsawCfg.TilePoints()) {
        // The node has to be looked up before the entry is erased. The first cell that still has
        // an entry supplies it, so a cell already cleared does no harm.
        if (!found) {
            found = GetJigsawNode(cell.Row, cell.Col);
        }
        RemoveJigsawNode(cell.Row, cell.Col);
    }
    if (found) {
        found->Node().Destroy();
    }
}

// The node is stored under the config's own Key(), and RemoveCurtain must be given a config with
// the same key to find it.
void EditTilePageLayer::UpdateCurtainNode(const CurtainCfg& curtainCfg) {
    Log::Info("UpdateCurtainNode: {0}", "False");
    Ref<EditCurtainNode> node = EditCurtainNode::Create(std::make_shared<CurtainData>(curtainCfg));
    Place(node, _curtainContainer, CellCentre(curtainCfg.Pos, curtainCfg.Width, curtainCfg.Height));
    node->SetOpacity(_coverShow ? 1.f : 0.5f);
    _curtainNodes[curtainCfg.Key()] = node;
    Log::Info("update curtaincfg: {0}", curtainCfg.Key());
}

void EditTilePageLayer::RemoveCurtain(const CurtainCfg& curtainCfg) {
    Drop(_curtainNodes, curtainCfg.Key());
}

// Closes the gap in the numbering after a curtain is removed. With rmIndex 2, curtains 3 and 4 of
// the same goal become 2 and 3, while lower numbers and other goals keep theirs.
void EditTilePageLayer::RemoveCurtainPriority(GoalType rmGoalType, int rmIndex) {
    for (const auto& [key, node] : _curtainNodes) {
        if (node && node->Curtain->Collects == rmGoalType && node->Curtain->Index > rmIndex) {
            // Changes the data held by the drawn node; UpdateIndex must follow so that the node
            // takes up the new number.
            --node->Curtain->Index;
            node->UpdateIndex();
        }
    }
}

// The marks are kept in no list: they are found again as the children of _targetPointsContainer,
// so nothing else should be parented there that must outlive a clear.
void EditTilePageLayer::UpdateTargetPoints(const std::vector<TilePos>& targetPoints) {
    ClearTargetPoints();
    for (const TilePos cell : targetPoints) {
        Ref<ZDSprite> mark = ZDSprite::CreateWithAtlasName("Tile-TileBg_1");
        mark->GetSpriteRenderer().SetColor({1, 0, 0, 0.2f});
        Place(mark, _targetPointsContainer, CellCentre(cell));
    }
}

void EditTilePageLayer::ClearTargetPoints() {
    // The container is made in Init, so a call before that does nothing.
    if (_targetPointsContainer) {
        _targetPointsContainer->RemoveAllChildren();
    }
}

// Draws a green ring on each point and a red line to the next, so 3 points give 3 rings and 2
// lines. It shares its container with the target points, so showing one set wipes the other.
void EditTilePageLayer::UpdateAddPoints(const std::vector<TilePos>& points) {
    ClearAddPoints();
    constexpr float kWidth = 0.03f;
    constexpr float kRadius = 0.2f;
    constexpr int kSegments = 360;
    for (size_t i = 0; i < points.size(); ++i) {
        const Ref<ZDDrawNode> ring = ZDDrawNode::Create(kWidth, {0, 1, 0, 1});
        ring->Node().SetParent(_targetPointsContainer->Node());
        ring->DrawCircle(CellCentre(points[i]), kRadius, 0, kSegments, false);
        // The last point has no successor, so the path is left open.
        if (i + 1 < points.size()) {
            const Ref<ZDDrawNode> step = ZDDrawNode::Create(kWidth, {1, 0, 0, 1});
            step->Node().SetParent(_targetPointsContainer->Node());
            step->DrawLine(CellCentre(points[i]), CellCentre(points[i + 1]));
        }
    }
}

// These marks lie directly in the debug layer and are kept in a list, so they come and go without
// touching the target points.
void EditTilePageLayer::UpdateGuideMaskTiles(const std::vector<TilePos>& maskTiles) {
    ClearGuideMaskTiles();
    for (const TilePos cell : maskTiles) {
        Ref<ZDSprite> mark = ZDSprite::CreateWithAtlasName("Tile-TileBg_01");
        mark->GetSpriteRenderer().SetColor({1, 0, 0, 0.5f});
        _guideMaskTiles.push_back(Place(mark, _debugLayer, CellCentre(cell)));
    }
}

void EditTilePageLayer::ClearGuideMaskTiles() {
    // The exchange empties the member before the first mark is destroyed, leaving it ready to be
    // filled again.
    for (const auto& mark : std::exchange(_guideMaskTiles, {})) {
        if (mark) {
            mark->Node().Destroy();
        }
    }
}

// Marks the cells in the order of the list and numbers them from 1, so index 0 shows "1".
void EditTilePageLayer::UpdateGuideTouchTiles(const std::vector<TilePos>& touchTiles) {
    ClearGuideTouchTiles();
    constexpr int kFontSize = 50;
    for (size_t i = 0; i < touchTiles.size(); ++i) {
        Ref<ZDSprite> mark = ZDSprite::CreateWithAtlasName("Tile-TileBg_01");
        mark->GetSpriteRenderer().SetColor({0, 1, 0, 0.5f});
        mark->SetScale(0.5f);
        Ref<ZDTextMesh> number = CreateEditorLabel(std::to_string(i + 1), kFontSize, {0, 0, 0, 1});
        // The number hangs on its mark, so only the mark has to be placed, stored and later
        // destroyed.
        number->Node().SetParent(mark->Node());
        _guideTouchTiles.push_back(Place(mark, _debugLayer, CellCentre(touchTiles[i])));
    }
}

void EditTilePageLayer::ClearGuideTouchTiles() {
    for (const auto& mark : std::exchange(_guideTouchTiles, {})) {
        if (mark) {
            mark->Node().Destroy();
        }
    }
}

}  // namespace LevelEditor
