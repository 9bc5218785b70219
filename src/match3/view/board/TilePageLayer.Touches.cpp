/*
 * Turns touches into swaps, taps and hops on the board. A press records its start and may select a
 * piece; a long enough drag, or a release after a second press, goes through CheckExchangeElement
 * to ExchangeElementNode, which either trades the cells of a pair or sends one special piece onto
 * another. When the animation ends, a callback looks for matches, then clears and refills, or
 * trades the cells back. BeginExchange and EndExchange bracket the animation of a piece, BeginMove
 * and EndMove the clearing of a move that counts, and _beginTouch and _selectedElementNode carry
 * the state from one touch event to the next.
 */
#include "match3/view/board/TilePageLayer.h"

#include "framework/widgets/animation/AnimationCurvePools.h"
#include "match3/model/elements/ElementFactory.h"
#include "match3/model/matching/MatchMatrix.h"
#include "match3/view/specials/ElementEffectNode.h"

namespace Game {
namespace {

using AnimationConstant::TimeExchangeElement;

/// The way that a piece has gone if it now stands on `cell` and came from `other`.
TileDirection Heading(TilePos cell, TilePos other) {
    // The column decides first, and the row counts only within one column. A piece now on column 3
    // that came from column 4 has gone Left; one now on row 2 that came from row 3 has gone Up,
    // since rows count downwards. Equal cells would give Down, so MatchSpecials passes None for a
    // tap instead of asking.
    if (cell.Col != other.Col) {
        return cell.Col < other.Col ? TileDirection::Left : TileDirection::Right;
    }
    return cell.Row < other.Row ? TileDirection::Up : TileDirection::Down;
}

/// A rainbow only goes off with a plain or a special piece.
bool CheckRainbowExchange(const ElementData& first, const ElementData& second) {
    // Without a rainbow the partner is simply the first piece and has no say, as the result is
    // true anyway. A false result leaves both groups of DidExchangeElement empty, so the swap is
    // taken back.
    const ElementData& partner = first.IsEffectRainbow() ? second : first;
    const bool hasRainbow = first.IsEffectRainbow() || second.IsEffectRainbow();
    return !hasRainbow || (!partner.IsEmpty() && (partner.IsEffect() || partner.IsNormal()));
}

}  // namespace

void TilePageLayer::OnTouchBegan(Vec2 location) {
    const TilePos cell = GetTilePos(location);
    // Recorded before any check and still without a node. After a press on a cell without a piece,
    // the missing node stops OnTouchMoved, while OnTouchEnded can still offer the cell to the
    // piece selected earlier.
    _beginTouch = {location, cell};
    const ElementPtr element = Page().GetElementAt(cell);
    if (Page().IsTileEmpty(cell) || !element) {
        return;
    }
    // A piece that cannot be swapped now ends the touch and the selection, so the release that
    // follows does nothing.
    if (!element->IsStatusExchangeable() || !element->IsExchangeable()) {
        ClearTouchesAndSelects();
        return;
    }
    // A selected piece that has been cleared must go first, or it would keep a neighbour from
    // being selected below. It is dropped directly, so Unselect is not called on it.
    if (_selectedElementNode && _selectedElementNode->Data().IsStatusCleared()) {
        _selectedElementNode = nullptr;
    }
    const Ref<ElementNode> node = Elements().GetElementNodeAt(cell);
    // A press next to the selected piece leaves the selection alone, which makes a swap by two
    // taps possible. With (4,4) selected and (4,5) pressed, the touch holds the node of (4,5), and
    // OnTouchEnded sees that the two differ and tries to swap them.
    if (node && !(_selectedElementNode && _selectedElementNode->Cell().IsNearBy(cell))) {
        Select(node);
    }
    _beginTouch->Node = node;
}

void TilePageLayer::OnTouchMoved(Vec2 location) {
    const TilePos cell = GetTilePos(location);
    // The state is asked again because the piece may have started to move or match since it was
    // pressed.
    if (!_beginTouch || !_beginTouch->Node || !_beginTouch->Node->Data().IsStatusExchangeable() ||
        !Page().IsTileActive(cell)) {
        return;
    }
    // Inside the starting cell the length of the drag decides; outside it, the cell under the
    // finger is the target. A target that is not next to the start is ignored, and the touch stays
    // open.
    const std::optional<TilePos> target = cell == _beginTouch->Cell ? CheckExchangeInTile(location) : cell;
    if (target && target->IsNearBy(_beginTouch->Cell)) {
        CheckExchangeElement(_beginTouch->Node, *target);
        // Runs whether or not the swap was accepted. Later moves and the release of the same touch
        // then find no _beginTouch, so one drag tries one swap at most.
        ClearTouchesAndSelects();
    }
}

void TilePageLayer::OnTouchEnded(Vec2 location) {
    if (!_beginTouch || !_selectedElementNode) {
        return;
    }
    const TilePos cell = GetTilePos(location);
    const std::optional<TilePos> dragged = cell == _beginTouch->Cell ? CheckExchangeInTile(location) : std::nullopt;
    // Either the finger has dragged far enough within its cell, or the press was on another piece
    // or on none, which makes the cell of the release the second half of a swap by two taps.
    if (dragged || _beginTouch->Node != _selectedElementNode) {
        CheckExchangeElement(_selectedElementNode, dragged.value_or(cell));
        ClearTouchesAndSelects();
    } else if (_selectedElementNode->Data().IsMatchableByTaps()) {
        // A piece that does not match by taps reaches neither branch and stays selected, waiting
        // for a second press.
        TapClearElement(_selectedElementNode);
        ClearTouchesAndSelects();
    }
}

void TilePageLayer::Select(const Ref<ElementNode>& node) {
    if (_selectedElementNode) {
        _selectedElementNode->Unselect();
    }
    _selectedElementNode = node;
    if (node) {
        node->Select();
    }
}

void TilePageLayer::ClearTouchesAndSelects() {
    _beginTouch.reset();
    Select(nullptr);
}

std::optional<TilePos> TilePageLayer::CheckExchangeInTile(Vec2 location) const {
    const Vec2 drag = location - _beginTouch->WorldLocation;
    // Needs a current touch. Half a tile is scaled to its size in the world, and a drag of exactly
    // that length does not count yet.
    if (std::max(std::abs(drag.x), std::abs(drag.y)) <= LevelConstant::HalfTileSize * ScaleX()) {
        return std::nullopt;
    }
    const bool isSideways = std::abs(drag.x) > std::abs(drag.y);
    // The longer axis wins, and a tie counts as vertical. With a threshold of 40, a drag of (30,
    // -50) gives one row further down, because y grows upwards and rows grow downwards.
    return _beginTouch->Cell + (isSideways ? TilePos{0, drag.x > 0 ? 1 : -1} : TilePos{drag.y > 0 ? -1 : 1, 0});
}

// The node is a copy, since the caller passes the touch's or the selection's own, which the board drops as it clears.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void TilePageLayer::CheckExchangeElement(Ref<ElementNode> node, TilePos target) {
    if (!Page().CheckExchangeable(node->Cell(), target) || Page().IsTileEmpty(target) ||
        !(IsGuideCanTouch(node->Cell()) && IsGuideCanTouch(target))) {
        return;
    }
    const ElementPtr other = Page().GetElementAt(target);
    // A vacant cell takes a piece only if it is neither covered nor booked; an occupied one only
    // if its own piece may be swapped.
    const bool isVacant = !other || other->IsEmpty();
    if (isVacant ? !Page().IsCovered(target) && !Page().IsBookingTile(target) : other->IsExchangeable()) {
        // The placeholder gives the later steps an element to trade with. RefillAfterExchange
        // takes it off the page again.
        ExchangeElementNode(node, other ? other : ElementFactory::CreateEmpty(target));
    }
}

Ref<ElementNode> TilePageLayer::NodeOf(const ElementPtr& element) const {
    const Ref<ElementNode> node = Elements().GetElementNodeAt(element->Pos);
    // Compares identity, not just the cell: a view that belongs to another element at this
    // position does not count. Null is a normal answer, as for the placeholder of a vacant cell,
    // and callers test for it.
    return node && node->SharedData() == element ? node : nullptr;
}

void TilePageLayer::ExchangeCells(const Ref<ElementNode>& node, const ElementPtr& toElement) {
    // The partner is looked up before the trade, because NodeOf goes by the position of the
    // element, which the trade changes. Both views leave the layer under their old cells and
    // return under their new ones.
    const Ref<ElementNode> partner = NodeOf(toElement);
    Elements().RemoveElementNode(node);
    if (partner) {
        Elements().RemoveElementNode(partner);
    }
    Page().ExchangeElement(node->SharedData(), toElement);
    Elements().SetElementNode(node);
    if (partner) {
        Elements().SetElementNode(partner);
    }
}

void TilePageLayer::BeginExchange(const Ref<ElementNode>& node) {
    node->StopIdleActions();
    node->Data().Motion = MoveStatus::Exchanging;
    Elements().ReorderExchanging(node);
    _exchangingElements.push_back(node);
}

void TilePageLayer::EndExchange(const Ref<ElementNode>& node) {
    std::erase(_exchangingElements, node);
    node->Data().Motion = MoveStatus::None;
    Elements().ReorderNormal(node);
}

Ref<ElementNode> TilePageLayer::EndExchange(const Ref<ElementNode>& node, const ElementPtr& toElement) {
    EndExchange(node);
    // Also sweeps out views that were emptied during the animation, so that they do not linger in
    // the queue that Dump reports as swapping.
    std::erase_if(_exchangingElements, [&](const Ref<ElementNode>& other) {
        return !other || other->IsEmpty() || other->SharedData() == toElement;
    });
    // Reset on the element itself, since without a partner view no other line here would do it.
    toElement->Motion = MoveStatus::None;
    const Ref<ElementNode> partner = NodeOf(toElement);
    if (partner) {
        EndExchange(partner);
    }
    return partner;
}

Tween TilePageLayer::Slide(const Ref<ElementNode>& node, TilePos to, Ease ease) {
    constexpr float kSwell = 1.2f;
    // The piece swells for the first half and shrinks back in the second. The move is inserted at
    // 0 instead of appended, so it runs alongside both halves.
    return Tween::Sequence(this)
        .Append(Tween::Scale(node, kSwell, TimeExchangeElement / 2).Ease(ease))
        .Append(Tween::Scale(node, 1.f, TimeExchangeElement / 2).Ease(ease))
        .Insert(0, Tween::LocalMove(node, GetTilePosition(to), TimeExchangeElement).Ease(ease));
}

void TilePageLayer::SlidePair(const Ref<ElementNode>& node, const ElementPtr& toElement) {
    // The page trades the cells before anything is seen to move. From here on Cell() of each piece
    // is its destination, which is what Slide is given below.
    ExchangeCells(node, toElement);
    toElement->Motion = MoveStatus::Exchanging;
    node->ReOrderActioning();
    for (const Ref<ElementNode>& piece : {node, NodeOf(toElement)}) {
        if (piece) {
            BeginExchange(piece);
            Slide(piece, piece->Cell(), Ease::Linear);
        }
    }
}

void TilePageLayer::ExchangeElementNode(const Ref<ElementNode>& node, ElementPtr toElement) {
    if (!node->Data().IsStatusExchangeable() || !toElement->IsStatusExchangeable()) {
        return;
    }
    StopHint();
    // Two special pieces with views take a path of their own, on which the page does not trade
    // their cells.
    if (const Ref<ElementNode> partner = NodeOf(toElement);
        partner && node->Data().IsEffect() && toElement->IsEffect()) {
        ExchangeEffectElement(node, partner);
        return;
    }
    SlidePair(node, toElement);
    BoardFeedback::Play(SoundEffect::Swap);
    BoardFeedback::Pulse();
    // The capture copies the Ref behind the parameter, so the callback does not depend on a
    // reference that ends with this call.
    After(TimeExchangeElement, [=, this, toElement = std::move(toElement)] { DidExchangeElement(node, toElement); });
}

MatchingGroup TilePageLayer::MatchSpecials(const Ref<ElementNode>& node, const Ref<ElementNode>& partner,
                                           TilePos partnerCell) {
    MatchingGroup group;
    // A tap is told by passing the piece's own cell as that of the partner.
    const bool isTap = partnerCell == node->Cell();
    // Each family gets the same group by reference and may add to it. An empty group afterwards
    // means that no family had an answer.
    Tell(&BoardFamily::OnSpecialPlayed, group, node, partner,
         isTap ? TileDirection::None : Heading(node->Cell(), partnerCell),
         isTap ? TileDirection::None : Heading(partnerCell, node->Cell()));
    return group;
}

void TilePageLayer::DidExchangeElement(const Ref<ElementNode>& node, const ElementPtr& toElement) {
    const Ref<ElementNode> partner = EndExchange(node, toElement);
    const TilePos cell = node->Cell();
    const TilePos other = toElement->Pos;
    // One special piece is enough to skip the ordinary matching. The pair then yields a single
    // group, and the second one stays empty.
    const bool hasSpecial = node->Data().IsEffect() || toElement->IsEffect();
    MatchingGroup groups[2];
    if (!hasSpecial) {
        // Each piece is checked on its new cell, with the carpet of the cell it came from.
        groups[0] = MatchMatrix::CheckMatching(*this, node, Heading(cell, other), Page().IsCoveredCarpet(other));
        groups[1] = MatchMatrix::CheckMatching(*this, partner, Heading(other, cell), Page().IsCoveredCarpet(cell));
    } else if (CheckRainbowExchange(node->Data(), *toElement)) {
        groups[0] = MatchSpecials(node, partner, other);
    }
    // Leaving before BeginMove and EndMove keeps a swap without a match from raising the combo or
    // reaching the scene as a move.
    if (groups[0].IsEmpty() && groups[1].IsEmpty()) {
        ExchangeBackElement(node, toElement);
        return;
    }
    BeginMove(node, partner);
    node->OnDidExchange();
    if (partner) {
        partner->OnDidExchange();
    }
    if (!hasSpecial) {
        PlayMatchSoundEffect();
    }
    for (MatchingGroup& group : groups) {
        Clearing().ClearMatchingGroup(group);
    }
    // Pieces that no match has claimed are offered to the families in turn, until one of them
    // answers true.
    for (const Ref<ElementNode>& piece : {node, partner}) {
        if (piece && piece->Status() == MatchStatus::None) {
            Ask(&BoardFamily::OnElementAtRest, piece);
        }
    }
    RefillAfterExchange(node, toElement);
    EndMove();
}

void TilePageLayer::RefillAfterExchange(const Ref<ElementNode>& node, const ElementPtr& toElement) {
    // Both cells need a repair, as the hole may be at either. If a piece goes from (3,2) into a
    // vacant (3,3), the placeholder ends up on (3,2), is removed there, and leaves that cell to be
    // filled.
    const TilePos cells[] = {node->Cell(), toElement->Pos};
    if (toElement->IsEmpty()) {
        Page().RemoveElement(*toElement);
    }
    for (const TilePos cell : cells) {
        Repair().RepairElementAt(cell);
    }
}

void TilePageLayer::ExchangeBackElement(const Ref<ElementNode>& node, ElementPtr toElement) {
    // Trading is only possible while the page still holds both elements where they say they are.
    if (node->IsEmpty() || Page().GetElementAt(node->Cell()) != node->SharedData() ||
        Page().GetElementAt(toElement->Pos) != toElement) {
        // An explosion has taken one of the two meanwhile, so the other stays where it is.
        DidExchangeBackElement(node, toElement);
        return;
    }
    SlidePair(node, toElement);
    After(TimeExchangeElement,
          [=, this, toElement = std::move(toElement)] { DidExchangeBackElement(node, toElement); });
}

// While the two were away, falling pieces may have come to lie in line with them.
void TilePageLayer::DidExchangeBackElement(const Ref<ElementNode>& node, const ElementPtr& toElement) {
    const Ref<ElementNode> partner = EndExchange(node, toElement);
    CheckMatchingByRepaired(node);
    CheckMatchingByRepaired(partner);
    RefillAfterExchange(node, toElement);
    if (Play().NeedCostLife) {
        CheckDidRepairElements();
    }
}

void TilePageLayer::ExchangeEffectElement(const Ref<ElementNode>& node, const Ref<ElementNode>& other) {
    // The page keeps both pieces on their cells throughout; only the view of the dragged one
    // travels.
    node->ReOrderActioning();
    for (const Ref<ElementNode>& piece : {node, other}) {
        BeginExchange(piece);
        if (const Ref<ElementRainbowNode> rainbow = piece.As<ElementRainbowNode>()) {
            rainbow->Launch();
        }
    }
    // Only the dragged piece moves, onto the other one, which stays where it is.
    Slide(node, other->Cell(), Ease::OutQuad).OnComplete(Bind(this, [=, this] {
        DidExchangeEffectElement(node, other);
    }));
}

void TilePageLayer::DidExchangeEffectElement(const Ref<ElementNode>& node, const Ref<ElementNode>& other) {
    EndExchange(node);
    EndExchange(other);
    MatchingGroup group = MatchSpecials(node, other, other->Cell());
    if (group.IsEmpty()) {
        Log::Error("两个特效元素交换，结果没有消除，需要检查一下");
        // The page never traded the two, so only the view has to go back.
        node->InitPosition(ContentSize);
        return;
    }
    BeginMove(node, other);
    Clearing().ClearMatchingGroup(group);
    EndMove();
}

// The node is a copy, since the caller passes the selection's own, which the board drops as it clears.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void TilePageLayer::TapClearElement(Ref<ElementNode> node) {
    // A tapped rainbow needs at least one normal piece on the board.
    if (!node->Data().IsStatusExchangeable() || (node->Data().IsEffectRainbow() && !Elements().HasNormalElement())) {
        return;
    }
    StopHint();
    BeginMove(node, nullptr);
    MatchingGroup group = MatchSpecials(node, nullptr, node->Cell());
    Clearing().ClearMatchingGroup(group);
    EndMove();
}

void TilePageLayer::BeginMove(const Ref<ElementNode>& node, const Ref<ElementNode>& partner) {
    // Comes before PlayMatchSoundEffect, which picks its sound by the combo.
    Play().AddMatchCombo();
    Tell(&BoardFamily::OnMoveStarting, node, partner);
}

void TilePageLayer::EndMove() {
    // Set before the events go out, so a listener that asks IsSettled already gets false.
    _owesSettling = true;
    OnDidExchangeElements.Run();
    Tell(&BoardFamily::OnMove);
}

void TilePageLayer::PlayMatchSoundEffect() const {
    SoundManager::PlayMatchSoundEffect(Play().MatchCombo);
    BoardFeedback::Pulse();
}

void TilePageLayer::JumpToElement(const Ref<ElementNode>& node, ElementPtr toElement, float delay) {
    constexpr float kSeconds = 0.3f;
    // Only the state of the target is tested; that of the jumping piece is up to the caller.
    if (!toElement->IsStatusExchangeable()) {
        return;
    }
    StopHint();
    // The cells are traded at once, even if the delay holds back the flight. Both animations
    // therefore head for the cell that the page already shows.
    ExchangeCells(node, toElement);
    toElement->Motion = MoveStatus::Exchanging;
    BeginExchange(node);
    node->ReOrderActioning2();
    const Tween jump =
        Tween::Sequence(this).Insert(delay, Tween::LocalMove(node, GetTilePosition(node->Cell()), kSeconds)
                                                .Ease(AnimationCurvePools::Instance().JumpCurve));
    if (const Ref<ElementNode> partner = NodeOf(toElement)) {
        BeginExchange(partner);
        partner->ReOrderActioning();
        jump.Insert(delay, Tween::LocalMove(partner, GetTilePosition(partner->Cell()), kSeconds).Ease(Ease::Linear));
    }
    jump.OnComplete(Bind(this, [=, this, toElement = std::move(toElement)] { DidJumpToElement(node, toElement); }));
    BoardFeedback::Play(SoundEffect::Swap);
    BoardFeedback::Pulse();
}

void TilePageLayer::DidJumpToElement(const Ref<ElementNode>& node, const ElementPtr& toElement) {
    // Only the displaced piece is checked for matches, not the one that jumped. The settling check
    // comes last, after the repair has had its chance to set pieces moving.
    CheckMatchingByRepaired(EndExchange(node, toElement));
    RefillAfterExchange(node, toElement);
    CheckDidRepairElements();
}

}  // namespace Game
