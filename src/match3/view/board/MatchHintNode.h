#pragma once

#include "match3/model/matching/MatchMatrixHint.h"
#include "match3/view/effects/AnimationPools.h"

namespace Game {

/// The sparks along one cell's edge.
class MatchHintAnimation final : public AnimationNode {
public:
    void Reload();
    /// The sparks that are out already live on.
    void StopParticle();
};

/// Draws the outline of a hint as a chain of sparks. Its origin is the centre of the hint's box.
class MatchHintNode final : public ZDNode {
public:
    /// The top left corner of the box, and its size in cells.
    int Row = 0;
    int Col = 0;
    int RowCount = 0;
    int ColCount = 0;

    static Ref<MatchHintNode> Create(const MatchHint& matchHint);
    /// Destroys the node; if animated, once the last sparks have faded.
    void DismissHint(bool animated);

private:
    void Init(const std::vector<TilePos>& corners);
    void AddEdge(TilePos from, TilePos to);
    void Release();

    std::vector<Ref<MatchHintAnimation>> _animations;
};

}  // namespace Game
