/*
 * Frames the board by drawing, on an empty cell, the pieces of border that face its neighbouring
 * tiles. CornerState classifies each diagonal from three neighbours, and both AddCorners and
 * AddBars rely on it, so that bars stop where a corner begins. Rotations and offsets are set per
 * side, which lets a few pictures serve all directions.
 */
#include "match3/view/tiles/TileBGBorder.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kOuterCorner = 0.78f;
constexpr float kQuarter = 0.29f;
constexpr float kBarDistance = 0.49f;

constexpr TilePos kUpLeft{-1, -1};
constexpr TilePos kUpRight{-1, 1};
constexpr TilePos kDownLeft{1, -1};
constexpr TilePos kDownRight{1, 1};

Vec2 Toward(TilePos step) {
    return Vec2(step.Col, -step.Row);
}

}  // namespace

Ref<TileBGBorder> TileBGBorder::Create(const TilePageCfg& page, TilePos cell) {
    const auto isEmpty = [&](TilePos near) { return page.IsTileEmpty(near); };
    if (std::ranges::all_of(TileRange::Around(cell, 1).ByColumn(), isEmpty)) {
        return nullptr;
    }
    const Ref<TileBGBorder> border = CreateWidget<TileBGBorder>({}, "TileBGBorder");
    border->ContentSize = Vec2(LevelConstant::TileSize);
    border->AddCorners(page, cell);
    border->AddBars(page, cell);
    return border;
}

TileBGBorder::TileBorderCorner TileBGBorder::CornerState(const TilePageCfg& page, TilePos cell, TilePos toward) {
    // Counts the tiles at the two sides that meet in this corner, 0 to 2.
    const int sides =
        !page.IsTileEmpty(cell + TilePos{toward.Row, 0}) + !page.IsTileEmpty(cell + TilePos{0, toward.Col});
    if (sides == 2) {
        return TileBorderCorner::In;
    }
    // Out covers two views of a tile's protruding corner: one side filled with an empty diagonal,
    // or only the diagonal filled. One side and the diagonal filled together mean that the edge
    // runs straight on, which is None.
    return (sides == 1) == page.IsTileEmpty(cell + toward) ? TileBorderCorner::Out : TileBorderCorner::None;
}

void TileBGBorder::AddCorners(const TilePageCfg& page, TilePos cell) {
    constexpr std::pair<TilePos, float> kCorners[] = {
        {kUpLeft, 180}, {kUpRight, 90}, {kDownLeft, 270}, {kDownRight, 0}};
    for (const auto& [toward, degrees] : kCorners) {
        const TileBorderCorner state = CornerState(page, cell, toward);
        if (state == TileBorderCorner::In) {
            AddBoardSprite(Node(), "Tile-BorderCorner_02", Toward(toward) * kQuarter, degrees);
        } else if (state == TileBorderCorner::Out && !page.IsTileEmpty(cell + toward)) {
            // Several empty cells around a protruding corner see it as Out. Only the one diagonal
            // to the tile draws it, so the picture is not doubled.
            AddBoardSprite(Node(), "Tile-BorderCorner_01", Toward(toward) * kOuterCorner, degrees);
        }
    }
}

void TileBGBorder::AddBars(const TilePageCfg& page, TilePos cell) {
    constexpr struct {
        TilePos side, firstEnd, secondEnd;
        float degrees = 0;
    } kBars[] = {
        {{-1, 0}, kUpLeft, kUpRight, 180},
        {{1, 0}, kDownLeft, kDownRight, 0},
        {{0, -1}, kDownLeft, kUpLeft, 270},
        {{0, 1}, kDownRight, kUpRight, 90},
    };
    for (const auto& [side, firstEnd, secondEnd, degrees] : kBars) {
        // Where the side holds a tile, None at an end means that the edge continues into the next
        // cell, so the bar must reach that far.
        const bool isFirstOpen = CornerState(page, cell, firstEnd) == TileBorderCorner::None;
        const bool isSecondOpen = CornerState(page, cell, secondEnd) == TileBorderCorner::None;
        if (page.IsTileEmpty(cell + side) || !(isFirstOpen || isSecondOpen)) {
            continue;
        }
        const Vec2 middle = Toward(side) * kBarDistance;
        if (isFirstOpen && isSecondOpen) {
            AddBoardSprite(Node(), "Tile-BorderBar_01", middle, degrees);
        } else {
            // Subtracting the side leaves a unit step along the edge: for the upper side and its
            // left end, (-1, 1) - (0, 1) = (-1, 0). The short bar moves that way, clear of the
            // corner at the other end.
            const Vec2 along = Toward(isFirstOpen ? firstEnd : secondEnd) - Toward(side);
            AddBoardSprite(Node(), "Tile-BorderBar_02", middle + along * kQuarter, degrees);
        }
    }
}

}  // namespace Game
