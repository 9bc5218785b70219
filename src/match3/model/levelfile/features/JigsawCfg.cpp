/*
 * Keeps the cells of a jigsaw in the order they were added, without duplicates, and splits them
 * into connected groups. On the board being played, a cell passes from the waiting list to the
 * list of those under way, and DidCollect then takes it off, while the jigsaw's own cells stay as
 * they are.
 */
#include "match3/model/levelfile/features/JigsawCfg.h"

#include "engine/core/Random.h"
#include "match3/model/levelfile/CfgText.h"
#include "match3/model/levelfile/features/ConnectedCells.h"

namespace Game {
namespace {

constexpr std::string_view CfgKeyPoints = "1";
constexpr std::string_view CfgKeyIndex = "2";

}  // namespace

JigsawCfg JigsawCfg::Parse(std::string_view text) {
    JigsawCfg jigsaw;
    for (const auto& entry : CfgText::Entries(text, '|', ':')) {
        if (entry.Key == CfgKeyPoints) {
            // Goes through the duplicate check, so a cell repeated in the text is stored once.
            jigsaw.AddTilePoints(CfgText::Cells(entry.Value));
        } else if (entry.Key == CfgKeyIndex) {
            jigsaw.Index = CfgText::Int(entry.Value);
        }
    }
    return jigsaw;
}

std::string JigsawCfg::CreateCfgString() const {
    return CfgText::Writer('|', ':')
        .Add(CfgKeyIndex, Index)
        .AddIf(!_cells.empty(), CfgKeyPoints, CfgText::JoinCells(_cells))
        .Text();
}

bool JigsawCfg::IsJigsaw(TilePos cell) const {
    return std::ranges::find(_cells, cell) != _cells.end();
}

TilePos JigsawCfg::Pos() const {
    // An empty jigsaw has no smallest cell, so a default position is returned, and Key is built
    // from that.
    return _cells.empty() ? TilePos() : std::ranges::min(_cells);
}

void JigsawCfg::AddTilePoint(TilePos cell) {
    if (!IsJigsaw(cell)) {
        _cells.push_back(cell);
    }
}

void JigsawCfg::AddTilePoints(const std::vector<TilePos>& cells) {
    for (const TilePos cell : cells) {
        AddTilePoint(cell);
    }
}

void JigsawCfg::DeleteTilePoints(const std::vector<TilePos>& cells) {
    for (const TilePos cell : cells) {
        DeleteTilePoint(cell);
    }
}

std::vector<std::vector<TilePos>> JigsawCfg::GetSplitTilePoints() const {
    using enum TileDirection;
    constexpr TileDirection kOrder[] = {Up, Down, Left, Right};
    std::vector<std::vector<TilePos>> groups;
    // Works on a copy that each pass shortens by at least its start cell, so the loop ends. Cells
    // (0,0), (0,1), (3,3) give the group (3,3) first, then (0,1), (0,0).
    for (std::vector<TilePos> remaining = _cells; !remaining.empty();) {
        TakeConnectedCells(remaining.back(), kOrder, remaining, groups.emplace_back());
    }
    return groups;
}

std::optional<TilePos> JigsawData::GetRandomPoint() const {
    if (TargetTilePoints.empty()) {
        return std::nullopt;
    }
    // The pick stays in the waiting list until AddActioningPoint is called for it; without that
    // call it could be drawn again.
    return Random::Rules().Pick(TargetTilePoints);
}

void JigsawData::AddActioningPoint(TilePos cell) {
    // Does not check that the cell was waiting, so pass one that GetRandomPoint returned.
    ActioningPoints.push_back(cell);
    std::erase(TargetTilePoints, cell);
}

}  // namespace Game
