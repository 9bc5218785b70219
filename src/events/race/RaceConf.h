#pragma once

#include "app/config/NumberedRows.h"

namespace Game {

/// The keys of the race table's rows, by what they hold. Rewards of the air ship run by round and then place.
struct RaceConfig {
    static constexpr const char* PlayLevelMinTime = "1";
    static constexpr const char* AutoPlayStartMinTimeEarly = "2";
    static constexpr const char* AutoPlayStartMinTime = "3";
    static constexpr const char* AutoPlayLevelTimeEarly = "4";
    static constexpr const char* AutoPlayLevelTime = "5";
    static constexpr const char* AutoPlayLevelMaxNum = "6";
    static constexpr const char* LevelFailRateForBalloon = "7";
    static constexpr const char* LevelMissRateForBalloon = "8";
    static constexpr const char* LevelConsecutiveRateForBalloon = "9";
    static constexpr const char* LevelFailRateForAirship = "10";
    static constexpr const char* LevelMissRateForAirship = "11";
    static constexpr const char* LevelConsecutiveRateForAirship = "12";
    static constexpr const char* RaceStartLevel = "13";
    static constexpr const char* RaceDuration = "14";
    static constexpr const char* RaceCoolTime = "15";
    static constexpr const char* EveryRoundLevelsInAirShip = "16";
    static constexpr const char* EveryRoundLevelsInBalloon = "17";
    static constexpr const char* AirShipRewardFirstRoundFirstRanking = "18";
    static constexpr const char* AirShipRewardFirstRoundSecondRanking = "19";
    static constexpr const char* AirShipRewardFirstRoundThirdRanking = "20";
    static constexpr const char* AirShipRewardSecondRoundFirstRanking = "21";
    static constexpr const char* AirShipRewardSecondRoundSecondRanking = "22";
    static constexpr const char* AirShipRewardSecondRoundThirdRanking = "23";
    static constexpr const char* AirShipRewardThirdRoundFirstRanking = "24";
    static constexpr const char* AirShipRewardThirdRoundSecondRanking = "25";
    static constexpr const char* AirShipRewardThirdRoundThirdRanking = "26";
    static constexpr const char* AirShipRewardFourRoundFirstRanking = "27";
    static constexpr const char* AirShipRewardFourRoundSecondRanking = "28";
    static constexpr const char* AirShipRewardFourdRoundThirdRanking = "29";
    static constexpr const char* AirShipRewardFiveRoundFirstRanking = "30";
    static constexpr const char* AirShipRewardFiveRoundSecondRanking = "31";
    static constexpr const char* AirShipRewardFivedRoundThirdRanking = "32";
    static constexpr const char* BalloonRewardFirstRound = "33";
    static constexpr const char* BalloonRewardSecondRound = "34";
    static constexpr const char* BalloonRewardThirdRound = "35";
    static constexpr const char* BalloonRewardFourRound = "36";
    static constexpr const char* BalloonRewardFiveRound = "37";
    static constexpr const char* PlayLevelMinTimeAfter = "38";
    static constexpr const char* PlayLevelMinTimeLowerLimit = "39";
    static constexpr const char* EveryRoundLevelsInAirShip_A = "40";
    static constexpr const char* EveryRoundLevelsInAirShip_B = "41";
    /// Racers in a round.
    static constexpr int MaxPlayers = 5;

    // The boxes and medals of the places and rounds, on the race views and the level start panel.
    static constexpr const char* AirShipFirstRankingBox = "Race/breakthrough_icon_005.bytes";
    static constexpr const char* AirShipSecRankingBox = "Race/breakthrough_icon_004.bytes";
    static constexpr const char* AirShipThirdRankingBox = "Race/breakthrough_icon_003.bytes";
    static constexpr const char* AirShipFirstRankingMedal = "Race/breakthrough_icon_008.bytes";
    static constexpr const char* AirShipSecRankingMedal = "Race/breakthrough_icon_007.bytes";
    static constexpr const char* AirShipThirdRankingMedal = "Race/breakthrough_icon_006.bytes";
    static constexpr const char* BalloonFirstRankingMedal = "Race/breakthrough_icon_009.bytes";
    static constexpr const char* BalloonFirstBox = "Race/breakthrough_icon_101.bytes";
    static constexpr const char* BalloonSecondBox = "Race/breakthrough_icon_102.bytes";
    static constexpr const char* BalloonThirdBox = "Race/breakthrough_icon_103.bytes";
    static constexpr const char* BalloonFirstRoundBox = "Race/breakthrough_icon_104.bytes";
    static constexpr const char* BalloonSecondRoundBox = "Race/breakthrough_icon_105.bytes";
    static constexpr const char* BalloonThirdRoundBox = "Race/breakthrough_icon_106.bytes";
};

/// The race table: the simulated racers' strengths, the round goals and the prizes, each row a key of the rules.
class RaceConf final : public NumberedTable {
public:
    /// Entries of a per-ability array (Expert to Bad) and of a per-round array.
    static constexpr size_t kAbilities = 5;
    static constexpr size_t kRounds = 5;

    std::string GetFilePath() const override { return "Configs/Game/RaceConf.json"; }

private:
    /// A per-ability or per-round array that is short or missing is a content error, and reads as absent.
    void Check() override;
};

}  // namespace Game
