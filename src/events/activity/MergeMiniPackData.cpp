/*
 * Keeps the progress of a levelled pack and pays out its levels. The reward table gives each
 * level's content, CurLevel points at the next level, and ClaimRewardLevelList is what stops a
 * level from being paid twice. A purchase goes through BuySuccess and leftover free levels through
 * ClaimRemainReward; both pay by ClaimReward, which records the level and closes the pack once the
 * whole table is claimed. Two dates, both local midnights, decide when the pack may open by
 * itself.
 */
#include "events/activity/MergeMiniPackData.h"

#include <algorithm>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/time/TimeUtil.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "events/activity/ActivityConfigs.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/state/MergeData.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

const MergeMiniPackConf& Table() {
    return MergeMiniPackConf::Get();
}

}  // namespace

// The reset puts every field back to its default, BeginDate and EndDate included, so the event's
// dates have to be set after this call, not before it.
void MergeMiniPackData::OpenMergeMiniPack() {
    ResetMergeMiniPack();
    CurLevel = 1;
    IsOpen = true;
    ClaimRewardLevelList.clear();
    for (const PropID prop : {PropID::Merge_MiniChess_1, PropID::Merge_MiniChess_2, PropID::Merge_MiniChess_3}) {
        PropFactory::ReleasePropSprite(prop);
    }
}

void MergeMiniPackData::ResetMergeMiniPack() {
    *this = MergeMiniPackData();
}

// Only the open flag changes; the level and the claimed list stay until the next opening. The flag
// drops before the event is posted, so a listener that checks it finds the pack closed.
void MergeMiniPackData::CloseMergeMiniPack() {
    IsOpen = false;
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeMiniPackFinish);
}

bool MergeMiniPackData::IsClaimReward(int level) const {
    return std::ranges::find(ClaimRewardLevelList, level) != ClaimRewardLevelList.end();
}

bool MergeMiniPackData::IsClaimAllReward() const {
    const int top = Table().GetMaxLevel();
    return top == 0 || IsClaimReward(top);
}

// CurLevel moves one past the top after the last level is taken, hence the upper bound before the
// table is asked about it.
bool MergeMiniPackData::HasRewardToClaim() const {
    return Table().GetMaxLevel() > 0 && CurLevel <= Table().GetMaxLevel() && !Table().IsPayItem(CurLevel);
}

bool MergeMiniPackData::CouldMergeMiniPackClose() const {
    // For a player who has paid, a free level still waiting keeps the pack from closing.
    if (!IsOpen || (HasRewardToClaim() && IsPaid)) {
        return false;
    }
    return IsClaimAllReward();
}

void MergeMiniPackData::ClaimReward(int level, bool notify) {
    // The rewards are a flat list of prop and count pairs: {A, 2, B, 5} means two of A and five of
    // B. A claimed level, or one with no rewards, ends the call before anything is granted or
    // saved.
    const std::vector<int> rewards = Table().GetRewards(level);
    if (IsClaimReward(level) || rewards.empty()) {
        return;
    }
    int coins = 0;
    MergeData& merge = MergeData::Current();
    // Testing index + 1 keeps the count inside the list, so an odd last entry is ignored.
    for (size_t index = 0; index + 1 < rewards.size(); index += 2) {
        const auto prop = static_cast<PropID>(rewards[index]);
        const int count = rewards[index + 1];
        if (PropFactory::GetPropInfo(prop).Type == PropType::Chess) {
            if (const int chess = PropFactory::GetChessIdByPropId(prop); chess > 0) {
                // The box list holds one entry per item, so a count of 3 appends the same chess id
                // three times.
                merge.TopRewardsListA.insert(merge.TopRewardsListA.end(), count, chess);
            }
        } else {
            DataManager::GetBagData().Add(prop, count, notify);
        }
        if (prop == PropID::Gold && coins == 0) {
            coins = count;
        }
    }
    if (notify) {
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_SplashTopRewards);
    }
    DataManager::SaveUserData();
    if (coins > 0) {
        TAManager::CoinsChanged(TAEventCoins(TACoinBonus::MergeMiniPack, coins));
    }
    AddClaimRewardLevelList(level);
}

// Adding a level that is already listed changes nothing, but the check for a finished table still
// runs. With levels 1 to 5 the pack closes here only once all five are in the list, in whatever
// order they came.
void MergeMiniPackData::AddClaimRewardLevelList(int level) {
    if (!IsClaimReward(level)) {
        ClaimRewardLevelList.push_back(level);
    }
    for (int each = 1; each <= Table().GetMaxLevel(); ++each) {
        if (!IsClaimReward(each)) {
            return;
        }
    }
    CloseMergeMiniPack();
}

void MergeMiniPackData::NextLevel() {
    ++CurLevel;
    Log::Info("NextLevel!!!!!!!!");
}

// The answer joins the rewards of the granted levels in the same flat pairs, for the caller to
// show. Starting at level 3 with 3 and 4 free and 5 paid, it grants 3 and 4, stops at 5 and leaves
// CurLevel at 5.
std::vector<int> MergeMiniPackData::ClaimRemainReward() {
    std::vector<int> result;
    int last = CurLevel;
    for (int level = CurLevel; level <= Table().GetMaxLevel(); ++level) {
        if (IsClaimReward(level)) {
            continue;
        }
        if (Table().IsPayItem(level)) {
            break;
        }
        const std::vector<int> rewards = Table().GetRewards(level);
        if (!rewards.empty()) {
            result.insert(result.end(), rewards.begin(), rewards.end());
            // No notice here: the reward box's splash event is not posted for these levels.
            ClaimReward(level, false);
            last = level;
        }
    }
    CurLevel = last + 1;
    return result;
}

void MergeMiniPackData::BuySuccess(int productId) {
    // The product has to be that of the current level, and 0 marks a free level, so it can never
    // match a purchase. The claim comes before NextLevel, which would otherwise move CurLevel off
    // the level just bought.
    if (productId != 0 && productId == GetCurIAPProductID()) {
        ClaimReward(CurLevel, true);
        NextLevel();
    }
    IsPaid = true;
    // Yesterday's date lifts today's limit on opening by itself, while the cleared trigger date
    // makes the player open the energy store again first.
    LastPopMiniPackDate = TimeUtil::Today() - DataConstant::SecondsPerDay;
    LastTriggeredPopBuyEnergyViewDate = 0;
}

int MergeMiniPackData::GetCurIAPProductID() const {
    return Table().GetIAPProductID(CurLevel);
}

bool MergeMiniPackData::IsCanPopMiniPackView() const {
    const int64_t today = TimeUtil::Today();
    // Both dates are midnights, so they compare as whole days: the store must have been opened
    // today and the pack not yet shown today. OnPopMiniPackView then blocks it until tomorrow.
    return IsOpen && !IsClaimAllReward() && LastTriggeredPopBuyEnergyViewDate >= today && LastPopMiniPackDate < today;
}

void MergeMiniPackData::OnPopMiniPackView() {
    LastPopMiniPackDate = TimeUtil::Today();
}

void MergeMiniPackData::SetTriggeredPopBuyEnergyView() {
    LastTriggeredPopBuyEnergyViewDate = TimeUtil::Today();
}

// The keys are the saved format, and InitWithCoder must read each field under the key it is
// written with here.
void MergeMiniPackData::EncodeWithCoder(Zendal3D::ZDEncoder& coder) const {
    coder.Encode(CoderKeyCurLevel, CurLevel);
    coder.Encode(CoderKeyBeginDate, BeginDate);
    coder.Encode(CoderKeyEndDate, EndDate);
    coder.Encode(CoderKeyIsOpen, IsOpen);
    coder.Encode(CoderKeyClaimRewardLevelList, ClaimRewardLevelList);
    coder.Encode(CoderKeyIsPaid, IsPaid);
    coder.Encode(CoderKeyLastPopMiniPackDate, LastPopMiniPackDate);
    coder.Encode(CoderKeyLastTriggeredPopBuyEnergyViewDate, LastTriggeredPopBuyEnergyViewDate);
}

void MergeMiniPackData::InitWithCoder(const Zendal3D::ZDDecoder& decoder) {
    decoder.Decode(CoderKeyCurLevel, CurLevel);
    decoder.Decode(CoderKeyBeginDate, BeginDate);
    decoder.Decode(CoderKeyEndDate, EndDate);
    decoder.Decode(CoderKeyIsOpen, IsOpen);
    decoder.Decode(CoderKeyClaimRewardLevelList, ClaimRewardLevelList);
    decoder.Decode(CoderKeyIsPaid, IsPaid);
    decoder.Decode(CoderKeyLastPopMiniPackDate, LastPopMiniPackDate);
    decoder.Decode(CoderKeyLastTriggeredPopBuyEnergyViewDate, LastTriggeredPopBuyEnergyViewDate);
}

}  // namespace Game
