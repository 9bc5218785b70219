#pragma once

#include "match3/view/elements/ElementNode.h"

namespace Game {

class TilePageLayer;

/// The colours of a settled board, shared out among the power boxes that act on it together.
class PowerBoxMatch {
public:
    using Pieces = std::vector<Ref<ElementNode>>;

    /// The pieces that have been dyed so far.
    Pieces ResultElements;

    explicit PowerBoxMatch(const TilePageLayer& board) { ColorClassifyElements(board); }

    /// The most frequent colour; `None` when there is no piece to dye.
    ElementColor GetMaxColor() const { return _maxColor; }
    /// The pieces of the box that was counted last: the first takes the second most frequent colour, and so on.
    Pieces GetNthMostElements() const {
        return _matchCount < _allElements.size() ? _allElements[_matchCount] : Pieces();
    }
    void AddMatchCount() { ++_matchCount; }
    void AddFinishCount() { ++_finishCount; }
    bool IsFinish() const { return _finishCount >= _matchCount; }

private:
    void ColorClassifyElements(const TilePageLayer& board);

    /// By colour, the most frequent first.
    std::vector<Pieces> _allElements;
    ElementColor _maxColor = ElementColor::None;
    size_t _matchCount = 0;
    size_t _finishCount = 0;
};

}  // namespace Game
