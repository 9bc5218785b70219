#pragma once

#include "match3/model/TilePos.h"

namespace Game {

/// An envelope hidden under a block of cells, of which `Pos` is the top-left one.
struct TileStash {
    TilePos Pos;
    TileStashType Type = TileStashType::Envelope;
    TileDirection Direction = TileDirection::Up;
    EnvelopeType Envelope = EnvelopeType::None;

    static TileStash Parse(std::string_view text, TilePos pos);
    std::string CreateTileStashString() const;

    TileRange Area() const;
    int Width() const { return Area().ColCount(); }
    int Height() const { return Area().RowCount(); }
    std::vector<TilePos> Points() const { return Area().ByColumn(); }
};

}  // namespace Game
