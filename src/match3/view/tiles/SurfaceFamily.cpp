/*
 * Offers the board families shared steps for goals, cover marks and held elements. HoldElementsOn
 * and ReleaseHeld form a pair: the list from the first goes to the second once the reveal is over.
 */
#include "match3/view/tiles/SurfaceFamily.h"

#include "match3/model/matching/MatrixPoint.h"

namespace Game {

void SurfaceFamily::CorrectGoal(GoalType goal, int count) const {
    if (GoalItem* item = Play().Goals.GetGoalItem(goal)) {
        // Nothing flies to the panel, so both halves of a collection are booked together before
        // listeners hear of it.
        item->Collect(count);
        item->DidCollect(count);
        Board().OnUpdateGoal.Run(goal);
    }
}

void SurfaceFamily::Uncover(TilePos cell, ElementCoveredType type) const {
    if (const ElementPtr& element = Page().GetElementAt(cell)) {
        element->ClearCovered(type);
    }
    for (const TileDirection side : MatrixPoint::RoundingDirections) {
        if (const auto wall = Page().GetTileWall(cell, side)) {
            wall->ClearCovered(type);
        }
    }
}

std::vector<Ref<ElementNode>> SurfaceFamily::HoldElementsOn(const std::vector<TilePos>& cells) const {
    std::vector<Ref<ElementNode>> held;
    for (const TilePos cell : cells) {
        // Nodes that are not exchangeable are left out, so that a status set by other work is not
        // overwritten.
        if (const Ref<ElementNode> node = Elements().GetElementNodeAt(cell);
            node && node->Data().IsStatusExchangeable()) {
            Clearing().TakeUp(node, MatchStatus::Actioning);
            held.push_back(node);
        }
    }
    return held;
}

// An explosion may have reached some of them meanwhile, and those are in their handlers' care.
void SurfaceFamily::ReleaseHeld(std::vector<Ref<ElementNode>> nodes) const {
    // Only nodes that still have the status given by HoldElementsOn are released. Finishing the
    // others here would cut into work that now owns them.
    std::erase_if(nodes, [](const Ref<ElementNode>& node) {
        return !node || node->Status() != MatchStatus::Actioning || node->IsPlayExploding() ||
               node->Data().GetMatchCount() > 0;
    });
    Clearing().ActionDidDoneWithElements(nodes);
}

}  // namespace Game
