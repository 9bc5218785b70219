/*
 * Clears chocolate and shelves, whose cells end together. Hits on both go through ClearLayered. A
 * finished square of chocolate spreads its end to the squares joined to it, step by step, while
 * the last plate of a shelf breaks all its linked cells at once. In both cases Doom first takes
 * the cell out of its hits, and DidClearElement removes it after a delay.
 */
#include "match3/model/obstacles/LinkedObstacles.h"

#include "match3/view/board/TilePageLayer.h"

namespace Game {
namespace {

constexpr float kChocolateSeconds = 0.45f;
constexpr float kSpreadSeconds = 0.1f;

}  // namespace

void LinkedObstacles::Init() {
    Handle(ElementType::Chocolate, &LinkedObstacles::ClearChocolate);
    Handle(ElementType::Shelf, &LinkedObstacles::ClearShelf);
}

void LinkedObstacles::Doom(const Ref<ElementNode>& node) {
    node->ClearExplodeAction();
    Clearing().TakeUp(node, MatchStatus::Clearing);
}

void LinkedObstacles::ClearChocolate(const Ref<ElementChocolateNode>& node) {
    // A square that the spread has reached already waits for its end in this status, so new hits
    // are ignored.
    if (node->Status() == MatchStatus::Clearing) {
        return;
    }
    const auto explode = [node](MatchType, const MatchData&, float seconds) {
        // The usual clearing time is taken out of the run, and the chocolate's own 0.45 s is put
        // in its place.
        node->DoExplode(seconds - AnimationConstant::TimeElementClear + kChocolateSeconds);
    };
    const auto hit = [this, node] {
        node->IsExplodeFinish() ? ClearLinkdedButtons(node) : Clearing().PlayBreakEffect(node);
    };
    Clearing().ClearLayered(node, {.Explode = Bind(this, explode), .OnHit = Bind(this, hit)});
}

void LinkedObstacles::ClearLinkdedButtons(const Ref<ElementChocolateNode>& node) {
    // A square can be reached from several neighbours. The first call sets the flag and later ones
    // return, so the goal is collected once and the spread comes to an end.
    if (std::exchange(node->DidClearAll, true)) {
        return;
    }
    Doom(node);
    node->PlayDestroy();
    for (const TilePos cell : TileRange::Around(node->Cell(), 1)) {
        if (const auto next = Elements().GetElementNodeAt<ElementChocolateNode>(cell);
            next && node->IsButton(cell, Page())) {
            // The link is cut before the neighbour reloads, so it reads a page in which the two
            // are no longer joined.
            Page().RemoveLinkdedPoint(node->Cell(), cell);
            Doom(next);
            next->Reload(Page());
            // The neighbour is doomed now but ends 0.1 s later: in a row of three, the far square
            // follows the first by 0.2 s.
            After(kSpreadSeconds, [this, next] { ClearLinkdedButtons(next); });
        }
    }
    Clearing().CheckRefly(node);
    Animations().PlayExplode(node->Cell(), NodeType::ChocolateExplode, node->GetAnimationOrder());
    BoardFeedback::Play(SoundEffect::ElementChocolateExplode);
    Clearing().CollectGoal(GoalType::Chocolate);
    After(kChocolateSeconds, [this, node] { Clearing().DidClearElement(node); });
}

void LinkedObstacles::ClearShelf(const Ref<ElementShelfNode>& node) {
    // A cell without a plate is not hit again, but its run has to end all the same.
    const auto explode = [node](MatchType, const MatchData&, float seconds) {
        if (node->Data().Level > ElementLevel::Lv1) {
            // While an explosion is still playing, the finish is left to it.
            node->DoExplode(seconds);
        } else if (!node->IsPlayExploding()) {
            node->DoExplodeFinish();
        }
    };
    Clearing().ClearLayered(node,
                            {.Explode = Bind(this, explode), .OnHit = Bind(this, [this, node] { ClearPlate(node); })});
}

void LinkedObstacles::ClearPlate(const Ref<ElementShelfNode>& node) {
    Clearing().CheckRefly(node, true);
    Clearing().PlayBreakEffect(node);
    Clearing().CollectGoal(node->GetGoalType());
    // The shelf breaks only if this cell is down to its lowest level and the page then answers
    // that the shelf is done.
    if (node->Data().Level > ElementLevel::Lv1 || !Page().ClearShelfPlate(node->Cell())) {
        return;
    }
    BoardFeedback::Play(SoundEffect::ShelfExplode);
    for (const TilePos cell : Page().GetShelfLinkedPoints(node->Cell())->Points()) {
        if (const auto part = Elements().GetElementNodeAt<ElementShelfNode>(cell)) {
            BreakShelfCell(part);
        }
    }
}

void LinkedObstacles::BreakShelfCell(const Ref<ElementNode>& node) {
    Doom(node);
    node->Data().Level = ElementLevel::None;
    Clearing().PlayBreakEffect(node);
    After(AnimationConstant::TimeElementClear, [this, node] { Clearing().DidClearElement(node); });
}

}  // namespace Game
