#pragma once

#include <array>
#include <memory>
#include <optional>

#include "match3/model/levelfile/TileCover.h"
#include "match3/model/levelfile/TileStash.h"
#include "match3/model/levelfile/TileWall.h"

namespace Game {

/// Carries pieces from one cell to another across a gap in the board.
struct TilePortal {
    TilePos TilePosEnter;
    TilePos TilePosExit;

    /// Nothing unless the text holds four numbers that name two cells.
    static std::optional<TilePortal> Parse(std::string_view text);
    std::string CreateTilePortalString() const;
};

/// One cell of a level page, with everything that lies on it but the element.
/// Covers and walls are shared with their views while a level is played; `Clone` gives a tile its own.
class TileCfg {
public:
    TilePos Pos;
    TileType Type = TileType::Normal;
    TileGravity Gravity = TileGravity::Down;
    int TileGeneratorID = LevelConstant::DefaultTileGeneratorID;
    /// The cover under the element.
    std::shared_ptr<TileCover> Cover;
    std::shared_ptr<TileCover> TopCover;
    /// Only the top-left cell of a stash carries it.
    std::optional<TileStash> Stash;
    /// The portal through which pieces arrive in this cell.
    std::optional<TilePortal> TilePortalEnter;
    /// The portal through which pieces leave this cell.
    std::optional<TilePortal> TilePortalExit;
    bool Protected = false;

    TileCfg() = default;
    TileCfg(TileType type, TilePos pos) : Pos(pos), Type(type) {}
    TileCfg(std::string_view text, TilePos pos);

    /// Makes this a bare cell of a kind: no covers, walls, stash or portals, falling down, fed by the first generator.
    void Init(TileType type, TilePos pos) { *this = TileCfg(type, pos); }

    TileCfg Clone() const;
    std::string CreateTileCfgString() const;

    bool IsEmpty() const { return Type == TileType::None; }
    /// Whether a cover of this kind, with levels left, lies under the element.
    bool HasCover(TileCoverType type) const { return Cover && Cover->CoverType == type && Cover->CoverLevel > 0; }
    bool IsCoverJam() const { return !IsEmpty() && HasCover(TileCoverType::Jam); }
    bool IsCoverCarpet() const { return !IsEmpty() && HasCover(TileCoverType::Carpet); }
    /// The kind of the top cover while it has levels left.
    TileCoverType TopCoverType() const {
        return TopCover && TopCover->CoverLevel > 0 ? TopCover->CoverType : TileCoverType::None;
    }

    /// This tile's own wall on a side; a wall there may also be stored by the neighbour.
    const std::shared_ptr<TileWall>& GetTileWall(TileDirection side) const { return _walls[WallSlot(side)]; }
    void SetTileWall(TileDirection side, std::shared_ptr<TileWall> wall);

private:
    /// The last slot stands for every direction that is not a side, and stays empty.
    static constexpr size_t kNoSide = 4;
    static size_t WallSlot(TileDirection side);

    void ReadItem(std::string_view key, std::string_view value);

    std::array<std::shared_ptr<TileWall>, kNoSide + 1> _walls;
};

}  // namespace Game
