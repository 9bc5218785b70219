/*
 * Turns the duel's table, read through `HamburgerConf`, into numbers for the duel: goals, rewards
 * and the simulated opponent's play. `HamburgerHelper` works from a round number or a merge power
 * and keeps only one flag. `HamburgerAIHelp` draws a strength class for the round, works out how
 * many levels the opponent is due from the servers' time, and draws what those levels pay. The
 * class comes from `Random::Rules()` and the levels from the separate `Levels()` generator, so a
 * draw moved from one to the other changes both sequences. Table rows that are absent or too short
 * mostly end in 0, an empty result or the class Good.
 */
#include "events/duel/HamburgerHelper.h"

#include <cmath>

#include "app/time/UtcTimeUtil.h"
#include "app/time/WorldClock.h"
#include "app/util/RandomHelper.h"
#include "engine/core/Random.h"
#include "events/duel/HamburgerConf.h"
#include "framework/util/ZDString.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

const HamburgerConf& Table() {
    return HamburgerConf::Get();
}

/// The entry of a per-ability row at the class; 0 when the row is short or absent.
int At(const char* key, HamburgerPlayerAbility ability) {
    const std::vector<int>* list = Table().GetArray(key);
    const auto index = static_cast<size_t>(ability);
    return list && index < list->size() ? (*list)[index] : 0;
}

/// Rounds 2 to 9 have rows of their own after the first; every other round id reads the first.
std::string RoundKey(int firstKey, int roundId) {
    // With first key 26, round 1 reads "26", round 3 reads "28" and round 9 reads "34". Round 0 or
    // 12 falls back to "26".
    return std::to_string(firstKey + (roundId >= 2 && roundId <= HamburgerHelper::MaxRound ? roundId - 1 : 0));
}

/// Rounds half to even, as the rules' single-precision arithmetic does.
int RoundEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

bool& HamburgerHelper::IsShowMainGuide() {
    // The wrapper gives this bool a type of its own, so it shares no `Global` slot with another
    // plain bool.
    struct MainGuideDue {
        bool Value = false;
    };
    return Global<MainGuideDue>().Value;
}

bool HamburgerHelper::IsConfigOpen() {
    return MergeData::Current().MergeLevel >=
           ZDString::IntValue(Table().GetNum(HamburgerConfig::HamburgerStartLevel), 0);
}

int HamburgerHelper::GetHamburgerRewardNum(int realPoweCost) {
    // The division drops the remainder before the 5 is applied: a cost of 60 holds two whole steps
    // and gives 10, not 12.
    return realPoweCost < EveryPowerHamburger ? 0 : realPoweCost / EveryPowerHamburger * 5;
}

// Each upper bound belongs to its own tier: 45 to 90 gives 2, 91 to 200 gives 5, 201 to 500 gives
// 8, 501 to 1500 gives 20, and anything above gives 50.
int HamburgerHelper::GetMergeHamburgerNumByPower(int power) {
    if (power < LowPowerHamburger) {
        return 0;
    }
    if (power <= 90) {
        return 2;
    }
    if (power <= 200) {
        return 5;
    }
    if (power <= 500) {
        return 8;
    }
    return power <= 1500 ? 20 : 50;
}

int HamburgerHelper::GetHamburgerGoalNum(int roundId) {
    return ZDString::IntValue(Table().GetNum(RoundKey(26, roundId)), 0);
}

std::vector<int> HamburgerHelper::GetHamburgerRoundReward(int roundId) {
    // The same row as the goal's, read here as a list where `GetHamburgerGoalNum` reads its
    // number.
    const std::vector<int>* rewards = Table().GetArray(RoundKey(26, roundId));
    return rewards ? *rewards : std::vector<int>{};
}

std::string HamburgerHelper::CumRewardKey(int roundId) {
    switch (roundId) {
        case 3: return HamburgerConfig::HamburgerCumRewards_3;
        case 6: return HamburgerConfig::HamburgerCumRewards_6;
        case 9: return HamburgerConfig::HamburgerCumRewards_9;
        default: return HamburgerConfig::HamburgerCumRewards_1;
    }
}

std::optional<std::vector<int>> HamburgerHelper::GetHamburgerCumRewards(int roundId) {
    Log::Info("GetHamburgerCumRewards roundId: {}", roundId);
    // `CumRewardKey` answers with the first gift's row for any unknown count, so this check must
    // come first; without it round 2 would pay the gift of round 1.
    if (std::ranges::find(HamburgerCumRound, roundId) == HamburgerCumRound.end()) {
        return std::nullopt;
    }
    const std::vector<int>* rewards = Table().GetArray(CumRewardKey(roundId));
    return rewards ? std::optional(*rewards) : std::nullopt;
}

std::optional<std::vector<int>> HamburgerHelper::GetHamburgerRoundCardRewards(int roundId) {
    Log::Info("GetHamburgerCumRewards roundId: {}", roundId);
    if (std::ranges::find(HamburgerCumRound, roundId) == HamburgerCumRound.end()) {
        return std::nullopt;
    }
    // Reads the card part of the row that `GetHamburgerCumRewards` reads as a plain list.
    return Table().GetCardReward(CumRewardKey(roundId));
}

int HamburgerHelper::GetGiftNeedRoundNum(int index) {
    return index >= 0 && index < static_cast<int>(HamburgerCumRound.size()) ? HamburgerCumRound[index] : 0;
}

// ---- The opponent.

bool HamburgerAIHelp::Draw(int rate) {
    // For a rate of 250, a draw of 249 succeeds and a draw of 250 does not; a rate of 0 never
    // succeeds.
    return Levels().Range(0, 1000) < rate;
}

namespace {
struct OpponentLevels {
    Random Generator;
};
}  // namespace

Random& HamburgerAIHelp::Levels() {
    return Global<OpponentLevels>().Generator;
}

HamburgerPlayerAbility HamburgerAIHelp::CreatePlayerAbility(int roundId, int loseNum) {
    using enum HamburgerPlayerAbility;
    const std::vector<int>* weights = Table().GetArray(RoundKey(17, roundId));
    if (!weights || weights->empty()) {
        return Good;
    }
    // The classes stand in the order of the row's columns, strongest first. A row without exactly
    // five weights passes through the adjustment unchanged and then yields Good, because the two
    // lists differ in length.
    return RandomSelectByProbability({Expert, Pro, Good, Normal, Bad}, AdjustAbilityProbability(*weights, loseNum));
}

// Example: weights {10, 20, 30, 25, 15} and 2 losses give a total of 100 and a shift of 10. The
// strong classes shrink from 60 to 50 in proportion, to 8, 17 and 25, and the weak two share the
// 10. Rounding can leave the new total slightly off the old one, which does no harm because
// `RandomSelectByProbability` sums the weights again.
std::vector<int> HamburgerAIHelp::AdjustAbilityProbability(const std::vector<int>& weights, int loseNum) {
    if (loseNum < 1 || weights.size() != 5) {
        return weights;
    }
    int total = 0;
    for (const int weight : weights) {
        total += weight;
    }
    if (total < 1) {
        return weights;
    }
    const auto share = static_cast<float>(total) * 0.05F;
    // In this order: single precision makes 3 losses of a total of 190 move 29, not 28.
    const int shift = RoundEven(static_cast<float>(loseNum) * 0.05F * static_cast<float>(total));
    const int top = weights[0] + weights[1] + weights[2];
    // The strong classes must keep some weight after the shift. With a total of 100 and 60 on the
    // strong side, 11 losses move 55, while 12 would move all 60 and so leave the weights as they
    // were.
    if (shift >= total || top <= shift || share >= static_cast<float>(top)) {
        return weights;
    }
    std::vector<int> adjusted = weights;
    for (size_t index = 0; index < 3; ++index) {
        adjusted[index] =
            RoundEven(static_cast<float>(weights[index]) / static_cast<float>(top) * static_cast<float>(top - shift));
    }
    // The coin picks the weak class that takes the first part of the shift, and the other takes
    // the remainder, so together they gain exactly `shift`.
    const bool normalFirst = Random::Rules().Range(0, 2) == 0;
    // A shift of one or none leaves nothing to split: the first weak class takes it all.
    const int first = shift <= 1 ? shift : Random::Rules().Range(1, shift);
    adjusted[normalFirst ? 3 : 4] += first;
    adjusted[normalFirst ? 4 : 3] += shift - first;
    return adjusted;
}

HamburgerPlayerAbility HamburgerAIHelp::RandomSelectByProbability(const std::vector<HamburgerPlayerAbility>& abilities,
                                                                  const std::vector<int>& probabilities) {
    if (abilities.size() != probabilities.size() || abilities.empty()) {
        return HamburgerPlayerAbility::Good;
    }
    int total = 0;
    for (const int weight : probabilities) {
        total += weight;
    }
    if (total <= 0) {
        return HamburgerPlayerAbility::Good;
    }
    // With weights {10, 20, 30, 25, 15} a draw of 35 passes the running sums 10 and 30 and stops
    // at 60, the third class. The strict comparison below keeps a class of weight 0 from being
    // chosen.
    const int draw = Random::Rules().Range(0, total);
    int sum = 0;
    for (size_t index = 0; index < abilities.size(); ++index) {
        sum += probabilities[index];
        if (sum > draw) {
            return abilities[index];
        }
    }
    return abilities.back();
}

// Draws one amount for each level and adds them up. The amounts and the class's weights are
// parallel lists, so a difference in length gives 0. A class outside the switch uses Expert's
// weights.
int HamburgerAIHelp::GetHamburgerNumByLevelNum(int levelNum, HamburgerPlayerAbility ability) {
    const char* weightsKey = HamburgerConfig::HamburgerRate_Expert;
    switch (ability) {
        case HamburgerPlayerAbility::Pro: weightsKey = HamburgerConfig::HamburgerRate_Pro; break;
        case HamburgerPlayerAbility::Good: weightsKey = HamburgerConfig::HamburgerRate_Good; break;
        case HamburgerPlayerAbility::Normal: weightsKey = HamburgerConfig::HamburgerRate_Normal; break;
        case HamburgerPlayerAbility::Bad: weightsKey = HamburgerConfig::HamburgerRate_Bad; break;
        default: break;
    }
    const std::vector<int>* amounts = Table().GetArray(HamburgerConfig::GetHamburgerNum);
    const std::vector<int>* weights = Table().GetArray(weightsKey);
    if (!amounts || !weights || amounts->size() != weights->size() || amounts->empty()) {
        return 0;
    }
    int sum = 0;
    for (int level = 0; level < levelNum; ++level) {
        int total = 0;
        for (const int weight : *weights) {
            total += weight;
        }
        // The first amount whose running weight passes the draw, as the rules' weighted draws choose.
        int rest = Levels().Range(0, total);
        size_t index = 0;
        // With weights {50, 30, 20} a draw of 60 leaves 10 after the first and stops at the second
        // amount. The bound keeps the index on the last entry at the latest.
        for (; index + 1 < weights->size() && rest >= (*weights)[index]; ++index) {
            rest -= (*weights)[index];
        }
        sum += (*amounts)[index];
    }
    return sum;
}

std::optional<int64_t> HamburgerAIHelp::ServersNow() {
    // A start with the servers silent, later in the boot in which they answered, knows their time all the same: the
    // rival plays on by it as it would have had they answered, and not only from the next start that hears them.
    return WorldClock::IsServers() ? std::optional<int64_t>(WorldClock::Now()) : std::nullopt;
}

int HamburgerAIHelp::GetLevelNumFromEndedTime(int64_t levelEndedTime, HamburgerPlayerAbility ability,
                                              bool isEarlyStage) {
    const std::optional<int64_t> now = ServersNow();
    if (levelEndedTime == 0 || !now) {
        return 0;
    }
    const auto passed = static_cast<double>(*now - levelEndedTime);
    // The wait is only a threshold: once it is passed, the whole time since the last level counts,
    // not just the part beyond it. An end time ahead of the servers' clock gives 0 too.
    if (passed <= 0 || passed <= (isEarlyStage ? GetAutoPlayStartMinTimeEarly() : GetAutoPlayStartMinTime())) {
        return 0;
    }
    // The regular row must cover the class even in the early stage, whose level time comes from
    // the other row.
    const std::vector<int>* late = Table().GetArray(HamburgerConfig::AutoPlayLevelTime);
    if (!late || static_cast<size_t>(ability) >= late->size()) {
        return 0;
    }
    const int levelTime =
        At(isEarlyStage ? HamburgerConfig::AutoPlayLevelTimeEarly : HamburgerConfig::AutoPlayLevelTime, ability);
    Log::Info("passedTime:{}, LevelTime:{}", passed, levelTime);
    // A level that takes no time would be due without end.
    if (levelTime <= 0) {
        return 0;
    }
    // With 1000 passed and a level time of 300, three levels are due; a cap of 2 would cut them to
    // 2. An absent cap reads as 0, so no level is due.
    return std::min(At(HamburgerConfig::AutoPlayLevelMaxNum, ability), static_cast<int>(passed / levelTime));
}

int HamburgerAIHelp::GetLevelFailRate(HamburgerPlayerAbility ability) {
    return At(HamburgerConfig::LevelFailRate, ability);
}

int HamburgerAIHelp::GetLevelMissRate(HamburgerPlayerAbility ability) {
    return At(HamburgerConfig::LevelMissRate, ability);
}

int HamburgerAIHelp::GetLevelConsecutiveRate(HamburgerPlayerAbility ability) {
    return At(HamburgerConfig::LevelConsecutiveRate, ability);
}

float HamburgerAIHelp::GetAutoPlayStartMinTime() {
    return ZDString::FloatValue(Table().GetNum(HamburgerConfig::AutoPlayStartMinTime), 0);
}

float HamburgerAIHelp::GetAutoPlayStartMinTimeEarly() {
    return ZDString::FloatValue(Table().GetNum(HamburgerConfig::AutoPlayStartMinTimeEarly), 0);
}

int64_t HamburgerAIHelp::GetPlayerLevelCd(HamburgerPlayerAbility ability) {
    return At(HamburgerConfig::LevelCd, ability);
}

int HamburgerAIHelp::GetRaceStartLevel() {
    return ZDString::IntValue(Table().GetNum(HamburgerConfig::HamburgerStartLevel), 0);
}

}  // namespace Game
