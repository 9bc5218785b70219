/*
 * Works out from the neighbouring cells which corners and bars of the outline one cell must draw.
 * `CornerAt` classifies a corner, and both drawing methods ask it, so that a bar stops short where
 * a corner piece takes over. `Cell` must be set before any of them run.
 */
#include "match3/view/areas/JigsawBorder.h"

#include "match3/model/LevelConstant.h"
#include "match3/model/levelfile/features/JigsawCfg.h"

namespace Game {
namespace {

/// What a corner piece takes of each bar that it joins.
constexpr float kCornerSize = 0.2f;

// Rows grow downward and y upward, so the step {-1, 0} becomes (0, 1).
Vec2 Toward(TilePos step) {
    return Vec2(step.Col, -step.Row);
}

}  // namespace

Ref<JigsawBorder> JigsawBorder::Create(TilePos cell, const JigsawCfg& jigsaw) {
    constexpr std::pair<TilePos, float> kCorners[] = {{{-1, -1}, 0}, {{-1, 1}, -90}, {{1, -1}, 90}, {{1, 1}, 180}};
    constexpr std::pair<TilePos, float> kSides[] = {{{-1, 0}, 0}, {{1, 0}, 180}, {{0, -1}, 90}, {{0, 1}, -90}};
    const Ref<JigsawBorder> node = CreateWidget<JigsawBorder>({}, "JigsawBorder");
    node->Cell = cell;
    node->ContentSize = Vec2(LevelConstant::TileSize);
    for (const auto& [toward, degrees] : kCorners) {
        node->CreateBorderCorner(jigsaw, toward, degrees);
    }
    for (const auto& [side, degrees] : kSides) {
        if (!jigsaw.IsJigsaw(cell + side)) {
            node->CreateBorderBar(jigsaw, side, degrees);
        }
    }
    return node;
}

JigsawBorder::JigsawCorner JigsawBorder::CornerAt(const JigsawCfg& jigsaw, TilePos toward) const {
    const int sides = jigsaw.IsJigsaw(Cell + TilePos{toward.Row, 0}) + jigsaw.IsJigsaw(Cell + TilePos{0, toward.Col});
    if (sides == 0) {
        return JigsawCorner::Out;
    }
    // The sum is 2 when exactly three cells meet at the corner, this one included: one side and
    // the diagonal, or both sides without it. One side alone is a straight edge, and a sum of 3
    // lies inside the jigsaw.
    return sides + jigsaw.IsJigsaw(Cell + toward) == 2 ? JigsawCorner::In : JigsawCorner::None;
}

// Three cells share an inner corner. The one across from the gap draws it.
void JigsawBorder::CreateBorderCorner(const JigsawCfg& jigsaw, TilePos toward, float degrees) {
    const Vec2 point = Toward(toward) * LevelConstant::HalfTileSize;
    const JigsawCorner corner = CornerAt(jigsaw, toward);
    if (corner == JigsawCorner::Out) {
        AddBoardSprite(Node(), "Jigsaw-Border-4", point, degrees);
    } else if (corner == JigsawCorner::In && !jigsaw.IsJigsaw(Cell + toward)) {
        AddBoardSprite(Node(), "Jigsaw-Border-1", point, degrees + 180);
    }
}

void JigsawBorder::CreateBorderBar(const JigsawCfg& jigsaw, TilePos side, float degrees) {
    Vec2 centre = Toward(side) * LevelConstant::HalfTileSize;
    float length = LevelConstant::TileSize;
    // Swapping row and column gives the two ends: for the upper side {-1, 0} they are {0, -1} and
    // {0, 1}.
    for (const TilePos end : {TilePos{side.Col, side.Row}, TilePos{-side.Col, -side.Row}}) {
        if (CornerAt(jigsaw, side + end) != JigsawCorner::None) {
            // Each corner shortens the bar by 0.2 and shifts its centre 0.1 away from that end, so
            // the other end stays put. With corners at both ends the shifts cancel.
            length -= kCornerSize;
            centre -= Toward(end) * kCornerSize / 2.f;
        }
    }
    SpriteRenderer& bar = AddBoardSprite(Node(), "Jigsaw-Border-2", centre, degrees)->GetSpriteRenderer();
    bar.DrawMode = SpriteDrawMode::Sliced;
    bar.SetSize({length, 2 * kCornerSize});
}

}  // namespace Game
