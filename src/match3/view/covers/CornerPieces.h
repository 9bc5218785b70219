#pragma once

#include <array>
#include <functional>

#include "framework/Prelude.h"
#include "match3/model/TilePos.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

/// How cells of one kind are drawn as one surface: each corner of a cell shows a numbered piece, chosen by which of
/// the three cells around that corner belong to the surface too.
struct CornerStyle {
    /// The steps toward the corners: up left, up right, down left, down right.
    static constexpr std::array<TilePos, 4> Corners = {{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
    /// For the four corners in order; 0 leaves the corner to a neighbour's larger piece.
    using Pieces = std::array<int, 4>;

    Pieces Middle, Inner, Side, End, Outer;

    /// `isJoined` is asked with steps from the cell.
    Pieces Choose(const std::function<bool(TilePos)>& isJoined) const;
};

/// The four pictures of a cell that is part of a surface. Each touches the cell's centre with its inner corner.
class CornerPieces {
public:
    /// Names a piece's picture. It is asked only when a corner changes.
    using Naming = std::function<std::string(int index)>;

    const CornerStyle::Pieces& Indices() const { return _indices; }
    /// None until the corner has shown a piece once.
    const Ref<SpriteRenderer>& Sprite(size_t corner) const { return _sprites[corner]; }
    void Show(GameObject& parent, const CornerStyle::Pieces& indices, const Naming& nameOf, int order = 0);

private:
    std::array<Ref<SpriteRenderer>, 4> _sprites;
    CornerStyle::Pieces _indices{};
};

}  // namespace Game
