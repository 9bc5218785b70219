/*
 * Chooses cells for new pieces, flies the pieces there and counts the plain ones that they
 * displace. A launch runs CreateElementFromNode, Place and JumpToPoint in that order: Place claims
 * the cell while the view is still in the goal layer, and links displaced nodes through
 * ReplaceNode for the landing to collect. A one-cell piece sent to a cell that is still Clearing
 * waits in _bookingNodes until OnCellFreed lets it in. Landing and entry may come in either order,
 * and Settle completes the piece after the later one.
 */
#include "match3/model/production/Production.h"

#include "match3/model/elements/ElementFactory.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/elements/ElementPools.h"
#include "match3/view/producers/IElementBuilder.h"

namespace Game {
namespace {

bool IsRestingNormal(const ElementData& element) {
    return element.IsNormal() && element.IsFree() && element.Motion == MoveStatus::None;
}

}  // namespace

bool Production::IsOpenCell(TilePos cell) const {
    return !Page().IsTileEmpty(cell) && !Page().CheckTileForbid(cell) && !Page().IsBookingTile(cell) &&
           !Page().GetTopCover(cell);
}

bool Production::IsReplaceable(TilePos cell, ElementColor excludeColor) const {
    const Ref<ElementNode> node = Elements().GetElementNodeAt(cell);
    if (!IsOpenCell(cell) || !node) {
        return IsOpenCell(cell);
    }
    const ElementData& element = node->Data();
    // A rainbow keeps the pieces that it has chosen for too long to wait for.
    const bool isSwept = element.Match.Type == MatchType::SuperEffect || element.Match.Type == MatchType::SecondRainbow;
    // A Clearing piece qualifies too: a one-cell newcomer then books the cell instead of pushing
    // the piece off.
    return IsRestingNormal(element) && element.Color != excludeColor &&
           (element.Status == MatchStatus::None || (element.Status == MatchStatus::Clearing && !isSwept));
}

Production::Cells Production::PickRandom(Cells cells, int count) {
    if (std::ssize(cells) < count) {
        return cells;
    }
    // Swapping only reorders the vector, so distinct cells stay distinct even if one slot is
    // picked twice. From A, B, C with a count of 2, picking C gives C, B, A, and picking C again
    // gives B, C, A, so B and C are returned.
    for (int i = 0; i < count; ++i) {
        std::swap(cells[i], Random::Rules().Pick(cells));
    }
    cells.resize(count);
    return cells;
}

Production::Cells Production::GetIdleTiles(int count, ElementColor excludeColor, bool notesClaimed) const {
    Cells idle;
    Cells empty;
    for (const TilePos cell : Page().Window()) {
        const Ref<ElementNode> node = Elements().GetElementNodeAt(cell);
        if (!IsReplaceable(cell, excludeColor) || (node && node->Status() != MatchStatus::None)) {
            continue;
        }
        if (node && node->Data().GetLockUFOCount() > 0) {
            if (notesClaimed) {
                Log::Info("GetLockUFOCount > 0");
            }
            continue;
        }
        (node ? idle : empty).push_back(cell);
    }
    Cells cells = PickRandom(std::move(idle), count);
    // Empty cells make up the shortfall, in window order and not at random. For a count of 5 with
    // 3 idle pieces and 4 empty cells, the first 2 empty ones are added.
    std::copy_n(empty.begin(), std::min(std::ssize(empty), count - std::ssize(cells)), std::back_inserter(cells));
    return cells;
}

Production::Cells Production::GetIdleTilePos(int needNum) const {
    Cells cells;
    for (const TilePos cell : Page().Window()) {
        if (IsReplaceable(cell)) {
            cells.push_back(cell);
        }
    }
    return std::ssize(cells) < needNum ? Cells() : PickRandom(std::move(cells), needNum);
}

Production::Cells Production::GetIdleNormals(ElementColor excludeColor, int needNum) const {
    const TileRange& window = Page().Window();
    Cells cells;
    // Rows are used up from the top, with a random choice inside a row. If 3 cells are needed, the
    // first row offers 2 and the next 4, the result is both of the first row and one from the
    // second. Empty open cells count as well.
    for (int row = window.First.Row; row <= window.Last.Row && std::ssize(cells) < needNum; ++row) {
        Cells inRow;
        for (const TilePos cell : TileRange{{row, window.First.Col}, {row, window.Last.Col}}) {
            if (IsReplaceable(cell, excludeColor)) {
                inRow.push_back(cell);
            }
        }
        std::ranges::copy(PickRandom(std::move(inRow), needNum - static_cast<int>(cells.size())),
                          std::back_inserter(cells));
    }
    return cells;
}

void Production::ClearContainer(const Ref<ElementNode>& node, Action<> release) {
    const auto onHit = [this, node, release = std::move(release)] {
        Clearing().PlayBreakEffect(node);
        if (node->IsExplodeFinish()) {
            release();
        }
    };
    Clearing().ClearLayered(node, {.OnHit = Bind(this, onHit)});
}

void Production::Produce(const IElementBuilder& builder, const Cells& cells, MatchStatus status) {
    for (int index = 0; const TilePos cell : cells) {
        const Ref<ElementNode> node = CreateElementFromNode(builder, index++, cell);
        Place(node, status);
        JumpToPoint(node, {});
    }
}

Ref<ElementNode> Production::CreateElementFromNode(const IElementBuilder& builder, int index, TilePos cell,
                                                   AnimationOrder order) {
    return CreateElementAt(ElementFactory::CreateElement(builder.GetBuildElementType(), cell),
                           builder.GetBornPosition(index), builder.GetBornScale(index), order);
}

Ref<ElementNode> Production::CreateElementAt(ElementPtr element, Vec2 worldPosition, float scale,
                                             AnimationOrder order) {
    Page().TryAddElementType(element->Type);
    const Ref<ElementNode> node = ElementPools::Instance().Spawn(std::move(element));
    GoalLayer& layer = Board().Goals();
    layer.AddNodeInLayer(node->Node(), order, layer.Node().ToLocal(worldPosition));
    node->SetScale(scale);
    return node;
}

void Production::Place(const Ref<ElementNode>& node, MatchStatus status) {
    const Cells cells = node->Data().Points();
    node->SetStatus(status);
    // The chain runs newest first: a piece that pushes off A and then B points to B, and B to A. A
    // larger piece over a Clearing one takes neither branch, so that node is not linked and Enter
    // takes over its cell.
    for (const TilePos cell : cells) {
        const Ref<ElementNode> old = Elements().GetElementNodeAt(cell);
        if (old && old->Status() != MatchStatus::Clearing) {
            old->SetStatus(MatchStatus::Actioning);
            Page().RemoveElement(old->Data());
            Elements().RemoveElementNode(old);
            // The pieces that a large one pushes off form a chain.
            old->ReplaceNode = std::exchange(node->ReplaceNode, old);
        } else if (old && cells.size() == 1) {
            // The cell still belongs to the piece being cleared, so Enter has to wait until it is
            // freed. The jump goes ahead meanwhile.
            SetBookingNode(node);
            return;
        }
    }
    Enter(node);
}

void Production::Enter(const Ref<ElementNode>& node) {
    Page().SetElement(node->SharedData());
    Elements().SetElementNode(node);
    Clearing().AddActioningElements(node);
}

void Production::SetBookingNode(const Ref<ElementNode>& node) {
    const ElementData& element = node->Data();
    if (Page().SetBookingTile(element.Pos, element.Width, element.Height)) {
        for (const TilePos cell : element.Area()) {
            _bookingNodes[cell] = node;
        }
    }
}

void Production::RemoveBookingNode(const Ref<ElementNode>& node) {
    for (const TilePos cell : node->Data().Area()) {
        Page().RemoveBookingTile(cell);
        _bookingNodes.erase(cell);
    }
}

bool Production::TrySetBookingNode(TilePos cell) {
    const auto booking = _bookingNodes.extract(cell);
    if (!booking) {
        return false;
    }
    const Ref<ElementNode>& node = booking.mapped();
    Page().RemoveBookingTile(cell);
    Enter(node);
    // None means that the jump has already ended: Settle ran while the page did not yet hold this
    // piece, and skipped its second half. It runs again now to report the piece as done. With any
    // other status, settling is left to the landing callback.
    if (node->Status() == MatchStatus::None) {
        Settle(node);
    }
    return true;
}

void Production::JumpToPoint(const Ref<ElementNode>& node, Jump jump) {
    constexpr float kHeight = 3;
    const ElementData& element = node->Data();
    const Vec2 rest = Board().GetTilePosition(element.Pos, element.Width, element.Height);
    const Vec2 landing = Board().GetTilePositionToWorldSpace(element.Pos);
    // The tween runs in goal layer space but rest is in board space. The cell is converted, and
    // the offset from it to the resting place of the piece's whole area is added, which matters
    // for pieces larger than one cell.
    const Vec2 target = Vec2(Board().Goals().Node().ToLocal(landing)) + rest - Board().GetTilePosition(element.Pos);
    // With the defaults the piece swells until 0.27 s, shrinks for 0.53 s, lands at 0.8 s and
    // settles at 1 s. Seconds must not be below RiseSeconds, or the shrinking would get a negative
    // duration.
    Sequence()
        .Append(Tween::LocalJump(node, Vec3(target, 0), kHeight, 1, jump.Seconds).Ease(Ease::Linear))
        .Insert(0, Tween::Scale(node, jump.PeakScale, jump.RiseSeconds).Ease(Ease::OutSine))
        .Insert(jump.RiseSeconds, Tween::Scale(node, 1.f, jump.Seconds - jump.RiseSeconds).Ease(Ease::OutSine))
        .AppendCallback(Bind(this,
                             [this, node, popsIn = jump.PopsIn] {
                                 CheckCollectNormal(std::exchange(node->ReplaceNode, {}));
                                 popsIn ? node->RunShowAction1() : node->PlayLanding();
                             }))
        .AppendInterval(jump.Pause)
        .AppendCallback(Bind(this, [this, node, rest, popsIn = jump.PopsIn, onSettled = std::move(jump.OnSettled)] {
            // The tween left the piece with goal layer coordinates, so its board position is set
            // again after the change of layer.
            Elements().AddElementInLayer(node);
            node->SetPosition2D(rest);
            node->ReOrderNormal();
            if (!popsIn && !onSettled && node->Data().Type != ElementType::Bear) {
                NoteLanding(*node);
            }
            onSettled ? onSettled() : Settle(node);
        }));
}

void Production::CreateTrail(const Ref<ElementNode>& node) const {
    // As long as a default jump with its pause, 0.8 s and 0.2 s.
    constexpr float kSeconds = 1;
    NodePoolManager& pools = NodePoolManager::Instance();
    if (const Ref<GameObject> trail = pools.GetNode(NodeType::ElementTrail)) {
        trail->SetLocalPosition(Vec2(0));
        trail->SetParent(node->Node());
        pools.DelayRecycle(NodeType::ElementTrail, trail, kSeconds);
    }
}

void Production::NoteLanding(const ElementNode& node) const {
    if (const ElementPtr there = Page().GetElementAt(node.Cell())) {
        Log::Info("ElementJumpToPoint OK: {0} {1}", true, there == node.SharedData());
    } else {
        Log::Info("ElementJumpToPoint tileElement is null: {0} {1}", node.Cell().Row, node.Cell().Col);
    }
}

void Production::Settle(const Ref<ElementNode>& node) {
    Clearing().Release(node);
    // A booked piece is not on the page yet and is not reported as done here. TrySetBookingNode
    // calls Settle again after Enter.
    if (Page().GetElementAt(node->Cell()) == node->SharedData()) {
        Clearing().ActionDidDoneWithElements({node});
    }
}

void Production::CheckCollectNormal(const Ref<ElementNode>& node) {
    if (!node) {
        return;
    }
    // The end of the chain goes first, so pieces are counted in the order in which they were
    // pushed off. Recycling a node comes last, since the steps before it read its data and
    // position.
    CheckCollectNormal(node->ReplaceNode);
    if (Goal::GetGoalType(node->Data()) == GoalType::Normal_1) {
        Animations().PlayAnimationCollectRed(node->Cell(), 1, 0);
    }
    Clearing().FlyClaim(Clearing().ClaimPiece(node->Data()), node->WorldPosition());
    Clearing().CheckRefly(node, true);
    Clearing().RemoveActioningElements(node);
    ElementPools::Instance().Recycle(node);
}

void Production::ExceptionCollectNormal(ElementColor color, Vec2 position, float delay) {
    // This piece never joins the board: a temporary element carries the colour to ClaimPiece and
    // lives until the statement ends.
    Clearing().FlyClaim(Clearing().ClaimPiece(*ElementFactory::CreateNormal({}, color), false), position, delay);
}

}  // namespace Game
