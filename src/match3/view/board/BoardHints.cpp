/*
 * Counts the time in which the board is still, then shows a move for a while, again and again
 * until it is stopped. Update runs the clock and calls ShowHint, which marks the pieces, places a
 * tip and starts the timer that takes both away. What is on show is kept in _matchHintElements and
 * _tip, from which DismissHint undoes it. _hinting tells the first wait from the later, longer
 * ones.
 */
#include "match3/view/board/BoardHints.h"

#include "app/data/AppSettings.h"
#include "app/data/DataManager.h"
#include "match3/view/board/TilePageLayer.h"

namespace Game {
namespace {

constexpr float kFastWaitSeconds = 1;
constexpr float kWaitSeconds = 4;
constexpr float kShowSeconds = 4.5f;
constexpr float kRepeatSeconds = 5;

/// Unturned, the T's stem points right, and the L's arms point up and right.
BoardHints::Tip BombTip(const MatchHint& hint) {
    const auto has = [&](TilePos offset) {
        return std::ranges::count(hint.ToMatchElements, hint.ExchangeElement->Pos + offset, &ElementData::Pos) > 0;
    };
    // A move up or down looks for pieces left and right of the target; any other looks above and below it.
    const bool isSideways = hint.MatchDirection != TileDirection::Up && hint.MatchDirection != TileDirection::Down;
    const bool isBackward = hint.MatchDirection == TileDirection::Down || hint.MatchDirection == TileDirection::Left;
    const bool hasAfter = has(isSideways ? TilePos{1, 0} : TilePos{0, 1});
    const bool hasBefore = has(isSideways ? TilePos{-1, 0} : TilePos{0, -1});
    if (hasAfter && hasBefore) {
        // Angles run anticlockwise. A move down with pieces on both sides gives 90 + 180 = 270, so
        // the stem points down, along the move.
        return {NodeType::MatchTip_T, (isSideways ? 0.f : 90.f) + (isBackward ? 180.f : 0.f)};
    }
    // With no piece beside the target the L lies as it is drawn.
    if (!hasAfter && !hasBefore) {
        return {NodeType::MatchTip_L, 0};
    }
    // One arm runs along the move, the other toward the piece beside the target. A move to the
    // right with a piece below reaches down and right, which is 270.
    const bool reachesDown = isSideways ? hasAfter : isBackward;
    const bool reachesLeft = isSideways ? isBackward : hasBefore;
    return {NodeType::MatchTip_L, reachesDown ? (reachesLeft ? 180.f : 270.f) : (reachesLeft ? 90.f : 0.f)};
}

/// The cells that the tip is centred on.
TileRange TipCells(const MatchHint& hint) {
    // The moved piece counts at the cell it goes to, so that the tip frames the finished match and
    // not the start of the move. A pair of special pieces is framed where it stands.
    std::vector<TilePos> cells{hint.Type == HintType::ExchangeEffect ? hint.MatchElement->Pos
                                                                     : hint.ExchangeElement->Pos};
    std::ranges::transform(hint.ToMatchElements, std::back_inserter(cells), &ElementData::Pos);
    return TileRange::Bounding(cells);
}

}  // namespace

BoardHints::Tip BoardHints::TipOf(const MatchHint& hint) {
    // These get no tip: Show takes NodeType::None as a sign to stir the pieces alone.
    if (hint.Type == HintType::Rainbow || hint.Type == HintType::TapEffect) {
        return {};
    }
    // Cells in a single column, such as rows 2 to 4 of column 3, turn the tip upright.
    const float degrees = TipCells(hint).ColCount() == 1 ? 90 : 0;
    if (hint.Type != HintType::NewEffect) {
        return {hint.Type == HintType::Normal ? NodeType::MatchTip_3_1 : NodeType::MatchTip_2_1, degrees};
    }
    switch (hint.NewEffectType) {
        case EffectType::Single: return {NodeType::MatchTip_2_2, 0};
        case EffectType::Row:
        case EffectType::Col: return {NodeType::MatchTip_4_1, degrees};
        case EffectType::Bomb: return BombTip(hint);
        default: return {NodeType::MatchTip_5_1, degrees};
    }
}

void BoardHints::Enable() {
    _hintEnable = DataManager::SharedAppSettings().IsHintOn();
}

void BoardHints::Disable() {
    _hintEnable = false;
    Stop();
}

void BoardHints::Stop() {
    _hinting = false;
    _hintTime = 0;
    DismissHint();
}

float BoardHints::GetHintTime() const {
    return _board.Page().IsFastHints() ? kFastWaitSeconds : kWaitSeconds;
}

// Frames that are not passed in do not count, but they do not reset the clock either; Stop and
// ShowHint do that.
void BoardHints::Update(float dt) {
    if (!_hintEnable) {
        return;
    }
    _hintTime += dt;
    if (_hintTime > (_hinting ? kRepeatSeconds : GetHintTime())) {
        ShowHint();
    }
}

void BoardHints::ShowHint() {
    // This also kills the timer of the last hint, which would otherwise take the new one away too
    // early.
    DismissHint();
    _hintTime = 0;
    // Set even if the page has no hint to give, so the next search comes after the repeat time. It
    // outlasts DismissHint, and Stop clears it.
    _hinting = true;
    if (const MatchHint* hint = _board.Page().GetMatchHint()) {
        Show(*hint);
    }
    _hintHandle =
        Tween::Sequence(&_board).AppendInterval(kShowSeconds).AppendCallback(Bind(this, &BoardHints::DismissHint));
}

void BoardHints::Show(const MatchHint& hint) {
    for (const ElementPtr& element : hint.ToMatchElements) {
        Mark(element, TileDirection::None);
    }
    if (hint.Type == HintType::Rainbow) {
        Mark(hint.ExchangeElement, TileDirection::None);
    }
    const Ref<ElementNode> mover = Mark(hint.MatchElement, hint.MatchDirection);
    if (const Tip tip = TipOf(hint); mover && tip.Type != NodeType::None) {
        const TileRange cells = TipCells(hint);
        ShowHintTip(tip, _board.GetTilePosition(cells.First, cells.ColCount(), cells.RowCount()));
        // A pair of special pieces stays under its tip; the piece that makes a line is lifted over it.
        if (hint.Type != HintType::ExchangeEffect) {
            _board.Elements().AddElementInLayer(mover, ElementOrder::Hint_2);
        }
    }
}

Ref<ElementNode> BoardHints::Mark(const ElementPtr& element, TileDirection direction) {
    const Ref<ElementNode> node = _board.Elements().GetElementNodeAt(element->Pos);
    if (node) {
        node->RunHintAction(direction);
        // Remembered so that DismissHint can stop the action and put the view back into its layer.
        _matchHintElements.push_back(node);
    }
    return node;
}

void BoardHints::ShowHintTip(Tip tip, Vec2 position) {
    _tip = NodePoolManager::Instance().GetNode(tip.Type);
    if (_tip) {
        // Kept beside the node because the pool wants the type back with it.
        _matchHintType = tip.Type;
        _tip->SetParent(_board.Elements().Container(ElementOrder::Hint_1));
        _tip->SetLocalPosition(position);
        _tip->SetLocalRotation(tip.Degrees);
    }
}

// Both the timer and a new hint come through here. The fields are emptied as they are read, so a
// second call finds nothing left to undo.
void BoardHints::DismissHint() {
    _hintHandle.Kill();
    for (const Ref<ElementNode>& node : std::exchange(_matchHintElements, {})) {
        // A piece that was cleared while the hint was on show is no longer put back into a layer.
        if (node && !node->Data().IsStatusCleared()) {
            _board.Elements().AddElementInLayer(node);
            node->StopHintAction();
        }
    }
    if (_tip) {
        NodePoolManager::Instance().Recycle(std::exchange(_matchHintType, NodeType::None),
                                            std::exchange(_tip, nullptr));
    }
}

}  // namespace Game
