#pragma once

#include "app/config/ConfigBase.h"
#include "match3/model/Vocabulary.h"

namespace Game {

/// One rung of the ladder of continues, each dearer and bigger than the last.
struct PlayOnCfgItem {
    int ID = 0;
    int Coins = 0;
    int Moves = 0;
    /// In the order of their placing.
    std::vector<PlayOnBoosterType> Boosters;
};

/// The continues that a level offers, by their number in it.
class PlayOnConfig final : public ConfigBase {
public:
    static constexpr int kLastTier = 5;

    std::string GetFilePath() const override { return "Configs/Game/PlayOnConfig.json"; }
    void Parse(const JsonData& json) override;

    const PlayOnCfgItem* GetItemConfig(int index) const;
    /// Null for a tier that is not there.
    const std::vector<PlayOnBoosterType>* GetBoosters(int index) const;

private:
    std::map<int, PlayOnCfgItem> _items;
};

}  // namespace Game
