#pragma once

#include <algorithm>
#include <array>

#include "merge/config/RowTable.h"

namespace Game {

struct GalleryRewardItem {
    static constexpr int kLevels = 13;

    int Id = 0;
    /// Pairs of prop and count for each item level; the last list also serves all higher levels.
    std::array<std::vector<int>, kLevels> Rewards;

    void Read(const RowReader& read) {
        read("Id", Id);
        for (int level = 1; level <= kLevels; ++level) {
            read("Reward_" + std::to_string(level), Rewards[level - 1]);
        }
    }
};

/// What the codex pays for an item that the player has made for the first time.
class GalleryRewardConf final : public RowTable<GalleryRewardConf, &GalleryRewardItem::Id> {
public:
    std::string GetFilePath() const override { return "Configs/Game/GalleryRewardConf.json"; }

    const GalleryRewardItem* GetGalleryRewardItem(int id) const { return Find(id); }

    std::vector<int> GetGalleryReward(int rewardId, int level) const {
        if (level < 1) {
            return {};
        }
        return RowOrBlank(rewardId).Rewards[std::min(level, GalleryRewardItem::kLevels) - 1];
    }
};

}  // namespace Game
