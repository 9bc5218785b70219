/*
 * Wears down coins, candies, refrigerators, carpet rolls, columns and candy bars. Init ties each
 * type to its handler, and apart from the candy's, which times its own steps, the handlers pass
 * ClearLayered callbacks for the explosion, the hit or the finish. A finish either takes the
 * element off the board or, while some of it is left, has its cell repaired. Refrigerators and
 * bars also report back through callbacks set on the node, as their cans or cells come loose.
 */
#include "match3/model/obstacles/LayeredObstacles.h"

#include "match3/model/flights/FlyingEffects.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/elements/ElementPools.h"

namespace Game {

void LayeredObstacles::Init() {
    using enum ElementType;
    Handle(Coin, &LayeredObstacles::ClearCoin);
    Handle(Candy, &LayeredObstacles::ClearCandy);
    Handle(Refrigerator, &LayeredObstacles::ClearRefrigerator);
    Handle(CarpetRoll, &LayeredObstacles::ClearCarpetRoll);
    Handle(Column, &LayeredObstacles::ClearBar);
    Handle(CandyBar, &LayeredObstacles::ClearBar);
}

void LayeredObstacles::ClearCoin(const Ref<ElementNode>& node) {
    // The bonus coin is added as soon as the hit arrives, and only until play is settled. The
    // flight to the goal comes later, in OnHit, and does not depend on that.
    if (Play().Goals.IsCoinLevel && !Play().IsSettled) {
        Play().AddBonusCoins(1);
    }
    Clearing().ClearLayered(node, {.OnHit = Bind(this, [this, node] {
                                       Clearing().PlayBreakEffect(node);
                                       if (Play().Goals.IsCoinLevel) {
                                           Board().Flights().PlayCollectGoalAnimation(GoalType::Coin,
                                                                                      node->WorldPosition());
                                       }
                                   })});
    node->SetStatus(MatchStatus::Clearing);
}

void LayeredObstacles::ClearCandy(const Ref<ElementNode>& node) {
    const MatchInfo& match = node->Match();
    Clearing().TakeUp(node, MatchStatus::Clearing);
    // The goal is counted while the lambda is being made, before the delay runs, so two candies
    // hit together cannot both claim the last place. The flight time is copied then too, so later
    // changes to the match data do not reach it.
    After(match.MatchDelayTime,
          [this, node, delay = match.CollectDelayTime, isCounted = Clearing().CountGoal(GoalType::Candy)] {
              if (isCounted) {
                  node->Hide();
                  Board().Flights().PlayCollectGoalAnimation(GoalType::Candy, node->WorldPosition(), delay);
              } else {
                  // A candy that the goal no longer needs is cleared like a normal piece, in the
                  // same time.
                  node->RunNormalClearAction();
              }
              BoardFeedback::Play(SoundEffect::ElementCandyBarMatch);
          })
        .AppendInterval(match.ClearDelayTime + AnimationConstant::TimeElementClear)
        .AppendCallback(Bind(this, [this, node] { Clearing().DidClearElement(node); }));
}

void LayeredObstacles::ClearRefrigerator(const Ref<ElementRefrigeratorNode>& node) {
    // With the refrigerator already used up, a further hit starts no new run and only marks the
    // node.
    if (node->IsExplodeFinish()) {
        node->SetStatus(MatchStatus::Clearing);
        return;
    }
    node->OnExplodeDoor = Bind(this, [this, place = node->Position2D()] {
        Animations().PlayAnimation(place, AnimationType::RefrigeratorDoor, AnimationOrder::Refrigerator);
    });
    node->OnExplodeCans = Bind(this, [this, node](const std::vector<Ref<GameObject>>& cans) { TakeCans(node, cans); });
    const auto explode = [node](MatchType, const MatchData& hit, float seconds) {
        // One hit may carry several explosions, and the node gets their number in a single call.
        node->DoExplode(seconds, hit.ExplodeCount);
    };
    // The goals have gone with the cans.
    const auto finish = [this, node] {
        node->IsExplodeFinish() ? Clearing().DidClearElement(node) : Clearing().RepairElementAt(node->Cell());
    };
    Clearing().ClearLayered(node, {.Explode = Bind(this, explode), .OnFinish = Bind(this, finish)});
}

void LayeredObstacles::TakeCans(const Ref<ElementRefrigeratorNode>& node, const std::vector<Ref<GameObject>>& cans) {
    for (const Ref<GameObject>& can : cans) {
        // The can's position has to be read before Destroy, and is turned into the animation
        // layer's own coordinates. Each can counts once for the goal.
        Animations().PlayAnimation(Animations().Node().ToLocal(Vec2(can->Position())), AnimationType::RefrigeratorSoda,
                                   AnimationOrder::Refrigerator);
        can->Destroy();
        Clearing().CollectGoal(node->GetGoalType());
    }
    // When the last can is out, the node is hidden and its background plays in its place. The
    // element itself stays on the board until the finish callback removes it.
    if (node->IsClearAllSoda()) {
        node->Hide();
        Animations().PlayAnimation(node->Position2D(), AnimationType::RefrigeratorBg, AnimationOrder::Refrigerator);
        Clearing().CheckRefly(node);
    }
}

void LayeredObstacles::ClearCarpetRoll(const Ref<ElementCarpetRollNode>& node) {
    constexpr float kRollAwaySeconds = 0.6f;
    // A group takes one cord, however many ways it has hit the roll.
    if (MatchCounts& hits = node->Match().MatchCountByType; !hits.empty()) {
        // Entries after the first are dropped: a roll hit by a row effect and by a match in one
        // group keeps one entry. The empty case is ruled out first, because std::next may not step
        // past the end.
        hits.erase(std::next(hits.begin()), hits.end());
    }
    const auto hit = [this, node] {
        node->ReOrderActioning();
        // When the last cord goes, the roll moves to the top layer and its explosion starts from
        // its own cell, during the hit rather than at the finish.
        if (node->IsExplodeFinish()) {
            Animations().AddNodeInLayer(node->Node(), AnimationOrder::Top);
            ExplodeCarpetRoll(node->Cell(), node->IsUpright());
        }
    };
    const auto finish = [this, node] {
        if (node->IsExplodeFinish()) {
            // The element leaves the board now, but its node is recycled only 0.6 s later, so that
            // it can still be seen rolling away.
            Clearing().RetireElement(node);
            ElementPools::Instance().DelayRecycle(node, kRollAwaySeconds);
        } else {
            node->ReOrderNormal();
            Clearing().RepairElementAt(node->Cell());
        }
    };
    Clearing().ClearLayered(node, {.OnHit = Bind(this, hit), .OnFinish = Bind(this, finish)});
}

void LayeredObstacles::ExplodeCarpetRoll(TilePos cell, bool isUpright) {
    MatchingGroup group;
    // The roll's own cell gets carpet with no delay, unless carpet covers it already.
    if (!Page().IsCoveredCarpet(cell)) {
        group.AddSpreadCarpetTile(cell, 0);
    }
    ExplodeData explosion{.Cell = cell, .Type = MatchType::Effect};
    explosion.DelayTime = AnimationConstant::TimeExplodeCarpetRollPrepare;
    explosion.ClearDelayTime = AnimationConstant::TimeExplodeRowColClearDelay;
    explosion.SpreadCarpetRoll = true;
    // An upright roll sweeps its column, a lying one its row. What the sweep finds joins the same
    // group as the roll's own cell, so all of it is cleared in one call.
    isUpright ? Clearing().CheckExplodeColElements(group, explosion)
              : Clearing().CheckExplodeRowElements(group, explosion);
    Clearing().ClearMatchingGroup(group);
}

void LayeredObstacles::ClearBar(const Ref<ElementBarNode>& node) {
    // The bar gives up its cells one by one through this callback, so pieces can move into a freed
    // cell while the rest of the bar still stands.
    node->OnRemoveCellFinish = Bind(this, [this, node](TilePos cell) { FreeBarCell(node, cell); });
    const auto explode = [this, node](MatchType, const MatchData&, float) {
        node->Explode();
        // The offset is asked for after Explode, so it answers for the bar as this hit has left
        // it.
        Animations().PlayExplodeByPosition(node->Position2D() + node->GetExplodeOffset(), node->GetHitEffect(),
                                           AnimationOrder::CandyBar);
    };
    Clearing().ClearLayered(
        node, {.Explode = Bind(this, explode), .OnFinish = Bind(this, [this, node] { FinishBar(node); })});
}

void LayeredObstacles::FreeBarCell(const Ref<ElementBarNode>& node, TilePos cell) {
    // Both the node list and the page let go of the cell before the repair; otherwise the repair
    // would still find the bar there.
    Elements().RemoveElementNodeRef(cell);
    Page().RemoveElementRef(cell);
    Clearing().RepairElementAt(cell);
    // The check uses the place of the freed cell, since the bar as a whole may still be standing.
    Board().Family<FlyingEffects>().CheckRefly(node, Board().GetTilePosition(cell));
}

void LayeredObstacles::FinishBar(const Ref<ElementBarNode>& node) {
    // The closing effects wait for the last cell, whereas FinishElement ends the run after every
    // hit.
    if (node->IsClearAll()) {
        Clearing().CheckRefly(node);
        if (node->Data().Type == ElementType::CandyBar) {
            Animations().PlayAnimation(node->Position2D(), AnimationType::CandyBar, AnimationOrder::CandyBar);
        } else {
            Animations().PlayExplode(node->Cell(), node->GetNodeType(), node->GetAnimationOrder());
        }
    }
    Clearing().FinishElement(node);
}

}  // namespace Game
