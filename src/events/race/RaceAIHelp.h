#pragma once

#include <optional>
#include <vector>

#include "events/race/RaceRound.h"

namespace Game {

class RaceConf;

/// The rules of the simulated racers, read from the race table, and the prize of a finishing place.
class RaceAIHelp {
public:
    static const RaceConf& Table();
    static int GetRaceStartLevel();
    static int64_t GetTablePlayLevelMinTime();
    static int64_t GetPlayLevelMinTime();
    static float GetAutoPlayStartMinTimeEarly();
    static float GetAutoPlayStartMinTime();
    /// Four strengths from the race's rounds won and lost so far.
    static std::vector<RacePlayerAbility> CreatePlayerAbility(RaceChallengeType type, int winNum, int loseNum);
    static int GetLevelNumFromEndedTime(double levelEndedTime, RacePlayerAbility ability, int levels, int goalLevels);
    static int GetLevelFailRate(RaceChallengeType type, RacePlayerAbility ability);
    static int GetLevelMissRate(RaceChallengeType type, RacePlayerAbility ability);
    static int GetLevelConsecutiveRate(RaceChallengeType type, RacePlayerAbility ability);
    /// Empty for theme `None`.
    static std::string GetRewardKey(const RacePlayer& racePlayer);
    static std::vector<int> GetCurRewards(const RacePlayer& racePlayer);
    static std::optional<std::vector<int>> GetCardRewards(const RacePlayer& racePlayer);
    static bool IsShowAirShipTip();
    /// A draw from 0 to 999 below a per-mille chance.
    static bool Chance(int perMille);
};

}  // namespace Game
