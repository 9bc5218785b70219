#pragma once

#include "app/config/NumberedRows.h"

namespace Game {

/// The keys of the duel table's rows, by what they hold. Per-ability lists run Expert, Pro, Good, Normal, Bad.
struct HamburgerConfig {
    static constexpr const char* AutoPlayStartMinTimeEarly = "1";
    static constexpr const char* AutoPlayStartMinTime = "2";
    static constexpr const char* AutoPlayLevelTimeEarly = "3";
    static constexpr const char* AutoPlayLevelTime = "4";
    static constexpr const char* AutoPlayLevelMaxNum = "5";
    static constexpr const char* LevelCd = "6";
    static constexpr const char* LevelFailRate = "7";
    static constexpr const char* LevelMissRate = "8";
    static constexpr const char* LevelConsecutiveRate = "9";
    static constexpr const char* HamburgerStartLevel = "10";
    static constexpr const char* GetHamburgerNum = "11";
    static constexpr const char* HamburgerRate_Expert = "12";
    static constexpr const char* HamburgerRate_Pro = "13";
    static constexpr const char* HamburgerRate_Good = "14";
    static constexpr const char* HamburgerRate_Normal = "15";
    static constexpr const char* HamburgerRate_Bad = "16";
    static constexpr const char* HamburgerPlayerAbility_1 = "17";
    static constexpr const char* HamburgerPlayerAbility_9 = "25";
    static constexpr const char* HamburgerRound_1 = "26";
    static constexpr const char* HamburgerRound_9 = "34";
    static constexpr const char* HamburgerCumRewards_1 = "35";
    static constexpr const char* HamburgerCumRewards_3 = "36";
    static constexpr const char* HamburgerCumRewards_6 = "37";
    static constexpr const char* HamburgerCumRewards_9 = "38";
};

/// The duel table: the simulated opponent's strengths and pace, the rounds' goals and rewards and the cumulative
/// gifts, each row a key of the rules. A row that the rules cannot use is a content error and reads as absent, so
/// that the opponent falls back to its middle class and a round without a goal is over at its first gain.
class HamburgerConf final : public NumberedTable {
public:
    static constexpr size_t kAbilities = 5;
    static constexpr int kRows = 38;

    static const HamburgerConf& Get();

    std::string GetFilePath() const override { return "Configs/Game/HamburgerConf.json"; }

private:
    void Check() override;
};

}  // namespace Game
