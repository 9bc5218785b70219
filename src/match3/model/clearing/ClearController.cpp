/*
 * Drives the clearing of a group and keeps the books for it. ClearMatchingGroup first lets the
 * pieces hit their neighbours, then schedules special pieces to explode as groups of their own,
 * and then dispatches the matched elements to handlers. Goals are counted when a piece is claimed,
 * and the flight that shows it comes separately. The list of busy views ties the steps together:
 * TakeUp adds to it, Release and removal take away, and IsClearing reads it along with the answer
 * of the board families.
 */
#include "match3/model/clearing/ClearController.h"

#include "app/data/DataConstant.h"
#include "framework/runtime/ZDEventCenter.h"
#include "match3/model/matching/MatrixPoint.h"
#include "match3/view/board/TilePageLayer.h"

namespace Game {

ClearController::ClearController(TilePageLayer& board)
    : _board(board),
      _gameData(board.Play()),
      _page(board.Page()),
      _elements(board.Elements()),
      _animations(board.Animations()) {
    using enum ElementType;
    for (const ElementType type : {Box, Statue, ColoredBox, GoldCoin, Flower, Cup, Vase, Piggy, CandyBox, GemBox,
                                   Croissant, Record, Bone, Walnut, Safe}) {
        // The map holds one handler for a type, so a later SetHandler for one of these kinds
        // replaces this default.
        SetHandler(type, Bind(this, &ClearController::ClearElementNew));
    }
    ZDEventCenter::Instance().AddListener(DataConstant::GameEvent_TestReFly, Bind(this, &ClearController::OnTestReFly));
}

void ClearController::OnTestReFly() const {
    Log::Info("IsClearing: {0} | {1}", IsClearing(), _board.Dump());
}

Tween ClearController::Sequence() const {
    return Tween::Sequence(_board);
}

void ClearController::ClearMatchingGroup(MatchingGroup& group) {
    for (const Ref<ElementNode>& node : group.GetAllMatchingNodes()) {
        if (node->IsSelected()) {
            _board.ClearTouchesAndSelects();
        }
        // Neighbours come first, so that the obstacles they add to the group are there for the
        // steps below.
        CheckNearByElements(node, group);
    }
    // The list is taken out of the group before the loop, so the group no longer holds these
    // pieces when the families are told about it.
    for (const Ref<ElementNode>& node : std::exchange(group.ExplodingElements, {})) {
        TakeUp(node, MatchStatus::Actioning);
        After(node->Match().MatchDelayTime, [this, node] { CheckExploding(node); });
    }
    _board.Tell(&BoardFamily::OnGroupStarting, group);
    for (const Ref<ElementNode>& node : group.MatchedElements) {
        node->StopIdleActions();
        Dispatch(node);
    }
    _board.Tell(&BoardFamily::OnGroupCleared, group);
}

// The order of the cases decides. A lock outranks the rest: a locked box loses a lock layer and
// its own handler is not called. Merging comes before the handler of the type, and
// ClearNormalElement takes what is left.
void ClearController::Dispatch(const Ref<ElementNode>& node) {
    const ElementData& element = node->Data();
    if (element.IsTintEffect()) {
        return;
    }
    if (element.IsLocked()) {
        ClearLock(node);
    } else if (!element.IsEffect() && element.Match.IsCombineToEffect()) {
        ClearCombineToEffect(node);
    } else if (const auto handler = _handlers.find(element.Type); handler != _handlers.end()) {
        handler->second(node);
    } else {
        ClearNormalElement(node);
    }
}

void ClearController::CheckNearByElements(const Ref<ElementNode>& node, MatchingGroup& group) {
    const ElementData& piece = node->Data();
    const MatchInfo& match = piece.Match;
    if (!piece.CanClearNearBy() || (piece.IsEffectRainbow() && match.IsMainMixedEffect) ||
        match.Type == MatchType::SuperRainbow || match.Type == MatchType::BoosterHammer) {
        return;
    }
    // A rainbow's neighbours also wait for its clear delay: with a match delay of 0.1 and a clear
    // delay of 0.5 they are hit after 0.6 seconds.
    const float delay = match.MatchDelayTime + (piece.IsEffectRainbow() ? match.ClearDelayTime : 0);
    for (const TileDirection side : MatrixPoint::RoundingDirections) {
        const TilePos cell = piece.Pos.Step(side);
        if (!_page.IsTileActive(cell)) {
            continue;
        }
        // Top cover and scarf depend on the type of match, but the element on the cell is tried in
        // either case.
        if (ElementData::IsNearMatchable(match.Type)) {
            CheckExplodeTopCover(cell, delay, match.Type, group);
            CheckExplodeScarf(cell, delay, group);
        }
        if (const Ref<ElementNode> neighbour = _elements.GetElementNodeAt(cell)) {
            HitNeighbour(neighbour, piece, delay, group);
        }
    }
}

void ClearController::HitNeighbour(const Ref<ElementNode>& neighbour, const ElementData& piece, float delay,
                                   MatchingGroup& group) {
    ElementData& target = neighbour->Data();
    if (target.IsEmpty() || !target.IsClearable() || target.IsLocked() || !target.IsNearByClearable(piece) ||
        target.Status == MatchStatus::Clearing) {
        return;
    }
    const MatchType type = piece.Match.Type;
    const ElementColor color = piece.ClearedColor();
    target.Match.ExplodeColor = color;
    // One type of match counts once for a neighbour, and the first piece to touch it sets the
    // delay. A box beside three pieces of one match gets a single count; a refrigerator in this
    // group gets one for each piece.
    if (!target.Match.HasMatchByType(type)) {
        target.Match.MatchDelayTime = delay;
        group.AddMatchingElement1(neighbour, type);
        target.Match.AddMatchCount(type, color);
    } else if (target.Type == ElementType::Refrigerator && group.Contains(neighbour)) {
        target.Match.AddMatchCount(type, color, true);
    }
    // The neighbour may not be in this group, for instance when an earlier one hit it with the
    // same type. The families hear of repeated hits as well, even those that added no count.
    if (group.Contains(neighbour)) {
        _board.Tell(&BoardFamily::OnElementHit, neighbour, color, delay);
    }
}

void ClearController::CheckExploding(const Ref<ElementNode>& node) {
    // The mark goes before the check for a missing node, so an early return leaves nothing busy
    // behind.
    RemoveActioningElements(node);
    if (!node || node->IsEmpty()) {
        return;
    }
    // Copied before the explosion, which may clear the piece.
    const EffectType effect = node->Data().Effect;
    ExplodeTogether({node});
    if (_gameData.Status == GameStatus::BonusEffect) {
        _board.DidExplodeBonusEffect(effect, node->Cell());
    }
}

void ClearController::ExplodeTogether(const std::vector<Ref<ElementNode>>& nodes) {
    MatchingGroup group;
    for (const Ref<ElementNode>& node : nodes) {
        // The carpet that an explosion handed to the piece is all that it keeps.
        const bool carriesCarpet = node->Match().SpreadCarpet;
        // Release wipes the whole match record, which is why the carpet flag is saved before it
        // and put back after.
        Release(node);
        node->Match().SpreadCarpet = carriesCarpet;
        group.AddMatchingElement(node, MatchType::Effect);
    }
    _board.Tell(&BoardFamily::OnExploding, group);
    ClearMatchingGroup(group);
}

void ClearController::RepairElementAt(TilePos cell) {
    _board.Repair().RepairElementAt(cell);
    _board.CheckDidRepairElements();
}

bool ClearController::HasCollectGoal(GoalType goal) const {
    return _gameData.Goals.CanCollect(goal);
}

bool ClearController::CountGoal(GoalType goal) {
    const bool isNeeded = HasCollectGoal(goal);
    if (isNeeded) {
        _gameData.Goals.CollectGoal(goal, 1);
    }
    return isNeeded;
}

void ClearController::CollectGoal(GoalType goal) {
    if (CountGoal(goal)) {
        _board.DidCollectGoal(goal, 1, false);
    }
}

// A curtain that wants the colour comes before the goals, and a piece it takes is not counted for
// a goal. The red count for the collect event is made in both cases. As the call changes these
// counts, it must be made once per piece.
ClearController::Claim ClearController::ClaimPiece(const ElementData& piece, bool countsForCollect) {
    if (countsForCollect && Goal::GetGoalType(piece) == GoalType::Normal_1) {
        _gameData.AddCollectCount(MatchCollectType::Red, 1);
    }
    if (const auto curtain = piece.IsNormal() ? _page.ElementCollectGoal(piece.Color) : nullptr) {
        return {curtain};
    }
    const GoalType goal = Goal::GetGoalType(piece);
    return {nullptr, CountGoal(goal) ? goal : GoalType::None};
}

void ClearController::FlyClaim(const Claim& claim, Vec2 from, float delay, const std::optional<CollectInfo>& info) {
    // An empty claim falls through both cases and nothing flies.
    if (claim.Curtain) {
        _board.Tell(&BoardFamily::OnCurtainPiece, claim.Curtain, from, info, delay);
    } else if (claim) {
        _board.Flights().PlayCollectNormalGoal(claim.Goal, from, info, delay);
    }
}

void ClearController::AddCollectCount(MatchCollectType type, int count) {
    _gameData.AddCollectCount(type, count);
}

void ClearController::CheckElementCollect(const Ref<ElementNode>& node) {
    if (Goal::GetGoalType(node->Data()) == GoalType::Normal_1) {
        _animations.PlayAnimationCollectRed(node->Cell(), 1, 0);
    }
    if (const Claim claim = ClaimPiece(node->Data())) {
        After(AnimationConstant::TimeElementClear,
              [this, claim, from = node->WorldPosition()] { FlyClaim(claim, from); });
    }
}

// Marks are not counted. Marking a view twice leaves one entry, and a single
// RemoveActioningElements ends it, whoever set it.
void ClearController::AddActioningElements(const Ref<Component>& node) {
    if (node && std::ranges::count(_actioningElements, node) == 0) {
        _actioningElements.push_back(node);
    }
}

void ClearController::TakeUp(const Ref<ElementNode>& node, MatchStatus status) {
    node->SetStatus(status);
    AddActioningElements(node);
}

// Anything still needed from the match record, such as its delays, has to be read before this
// call.
void ClearController::Release(const Ref<ElementNode>& node) {
    node->Data().ClearMatchInfo();
    node->SetStatus(MatchStatus::None);
    RemoveActioningElements(node);
}

// An entry whose view is gone may remain in the list, but it tests as false and does not hold the
// board up.
bool ClearController::IsClearing() const {
    return std::ranges::any_of(_actioningElements,
                               [](const Ref<Component>& node) { return static_cast<bool>(node); }) ||
           _board.Ask(&BoardFamily::IsBusy);
}

std::string ClearController::DescribeBusy() const {
    std::string text;
    for (const Ref<Component>& mark : _actioningElements) {
        if (const Ref<ElementNode> node = mark.As<ElementNode>()) {
            text += " " + node->Data().ToString() + ";";
        } else if (mark) {
            text += " " + mark->Describe() + ";";
        }
    }
    return text;
}

void ClearController::DisableTouch() {
    // The event runs on the step from zero to one. After two calls, the first EnableTouch is
    // silent and the second gives touch back.
    if (_disableTouchCount++ == 0) {
        _board.OnDisableTouch.Run();
    }
}

void ClearController::EnableTouch() {
    // The count stops at zero, so a surplus call cannot cancel a later DisableTouch.
    _disableTouchCount = std::max(0, _disableTouchCount - 1);
    if (_disableTouchCount == 0) {
        _board.OnEnableTouch.Run();
    }
}

void ClearController::CheckRefly(const Ref<ElementNode>& node, bool ignoreLv) {
    const ElementData& element = node->Data();
    // Clearing counts as gone even while levels remain, so a handler has to set that status before
    // it calls this.
    const bool isGone = element.Level <= ElementLevel::None || element.Status == MatchStatus::Clearing;
    if (element.GetLockUFOCount() > 0 && (ignoreLv || isGone)) {
        _board.Tell(&BoardFamily::OnTargetGone, node);
    }
}

}  // namespace Game
