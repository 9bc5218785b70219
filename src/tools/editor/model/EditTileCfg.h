#pragma once

#include "match3/model/levelfile/TileCfg.h"
#include "match3/model/levelfile/features/ConveyorCfg.h"

namespace LevelEditor {

using namespace Game;

/// A tile of a page as the editor changes it, with everything that lies on it but the element.
class EditTileCfg : public TileCfg {
public:
    EditTileCfg(TileType type, int row, int col) : TileCfg(type, {row, col}) {}
    /// Has covers, walls, stash and portals of its own.
    explicit EditTileCfg(const TileCfg& tileCfg) : TileCfg(tileCfg.Clone()) {}

    void SetTileType(TileType type) { Type = type; }
    void SetTileStash(std::optional<TileStash> tileStash) { Stash = tileStash; }
    /// A cover with either part `None` takes the cover off.
    void SetTileCover(TileCoverType coverType, int coverLevel) { Cover = MakeCover(coverType, coverLevel); }
    void SetTopCover(TileCoverType coverType, int coverLevel) { TopCover = MakeCover(coverType, coverLevel); }
    /// A wall with either part `None` takes the wall of that side off; a direction that is no side changes nothing.
    void SetTileWall(TileWallType wallType, int wallLevel, TileDirection wallDirection);
    using TileCfg::SetTileWall;
    void SetTilePortalEnter(std::optional<TilePortal> tilePortal) { TilePortalEnter = tilePortal; }
    void SetTilePortalExit(std::optional<TilePortal> tilePortal) { TilePortalExit = tilePortal; }
    void SetTileGravity(TileGravity tileGravity) { Gravity = tileGravity; }
    void SetTileGeneratorID(int generatorID) { TileGeneratorID = generatorID; }
    void SetProtected(bool value) { Protected = value; }

private:
    std::shared_ptr<TileCover> MakeCover(TileCoverType coverType, int coverLevel) const;
};

/// A conveyor belt that the editor draws corner by corner.
class EditConveyorCfg : public ConveyorCfg {
public:
    EditConveyorCfg() = default;
    explicit EditConveyorCfg(std::string_view cfgString) : ConveyorCfg(Parse(cfgString)) {}
    EditConveyorCfg(std::vector<TilePos> points, bool loop) : ConveyorCfg(std::move(points), loop) {}
    explicit EditConveyorCfg(const ConveyorCfg& conveyorCfg) : ConveyorCfg(conveyorCfg) {}

    /// Takes the cells of an accepted drawing step, then the touched cell as the next corner, or closes the belt when
    /// the touched cell is its first corner.
    void AddTilePoint(TilePos tilePoint, const std::vector<TilePos>& addTilePoints);
};

}  // namespace LevelEditor
