/*
 * Carries out the clearing of one element at a time, after a group has been dispatched: plain
 * pieces, pieces that merge into a special one, obstacles with levels, and locks. A handler marks
 * its element busy through TakeUp, plays its steps in delayed callbacks, and ends the mark through
 * Release if the element stays or through DidClearElement if it goes. Removal runs down a chain
 * from the view to the element data, which frees the cells and asks for their repair. Goals are
 * counted apart from the animations, so the order of counting, releasing and removing matters
 * throughout.
 */
#include "match3/model/clearing/ClearController.h"

#include "match3/view/board/TilePageLayer.h"
#include "match3/view/elements/ElementPools.h"
#include "match3/view/specials/ElementEffectNode.h"

namespace Game {
namespace {

using AnimationConstant::TimeElementClear;

/// How long a piece takes to slide into the special piece that its match makes.
constexpr float kCombineSeconds = 0.2f;
/// A view outlives its element by this much, since effects may still be reading it.
constexpr float kRecycleDelay = 1;

}  // namespace

// An element that is already being cleared is turned away, since a second run would claim its goal
// and remove it twice.
void ClearController::ClearNormalElement(const Ref<ElementNode>& node) {
    if (node->Status() == MatchStatus::Clearing) {
        Log::Error("ClearNormalElement Statu Clearing!!");
        return;
    }
    TakeUp(node, MatchStatus::Clearing);
    const MatchInfo& match = node->Match();
    const auto leave = Bind(this, [this, node] { DidClearElement(node); });
    // A piece that merges slides to the cell of the new special piece and claims nothing here,
    // because FlyCombinedPieces has counted it on behalf of the host.
    if (match.CombineEffectPos) {
        CheckRefly(node);
        Sequence()
            .Append(Tween::LocalMove(node, _board.GetTilePosition(*match.CombineEffectPos), kCombineSeconds)
                        .Ease(Ease::OutSine))
            .AppendCallback(Bind(this, [node] { node->SetActive(false); }))
            .InsertCallback(TimeElementClear, leave);
        return;
    }
    // The claim is made now, while the callback is being built, and not when the delay ends.
    // Pieces handled later thus see the goals as this one left them. Delay and collect info are
    // copied for the same reason: the callback does not depend on the match record staying as it
    // is.
    After(match.MatchDelayTime,
          [this, node, claim = ClaimPiece(node->Data()), delay = match.CollectDelayTime, info = match.Collect] {
              // A curtain claim carries no goal type, so the red piece has to be recognised from
              // its data.
              if (claim.Curtain && Goal::GetGoalType(node->Data()) == GoalType::Normal_1) {
                  _animations.PlayAnimationCollectRed(node->Cell(), 1, 0);
              }
              if (claim) {
                  node->SetActive(false);
                  FlyClaim(claim, node->WorldPosition(), delay, info);
              } else {
                  PopPiece(node);
              }
              CheckRefly(node);
          })
        .AppendInterval(match.ClearDelayTime + TimeElementClear)
        .AppendCallback(leave);
}

void ClearController::PopPiece(const Ref<ElementNode>& node) {
    // Cell and colour are copied when the pop begins, so the effect at its end does not have to
    // ask the node.
    node->RunNormalClearAction().OnComplete(Bind(this, [this, cell = node->Cell(), color = node->Data().Color] {
        _animations.PlayClearElementNormal(cell, color);
    }));
}

// Swaps the host piece for the special piece at once, then lets the old view shrink while the new
// one waits hidden. The special piece alone holds the busy mark for this step.
void ClearController::ClearCombineToEffect(const Ref<ElementNode>& node) {
    constexpr float kAppearDelay = 0.15f;
    FlyCombinedPieces(*node);
    const Ref<ElementNode> special = ReplaceWithEffect(node, node->Match().CombineEffectType);
    _page.AddSpecialElement(special->Data());
    _board.OnDidMakeEffect.Run(special->SharedData());
    TakeUp(special, MatchStatus::Borning);
    special->SetActive(false);

    node->Data().Level = ElementLevel::None;
    // SetStatus is used instead of TakeUp, so the outgoing view does not enter the busy list.
    // CheckRefly needs the Clearing status or the empty level set before it, or it would leave the
    // flights aimed here.
    node->SetStatus(MatchStatus::Clearing);
    CheckRefly(node);
    Tween::Scale(node, 0.5f, kCombineSeconds).Ease(Ease::InBack).OnComplete(SelfContained([node] {
        node->SetActive(false);
        // The view is recycled directly. DidClearElement would also free the cell, which by now
        // belongs to the special piece.
        ElementPools::Instance().DelayRecycle(node, kRecycleDelay);
    }));

    BoardFeedback::Play(SoundEffect::EffectCreation);
    _animations.PlayAnimationNewEffect(special->Cell());
    // The special piece shows after 0.15 seconds, 0.05 before the host has finished its shrinking
    // of 0.2 seconds.
    After(kAppearDelay, [special] {
        special->SetActive(true);
        if (const Ref<ElementEffectNode> view = special.As<ElementEffectNode>()) {
            view->Appear();
        }
    });
    After(TimeElementClear, [this, special] {
        // Release goes first, so that the busy mark is gone when RepairElementAt has the board
        // check whether it has settled.
        Release(special);
        RepairElementAt(special->Cell());
    });
}

// The pieces that merge into a special piece are all counted here, and fly from its cell.
void ClearController::FlyCombinedPieces(const ElementNode& host) {
    constexpr float kGoalGap = 0.05f;
    constexpr float kCurtainGap = 0.08f;
    // Locked pieces are left out, because Dispatch sends them to ClearLock: they lose a lock layer
    // and stay on the board.
    const auto merging = std::ranges::count(host.Match().CombineEffectElements, false, &ElementData::IsLocked);
    if (Goal::GetGoalType(host.Data()) == GoalType::Normal_1) {
        _animations.PlayAnimationCollectRed(host.Cell(), static_cast<int>(merging) + 1, 0);
    }
    float curtainDelay = kGoalGap;
    float goalDelay = kGoalGap;
    // The loop runs once more than there are merging pieces, to include the host: three merging
    // pieces make four claims. The claims are made in turn with the host's data, so some may go to
    // a curtain and later ones to a goal.
    for (int i = 0; i <= merging; ++i) {
        // Curtain and goal flights are spaced separately. Three for a curtain leave at 0.05, 0.13
        // and 0.21 seconds, three for a goal at 0.05, 0.10 and 0.15.
        if (const Claim claim = ClaimPiece(host.Data()); claim.Curtain) {
            FlyClaim(claim, host.WorldPosition(), curtainDelay);
            curtainDelay += kCurtainGap;
        } else if (claim) {
            After(goalDelay, [this, claim, from = host.WorldPosition()] { FlyClaim(claim, from); });
            goalDelay += kGoalGap;
        }
    }
}

Ref<ElementNode> ClearController::ReplaceWithEffect(const Ref<ElementNode>& node, EffectType effect) {
    // The special element is built from the old element's data before that is taken off the page.
    const ElementPtr special = std::make_shared<ElementEffect>(effect, node->Data());
    _elements.RemoveElementNode(node);
    _page.RemoveElement(node->Data());
    _page.SetElement(special);
    return _elements.CreateElementNode(special);
}

void ClearController::ClearElementNew(const Ref<ElementNode>& node) {
    ClearLayered(node, {});
}

void ClearController::ClearLayered(const Ref<ElementNode>& node, HitSteps steps) {
    ElementData& element = node->Data();
    const bool hasLevelsToSpare = element.IsStatusMatchable(true) && element.Level > ElementLevel::None;
    // HitNeighbour turns hits away from an element in Clearing, while Actioning does not by itself
    // keep them out.
    TakeUp(node, hasLevelsToSpare ? MatchStatus::Actioning : MatchStatus::Clearing);
    MatchCounts hits = element.Match.MatchCountByType;
    // The counts move out of the record into this round, so a hit that lands during the delay is
    // recorded afresh and starts a round of its own.
    element.Match.ClearMatchCount();
    const int waitingID = element.AddWaitingInfo(hits);
    After(element.Match.MatchDelayTime, [this, node, element = node->SharedData(), waitingID, hits = std::move(hits),
                                         clearDelay = element.Match.ClearDelayTime, steps = std::move(steps)] {
        // The waiting entry is withdrawn before the check below, so it does not linger when the
        // hits are dropped.
        element->RemoveWaitingInfo(waitingID);
        // Views are pooled. After the delay this one may be gone or may show another element, so
        // it has to hold the same data still.
        if (node && node->SharedData() == element && !element->IsStatusCleared()) {
            PlayHits(node, hits, clearDelay, steps);
        }
    });
}

void ClearController::PlayHits(const Ref<ElementNode>& node, const MatchCounts& hits, float clearDelay,
                               const HitSteps& steps) {
    const auto onHit = Bind(this, [this, node, own = steps.OnHit] {
        CheckRefly(node);
        own ? own() : PlayBreakEffect(node);
    });
    const auto onFinish = Bind(this, [this, node, own = steps.OnFinish] {
        // Hits that are still on their way keep the element busy, and will end it in their turn.
        if (node->Data().GetMatchCount() > 0 && node->Data().Level > ElementLevel::None) {
            return;
        }
        // Release comes before the final step, which may remove the element or let it match and
        // fall, and expects it to be idle.
        Release(node);
        own ? own() : FinishElement(node);
    });
    for (const auto& [type, hit] : hits) {
        // Hits beyond the last level are dropped.
        if (node->Data().Level <= ElementLevel::None) {
            break;
        }
        // Two hits in one round share a single subscription. Subscribing again would run onFinish
        // twice, and with it the counting and removal.
        if (node->OnExplodeFinish.IsEmpty()) {
            node->OnPlayExplode += onHit;
            node->OnExplodeFinish += onFinish;
        }
        const float seconds = clearDelay + TimeElementClear;
        steps.Explode ? steps.Explode(type, hit, seconds) : node->DoExplode(seconds);
    }
    // Without hits no explosion will call onFinish, so it is run by hand, or the element would
    // stay busy. If an explosion is still under way, its own finish does this.
    if (hits.empty() && node->OnExplodeFinish.IsEmpty() && node->Data().Level > ElementLevel::None) {
        Action<>{onFinish}();
    }
}

void ClearController::PlayBreakEffect(const Ref<ElementNode>& node) {
    _animations.PlayExplodeEx(node->Data().Area(), node->GetNodeType(), node->GetAnimationOrder());
    if (node->Data().Level > ElementLevel::None) {
        return;
    }
    node->Hide();
    // CountGoal changes the goal, so it stands second and is skipped for views that do not fly.
    // FinishElement counts for those, which keeps the default steps from counting an element
    // twice.
    if (node->IsPlayCollectFly() && CountGoal(node->GetGoalType())) {
        _board.Flights().PlayCollectGoalTrail(node->GetGoalType(), node->WorldPosition());
    }
}

void ClearController::FinishElement(const Ref<ElementNode>& node) {
    if (node->Data().Level > ElementLevel::None) {
        RepairElementAt(node->Cell());
        return;
    }
    // The goal type is read before DidClearElement takes the element away.
    const GoalType goal = node->GetGoalType();
    const bool isCounted = !node->IsPlayCollectFly() && CountGoal(goal);
    DidClearElement(node);
    if (isCounted) {
        _board.DidCollectGoal(goal, 1, false);
    }
}

// Takes one layer off the lock and keeps the piece. Once the time is up it is released, then
// offered for matching and falling, and last the board checks whether it has settled.
void ClearController::ClearLock(const Ref<ElementNode>& node) {
    TakeUp(node, MatchStatus::Actioning);
    After(node->Match().MatchDelayTime, [this, node] { BreakLock(node); })
        .AppendInterval(TimeElementClear + node->Match().ClearDelayTime)
        .AppendCallback(Bind(this, [this, node] {
            Release(node);
            Resume(node);
            _board.CheckDidRepairElements();
        }));
}

void ClearController::BreakLock(const Ref<ElementNode>& node) {
    ElementData& element = node->Data();
    // The lock may have gone during the delay.
    if (!element.IsLocked()) {
        return;
    }
    // Taken before the strength is lowered below. At Lv1 this is the last layer, and an ice lock
    // then leaves the page's special elements too.
    const bool isLastLayer = element.LockStrength == LockLevel::Lv1;
    if (element.Lock == LockType::Ice) {
        _animations.PlayAnimationElementIce(element.Pos);
        BoardFeedback::Play(SoundEffect::ElementIce);
        if (isLastLayer) {
            _page.RemvoeSpecialElement(SpecialElementType::IceLock);
        }
    } else {
        _animations.PlayAnimationElementRope(element.Pos, element.Lock == LockType::Rope_2 && !isLastLayer ? 2 : 1);
        BoardFeedback::Play(SoundEffect::ElementRope);
    }
    --element.LockStrength;
    node->ReloadLock();
}

void ClearController::Resume(const Ref<ElementNode>& node) {
    // The board families are asked first. The usual match check runs if none of them takes the
    // element; the repair is requested either way.
    if (!_board.Ask(&BoardFamily::OnElementAtRest, node)) {
        _board.CheckMatchingByRepaired(node);
    }
    _board.Repair().RepairElementAt(node->Cell());
}

void ClearController::ActionDidDoneWithElements(const std::vector<Ref<ElementNode>>& nodes) {
    // The whole list becomes idle before the first match check, which would otherwise meet
    // neighbours that are still marked busy.
    for (const Ref<ElementNode>& node : nodes) {
        node->SetStatus(MatchStatus::None);
        RemoveActioningElements(node);
    }
    for (const Ref<ElementNode>& node : nodes) {
        // Asked again for each node, since resuming an earlier one may have drawn this one into a
        // match.
        if (node->Data().IsStatusMatchable(true)) {
            Resume(node);
        }
    }
    _board.CheckDidRepairElements();
}

void ClearController::DestroyElement(const Ref<ElementNode>& node, float delay) {
    TakeUp(node, MatchStatus::Clearing);
    node->Hide();
    _animations.PlayExplodeEx(node->Data().Area(), node->GetNodeType(), node->GetAnimationOrder());
    After(delay, [this, node] {
        Release(node);
        // The node may have been emptied during the delay, and then there is nothing to count or
        // remove.
        if (!node->IsEmpty()) {
            CollectGoal(node->GetGoalType());
            DidClearElement(node);
        }
    });
}

void ClearController::DidClearElement(const Ref<ElementNode>& node) {
    RetireElement(node);
    node->SetActive(false);
    ElementPools::Instance().DelayRecycle(node, kRecycleDelay);
}

// The busy mark is dropped before the data goes, because DidClearElementData ends by checking
// whether the board has settled. The Cleared status is set first, so a round of ClearLayered that
// is still waiting can tell that it came too late.
void ClearController::RetireElement(const Ref<ElementNode>& node) {
    _board.RemoveMovingElementNode(node);
    _elements.RemoveElementNode(node);
    node->SetStatus(MatchStatus::Cleared);
    RemoveActioningElements(node);
    DidClearElementData(node->SharedData());
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy keeps the element while the page lets go of it.
void ClearController::DidClearElementData(ElementPtr element) {
    _page.RemvoeSpecialElement(*element);
    _page.RemoveElement(*element);
    // An element may cover several cells. A family can take over a freed cell; the others go to
    // repair, and the settled check follows once, after the last cell.
    for (const TilePos cell : element->Points()) {
        if (!_board.Ask(&BoardFamily::OnCellFreed, cell)) {
            _board.Repair().RepairElementAt(cell);
        }
    }
    _board.CheckDidRepairElements();
}

}  // namespace Game
