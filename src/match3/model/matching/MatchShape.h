#pragma once

#include <optional>

#include "match3/model/TileConvert.h"
#include "match3/model/matching/MatrixPoint.h"

namespace Game {

/// A match around one piece: the other cells that belong to it, and the special piece it makes, if any.
struct MatchShape {
    EffectType Effect = EffectType::None;
    std::vector<TilePos> Members;
};

/// Which of the cells around a piece hold its like, and the shapes they make. Swaps, falls and hints share this.
class MatchNeighbourhood {
public:
    /// From the best to the least. `Row` stands for both rockets, `None` for a plain line of three.
    static constexpr EffectType kRanks[] = {EffectType::Rainbow, EffectType::Bomb, EffectType::Row, EffectType::Single,
                                            EffectType::None};

    /// `direction` is the way the piece has just moved; the cells behind it then do not count.
    template <class Predicate>
    MatchNeighbourhood(TilePos centre, TileDirection direction, Predicate isAlike)
        : _centre(centre), _direction(direction), _angle(TileConvert::GetRotateAngle(direction)) {
        for (int index = 0; index < MatrixPoint::COUNT; ++index) {
            if (IsWorthLooking(index) && isAlike(Cell(index))) {
                _alike |= 1u << index;
            }
        }
    }

    /// The shape of one rank. A bare rainbow is the five in a line alone, without an arm across it.
    std::optional<MatchShape> Find(EffectType rank, bool isBareRainbow = false) const;
    std::optional<MatchShape> FindBest() const;

private:
    TilePos Cell(int index) const {
        return _centre + TileConvert::RotateTilePos(_angle, MatrixPoint::MatrixPoints[index]);
    }
    bool IsWorthLooking(int index) const;
    bool Has(std::initializer_list<MatrixPoint::Index> indices) const;

    TilePos _centre;
    TileDirection _direction;
    RotateAngle _angle;
    unsigned _alike = 0;
};

}  // namespace Game
