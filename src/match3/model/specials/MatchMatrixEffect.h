#pragma once

#include "match3/model/clearing/ExplodeData.h"
#include "match3/model/matching/MatchingGroup.h"

namespace Game {

class ClearController;
class TilePageLayer;

/// Judges a move that involves a special piece, and works out what special pieces reach when they go off.
class MatchMatrixEffect {
public:
    /// A piece of the move and the way it went. A tap has no second piece.
    struct Mover {
        Ref<ElementNode> Node;
        TileDirection Direction = TileDirection::None;
    };

    /// `first` is the piece that the player dragged or tapped. Two specials have not traded cells; other pairs have.
    MatchMatrixEffect(TilePageLayer& board, Mover first, Mover second);
    MatchMatrixEffect(TilePageLayer& board, const Ref<ElementNode>& tapped) : MatchMatrixEffect(board, {tapped}, {}) {}

    /// What the move clears; empty when it is no move.
    MatchingGroup CheckMatching();

    /// Adds the areas of the group's exploding specials. Those that they reach in turn are left to go off later.
    static void CheckExploding(MatchingGroup& group, TilePageLayer& board);
    /// The second blast of the bombs that a super rainbow made. They are no members of the group themselves.
    static MatchingGroup CheckSecondExploding(TilePageLayer& board, const std::vector<Ref<ElementNode>>& bombs);

private:
    void CheckMatchingEffectNormal();
    void CheckMatchingRainbowRainbow();
    void CheckMatchingRainbowEffect();
    void CheckMatchingRowColBomb();
    void CheckMatchingRowCol();
    void CheckMatchingSingleSingle();
    void CheckMatchingSingleEffect();
    void CheckMatchingBombBomb();

    /// The piece on the target cell is the main one of a pair.
    const Ref<ElementNode>& Main() const { return _second.Node; }
    const Ref<ElementNode>& Other() const { return _first.Node; }
    void BringToTarget(EffectType main);
    void Mix(MatchType type, float clearDelay = 0);
    void TakeCarpetFrom(const Ref<ElementNode>& source, const Ref<ElementNode>& receiver);
    ExplodeData MainExplosion(float delay = 0, float clearDelay = 0) const;

    TilePageLayer& _board;
    ClearController& _clearing;
    Mover _first;
    Mover _second;
    MatchingGroup _group;
};

}  // namespace Game
