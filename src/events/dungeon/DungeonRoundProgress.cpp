/*
 * The outcome of a round is settled here in advance: how many rivals finish beside the player, and
 * in which level each of the others drops out. The constructor draws the finishers, spreads the
 * rest over the levels, then clears the first gold level of drop-outs. Coins or money spent during
 * the round may later turn finishers into drop-outs, which raises the player's share of the pot.
 * Through all of this the schedule's sum plus `FinalOtherPlayers` stays equal to the number of
 * rivals, so whatever changes one must change the other. The coder methods save and restore these
 * numbers along with the spending counters.
 */
#include "events/dungeon/DungeonRoundProgress.h"

#include <algorithm>
#include <cmath>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "events/dungeon/DungeonQuestHelp.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/util/ZDMath.h"
#include "framework/util/ZDRandom.h"

namespace Game {

namespace {

using H = DungeonQuestHelp;
constexpr int kRivals = H::TotalPlayerNum - 1;
constexpr char kSeparator = '|';

/// A whole number between two bounds, both included, in either order.
int Between(Engine::Random& draws, int begin, int end) {
    // Equal bounds use up no draw, so how many numbers are taken from `draws` depends on the
    // bounds.
    return begin == end ? begin : draws.Between(std::min(begin, end), std::max(begin, end));
}

/// A number between two bounds, in either order.
float Between(Engine::Random& draws, float begin, float end) {
    return begin == end ? begin : draws.Range(std::min(begin, end), std::max(begin, end));
}

/// A share of a count, cut toward zero.
int Share(Engine::Random& draws, float from, float to, int count) {
    // A drawn share of 0.35 of 10 gives 3. The fraction is not lost, because the callers hand what
    // remains to the last level or range.
    return static_cast<int>(Between(draws, from, to) * static_cast<float>(count));
}

}  // namespace

DungeonRoundProgress::DungeonRoundProgress(int userLevel, int joinNum, int winNum)
    : DungeonRoundProgress(userLevel, joinNum, winNum, Engine::Random::Rules()) {}

// The order is fixed: the schedule needs the number of finishers, and the move needs the schedule.
// `joinNum` has no influence. Passing the generator in lets a caller control the draws.
DungeonRoundProgress::DungeonRoundProgress(int userLevel, int /*joinNum*/, int winNum, Engine::Random& draws) {
    DrawFinalOtherPlayers(userLevel, winNum, draws);
    DrawFailSchedule(draws);
    MoveFailsOffGoldLevel(userLevel, draws);
}

void DungeonRoundProgress::DrawFinalOtherPlayers(int userLevel, int winNum, Engine::Random& draws) {
    if (winNum <= 0) {
        FinalOtherPlayers = Between(draws, H::FirstWinMinFinalOtherPlayers, H::FirstWinMaxFinalOtherPlayers);
    } else {
        // The low-prize rate falls in a straight line from its maximum at the unlock level to its
        // minimum at `LowPrizeMaxLevel_New`; halfway between, it is the mean of the two. The
        // condition avoids a zero or negative divisor, and the `max` calls keep the rate within
        // its limits outside that span.
        const float slope = H::LowPrizeMaxLevel_New > static_cast<float>(H::UnlockLevelID)
                                ? std::max(0.0f, (H::DefalutLowPrizeMaxRate_New - H::DefalutLowPrizeMinRate_New) /
                                                     (H::LowPrizeMaxLevel_New - static_cast<float>(H::UnlockLevelID)))
                                : 0.0f;
        const float lowRate = std::max(
            H::DefalutLowPrizeMinRate_New,
            H::DefalutLowPrizeMaxRate_New - slope * static_cast<float>(std::max(0, userLevel - H::UnlockLevelID)));
        const auto level = static_cast<float>(userLevel);
        const float highRate = level < H::LowPrizeMaxLevel ? H::DefaultHighPrizeMinRate
                               : level < H::HighPrizeMinLevel
                                   ? Between(draws, H::DefaultHighPrizeMinRate, H::DefaultHighPrizeMaxRate)
                                   : H::DefaultHighPrizeMaxRate;
        // One roll is compared with rates stacked on each other. Were they 0.1, 0.3 and 0.2, the
        // bands would end at 0.1, 0.4 and 0.6, and a roll of 0.35 would land in the second.
        // Whatever lies above them all is the ordinary case.
        const float r = draws.Value();
        if (r <= H::DefaultUltimatePrizeRate) {
            FinalOtherPlayers = Between(draws, 0, H::MinFinalOtherPlayers - 1);
            Log::Info("最终：稀有奖励区!");
        } else if (r <= lowRate + H::DefaultUltimatePrizeRate) {
            FinalOtherPlayers = Between(draws, H::LowPrizeFinalOtherPlayers, H::MaxFinalOtherPlayers);
            Log::Info("最终：低奖励区!");
        } else if (r <= highRate + lowRate + H::DefaultUltimatePrizeRate) {
            FinalOtherPlayers = Between(draws, H::MinFinalOtherPlayers, H::HighPrizeFinalOtherPlayers - 1);
            Log::Info("最终：高奖励区!");
        } else {
            // The four ranges join without overlap: fewest finishers in the first branch, then the
            // third, this one, and most in the second. Fewer finishers mean a larger share for the
            // player.
            FinalOtherPlayers = Between(draws, H::HighPrizeFinalOtherPlayers, H::LowPrizeFinalOtherPlayers - 1);
            Log::Info("最终：普通奖励区!");
        }
    }
    // Kept as drawn, so that `CheckExtraRewards` can tell how much the share has already grown.
    InitFinalOtherPlayers = FinalOtherPlayers;
}

// Splits the drop-outs into three ranges of levels, then each range into its levels. The last part
// is always the remainder, so rounding loses nobody. With 5 early drop-outs, a share of 0.3 puts 1
// in level 1, a share of 0.5 of the other 4 puts 2 in level 2, and level 3 gets the last 2.
void DungeonRoundProgress::DrawFailSchedule(Engine::Random& draws) {
    const int fall = kRivals - FinalOtherPlayers;
    const int early = Share(draws, H::FailMinPercentInRange1, H::FailMaxPercentInRange1, fall);
    const int l1 = Share(draws, H::FailMinPercentInLevel1, H::FailMaxPercentInLevel1, early);
    const int l2 = Share(draws, H::FailMinPercentInLevel2, H::FailMaxPercentInLevel2, early - l1);
    const int l3 = early - l1 - l2;
    // A share of those left after the early range, not of the whole fall.
    const int middle = Share(draws, H::FailMinPercentInRange2, H::FailMaxPercentInRange2, fall - early);
    const int l4 = Share(draws, H::FailMinPercentInLevel4, H::FailMaxPercentInLevel4, middle);
    const int l5 = middle - l4;
    const int late = fall - early - middle;
    const int l6 = Share(draws, H::FailMinPercentInLevel6, H::FailMaxPercentInLevel6, late);
    const int l7 = late - l6;
    FailPlayersWithLevels = {l1, l2, l3, l4, l5, l6, l7};
}

void DungeonRoundProgress::MoveFailsOffGoldLevel(int userLevel, Engine::Random& draws) {
    if (DataManager::CurrentUser().IsPassedAllLevels()) {
        return;
    }
    // A zero-based offset from the round's first level, which is also the index into the schedule.
    // Only the first gold level found is cleared.
    int gold = -1;
    for (int i = 0; i < H::TotalLevelNum; ++i) {
        if (Cache::IsGoldLevel(userLevel + i)) {
            gold = i;
            break;
        }
    }
    if (gold < 0) {
        Log::Info("No Gold Level!!!");
        return;
    }
    const int n = FailPlayersWithLevels[static_cast<size_t>(gold)];
    if (n < 1) {
        return;
    }
    FailPlayersWithLevels[static_cast<size_t>(gold)] = 0;
    // Each group has at least two levels and loses at most one, so `spread` always has a level to
    // pick from.
    const auto without = [gold](std::vector<int> group) {
        std::erase(group, gold);
        return group;
    };
    const std::vector<int> early = without({0, 1, 2});
    const std::vector<int> middle = without({3, 4});
    const std::vector<int> late = without({5, 6});
    const auto spread = [this, &draws](const std::vector<int>& group, int count) {
        for (int k = 0; k < count; ++k) {
            const int pick = Between(draws, 0, static_cast<int>(group.size()) - 1);
            ++FailPlayersWithLevels[static_cast<size_t>(group[static_cast<size_t>(pick)])];
        }
    };
    // Both cuts go toward zero and the late group takes the rest: 9 players split into 6, 1 and 2,
    // while a single one goes to the late group.
    const int toEarly = static_cast<int>(static_cast<float>(n) * 0.7f);
    const int toMiddle = static_cast<int>(static_cast<float>(n) * 0.2f);
    spread(early, toEarly);
    spread(middle, toMiddle);
    spread(late, n - toEarly - toMiddle);
}

// `players` includes the player. The share is rounded up to a multiple of ten: a pot of 10000
// among 3 gives 3340 each, so the shares may add up to more than the pot. A sole finisher gets the
// exact total.
int DungeonRoundProgress::GetRewardCoinsWithPlayers(int players) {
    if (players <= 0) {
        return 0;
    }
    if (players == 1) {
        return H::TotalCoinsNum;
    }
    const float each = std::ceil(static_cast<float>(H::TotalCoinsNum) / (static_cast<float>(players) * 10.0f));
    return static_cast<int>(each) * 10;
}

int DungeonRoundProgress::GetFailOtherPlayerNumForLevel(int level) const {
    // Levels count from 1 and the vector from 0. A level outside the schedule has no drop-outs.
    if (level < 1 || level > static_cast<int>(FailPlayersWithLevels.size())) {
        return 0;
    }
    return FailPlayersWithLevels[static_cast<size_t>(level - 1)];
}

void DungeonRoundProgress::AddFailNum(int level, int count) {
    if (level >= 1 && level <= static_cast<int>(FailPlayersWithLevels.size())) {
        FailPlayersWithLevels[static_cast<size_t>(level - 1)] += count;
    }
}

int DungeonRoundProgress::GetRemainOtherPlayerNum(int passedLevels) const {
    if (passedLevels < 1) {
        return kRivals;
    }
    // Every drop-out has happened by then, so the number of finishers is the answer without
    // summing.
    if (passedLevels >= H::TotalLevelNum) {
        return FinalOtherPlayers;
    }
    int fallen = 0;
    for (int level = 1; level <= passedLevels; ++level) {
        fallen += GetFailOtherPlayerNumForLevel(level);
    }
    return kRivals - fallen;
}

void DungeonRoundProgress::AddPlayonCoins(int coins, int passedLevels) {
    // After the last level the result stands, so spending is neither recorded nor able to change
    // it.
    if (coins < 1 || passedLevels >= H::TotalLevelNum) {
        return;
    }
    PlayOnUsedCoins += coins;
    CheckExtraRewards(passedLevels, false, coins);
}

void DungeonRoundProgress::AddPlayonPurchaseUSD(float usdPrice, int passedLevels) {
    if (usdPrice <= 0 || ZDNumber::IsFloatEqual(usdPrice, 0) || passedLevels >= H::TotalLevelNum) {
        return;
    }
    ++PlayOnPaidTimes;
    PlayOnPaidUSD += usdPrice;
    // A purchase weighs a fixed number of coins whatever its price; the price only goes into the
    // running total.
    CheckExtraRewards(passedLevels, true, H::ExtraCoinsForPurchaseTimes);
}

void DungeonRoundProgress::CheckExtraRewards(int passedLevels, bool isPurchase, int coins) {
    // The stored counts leave the player out, hence the 1 added before asking for a share.
    const int initial = GetRewardCoinsWithPlayers(InitFinalOtherPlayers + 1);
    const int current = GetRewardCoinsWithPlayers(FinalOtherPlayers + 1);
    // Built before the counters below are raised, which is why this call's `coins` are added
    // separately and count once.
    const int budget =
        PlayOnPaidTimesWithExtraRewards * H::ExtraCoinsForPurchaseTimes + PlayOnUsedCoinsWithExtraRewards + coins;
    // The spending counts toward later removals until one of them happens.
    if (isPurchase) {
        ++PlayOnPaidTimesWithExtraRewards;
    } else {
        PlayOnUsedCoinsWithExtraRewards += coins;
    }
    // The spending must exceed what the share has already gained since the draw. Returning here
    // leaves it counted, so small amounts can add up over several calls.
    if (budget <= current - initial || FinalOtherPlayers < 2) {
        return;
    }
    const int spare = budget - (current - initial);
    int candidates = 0;
    // `players` is the head count after one more removal, the player included. With a pot of 10000
    // and 4 rivals the share is 2000; 4 heads would get 2500 and 3 would get 3340, so a spare of
    // 1500 allows two candidates. Stopping at 2 heads leaves at least one rival in.
    for (int players = FinalOtherPlayers; players >= 2 && GetRewardCoinsWithPlayers(players) - current <= spare;
         --players) {
        ++candidates;
    }
    if (candidates == 0) {
        return;
    }
    bool removed = false;
    // Each candidate is a separate roll, and the chance is worked out again each time because a
    // removal can bring the count down to the low-prize limit.
    for (int k = 0; k < candidates && FinalOtherPlayers > 0; ++k) {
        const float chance = isPurchase                                         ? H::ExtraRateForPurchase
                             : FinalOtherPlayers > H::LowPrizeFinalOtherPlayers ? H::ExtraRateForUsedCoinsLowPrize
                                                                                : H::ExtraRateForUsedCoins;
        if (ZDRandom::Random0_1() >= chance) {
            continue;
        }
        FinalOtherPlayers = std::max(0, FinalOtherPlayers - 1);
        // Balances the finisher just taken away, keeping the total of rivals unchanged.
        AddFailNum(ExtraFailLevel(passedLevels), 1);
        removed = true;
    }
    if (!removed) {
        // Nothing bought: this call's spending is forgotten.
        if (isPurchase) {
            --PlayOnPaidTimesWithExtraRewards;
        } else {
            PlayOnUsedCoinsWithExtraRewards -= coins;
        }
    }
}

// Picks the round level, from 1, in which an extra drop-out falls. It is never one already passed,
// since those counts have been shown. In the last level there is no later one to choose.
int DungeonRoundProgress::ExtraFailLevel(int passedLevels) {
    const int current = passedLevels + 1;
    if (passedLevels == H::TotalLevelNum - 1) {
        return H::TotalLevelNum;
    }
    const int playing = DataManager::CurrentUser().CurrentLevelID();
    if (ZDRandom::Random0_1() < H::RateAddFailNumToCurrentLevel && !Cache::IsGoldLevel(playing)) {
        return current;
    }
    const int later = ZDRandom::RandomIntBetween(passedLevels + 2, H::TotalLevelNum);
    // Turns a round level into a game level: with 2 passed and level 50 being played, round level
    // 5 is 50 + 5 - 2 - 1 = 52. If that is a gold level, the drop-out falls in the current level.
    return Cache::IsGoldLevel(playing + later - passedLevels - 1) ? current : later;
}

void DungeonRoundProgress::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyFinalOtherPlayers, FinalOtherPlayers);
    coder.Encode(CoderKeyInitFinalOtherPlayers, InitFinalOtherPlayers);
    // The counts are joined in level order, as in "1|2|2", since their position alone tells the
    // level.
    std::string schedule;
    for (const int count : FailPlayersWithLevels) {
        if (!schedule.empty()) {
            schedule += kSeparator;
        }
        schedule += std::to_string(count);
    }
    coder.Encode(CoderKeyFailPlayersWithLevels, schedule);
    coder.Encode(CoderKeyPlayOnUsedCoins, PlayOnUsedCoins);
    coder.Encode(CoderKeyPlayOnUsedCoinsWithExtraRewards, PlayOnUsedCoinsWithExtraRewards);
    coder.Encode(CoderKeyPlayOnPaidTimes, PlayOnPaidTimes);
    coder.Encode(CoderKeyPlayOnPaidTimesWithExtraRewards, PlayOnPaidTimesWithExtraRewards);
    coder.Encode(CoderKeyPlayOnPaidUSD, PlayOnPaidUSD);
}

void DungeonRoundProgress::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyFinalOtherPlayers, FinalOtherPlayers);
    decoder.Decode(CoderKeyInitFinalOtherPlayers, InitFinalOtherPlayers);
    const std::string schedule = decoder.DecodeStringForKey(CoderKeyFailPlayersWithLevels);
    // An empty string keeps the schedule already held. Otherwise that one is cleared first, as the
    // parsed counts are appended.
    if (!schedule.empty()) {
        FailPlayersWithLevels.clear();
        for (const std::string& part : Engine::Strings::Split(schedule, kSeparator)) {
            // An unreadable part becomes 0 instead of being skipped, so the counts after it stay
            // with their levels.
            FailPlayersWithLevels.push_back(Engine::Strings::ParseInt(part).value_or(0));
        }
    }
    decoder.Decode(CoderKeyPlayOnUsedCoins, PlayOnUsedCoins);
    decoder.Decode(CoderKeyPlayOnUsedCoinsWithExtraRewards, PlayOnUsedCoinsWithExtraRewards);
    decoder.Decode(CoderKeyPlayOnPaidTimes, PlayOnPaidTimes);
    decoder.Decode(CoderKeyPlayOnPaidTimesWithExtraRewards, PlayOnPaidTimesWithExtraRewards);
    decoder.Decode(CoderKeyPlayOnPaidUSD, PlayOnPaidUSD);
}

}  // namespace Game
