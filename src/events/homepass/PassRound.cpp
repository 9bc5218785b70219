/*
 * Keeps a player's progress through one home pass: medals raise the level, and the level opens
 * free rewards, paid rewards and, past the bank's unlock level, bank coins. Medals enter through
 * AddPassMedalNum, while the lists of what is left are worked out afresh from the level and the
 * claimed lists on every call. Real, displayed and button values are held apart, so a screen can
 * still show the old figures until the Syn methods copy the real ones over. Paying and marking are
 * separate steps: one set of methods fills the bag, another records the claim, and neither calls
 * the other.
 */
#include "events/homepass/PassRound.h"

#include <algorithm>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "economy/wallet/BagData.h"
#include "engine/core/OrderedMap.h"
#include "events/homepass/HomePassConf.h"
#include "events/homepass/HomePassHelper.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

// U is the last level with rewards of its own and T the highest level. Each level above U is worth
// K bank coins, up to B in total.
constexpr int U = HomePassHelper::BonusBankUnlockLevel;
constexpr int T = HomePassHelper::TotalPassLevel;
constexpr int K = HomePassHelper::PassBonusBankEachLevelCoinNum;
constexpr int B = HomePassHelper::PassBonusBankMaxCoinNum;
constexpr int kGold = static_cast<int>(PropID::Gold);
constexpr int kLives = static_cast<int>(PropID::PassMaxLives);
constexpr int kFrame = static_cast<int>(PropID::Frame);

using Sums = OrderedMap<int, int>;

// Pairs lie flat as id, count, id, count. Counts of the same id are summed, so 1, 5, 2, 3, 1, 4
// becomes 1 with 9 and 2 with 3; an odd last number is ignored.
void AddPairs(Sums& sums, const std::vector<int>& pairs) {
    if (pairs.size() < 2) {
        return;
    }
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        sums[pairs[at]] += pairs[at + 1];
    }
}

std::vector<int> Flat(const Sums& sums) {
    std::vector<int> pairs;
    for (const auto& [id, count] : sums) {
        pairs.insert(pairs.end(), {id, count});
    }
    return pairs;
}

/// The pairs of `sums` but those that `dropped(id, count)` names.
template <class Dropped>
std::vector<int> Kept(const Sums& sums, Dropped dropped) {
    std::vector<int> pairs;
    for (const auto& [id, count] : sums) {
        if (!dropped(id, count)) {
            pairs.insert(pairs.end(), {id, count});
        }
    }
    return pairs;
}

/// What a claim of everything left pays nothing for: the pass's lives, and a frame the player has already.
bool IsPaidAlready(int id, int count) {
    // For a frame the second number is not an amount: it tells IsGetSpecialFrame which frame to
    // look for.
    return id == kLives || (id == kFrame && HomePassHelper::IsGetSpecialFrame(count));
}

/// What a track's levels up to the player's have left to claim, each prop once; none without the table.
std::optional<std::vector<int>> Unclaimed(const PassRound& round, bool (PassRound::*isClaimed)(int) const,
                                          std::vector<int> (*rewardsOf)(int)) {
    // No table gives nullopt, while an empty list means that nothing is left to claim.
    // GetAllRemainPaidRewardsInEndTime treats both as nothing to show.
    if (!HomePassHelper::Table()) {
        return std::nullopt;
    }
    Sums sums;
    // Level 0 counts as a reward level, and levels above U are left out because they pay only
    // through the bank.
    for (int level = 0; level <= std::min(U, round.PassLevel); ++level) {
        if (!(round.*isClaimed)(level)) {
            AddPairs(sums, rewardsOf(level));
        }
    }
    return Flat(sums);
}

/// The free track's and, once bought, the paid track's.
Sums AllUnclaimed(const PassRound& round) {
    Sums sums;
    AddPairs(sums, round.GetAllRemainFreeRewards().value_or(std::vector<int>{}));
    if (round.IsBuyPass) {
        AddPairs(sums, round.GetAllRemainPaidRewards().value_or(std::vector<int>{}));
    }
    return sums;
}

bool Holds(const std::vector<int>& list, int level) {
    return std::ranges::find(list, level) != list.end();
}

/// Coins are added to the list's coin pair, or as a pair of their own, so that they show.
void AddCoins(std::vector<int>& pairs, int coins) {
    if (coins <= 0) {
        return;
    }
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        if (pairs[at] == kGold) {
            pairs[at + 1] += coins;
            return;
        }
    }
    pairs.insert(pairs.end(), {kGold, coins});
}

// Stops at the first coin pair, which suffices for lists built from Sums, where each id occurs
// once.
void ReportCoins(const std::vector<int>& pairs) {
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        if (pairs[at] == kGold) {
            if (pairs[at + 1] > 0) {
                TAManager::CoinsChanged(TAEventCoins(TACoinBonus::Pass, pairs[at + 1]));
            }
            return;
        }
    }
}

}  // namespace

void PassRound::AddPassMedalNum(int num) {
    // At the top level further medals are dropped, and PassMedalNum stays as it is.
    if (PassLevel >= T) {
        return;
    }
    const HomePassConf* table = HomePassHelper::Table();
    if (!table) {
        return;
    }
    // The total is capped before the lookup, so the level always comes from a medal count within
    // the table's limit.
    PassMedalNum = std::min(PassMedalNum + num, table->GetMaxLimitMedalNum());
    const int newLevel = table->GetLevelByMedalNum(PassMedalNum);
    // The medals are kept even when no new level is reached, and the level never goes down here.
    if (newLevel <= PassLevel) {
        return;
    }
    PassLevel = std::min(newLevel, T);
    if (PassLevel <= U) {
        TAManager::PassLevelUp(PassLevel);
    }
}

// Turns a running total into medals toward the next level: with 130 medals and a table sum of 100
// for the level, 30 remain. Without a table it gives 0.
int PassRound::CurrentMedals(int medals, int level) {
    const HomePassConf* table = HomePassHelper::Table();
    return table ? medals - table->GetAllNeedMedalNum(level) : 0;
}

int PassRound::GetNextMedalNumByLevel(int level) {
    return HomePassHelper::GetNeedMedalNumByPassLevel(level);
}

// A need of 0 or less gives an empty bar instead of a division by zero; 30 of 40 gives 0.75.
float PassRound::Progress(int current, int next) {
    return next > 0 ? static_cast<float>(current) / static_cast<float>(next) : 0.0f;
}

float PassRound::GetDisplayPassProgress() const {
    return Progress(GetDisplayCurrentMedalNum(), GetDisplayNextMedalNum());
}

float PassRound::GetButtonDisplayPassProgress() const {
    return Progress(GetButtonDisplayCurrentMedalNum(), GetButtonDisplayNextMedalNum());
}

float PassRound::GetPassProgress() const {
    return Progress(GetRealCurrentMedalNum(), GetRealNextMedalNum());
}

// Returns -1 when the displayed level is already the last.
int PassRound::GetDisplayNextPassLevel() const {
    return DisplayPassLevel + 1 > T ? -1 : DisplayPassLevel + 1;
}

bool PassRound::IsFreeRewardClaimed(int level) const {
    return Holds(ClaimedFreeRewards, level);
}

bool PassRound::IsPaidRewardClaimed(int level) const {
    return Holds(ClaimedPaidRewards, level);
}

// Does nothing while the pass is not bought. The list is not searched for the level first, so the
// caller checks IsPaidRewardClaimed, as ClaimAllRewards does.
void PassRound::ClaimPaidReward(int level) {
    if (IsBuyPass) {
        ClaimedPaidRewards.push_back(level);
    }
}

// Only marks levels. Call GetAllPassRewards first, because afterwards these levels no longer count
// as left and nothing would be paid.
void PassRound::ClaimAllRewards() {
    for (int level = 0; level <= std::min(U, PassLevel); ++level) {
        if (!IsFreeRewardClaimed(level)) {
            ClaimFreeReward(level);
        }
        if (IsBuyPass && !IsPaidRewardClaimed(level)) {
            ClaimPaidReward(level);
        }
    }
}

// Counts claimable cells, not props. With level 2 and only free level 0 claimed, it gives 2
// without the pass, and 5 once it is bought and no paid cell is claimed.
int PassRound::RewardNum(int level) const {
    int count = 0;
    for (int at = 0; at <= std::min(U, level); ++at) {
        count += IsFreeRewardClaimed(at) ? 0 : 1;
        count += IsBuyPass && !IsPaidRewardClaimed(at) ? 1 : 0;
    }
    return count;
}

bool PassRound::IsUnlockBonusBank() const {
    return PassLevel >= U;
}

bool PassRound::IsUnlockDisplayBonusBank() const {
    return DisplayPassLevel >= U;
}

// Goes by the displayed level, so it turns true only once the display has caught up with the real
// level.
bool PassRound::IsBonusBankMax() const {
    return DisplayPassLevel >= T;
}

// What the player can really collect: 0 until the pass is bought. Level U itself gives 0 and U + 3
// gives three times K, never more than B.
int PassRound::GetFinalBonusBankCoinNum() const {
    return IsUnlockBonusBank() && IsBuyPass ? std::min(B, K * (PassLevel - U)) : 0;
}

// The same sum without the purchase test, so the end-of-season paid list can include the bank for
// a player who has not bought.
int PassRound::GetBonusBankCoinNum() const {
    return IsUnlockBonusBank() ? std::min(B, K * (PassLevel - U)) : 0;
}

// Below U the product is negative, and the inner max turns it into 0.
int PassRound::GetDisplayBonusBankCoinNum() const {
    return std::min(B, std::max(0, (DisplayPassLevel - U) * K));
}

void PassRound::ClaimBonusBankReward() {
    if (IsUnlockBonusBank() && IsBuyPass && GetFinalBonusBankCoinNum() > 0) {
        IsClaimBonusBank = true;
    }
}

std::optional<std::vector<int>> PassRound::GetAllRemainFreeRewards() const {
    return Unclaimed(*this, &PassRound::IsFreeRewardClaimed, &HomePassHelper::GetPassFreeRewards);
}

std::optional<std::vector<int>> PassRound::GetAllRemainPaidRewards() const {
    return Unclaimed(*this, &PassRound::IsPaidRewardClaimed, &HomePassHelper::GetPassPaidRewards);
}

std::vector<int> PassRound::GetAllRemainRewards() const {
    return Kept(AllUnclaimed(*this), IsPaidAlready);
}

// Unlike GetAllRemainRewards, the frame here depends on the cache flag and not on ownership, since
// the payment may already have handed it over.
std::vector<int> PassRound::GetDisplayAllRewardsInEndTime() const {
    std::vector<int> pairs = Kept(AllUnclaimed(*this), [](int id, int /*count*/) {
        return id == kLives || (id == kFrame && !Cache::Instance().IsShowFrameRewards);
    });
    AddCoins(pairs, GetFinalBonusBankCoinNum());
    return pairs;
}

std::optional<std::vector<int>> PassRound::GetAllRemainPaidRewardsInEndTime() const {
    const std::optional<std::vector<int>> paid = GetAllRemainPaidRewards();
    // With no paid reward left the result is none, even if the bank holds coins.
    if (!paid || paid->empty()) {
        return std::nullopt;
    }
    Sums sums;
    AddPairs(sums, *paid);
    std::vector<int> pairs = Kept(sums, IsPaidAlready);
    AddCoins(pairs, GetBonusBankCoinNum());
    return pairs;
}

// Pays and reports but leaves the claimed lists alone, so a second call before ClaimAllRewards
// would pay again.
void PassRound::GetAllPassRewards() const {
    const std::vector<int> rewards = GetAllRemainRewards();
    if (rewards.empty()) {
        return;
    }
    DataManager::CurrentUser().GetBagData().Add(rewards, 1, false);
    PassPaid::Note(PassPaid::Pass::Home, rewards);
    ReportCoins(rewards);
}

// Does not look at IsClaimBonusBank or set it; the caller pairs it with ClaimBonusBankReward.
void PassRound::GetPassBonusBankRewards() const {
    const int coins = GetFinalBonusBankCoinNum();
    if (coins > 0) {
        DataManager::CurrentUser().GetBagData().Add(PropID::Gold, coins, false);
        PassPaid::Note(PassPaid::Pass::Home, static_cast<int>(PropID::Gold), coins);
        TAManager::CoinsChanged(TAEventCoins(TACoinBonus::Pass, coins));
    }
}

bool PassRound::PassDataNoSyn() const {
    return PassLevel != DisplayPassLevel || PassMedalNum != DisplayPassMedalNum ||
           BonusBankCoin != DisplayBonusBankCoin;
}

bool PassRound::ButtonDisplayPassDataNoSyn() const {
    return PassLevel != ButtonDisplayPassLevel || PassMedalNum != ButtonDisplayPassMedalNum;
}

// A full sync also brings the button up to date, while SynButtonDisplayPassData leaves the Display
// values behind, so the pass view can still play its progress.
void PassRound::SynPassData() {
    DisplayPassLevel = PassLevel;
    DisplayPassMedalNum = PassMedalNum;
    DisplayBonusBankCoin = BonusBankCoin;
    SynButtonDisplayPassData();
}

void PassRound::SynButtonDisplayPassData() {
    ButtonDisplayPassLevel = PassLevel;
    ButtonDisplayPassMedalNum = PassMedalNum;
}

// The keys are the save format: each must stay tied to the same field in InitWithCoder, and a new
// field needs a new key.
void PassRound::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", BeginDate);
    coder.Encode("2", EndDate);
    coder.EncodeIfPositive("3", PassLevel);
    coder.EncodeIfPositive("4", PassMedalNum);
    coder.EncodeIfPositive("5", BonusBankCoin);
    coder.EncodeIfPositive("6", DisplayPassLevel);
    coder.EncodeIfPositive("7", DisplayPassMedalNum);
    coder.EncodeIfPositive("8", DisplayBonusBankCoin);
    coder.EncodeUnless("9", IsBuyPass, false);
    if (!ClaimedFreeRewards.empty()) {
        coder.Encode("10", ClaimedFreeRewards);
    }
    if (!ClaimedPaidRewards.empty()) {
        coder.Encode("11", ClaimedPaidRewards);
    }
    coder.EncodeIfPositive("12", ButtonDisplayPassLevel);
    coder.EncodeIfPositive("13", ButtonDisplayPassMedalNum);
    coder.EncodeUnless("14", IsClaimBonusBank, false);
}

void PassRound::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", BeginDate);
    decoder.Decode("2", EndDate);
    decoder.Decode("3", PassLevel);
    decoder.Decode("4", PassMedalNum);
    decoder.Decode("5", BonusBankCoin);
    decoder.Decode("6", DisplayPassLevel);
    decoder.Decode("7", DisplayPassMedalNum);
    decoder.Decode("8", DisplayBonusBankCoin);
    decoder.Decode("9", IsBuyPass);
    decoder.Decode("10", ClaimedFreeRewards);
    decoder.Decode("11", ClaimedPaidRewards);
    decoder.Decode("12", ButtonDisplayPassLevel);
    decoder.Decode("13", ButtonDisplayPassMedalNum);
    decoder.Decode("14", IsClaimBonusBank);
}

}  // namespace Game
