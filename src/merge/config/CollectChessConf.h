#pragma once

#include "merge/config/RowTable.h"

namespace Game {

struct CollectBaseItem {
    int ChessId = 0;
    /// Pairs of prop and amount.
    std::vector<int> Rewards;

    void Read(const RowReader& read) {
        read("ChessId", ChessId);
        read("Rewards", Rewards);
    }
};

/// What each collectable item pays when it is tapped.
class CollectChessConf final : public RowTable<CollectChessConf, &CollectBaseItem::ChessId> {
public:
    std::string GetFilePath() const override { return "Configs/Game/CollectChessConf.json"; }

    bool IsHaveCollectReward(int chessId) const { return Find(chessId) != nullptr; }
    const CollectBaseItem* GetOrderBaseItem(int chessId) const { return FindOrLog(chessId); }
    const std::vector<int>& GetCollectItemRewards(int chessId) const { return OrBlank(FindOrLog(chessId)).Rewards; }
};

}  // namespace Game
