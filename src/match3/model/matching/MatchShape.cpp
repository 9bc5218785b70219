/*
 * Recognises the shapes a piece makes with like cells around it, by testing a table of patterns
 * against the bits of `_alike`. The constructor fills those bits in index order with the help of
 * IsWorthLooking, and Find later reads them through Has. FindBest tries the ranks from best to
 * least and returns the first shape found. The patterns are written in the frame of a piece that
 * moved up, and Cell turns an index back into a board cell.
 */
#include "match3/model/matching/MatchShape.h"

#include <algorithm>

namespace Game {
namespace {

using namespace MatrixPoint;
using enum EffectType;
using Indices = std::initializer_list<Index>;

struct Pattern {
    EffectType Effect = None;
    Indices Needed;
    /// The first of these that is alike joins too; for a rainbow, both or neither.
    Indices Extra = {};
};

// Within a rank the first pattern that holds wins. Rockets are written for a piece that moved up or down.
const Pattern kPatterns[] = {
    {Rainbow, {LEFT1, RIGHT1, LEFT2, RIGHT2}, {UP1, UP2}},
    {Rainbow, {UP1, DOWN1, UP2, DOWN2}, {LEFT1, LEFT2}},

    {Bomb, {UP1, UP2, LEFT1, LEFT2}, {RIGHT1}},
    {Bomb, {UP1, UP2, RIGHT1, RIGHT2}, {LEFT1}},
    {Bomb, {UP1, UP2, LEFT1, RIGHT1}},
    {Bomb, {LEFT1, LEFT2, DOWN1, DOWN2}, {UP1}},
    {Bomb, {LEFT1, LEFT2, UP1, DOWN1}},
    {Bomb, {DOWN1, DOWN2, RIGHT1, RIGHT2}, {LEFT1}},
    {Bomb, {DOWN1, DOWN2, LEFT1, RIGHT1}},
    {Bomb, {RIGHT1, RIGHT2, UP1, DOWN1}},

    {Col, {LEFT1, RIGHT1, LEFT2}},
    {Col, {LEFT1, RIGHT1, RIGHT2}},
    {Row, {UP1, DOWN1, UP2}},
    {Row, {UP1, DOWN1, DOWN2}},

    {Single, {UP1, LEFT1, LEFTUP}, {LEFT2, UP2, RIGHT1}},
    {Single, {UP1, RIGHT1, RIGHTUP}, {RIGHT2, UP2, LEFT1}},
    {Single, {DOWN1, LEFT1, LEFTDOWN}, {LEFT2, DOWN2, RIGHT1}},
    {Single, {DOWN1, RIGHT1, RIGHTDOWN}, {RIGHT2, DOWN2, LEFT1}},

    {None, {LEFT1, LEFT2}},
    {None, {LEFT1, RIGHT1}},
    {None, {RIGHT1, RIGHT2}},
    {None, {UP1, UP2}},
    {None, {UP1, DOWN1}},
    {None, {DOWN1, DOWN2}},
};

}  // namespace

bool MatchNeighbourhood::Has(Indices indices) const {
    return std::ranges::all_of(indices, [this](Index index) { return (_alike >> index & 1) != 0; });
}

// Relies on the constructor asking in index order: LEFT1 is 0 and LEFT2 is 1, so the bit of a
// nearer cell is settled before a farther or diagonal one is asked about. Reordering `Index` could
// lose matches.
bool MatchNeighbourhood::IsWorthLooking(int index) const {
    switch (index) {
        case LEFT2: return Has({LEFT1});
        case RIGHT2: return Has({RIGHT1});
        case UP2: return Has({UP1});
        // DOWN1 lies behind a piece that has moved, so it counts only without a direction. DOWN2
        // and the two lower diagonals then drop out with it.
        case DOWN1: return _direction == TileDirection::None;
        case DOWN2: return Has({DOWN1});
        case LEFTUP: return Has({LEFT1, UP1});
        case RIGHTUP: return Has({RIGHT1, UP1});
        case LEFTDOWN: return Has({LEFT1, DOWN1});
        case RIGHTDOWN: return Has({RIGHT1, DOWN1});
        default: return true;
    }
}

std::optional<MatchShape> MatchNeighbourhood::Find(EffectType rank, bool isBareRainbow) const {
    for (const auto& [effect, needed, extra] : kPatterns) {
        if ((effect == Col ? Row : effect) != rank || !Has(needed)) {
            continue;
        }
        const bool isTurned = _direction == TileDirection::Left || _direction == TileDirection::Right;
        // After a sideways move, a line across the frame stands upright on the board, so Col
        // becomes Row. The Row patterns need no such turn: they require DOWN1, whose bit is never
        // set once there is a direction.
        MatchShape shape{effect == Col && isTurned ? Row : effect};
        for (const Index index : needed) {
            shape.Members.push_back(Cell(index));
        }
        for (const Index index : extra) {
            if (effect == Rainbow && !isBareRainbow && Has(extra)) {
                shape.Members.push_back(Cell(index));
            } else if (effect != Rainbow && Has({index})) {
                shape.Members.push_back(Cell(index));
                break;
            }
        }
        return shape;
    }
    return std::nullopt;
}

std::optional<MatchShape> MatchNeighbourhood::FindBest() const {
    // Every shape takes at least two cells, which rules most pieces out at once.
    if ((_alike & (_alike - 1)) == 0) {
        return std::nullopt;
    }
    for (const EffectType rank : kRanks) {
        if (auto shape = Find(rank)) {
            return shape;
        }
    }
    return std::nullopt;
}

}  // namespace Game
