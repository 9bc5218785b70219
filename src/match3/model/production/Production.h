#pragma once

#include "match3/view/board/BoardFamily.h"
#include "match3/view/effects/AnimationOrder.h"

namespace Game {

class IElementBuilder;

/// What the obstacles share that put new pieces on the board: choosing cells, keeping a cell that is still being
/// cleared, the jump onto it, and counting the piece that was there.
class Production final : public BoardFamily {
public:
    using Cells = std::vector<TilePos>;

    /// How a piece jumps. It swells to `PeakScale` in the first `RiseSeconds`, and is its own size when it lands.
    struct Jump {
        float Seconds = 0.8f;
        float PeakScale = 1.5f;
        float RiseSeconds = 4 / 15.f;
        /// Between landing and settling.
        float Pause = 0.2f;
        /// It lands with the squash of a plain piece, in place of its view's `PlayLanding`.
        bool PopsIn = false;
        /// Runs in place of `Settle`, with the piece back in the element layer.
        Action<> OnSettled;
    };

    /// A cell that a new piece may be sent to, whatever is on it.
    bool IsOpenCell(TilePos cell) const;
    /// Whether the cell is open, and empty or under a plain piece that may be pushed off.
    bool IsReplaceable(TilePos cell, ElementColor excludeColor = ElementColor::None) const;
    /// Up to `count` cells: those of idle plain pieces, and then empty ones. `notesClaimed` says in the log when a
    /// piece is passed over because a flight is on its way to it.
    Cells GetIdleTiles(int count, ElementColor excludeColor = ElementColor::None, bool notesClaimed = false) const;
    /// So many replaceable cells at random, or none at all.
    Cells GetIdleTilePos(int needNum) const;
    /// Up to so many replaceable cells, as high on the board as they come.
    Cells GetIdleNormals(ElementColor excludeColor, int needNum) const;
    static Cells PickRandom(Cells cells, int count);

    /// The clear handler of an ordinary obstacle that has something in it, which its last hit releases.
    void ClearContainer(const Ref<ElementNode>& node, Action<> release);
    /// Sends a piece of the builder's to each of the cells. They have `status` until they have settled.
    void Produce(const IElementBuilder& builder, const Cells& cells, MatchStatus status);

    /// These make the view of a new element, above the board. The page does not know of it yet.
    Ref<ElementNode> CreateElementFromNode(const IElementBuilder& builder, int index, TilePos cell,
                                           AnimationOrder order = AnimationOrder::Top);
    Ref<ElementNode> CreateElementAt(ElementPtr element, Vec2 worldPosition, float scale,
                                     AnimationOrder order = AnimationOrder::Top);
    /// Gives a new piece its cells, pushing off what is there. A small piece books a cell that is being cleared
    /// instead.
    void Place(const Ref<ElementNode>& node, MatchStatus status);
    void SetBookingNode(const Ref<ElementNode>& node);
    void RemoveBookingNode(const Ref<ElementNode>& node);
    /// Sends a piece to its cell, and on landing collects the one that it has pushed off.
    void JumpToPoint(const Ref<ElementNode>& node, Jump jump);
    /// A streak that follows a piece over the first second of its jump.
    void CreateTrail(const Ref<ElementNode>& node) const;
    /// Lets a piece that has landed join the play, unless it still waits for its booked cell.
    void Settle(const Ref<ElementNode>& node);

    /// Counts and removes the view of a plain piece that has been pushed off its cell.
    void CheckCollectNormal(const Ref<ElementNode>& node);
    /// Counts a plain piece that found no cell, and flies it from a place in the world.
    void ExceptionCollectNormal(ElementColor color, Vec2 position, float delay);

    bool OnCellFreed(TilePos cell) override { return TrySetBookingNode(cell); }

private:
    /// Says in the log whether a landed piece found itself on its cell.
    void NoteLanding(const ElementNode& node) const;
    bool TrySetBookingNode(TilePos cell);
    void Enter(const Ref<ElementNode>& node);

    std::map<TilePos, Ref<ElementNode>> _bookingNodes;
};

}  // namespace Game
