#pragma once

#include "match3/model/matching/MatchingGroup.h"

namespace Game {

class TilePageLayer;

/// A match among pieces that may still be falling. Its pieces are `Waiting` until it is made a group or revoked.
struct MatchingGroupRepair {
    /// The centre comes first.
    std::vector<Ref<ElementNode>> MatchedElements;
    EffectType CombineEffect = EffectType::None;

    bool IsAllReadyToMatch() const;
    MatchingGroup CreateMatchingGroup() const;
    void RevokeMatching() const;
};

/// Finds the matches of plain pieces.
namespace MatchMatrix {

/// The match that a piece makes by having been swapped in a direction; empty when there is none.
MatchingGroup CheckMatching(TilePageLayer& board, const Ref<ElementNode>& node, TileDirection direction,
                            bool isSpreadCarpet = false);
/// The special piece that such a match would make. Changes nothing.
EffectType CheckCombineEffect(TilePageLayer& board, const Ref<ElementNode>& node, TileDirection direction);
/// Every match in the area of one colour around a piece that has come to rest, the best first.
std::vector<MatchingGroupRepair> CheckMatchingResults(TilePageLayer& board, const Ref<ElementNode>& node);

}  // namespace MatchMatrix
}  // namespace Game
