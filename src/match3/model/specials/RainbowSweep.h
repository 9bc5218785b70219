#pragma once

#include "match3/model/matching/MatchingGroup.h"

namespace Game {

class TilePageLayer;

/// Chooses the pieces that a rainbow takes, and adds them to its group. A super rainbow takes two colours.
class RainbowSweep {
public:
    using Pieces = std::vector<Ref<ElementNode>>;

    /// The pieces of one colour that are open to a beam.
    struct Candidates {
        ElementColor Color;
        std::vector<Ref<ElementNode>> Pieces;
        int Count = 0;
    };

    RainbowSweep(TilePageLayer& board, MatchingGroup& group, Ref<ElementNode> rainbow);

    /// The pieces are cleared together with the rainbow.
    void Clear();
    /// The pieces turn into specials of the partner's kind.
    void Tint(const Ref<ElementNode>& partner);

    /// In the order in which the colours are first met. Locked pieces are always listed, and counted if asked for.
    static std::vector<Candidates> GroupByColor(const TilePageLayer& board, bool containLocked);
    /// The pieces of a colour in reading order; for `Random`, those of the most numerous colour.
    static Pieces GetAllElementNodes(const TilePageLayer& board, ElementColor color, bool containLocked);
    /// The pieces of a colour, or else of the most numerous one, and those of the most numerous other. Both shuffled.
    static std::array<Pieces, 2> GetFirstSecondElementNodes(const TilePageLayer& board, ElementColor color);

private:
    void Choose(bool containLocked);
    float ReachTime(size_t wave, size_t index) const;
    void Take(size_t wave, size_t index, MatchType type);
    void TintWave(size_t wave, EffectType effect);

    TilePageLayer& _board;
    MatchingGroup& _group;
    Ref<ElementNode> _rainbow;
    bool _isSuper;
    bool _carriesCarpet;
    std::array<Pieces, 2> _waves;
    /// When the rainbow bursts.
    float _delay = 0;
};

}  // namespace Game
