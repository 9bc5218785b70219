/*
 * Builds the popup lists for an item that grows by taps: the item, its next level, and the road to
 * it. The road puts the best known producers first and the lower levels of the item's chain after
 * them.
 */
#include "merge/info/TapLevelUpChessInfoView.h"

#include "merge/config/ChessConf.h"
#include "merge/info/ChessInfoItem.h"

namespace Game {

void TapLevelUpChessInfoView::BuildLists() {
    ChessInfoItem& entry = AddEntry("ChessLevelList", _chessId, AtLeastSeen(_chessId));
    entry.ShowBuleBg();
    entry.ShowSelect();
    if (const int next = ChessConf::Get().GetNextLevelChess(_chessId); next != -1) {
        AddProducts("ProductList", {next});
    }
    AddSourceRoad();
}

void TapLevelUpChessInfoView::AddSourceRoad() const {
    const ChessConf& table = ChessConf::Get();
    std::vector<int> road;
    for (const EChessType producer : table.GetChessSourceList(_chessId)) {
        if (const int id = BestKnownOf(producer); id > 0) {
            road.push_back(id);
        }
    }
    // With no known producer the lower levels are left out as well.
    if (road.empty()) {
        return;
    }
    std::ranges::copy(table.GetLessThanLevelChess(_chessId), std::back_inserter(road));
    for (const int id : road) {
        ChessInfoItem& entry = AddEntry("SourceList", id, AtLeastSeen(id));
        // Each entry but the last points on to the next, so a road of four ids gets three arrows.
        if (id != road.back()) {
            entry.ShowToImg();
        }
        if (table.GetChessProduct(id).empty()) {
            entry.ShowBuleBg();
        } else {
            MarkAsProducer(entry);
        }
    }
}

}  // namespace Game
