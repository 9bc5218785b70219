/*
 * Fills the lists of an item's information view in order: its levels, its products, what the next
 * level makes differently, and its source. Each step reads the item table and the player's
 * progress and adds entries through the base class. A list that gets no entry stays hidden, so
 * empty results need no handling here.
 */
#include "merge/info/ChessInfoView.h"

#include "merge/config/ChessConf.h"
#include "merge/info/ChessInfoItem.h"
#include "merge/state/MergeHelper.h"

namespace Game {

void ChessInfoView::BuildLists() {
    const ChessConf& table = ChessConf::Get();
    const std::vector<int>& products = table.GetChessProduct(_chessId);
    const bool isTop = table.IsMaxLevel(_chessId);
    // What is unwrapped by taps keeps its later levels a surprise.
    const bool isUnwrapped = table.GetChessCategories(_chessId) == ECategories::TapConsumeProduceChess;

    AddLevels();
    // Below its top level, an unwrapped item that has products lists just its next level: item 501
    // would show 502 in their place. The ids of a chain's neighbouring levels are taken to be
    // consecutive, here and in the comparison below.
    AddProducts("ProductList", isUnwrapped && !isTop && !products.empty() ? std::vector{_chessId + 1} : products);
    if (!isTop) {
        AddProducts("DiffProducedList", MergeHelper::FindDifferences(products, table.GetChessProduct(_chessId + 1)));
    }
    AddSource();
}

void ChessInfoView::AddLevels() const {
    if (ChessConf::Get().GetChessCategories(_chessId) == ECategories::TapConsumeProduceChess) {
        AddLevel(_chessId, StatusOf(_chessId), false);
    } else {
        AddChain();
    }
}

void ChessInfoView::AddChain() const {
    const ChessConf::Chain& chain = ChessConf::Get().GetChessBaseItemList(ChessConf::Get().GetChessType(_chessId));
    for (const ChessBaseItem* row : chain) {
        const int id = row->ChessId;
        // The item asked about is shown as seen even if the player has not met it, while its
        // neighbours keep their own status. The last row gets no arrow, as nothing follows it.
        AddLevel(id, id == _chessId ? AtLeastSeen(id) : StatusOf(id), row != chain.back());
    }
}

void ChessInfoView::AddLevel(int chessId, ChessStatus status, bool leadsOn) const {
    ChessInfoItem& entry = AddEntry("ChessLevelList", chessId, status);
    entry.InitChessNum();
    entry.ShowBuleBg();
    if (leadsOn) {
        entry.ShowToImg();
    }
    if (chessId == _chessId) {
        entry.ShowSelect();
    }
}

void ChessInfoView::AddSource() const {
    const ChessConf& table = ChessConf::Get();
    const EChessType source = table.GetChessSource(_chessId);
    if (source == EChessType::None) {
        Log::Info("no source chessinfo!!!");
        return;
    }
    const int best = BestKnownOf(source);
    // The best level the player has made may be too low to produce anything. If production starts
    // at level 4 and the player has reached level 2, the level 4 item is shown instead, as seen
    // whatever its stored status. Without such a level the best one stands in.
    if (!table.GetChessProduct(best).empty()) {
        MarkAsProducer(AddEntry("SourceList", best, AtLeastSeen(best)));
        return;
    }
    const int firstProducer = table.GetFirstProductChessIdByType(source);
    MarkAsProducer(AddEntry("SourceList", firstProducer > 0 ? firstProducer : best, ChessStatus::Appear));
}

}  // namespace Game
