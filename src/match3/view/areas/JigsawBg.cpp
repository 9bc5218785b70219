/*
 * Draws one jigsaw cell according to which cells next to it belong to the jigsaw. `Create` sets
 * `Cell` and `ContentSize` first, since the helpers that place the quarters and seams read them.
 */
#include "match3/view/areas/JigsawBg.h"

#include "match3/model/LevelConstant.h"
#include "match3/model/TileConvert.h"
#include "match3/model/levelfile/features/JigsawCfg.h"

namespace Game {

Ref<JigsawBg> JigsawBg::Create(TilePos cell, const JigsawCfg& jigsaw) {
    constexpr std::pair<TilePos, float> kQuarters[] = {{{-1, -1}, -90}, {{-1, 1}, 180}, {{1, -1}, 0}, {{1, 1}, 90}};
    const Ref<JigsawBg> node = CreateWidget<JigsawBg>({}, "JigsawBg");
    node->Cell = cell;
    node->ContentSize = Vec2(LevelConstant::TileSize);
    for (const auto& [toward, degrees] : kQuarters) {
        node->CreateBgSpirte(jigsaw, toward, degrees);
    }
    // Seams go only right and down, so two neighbours don't both draw the one between them.
    node->CreateBgLineSpirte(jigsaw, TileDirection::Right);
    node->CreateBgLineSpirte(jigsaw, TileDirection::Down);
    return node;
}

void JigsawBg::CreateBgSpirte(const JigsawCfg& jigsaw, TilePos toward, float degreesIfRounded) {
    // A quarter is rounded only when both neighbours beside its corner are absent; the diagonal
    // one isn't asked. The top left quarter looks at the cells above and to the left.
    const bool isRounded =
        !jigsaw.IsJigsaw(Cell + TilePos{toward.Row, 0}) && !jigsaw.IsJigsaw(Cell + TilePos{0, toward.Col});
    AddBoardSprite(Node(), fmt::format("Jigsaw-Bg-{0}", isRounded ? 2 : 1),
                   Vec2(toward.Col, -toward.Row) * ContentSize / 4.f, isRounded ? degreesIfRounded : 0);
}

void JigsawBg::CreateBgLineSpirte(const JigsawCfg& jigsaw, TileDirection side) {
    if (jigsaw.IsJigsaw(Cell.Step(side))) {
        const Vec2 edge = TileConvert::GetDirectionVector(side) * LevelConstant::HalfTileSize;
        AddBoardSprite(Node(), "Jigsaw-Bg-line", edge, side == TileDirection::Right ? 90 : 0)->SetOrder(1);
    }
}

}  // namespace Game
