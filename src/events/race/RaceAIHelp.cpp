/*
 * Supplies the numbers behind the simulated racers and the lookup of race prizes.
 * CreatePlayerAbility draws four strengths from the player's record, and GetLevelNumFromEndedTime
 * turns elapsed time into levels played for one such strength. The rate getters read the same
 * strength as an index into rows chosen by theme. Nothing is stored here: the figures come from
 * the race table or the current user's RaceModule, and the draws from ZDRandom. A number that is
 * missing or does not parse reads as 0.
 */
#include "events/race/RaceAIHelp.h"

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "events/race/RaceConf.h"
#include "events/race/RaceModule.h"
#include "framework/time/ZDDateOnline.h"
#include "framework/util/ZDRandom.h"

namespace Game {

namespace {

using enum RacePlayerAbility;

// The upper bound is the last index, so three abilities give an index from 0 to 2. The list must
// hold at least one entry, because the result is dereferenced unchecked.
RacePlayerAbility OneOf(std::initializer_list<RacePlayerAbility> abilities) {
    return *(abilities.begin() + ZDRandom::RandomIntBetween(0, static_cast<int>(abilities.size()) - 1));
}

RacePlayerAbility OneOfFive() {
    return OneOf({Expert, Pro, Good, Normal, Bad});
}

// One scale for all the odds below: a threshold of 700 covers the draws 0 to 699, or 70%.
int Draw() {
    return ZDRandom::RandomIntBetween(0, 999);
}

/// The entry of an array at an ability; 0 when the array is missing or short.
int At(const std::string& key, RacePlayerAbility ability) {
    const std::vector<int>* values = RaceAIHelp::Table().GetArray(key);
    // The enumerator's value is the position in the row, so reordering RacePlayerAbility would
    // silently shift every per-ability array of the table.
    const auto index = static_cast<size_t>(ability);
    return values && index < values->size() ? (*values)[index] : 0;
}

// Any theme other than Balloon reads the air ship's row.
int Rate(RaceChallengeType type, RacePlayerAbility ability, const char* balloon, const char* airShip) {
    return At(type == RaceChallengeType::Balloon ? balloon : airShip, ability);
}

float Number(const std::string& key) {
    return Strings::ParseFloat(RaceAIHelp::Table().GetNum(key)).value_or(0);
}

// Strength of the first opponent after two wins. CreatePlayerAbility takes the case without losses
// itself, so loseNum is at least 1 here, and the chance of an Expert falls as losses grow: 70%,
// then 40%, then 10% for the air ship or 5% and finally 1% for the balloon.
RacePlayerAbility FirstWithTwoWins(bool balloon, int loseNum) {
    const int r = Draw();
    if (loseNum == 1) {
        return r < 700 ? Expert : Pro;
    }
    if (loseNum <= 4) {
        return r < 400 ? Expert : Pro;
    }
    if (!balloon) {
        return r < 100 ? Expert : Pro;
    }
    // Only the balloon can reach Good. A draw of 320 gives Pro at 7 losses (below 600) but Good at
    // 10 losses (not below 300).
    if (loseNum <= 9) {
        return r < 50 ? Expert : (r < 600 ? Pro : Good);
    }
    return r < 10 ? Expert : (r < 300 ? Pro : Good);
}

}  // namespace

const RaceConf& RaceAIHelp::Table() {
    return ConfigManager::GetConfig<RaceConf>();
}

int RaceAIHelp::GetRaceStartLevel() {
    return Strings::ParseInt(Table().GetNum(RaceConfig::RaceStartLevel)).value_or(0);
}

int64_t RaceAIHelp::GetTablePlayLevelMinTime() {
    return Strings::ParseInt64(Table().GetNum(RaceConfig::PlayLevelMinTime)).value_or(0);
}

int64_t RaceAIHelp::GetPlayLevelMinTime() {
    // Taken from the player's race module, unlike GetTablePlayLevelMinTime, which reads the
    // table's fixed row.
    const int64_t seconds = DataManager::CurrentUser().Get<RaceModule>().GetLevelMinTime();
    Log::Info("GetPlayLevelMinTime:{}", seconds);
    return seconds;
}

float RaceAIHelp::GetAutoPlayStartMinTimeEarly() {
    return Number(RaceConfig::AutoPlayStartMinTimeEarly);
}

float RaceAIHelp::GetAutoPlayStartMinTime() {
    return Number(RaceConfig::AutoPlayStartMinTime);
}

std::vector<RacePlayerAbility> RaceAIHelp::CreatePlayerAbility(RaceChallengeType type, int winNum, int loseNum) {
    const bool balloon = type == RaceChallengeType::Balloon;
    std::vector<RacePlayerAbility> abilities;
    // Three wins count whatever the losses, two only without a loss. This test has to come before
    // the plain two-win branch, and it guarantees one Expert.
    if ((winNum >= 2 && loseNum <= 0) || winNum >= 3) {
        abilities = {Expert, OneOfFive(), OneOfFive(), OneOfFive()};
    } else if (winNum == 2) {
        abilities.push_back(FirstWithTwoWins(balloon, loseNum));
        for (int i = 0; i < 3; ++i) {
            // Looked up again on each pass, so an Expert drawn in this loop also lowers the odds
            // of the slots after it: from 30 to 5 per mille for the balloon, from 50 to 10 for the
            // air ship.
            const bool hasExpert = std::ranges::find(abilities, Expert) != abilities.end();
            const int d = hasExpert ? (balloon ? 5 : 10) : (balloon ? 30 : 50);
            // The width of the Pro band, which starts where the Expert band ends. For a balloon
            // with an Expert already in, draws 0 to 4 give Expert, 5 to 54 Pro, and the rest one
            // of the three weaker strengths.
            const int p = balloon ? 50 : 100;
            const int r = Draw();
            abilities.push_back(r < d ? Expert : (r < d + p ? Pro : OneOf({Good, Normal, Bad})));
        }
    } else if (winNum == 1) {
        const int a = loseNum <= 2 ? 30 : 10;
        // A cumulative bound, not a chance of its own: Pro gets b minus a, which is 100 per mille
        // up to two losses and 50 beyond.
        const int b = loseNum <= 2 ? 130 : 60;
        for (int i = 0; i < 4; ++i) {
            const int r = Draw();
            abilities.push_back(r < a ? Expert : (r < b ? Pro : OneOf({Good, Normal, Bad})));
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            const int r = Draw();
            if (loseNum <= 0) {
                abilities.push_back(r < 30 ? Pro : OneOf({Good, Normal, Bad}));
            } else {
                // Without a win no Expert appears, and a loss cuts Pro from 3% to 0.5%. The draws
                // 5 to 104 give Good, and the rest is split between Normal and Bad.
                abilities.push_back(r < 5 ? Pro : (r < 105 ? Good : OneOf({Normal, Bad})));
            }
        }
    }
    return abilities;
}

int RaceAIHelp::GetLevelNumFromEndedTime(double levelEndedTime, RacePlayerAbility ability, int levels, int goalLevels) {
    // Without an end time, or before the online date has been updated, the elapsed time would mean
    // nothing, so no level is credited.
    if (levelEndedTime == 0 || !ZDDateOnline::IsUpdated()) {
        return 0;
    }
    const double passed = static_cast<double>(UtcTimeUtil::Now()) - levelEndedTime;
    if (passed <= 0) {
        return 0;
    }
    // Below 35% of the goal the early settings apply: 3 of 10 levels is early, 4 of 10 is not. A
    // goal under 1 skips the division and uses the later settings.
    const bool early = goalLevels >= 1 && static_cast<float>(levels) / static_cast<float>(goalLevels) < 0.35f;
    if (passed <= (early ? GetAutoPlayStartMinTimeEarly() : GetAutoPlayStartMinTime())) {
        return 0;
    }
    // The later row must cover the ability even while the early settings apply; otherwise the
    // result is 0.
    const std::vector<int>* late = Table().GetArray(RaceConfig::AutoPlayLevelTime);
    if (!late || static_cast<size_t>(ability) >= late->size()) {
        return 0;
    }
    const int levelTime =
        early ? At(RaceConfig::AutoPlayLevelTimeEarly, ability) : At(RaceConfig::AutoPlayLevelTime, ability);
    const int maxNum = At(RaceConfig::AutoPlayLevelMaxNum, ability);
    Log::Info("passedTime:{}, LevelTime:{}", passed, levelTime);
    // At gives 0 for a missing or short row, so this also guards the division below.
    if (levelTime <= 0) {
        return 0;
    }
    // Part levels are dropped before the cap. With 1000 passed and a level time of 300 the
    // quotient 3.33 becomes 3, and a maximum of 2 makes it 2. A missing maximum reads as 0 and
    // credits nothing.
    return std::min(static_cast<int>(passed / levelTime), maxNum);
}

int RaceAIHelp::GetLevelFailRate(RaceChallengeType type, RacePlayerAbility ability) {
    return Rate(type, ability, RaceConfig::LevelFailRateForBalloon, RaceConfig::LevelFailRateForAirship);
}

int RaceAIHelp::GetLevelMissRate(RaceChallengeType type, RacePlayerAbility ability) {
    return Rate(type, ability, RaceConfig::LevelMissRateForBalloon, RaceConfig::LevelMissRateForAirship);
}

int RaceAIHelp::GetLevelConsecutiveRate(RaceChallengeType type, RacePlayerAbility ability) {
    return Rate(type, ability, RaceConfig::LevelConsecutiveRateForBalloon, RaceConfig::LevelConsecutiveRateForAirship);
}

std::string RaceAIHelp::GetRewardKey(const RacePlayer& racePlayer) {
    switch (racePlayer.GetRaceType()) {
        case RaceChallengeType::AirShip:
            // Three rows per round, starting at 18, so places run from 1 to 3. Round 2, place 3
            // gives 14 + 6 + 3 = 23. The balloon below has one row per round whatever the place:
            // round 1 gives 33.
            return std::to_string(14 + 3 * racePlayer.GetRoundId() + racePlayer.GetRanking());
        case RaceChallengeType::Balloon: return std::to_string(32 + racePlayer.GetRoundId());
        default: return {};
    }
}

std::vector<int> RaceAIHelp::GetCurRewards(const RacePlayer& racePlayer) {
    const std::string key = GetRewardKey(racePlayer);
    const std::vector<int>* rewards = key.empty() ? nullptr : Table().GetArray(key);
    // Returns a copy, so callers may change the list without touching the table. An absent row and
    // a race without a theme both give an empty list.
    return rewards ? *rewards : std::vector<int>{};
}

std::optional<std::vector<int>> RaceAIHelp::GetCardRewards(const RacePlayer& racePlayer) {
    const std::string key = GetRewardKey(racePlayer);
    return key.empty() ? std::nullopt : Table().GetCardReward(key);
}

bool RaceAIHelp::IsShowAirShipTip() {
    const RaceRound* round = DataManager::CurrentUser().Get<RaceModule>().GetRaceRound();
    // True only at exactly three levels to go, not at two or four. The theme is not checked here.
    return round && round->GetLevels() - round->GetRacePlayerYou().GetLevels() == 3;
}

bool RaceAIHelp::Chance(int perMille) {
    // A chance of 0 never succeeds and one of 1000 always does; 250 succeeds on the draws 0 to
    // 249.
    return Draw() < perMille;
}

}  // namespace Game
