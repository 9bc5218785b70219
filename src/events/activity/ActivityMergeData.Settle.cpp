// What an ended event still owes: the collectable items left on its board and its gallery's unclaimed rewards.

#include "events/activity/ActivityMergeData.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/DisPlayMergeEnergyData.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/MergeEnergyData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/config/ChessConf.h"
#include "merge/config/CollectChessConf.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"
#include "services/analytics/TAManager.h"

namespace Game {

// Adds up what is owed by id, where an id may be a merge item or a prop. Only collectable items
// count from the board; ClaimAllRewards sorts the ids out when it pays.
OrderedMap<int, int> ActivityMergeData::GetAllNotClaimedRewards() const {
    const CollectChessConf& collect = CollectChessConf::Get();
    OrderedMap<int, int> rewards;
    for (const auto& [slot, item] : ActivityChessMap) {
        if (!dynamic_cast<const ActivityCollectItemData*>(item.get())) {
            continue;
        }
        const std::vector<int> pay =
            collect.IsHaveCollectReward(item->Id) ? collect.GetCollectItemRewards(item->Id) : std::vector<int>{};
        // A collectable with a pay entry is owed as that pay, so two items paying 10 of the same
        // id add up to 20. Without one, or with 0 as the id, the item itself is owed.
        if (pay.size() >= 2 && pay[0] != 0) {
            rewards[pay[0]] += pay[1];
        } else {
            rewards[item->Id] += 1;
        }
    }
    const std::vector<int> gallery = GetGalleryRemainRewards();
    // The list is flat (id, count) pairs. Testing index + 1 keeps an odd last number from being
    // read as an id without a count, and copes with an empty list.
    for (size_t index = 0; index + 1 < gallery.size(); index += 2) {
        const int id = gallery[index];
        // A prop that has a merge item is owed as that item, so it adds to the same entry as one
        // left on the board.
        const int chess = PropFactory::GetChessIdByPropId(static_cast<PropID>(id));
        rewards[chess > 0 ? chess : id] += gallery[index + 1];
    }
    return rewards;
}

// Joins the rewards of both chains and the final one into one flat list of pairs. The same id may
// come up twice; GetAllNotClaimedRewards adds such pairs together. A hidden gallery owes nothing.
std::vector<int> ActivityMergeData::GetGalleryRemainRewards() const {
    if (HideGallery) {
        return {};
    }
    std::vector<int> rewards;
    for (const std::vector<int>& part :
         {GetRemainGalleryRewardsByChessType(GetGalleryChessType1()),
          GetRemainGalleryRewardsByChessType(GetGalleryChessType2()), GetRemainGalleryFinishRewards()}) {
        rewards.insert(rewards.end(), part.begin(), part.end());
    }
    return rewards;
}

// An unfinished chain owes one merge energy for each item that GetCreateChessNum counts: 4 items
// give 4 energy. A finished chain owes its own reward instead, unless that was already claimed.
std::vector<int> ActivityMergeData::GetRemainGalleryRewardsByChessType(int chessType) const {
    if (GetFinishChessNum(chessType) < Table().GetChessTypeNum(chessType)) {
        const int created = GetCreateChessNum(chessType);
        if (created <= 0) {
            return {};
        }
        Log::Info("GetRemainGalleryRewardsByChessType rewardNum:{}", created);
        return {ToInt(PropID::MergeEnergy), created};
    }
    if (IsCliamGalleryRewardChess(chessType)) {
        return {};
    }
    Log::Info("GetRemainGalleryRewardsByChessType finishNum >= maxNum");
    return MergeHelper::GetGalleryChessRewardsList(static_cast<EChessType>(chessType));
}

// Owed once, when the finished items of both chains reach the gallery's full number.
std::vector<int> ActivityMergeData::GetRemainGalleryFinishRewards() const {
    if (IsGetFinalGalleryRewards || GetCurFinishChessNum() < ReturnMaxGalleryChessNum()) {
        return {};
    }
    return MergeHelper::GetGalleryFinalReward(static_cast<EChessType>(GetMainChessType()));
}

void ActivityMergeData::ClaimAllRewards(const OrderedMap<int, int>& rewards, bool notify) {
    // What the board owes at its end is paid once in its week, whatever event of it a clock opened again.
    if (!PayOnce(EndReward)) {
        IsGetRewards = true;
        return;
    }
    MergeData& merge = MergeData::Current();
    BagData& bag = DataManager::GetBagData();
    // Each id goes to one place, and the order decides which: gold, card packs, build gold and
    // energy are taken out before the id is tried as a main board item, and what is left goes to
    // the bag.
    for (const auto& [id, count] : rewards) {
        if (id == ToInt(PropID::Gold)) {
            TAManager::CoinsChanged(TAEventCoins(TACoinBonus::MergeMini, count));
            bag.Add(PropID::Gold, count, notify);
        } else if (EventRewards::IsCardPack(static_cast<PropID>(id))) {
            // The reward list has one entry per item, so a pack with count 2 is added twice, as
            // its merge item.
            merge.TopRewardsListTop.insert(merge.TopRewardsListTop.end(), count,
                                           MergeHelper::GetCardPackChessId(static_cast<PropID>(id)));
        } else if (id == ToInt(PropID::BuildGold)) {
            bag.Add(PropID::BuildGold, count, notify);
        } else if (id == ToInt(PropID::MergeEnergy)) {
            DataManager::CurrentUser().GetMergeEnergyData().Add(count);
        } else if (!ChessConf::Get().IsErrorChess(id)) {
            merge.TopRewardsListA.insert(merge.TopRewardsListA.end(), count, id);
        } else {
            // Boosters and other props are not merge items: the bag keeps them.
            bag.Add(static_cast<PropID>(id), count, notify);
        }
    }
    // Without notify the amounts are added but neither the shown energy nor the top rewards are
    // refreshed here.
    if (notify) {
        ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_SplashTopRewards);
        DataManager::Instance().GetDisPlayMergeEnergyData().UpdateDisplayEnergy();
        ZDEventCenter::Instance().PostEvent(DataConstant::UpdateEnergyBar);
    }
    IsGetRewards = true;
}

// Pays only after the event has closed. CloseSteps leaves the board and gallery in place for this,
// and the next opening clears them.
void ActivityMergeData::CliamRemainRewards() {
    if (!IsOpen && !IsGetRewards) {
        ClaimAllRewards(GetAllNotClaimedRewards(), true);
    }
}

// Only asks and pays nothing. The cheap tests come first, so the rewards are gathered only for a
// closed, unpaid record with items on its board.
bool ActivityMergeData::CloseAndRemainRewards() const {
    return !IsOpen && !IsGetRewards && !ActivityChessMap.empty() && !GetAllNotClaimedRewards().empty();
}

}  // namespace Game
