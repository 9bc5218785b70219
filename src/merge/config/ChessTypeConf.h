#pragma once

#include "merge/config/EChessType.h"
#include "merge/config/RowTable.h"

namespace Game {

struct ChessTypeItem {
    EChessType Type = EChessType::None;
    int Reward = 0;

    void Read(const RowReader& read) {
        read("Type", Type);
        read("Reward", Reward);
    }
};

/// Which row of the codex reward table each chain pays from.
class ChessTypeConf final : public RowTable<ChessTypeConf, &ChessTypeItem::Type> {
public:
    std::string GetFilePath() const override { return "Configs/Game/ChessTypeConf.json"; }

    const ChessTypeItem* GetChessTypeItem(EChessType type) const { return Find(type); }
    /// 0 for a chain that is not in the codex.
    int GetGalleryRewardId(EChessType type) const { return RowOrBlank(type).Reward; }

private:
    void Init() override { Log::Info("ChessTypeConf:{0}", DicItems().size()); }
};

}  // namespace Game
