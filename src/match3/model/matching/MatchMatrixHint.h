#pragma once

#include <array>

#include "match3/model/matching/MatchInfo.h"

namespace Game {

class TilePage;

/// A move that the player could make.
struct MatchHint {
    HintType Type = HintType::Normal;
    /// The piece to move or to tap.
    ElementPtr MatchElement;
    ElementPtr ExchangeElement;
    TileDirection MatchDirection = TileDirection::None;
    /// The special piece that the move makes.
    EffectType NewEffectType = EffectType::None;
    /// The pieces that the moved one joins.
    std::vector<ElementPtr> ToMatchElements;

    /// The cell corners around the match, clockwise. A corner is named after the cell at its lower right.
    std::vector<TilePos> GetHintTiles() const;
};

/// Finds the moves of a board and offers those of the best kind in turn.
class MatchMatrixHint {
public:
    /// A search met a rainbow to tap before it had found any swap.
    bool HasRainbow = false;

    void CheckMatchHints(const TilePage& page);
    /// Offers only the rainbows that can be tapped.
    void CheckRainbowHints(const TilePage& page);

    const std::vector<MatchHint>& MatchHints() const { return _matchHints; }
    int GetMatchHintsCount() const { return static_cast<int>(_matchHints.size()); }
    /// The next hint, round and round; null when there is none.
    const MatchHint* GetMatchHint();
    /// Whether there is essentially one move left, so that the hint should come early.
    bool IsFastHints() const;

private:
    enum Tier { RainbowPair, OtherPair, NewRainbow, NewBomb, NewOther, Plain, Tap, TierCount };

    void Reset();
    void CheckSwap(const TilePage& page, const ElementPtr& piece, TileDirection direction);
    size_t Count(Tier first, Tier last) const;
    void Offer(Tier first, Tier last);

    std::array<std::vector<MatchHint>, TierCount> _tiers;
    std::vector<MatchHint> _matchHints;
    size_t _hintIndex = 0;
};

}  // namespace Game
