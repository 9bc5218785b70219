#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "framework/Prelude.h"

namespace Game {

/// The simulated opponent's strength class; it indexes the duel table's per-ability lists.
enum class HamburgerPlayerAbility { Expert = 0, Pro = 1, Good = 2, Normal = 3, Bad = 4 };

/// The duel's fixed numbers, and how merge power turns into hamburgers and round numbers into goals and rewards.
class HamburgerHelper {
public:
    /// Power per step of an order's hamburger reward.
    static constexpr int EveryPowerHamburger = 24;
    /// Rounds won and paid that pay a cumulative gift.
    static constexpr std::array<int, 4> HamburgerCumRound = {1, 3, 6, 9};
    static constexpr int MaxRound = 9;
    /// The least power of a merged item that pays hamburgers.
    static constexpr int LowPowerHamburger = 45;
    /// Set by the start view's first-time guide, so that the main view after it in this run runs its own; cleared
    /// there. It lasts as long as the run.
    static bool& IsShowMainGuide();

    /// The merge board has reached the duel's level.
    static bool IsConfigOpen();
    static bool IsOpenMergeHamburger() { return true; }
    /// An order's hamburgers: 5 for every whole 24 of the power it asks for.
    static int GetHamburgerRewardNum(int realPoweCost);
    static int GetMergeHamburgerNumByPower(int power);
    /// 0 for a round that the table has no goal for.
    static int GetHamburgerGoalNum(int roundId);
    /// (prop id, count) pairs; empty when the table has none.
    static std::vector<int> GetHamburgerRoundReward(int roundId);
    /// Null for a round count that pays no cumulative gift.
    static std::optional<std::vector<int>> GetHamburgerCumRewards(int roundId);
    static std::optional<std::vector<int>> GetHamburgerRoundCardRewards(int roundId);
    static int GetGiftNeedRoundNum(int index);
    /// The row of a cumulative gift by the rounds it needs: "35" for 1 and any count that pays none.
    static std::string CumRewardKey(int roundId);
};

/// How the simulated opponent plays: its class for a round, the levels it has played in a span of time, how often
/// they fail, are missed and made up, and what a level pays. Its class is drawn from the rules' generator, its levels
/// from `Levels`.
class HamburgerAIHelp {
public:
    static HamburgerPlayerAbility CreatePlayerAbility(int roundId, int loseNum);
    /// Moves 5 % of the total weight for each loss from the three strong classes to the two weak ones.
    static std::vector<int> AdjustAbilityProbability(const std::vector<int>& weights, int loseNum);
    static HamburgerPlayerAbility RandomSelectByProbability(const std::vector<HamburgerPlayerAbility>& abilities,
                                                            const std::vector<int>& probabilities);
    static int GetHamburgerNumByLevelNum(int levelNum, HamburgerPlayerAbility ability);
    /// The servers' time, where the game knows it: they answered in this run, or earlier in the same boot of the
    /// device, whose clock carries their answer on whatever the device's clock says. None before that.
    static std::optional<int64_t> ServersNow();
    /// Levels due from the server time elapsed since `levelEndedTime`; 0 while the servers' time is not known.
    static int GetLevelNumFromEndedTime(int64_t levelEndedTime, HamburgerPlayerAbility ability, bool isEarlyStage);
    /// Per mille.
    static int GetLevelFailRate(HamburgerPlayerAbility ability);
    static int GetLevelMissRate(HamburgerPlayerAbility ability);
    static int GetLevelConsecutiveRate(HamburgerPlayerAbility ability);
    static float GetAutoPlayStartMinTime();
    static float GetAutoPlayStartMinTimeEarly();
    static int64_t GetPlayerLevelCd(HamburgerPlayerAbility ability);
    static int GetRaceStartLevel();
    static int GetPlayLevelMinTime() { return 0; }
    /// A uniform draw below `rate` per mille.
    static bool Draw(int rate);
    /// The generator of the opponent's levels: whether each fails, is missed or made up, and what it pays. It is its
    /// own, and each catch-up or turn seeds it from the opponent's state, so that what other things drew before
    /// leaves the opponent's levels as they were: the same play gives the same opponent, whatever the clocks did to
    /// the rest.
    static Engine::Random& Levels();
};

}  // namespace Game
