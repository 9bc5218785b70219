/*
 * Keeps the progress and claims of one pass season and pays out its rewards. Points enter through
 * AddPassPointsNum, which sets the level from the season's total and, on the deluxe track, draws
 * one pair from BoxRewardsList into WaitCliamBoxRewards for each level gained above 36. What
 * remains to be claimed is worked out from the level and the two claim lists, not stored. Paying
 * and marking are separate: GetAllPassRewards pays and leaves the claims alone, ClaimAllRewards
 * marks and pays nothing, so the payment has to come first.
 */
#include "events/mergepass/MergePassRound.h"

#include <algorithm>

#include "app/data/DataManager.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "events/mergepass/MergePassConf.h"
#include "events/mergepass/MergePassHelper.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "merge/state/MergeData.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

// The last level with a free and a paid cell: loops over the claims stop here, and levels above it
// pay through the box draws.
constexpr int B = MergePassHelper::BoxUnlockLevel;

bool Holds(const std::vector<int>& list, int level) {
    return std::ranges::find(list, level) != list.end();
}

void Append(std::vector<int>& to, const std::vector<int>& pairs) {
    to.insert(to.end(), pairs.begin(), pairs.end());
}

}  // namespace

void GrantPassRewards(const std::vector<int>& pairs, bool notify) {
    if (pairs.size() < 2) {
        return;
    }
    MergeData& merge = MergeData::Current();
    BagData& bag = DataManager::GetBagData();
    // A trailing id without a count is skipped: with five entries the loop handles indexes 0 and 2
    // and stops at 4.
    for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
        const auto prop = static_cast<PropID>(pairs[at]);
        const int count = pairs[at + 1];
        if (PropFactory::GetPropInfo(prop).Type == PropType::Chess) {
            if (const int chessId = PropFactory::GetChessIdByPropId(prop); chessId > 0) {
                // The queue takes one merge item per call, so a count of 3 makes three entries.
                for (int copy = 0; copy < count; ++copy) {
                    merge.SaveRewardToTopListA(chessId);
                }
            }
        } else {
            bag.Add(prop, count, notify);
        }
        if (prop == PropID::Gold && count > 0) {
            TAManager::CoinsChanged(TAEventCoins(TACoinBonus::MergePass, count));
        }
    }
    DataManager::SaveUserData();
    DataManager::SaveMergeData();
    PassPaid::Note(PassPaid::Pass::Merge, pairs);
}

// The level is looked up from the new total, so one call may cross several levels. With an empty
// table the points are dropped, not banked.
void MergePassRound::AddPassPointsNum(int num) {
    const MergePassConf& table = MergePassHelper::Table();
    if (table.ListItems().empty()) {
        return;
    }
    PassPointsNum += num;
    const int next = table.GetLevelByPointsNum(PassPointsNum);
    const int old = PassLevel;
    if (next > old) {
        int count = next - old;
        if (IsBuyDeluxePass && old >= B) {
            for (int draw = 0; draw < count; ++draw) {
                RandomSelectBoxReward();
            }
            PassLevel = next;
        } else if (IsBuyDeluxePass && next >= B) {
            // Only the levels above 36 draw: from 34 to 38 this makes two draws, while the loop
            // below still reports 35, 36, 37 and 38.
            for (int draw = 0; draw < next - B; ++draw) {
                RandomSelectBoxReward();
            }
            PassLevel = next;
        } else if (IsBuyDeluxePass || next < B) {
            PassLevel = next;
        } else {
            CapAtBoxLevel();
            // Only the levels really gained are reported: from 34 with points enough for 38, that
            // is 35 and 36. Already at 36 the count is 0 and nothing is reported.
            count = B - old;
        }
        for (int level = 1; level <= count; ++level) {
            TAManager::MergePassLevelUp(old + level);
        }
        return;
    }
    // No level was gained, yet without the deluxe track the points must still be capped at 36, or
    // they would pile up past the banked box level.
    if (IsBuyDeluxePass) {
        PassLevel = next;
    } else if (next >= B) {
        CapAtBoxLevel();
    }
}

void MergePassRound::CapAtBoxLevel() {
    const MergePassConf& table = MergePassHelper::Table();
    PassLevel = B;
    PassPointsNum = std::min(PassPointsNum, table.GetAllNeedPointsNum(B) + table.GetBoxLevelupNeedPointsNum());
}

int MergePassRound::GetCurrentPointsNum() const {
    const MergePassConf& table = MergePassHelper::Table();
    // The total less what the current level took: 130 points at a level reached with 100 give 30.
    // PassLevel must therefore be in step with PassPointsNum.
    return table.ListItems().empty() ? 0 : PassPointsNum - table.GetAllNeedPointsNum(PassLevel);
}

bool MergePassRound::IsFreeRewardClaimed(int level) const {
    return Holds(ClaimedFreeRewards, level);
}

bool MergePassRound::IsPaidRewardClaimed(int level) const {
    return Holds(ClaimedPaidRewards, level);
}

// Does not look for an earlier claim or pay anything; the caller checks IsFreeRewardClaimed first.
void MergePassRound::ClaimFreeReward(int level) {
    ClaimedFreeRewards.push_back(level);
}

void MergePassRound::ClaimPaidReward(int level) {
    if (IsBuyPass) {
        ClaimedPaidRewards.push_back(level);
    }
}

void MergePassRound::ClaimBoxReward() {
    if (!IsBuyDeluxePass || WaitCliamBoxRewards.empty()) {
        return;
    }
    // Paid before the clear, since the grant reads this very list.
    GrantPassRewards(WaitCliamBoxRewards, false);
    WaitCliamBoxRewards.clear();
}

void MergePassRound::InitBoxRewardsList() {
    const MergePassConf& table = MergePassHelper::Table();
    if (!IsBuyDeluxePass || !table.HasBoxLevels()) {
        return;
    }
    // An empty pool from the table leaves the current list as it was.
    if (std::vector<int> pool = MergePassHelper::ShuffleRewards(table.GetBoxRewards()); !pool.empty()) {
        BoxRewardsList = std::move(pool);
    }
}

void MergePassRound::RandomSelectBoxReward() {
    // An odd length would put ids and counts out of step, so such a list is replaced like an empty
    // one.
    if (BoxRewardsList.empty() || BoxRewardsList.size() % 2 != 0) {
        InitBoxRewardsList();
    }
    // A table without a pool has failed its load check already: the level rises and nothing is drawn.
    if (BoxRewardsList.size() < 2) {
        return;
    }
    const int pairs = static_cast<int>(BoxRewardsList.size() / 2);
    // Doubling the pair's number lands on its prop id: of six entries, pair 1 is at indexes 2 and
    // 3. The drawn pair is then erased, so it cannot come again until the pool is refilled.
    const size_t at = 2 * static_cast<size_t>(Engine::Random::Rules().Range(0, pairs));
    WaitCliamBoxRewards.insert(WaitCliamBoxRewards.end(), {BoxRewardsList[at], BoxRewardsList[at + 1]});
    BoxRewardsList.erase(BoxRewardsList.begin() + static_cast<std::ptrdiff_t>(at),
                         BoxRewardsList.begin() + static_cast<std::ptrdiff_t>(at) + 2);
}

// Counts cells and box pairs, not goods: at level 3 with the pass bought, one free claim and two
// waiting box pairs, it is 2 + 3 + 2 = 7.
int MergePassRound::GetRemainRewardNum() const {
    int count = 0;
    for (int level = 1; level <= std::min(B, PassLevel); ++level) {
        count += IsFreeRewardClaimed(level) ? 0 : 1;
        count += IsBuyPass && !IsPaidRewardClaimed(level) ? 1 : 0;
    }
    if (IsBuyDeluxePass) {
        count += static_cast<int>(WaitCliamBoxRewards.size() / 2);
    }
    return count;
}

std::vector<int> MergePassRound::GetAllRemainFreeRewards() const {
    std::vector<int> all;
    for (int level = 0; level <= std::min(B, PassLevel); ++level) {
        if (!IsFreeRewardClaimed(level)) {
            Append(all, MergePassHelper::Table().GetFreeReward(level));
        }
    }
    return MergePassHelper::MergePairs(all);
}

// Does not ask whether the pass was bought; GetAllRemainRewards makes that check before it adds
// these.
std::vector<int> MergePassRound::GetAllRemainPaidRewards() const {
    std::vector<int> all;
    for (int level = 0; level <= std::min(B, PassLevel); ++level) {
        if (!IsPaidRewardClaimed(level)) {
            Append(all, MergePassHelper::Table().GetPaidReward(level));
        }
    }
    return MergePassHelper::MergePairs(all);
}

std::vector<int> MergePassRound::GetAllRemainRewards() const {
    std::vector<int> all = GetAllRemainFreeRewards();
    if (IsBuyPass) {
        Append(all, GetAllRemainPaidRewards());
    }
    if (IsBuyDeluxePass) {
        Append(all, WaitCliamBoxRewards);
    }
    // Merged again because the free, paid and box lists may share a prop.
    return MergePassHelper::MergePairs(all);
}

void MergePassRound::ClaimAllRewards() {
    for (int level = 1; level <= std::min(B, PassLevel); ++level) {
        if (!IsFreeRewardClaimed(level)) {
            ClaimFreeReward(level);
        }
        if (IsBuyPass && !IsPaidRewardClaimed(level)) {
            ClaimPaidReward(level);
        }
    }
    if (IsBuyDeluxePass) {
        WaitCliamBoxRewards.clear();
    }
}

void MergePassRound::GetAllPassRewards() const {
    GrantPassRewards(GetAllRemainRewards(), false);
}

// The keys are the save format and must match InitWithCoder. The values left out under 4, 5 and 6
// equal the initial values of a new round.
void MergePassRound::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", BeginDate);
    coder.Encode("2", EndDate);
    coder.Encode("3", PassLevel);
    coder.EncodeUnless("4", PassPointsNum, 0);
    coder.EncodeUnless("5", IsBuyPass, false);
    coder.EncodeUnless("6", IsBuyDeluxePass, false);
    coder.Encode("7", ClaimedFreeRewards);
    coder.Encode("8", ClaimedPaidRewards);
    coder.Encode("9", BoxRewardsList);
    coder.Encode("10", WaitCliamBoxRewards);
}

void MergePassRound::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", BeginDate);
    decoder.Decode("2", EndDate);
    decoder.Decode("3", PassLevel);
    decoder.Decode("4", PassPointsNum);
    decoder.Decode("5", IsBuyPass);
    decoder.Decode("6", IsBuyDeluxePass);
    decoder.Decode("7", ClaimedFreeRewards);
    decoder.Decode("8", ClaimedPaidRewards);
    decoder.Decode("9", BoxRewardsList);
    decoder.Decode("10", WaitCliamBoxRewards);
}

}  // namespace Game
