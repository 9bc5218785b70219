#pragma once

#include <array>

#include "match3/model/TilePos.h"

namespace Game {

/// How cells of one kind are drawn as one surface: each corner of a cell shows a numbered piece, chosen by which of
/// the three cells around that corner belong to the surface too.
struct CornerStyle {
    /// The steps toward the corners: up left, up right, down left, down right.
    static constexpr std::array<TilePos, 4> Corners = {{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
    /// For the four corners in order; 0 leaves the corner to a neighbour's larger piece.
    using Pieces = std::array<int, 4>;

    /// A piece's picture is this followed by its number.
    const char* Prefix;
    Pieces Middle, Inner, Side, End, Outer;

    int Choose(size_t corner, bool vertical, bool horizontal, bool diagonal) const {
        if (vertical == horizontal) {
            return (!vertical ? Outer : diagonal ? Middle : Inner)[corner];
        }
        return diagonal ? 0 : (vertical ? Side : End)[corner];
    }
};

}  // namespace Game
