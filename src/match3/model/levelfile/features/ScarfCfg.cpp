/*
 * Builds a straight strip of cells from its two ends, and shortens it from the far end during
 * play.
 */
#include "match3/model/levelfile/features/ScarfCfg.h"

#include "match3/model/levelfile/CfgText.h"

namespace Game {

ScarfCfg::ScarfCfg(TilePos start, TilePos end) : StartPos(start), EndPos(end), TilePoints{start} {
    if (start.Row == end.Row) {
        Direction = end.Col < start.Col ? TileDirection::Left : TileDirection::Right;
    } else {
        Direction = end.Row < start.Row ? TileDirection::Up : TileDirection::Down;
        // Ends in different rows make a vertical strip, so the end is moved into the start's
        // column; otherwise the walk below would never meet it. From row 2, column 3 to row 4,
        // column 5 the strip is rows 2 to 4 of column 3.
        end.Col = start.Col;
    }
    while (TilePoints.back() != end) {
        TilePoints.push_back(TilePoints.back().Step(Direction));
    }
}

ScarfCfg ScarfCfg::Parse(std::string_view text) {
    const std::vector<TilePos> ends = CfgText::Cells(text, '|');
    return ends.size() == 2 ? ScarfCfg(ends[0], ends[1]) : ScarfCfg();
}

std::string ScarfCfg::CreateCfgString() const {
    // Writes the two ends as they were given, however many cells are left between them.
    return TilePoints.empty() ? "" : CfgText::JoinCells({StartPos, EndPos}, '|');
}

void ScarfData::Explode() {
    if (!TilePoints.empty()) {
        TilePoints.pop_back();
    }
}

}  // namespace Game
