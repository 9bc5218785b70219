/*
 * Turns the editor's choices of type and level into walls and covers that carry the tile's own
 * position, and lengthens a conveyor belt by one drawn step at a time.
 */
#include "tools/editor/model/EditTileCfg.h"

namespace LevelEditor {

void EditTileCfg::SetTileWall(TileWallType wallType, int wallLevel, TileDirection wallDirection) {
    constexpr TileDirection kSides[] = {TileDirection::Up, TileDirection::Left, TileDirection::Down,
                                        TileDirection::Right};
    if (std::ranges::find(kSides, wallDirection) == std::end(kSides)) {
        return;
    }
    const bool isWall = wallType != TileWallType::None && wallLevel != TileWallLevel::None;
    TileCfg::SetTileWall(wallDirection,
                         isWall ? std::make_shared<TileWall>(wallType, wallLevel, wallDirection, Pos) : nullptr);
}

std::shared_ptr<TileCover> EditTileCfg::MakeCover(TileCoverType coverType, int coverLevel) const {
    if (coverType == TileCoverType::None || coverLevel == TileCoverLevel::None) {
        return nullptr;
    }
    return std::make_shared<TileCover>(coverType, coverLevel, Pos);
}

void EditConveyorCfg::AddTilePoint(TilePos tilePoint, const std::vector<TilePos>& addTilePoints) {
    // The cells of a closing step must not include the first corner, which the belt holds already:
    // from corner (2,0) back to a first corner (0,0) only (1,0) is added, and the belt becomes a
    // loop.
    _cells.insert(_cells.end(), addTilePoints.begin(), addTilePoints.end());
    if (!_corners.empty() && _corners.front() == tilePoint) {
        _loop = true;
    } else {
        _corners.push_back(tilePoint);
    }
}

}  // namespace LevelEditor
