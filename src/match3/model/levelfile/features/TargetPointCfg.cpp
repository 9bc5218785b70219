/*
 * Holds a numbered list of cells and converts it to and from text. Cells added through AddPoint
 * are checked against the list first, so they go in once and keep the order in which they came.
 */
#include "match3/model/levelfile/features/TargetPointCfg.h"

#include <algorithm>

#include "match3/model/levelfile/CfgText.h"

namespace Game {
namespace {

constexpr std::string_view CfgKeyID = "1";
constexpr std::string_view CfgKeyPoints = "2";

}  // namespace

TargetPointCfg::TargetPointCfg(int id, const TargetPointCfg& other) : ID(id) {
    // Takes over only the cells; the new list has its own id. Going through AddPoint drops
    // repeats.
    for (const TilePos cell : other._points) {
        AddPoint(cell);
    }
}

TargetPointCfg TargetPointCfg::Parse(std::string_view text) {
    TargetPointCfg list;
    for (const auto& entry : CfgText::Entries(text, '#', '=')) {
        if (entry.Key == CfgKeyID) {
            list.ID = CfgText::Int(entry.Value);
        } else if (entry.Key == CfgKeyPoints) {
            // Appends without the check that AddPoint makes, so cells repeated in the text stay
            // repeated. Without an id in the text, ID stays -1.
            std::ranges::copy(CfgText::Cells(entry.Value), std::back_inserter(list._points));
        }
    }
    return list;
}

std::string TargetPointCfg::CreateCfgString() const {
    return CfgText::Writer('#', '=')
        .Add(CfgKeyID, ID)
        .AddIf(!_points.empty(), CfgKeyPoints, CfgText::JoinCells(_points))
        .Text();
}

bool TargetPointCfg::Contain(TilePos cell) const {
    return std::ranges::find(_points, cell) != _points.end();
}

void TargetPointCfg::AddPoint(TilePos cell) {
    if (!Contain(cell)) {
        _points.push_back(cell);
    }
}

void TargetPointCfg::AddPoint(TilePos corner, TilePos opposite) {
    // Cells of the rectangle that are already in the list are skipped, so overlapping rectangles
    // can be added one after another.
    for (const TilePos cell : TileRange::Bounding({corner, opposite})) {
        AddPoint(cell);
    }
}

}  // namespace Game
