/*
 * Expands a belt's corners into the list of cells it runs over. The constructor lays one straight
 * run after another, and Parse ends in that constructor. The text holds just the corners and the
 * loop flag, so the cells are worked out anew on reading.
 */
#include "match3/model/levelfile/features/ConveyorCfg.h"

#include <algorithm>

#include "match3/model/levelfile/CfgText.h"

namespace Game {
namespace {

constexpr std::string_view CfgKeyPoints = "1";
constexpr std::string_view CfgKeyLoop = "2";

}  // namespace

ConveyorCfg::ConveyorCfg(std::vector<TilePos> corners, bool loop) : _loop(loop), _corners(std::move(corners)) {
    if (_corners.empty()) {
        return;
    }
    _cells.push_back(_corners.front());
    for (size_t i = 1; i < _corners.size(); ++i) {
        Lay(_corners[i - 1], _corners[i]);
    }
    if (_loop) {
        // This run ends on the first corner, which is already listed. Corners (0,0), (0,2), (2,2),
        // (2,0) give 7 cells when open and an eighth, (1,0), when looped.
        Lay(_corners.back(), _corners.front());
    }
}

ConveyorCfg ConveyorCfg::Parse(std::string_view text) {
    std::vector<TilePos> corners;
    bool loop = false;
    for (const auto& entry : CfgText::Entries(text, '|', ':')) {
        if (entry.Key == CfgKeyPoints) {
            // Appends, so a second points entry would lengthen the belt rather than replace it.
            std::ranges::copy(CfgText::Cells(entry.Value), std::back_inserter(corners));
        } else if (entry.Key == CfgKeyLoop) {
            loop = CfgText::Bool(entry.Value);
        }
    }
    return {std::move(corners), loop};
}

// A cell that the belt passes twice is listed once, or two pieces would be put down on it.
void ConveyorCfg::Lay(TilePos from, TilePos to) {
    // Two corners that share neither row nor column have no straight run between them, so nothing
    // is laid, not even the second corner.
    if (from.Row != to.Row && from.Col != to.Col) {
        return;
    }
    while (from != to) {
        from = from.Step(to.GetDirection(from));
        if (!Contains(from)) {
            _cells.push_back(from);
        }
    }
}

std::string ConveyorCfg::CreateCfgString() const {
    return CfgText::Writer('|', ':')
        .AddIf(!_corners.empty(), CfgKeyPoints, CfgText::JoinCells(_corners))
        .AddIf(_loop, CfgKeyLoop, "true")
        .Text();
}

bool ConveyorCfg::Contains(TilePos cell) const {
    return std::ranges::find(_cells, cell) != _cells.end();
}

}  // namespace Game
