/*
 * Moves what lies on the belts one cell forward. MoveConveyorNode changes the model at once
 * through MoveBelt and Lift, while Ride lets the views catch up with cells that their elements
 * already hold. EndStep runs after the ride, releases the moved nodes and has the belt cells
 * repaired. _movingConveyor spans the whole step and is what IsBusy reports.
 */
#include "match3/view/tiles/Conveyors.h"

#include "match3/view/board/TilePageLayer.h"

namespace Game {
namespace {

constexpr float kRideSeconds = 0.3f;
constexpr float kStepSeconds = 0.35f;

}  // namespace

bool Conveyors::MoveConveyorNode() {
    std::vector<Ref<ElementNode>> moved;
    for (const ConveyorCfg& belt : Page().GetTilePageCfg().ConveyorCfgs) {
        // The |= does not short-circuit, so a later belt still moves after an earlier one has.
        _movingConveyor |= CanRun(belt) && MoveBelt(belt, moved);
    }
    if (_movingConveyor) {
        // The step outlasts the ride, 0.35 against 0.3 seconds, so the tweens can finish before
        // the nodes are released.
        After(kStepSeconds, [this, moved] { EndStep(moved); });
    }
    return _movingConveyor;
}

// An element of several cells would be torn apart, so it jams its belt.
bool Conveyors::CanRun(const ConveyorCfg& belt) const {
    // A belt of one cell has nowhere to carry to, and Ride needs a cell before the last one.
    return belt.TilePoints().size() > 1 && std::ranges::all_of(belt.TilePoints(), [this](TilePos cell) {
               const ElementPtr& element = Page().GetElementAt(cell);
               return Page().IsTileInPageRange(cell) && (!element || element->IsSingleTile());
           });
}

bool Conveyors::MoveBelt(const ConveyorCfg& belt, std::vector<Ref<ElementNode>>& moved) {
    const std::vector<TilePos>& cells = belt.TilePoints();
    std::vector<Load> loads;
    loads.reserve(cells.size());
    // The whole belt is lifted before anything is set down, because each target cell is also the
    // source of another load.
    for (const TilePos cell : cells) {
        loads.push_back(Lift(cell));
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& [element, node] = loads[i];
        if (element) {
            // The index wraps on open belts too: with 3 cells, the load from index 2 goes to index
            // 0. Ride comes later, since it takes its target from the node's cell.
            element->Pos = cells[(i + 1) % cells.size()];
            Page().SetElement(element);
        }
        if (node) {
            Elements().SetElementNode(node);
            Ride(node, belt, i);
            Clearing().TakeUp(node, MatchStatus::Actioning);
            moved.push_back(node);
        }
    }
    // Elements are counted rather than views, so a belt that carries only hidden pieces still
    // takes a full step.
    return std::ranges::any_of(loads, [](const Load& load) { return load.Element != nullptr; });
}

Conveyors::Load Conveyors::Lift(TilePos cell) {
    const Load load{Page().GetElementAt(cell), Elements().GetElementNodeAt(cell)};
    if (load.Node) {
        if (load.Node->IsSelected()) {
            Board().ClearTouchesAndSelects();
        }
        load.Node->StopReboundAction();
        Elements().RemoveElementNode(load.Node);
    }
    if (load.Element) {
        Page().RemoveElement(*load.Element);
    }
    return load;
}

void Conveyors::Ride(const Ref<ElementNode>& node, const ConveyorCfg& belt, size_t from) {
    const std::vector<TilePos>& cells = belt.TilePoints();
    const Vec2 target = Board().GetTilePosition(node->Cell());
    if (belt.Loop() || from + 1 < cells.size()) {
        Tween::LocalMove(node, target, kRideSeconds).Ease(Ease::Linear);
        return;
    }
    // The last piece shrinks away past the end of the belt, and grows back on its first cell.
    constexpr float kHalf = kRideSeconds / 2;
    const Vec2 last = Board().GetTilePosition(cells[from]);
    // A quarter of the last step further on: with cells 100 apart, the piece shrinks away 25 past
    // the last centre.
    const Vec2 beyond = last + (last - Board().GetTilePosition(cells[from - 1])) / 4.f;
    Sequence()
        .Append(Tween::LocalMove(node, beyond, kHalf).Ease(Ease::Linear))
        .Join(Tween::Scale(node, 0.f, kHalf).Ease(Ease::Linear))
        .AppendCallback(Bind(this, [node, target] { node->SetPosition2D(target); }))
        .Append(Tween::Scale(node, 1.f, kHalf).Ease(Ease::Linear));
}

void Conveyors::EndStep(const std::vector<Ref<ElementNode>>& moved) {
    for (const Ref<ElementNode>& node : moved) {
        Page().CheckElementCovered(node->Data());
        node->ReOrder();
    }
    Clearing().ActionDidDoneWithElements(moved);
    for (const ConveyorCfg& belt : Page().GetTilePageCfg().ConveyorCfgs) {
        for (const TilePos cell : belt.TilePoints()) {
            Board().Repair().RepairElementAt(cell);
        }
    }
    // Cleared before the final check, so that IsBusy no longer reports this step while the check
    // runs.
    _movingConveyor = false;
    Board().CheckDidRepairElements();
}

}  // namespace Game
