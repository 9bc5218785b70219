// The board's map, the main chain and the queue of items that the main board's orders have earned.

#include "events/activity/ActivityMergeData.h"
#include "app/data/DataManager.h"
#include "economy/presentation/props/PropFactory.h"
#include "engine/core/Random.h"
#include "events/activity/SailingMergeHelper.h"
#include "services/analytics/TAManager.h"

namespace Game {

// An empty cell gives -1, so callers must test for it before using the result as an id.
int ActivityMergeData::GetChessIdBySlotId(int slotId) const {
    const ActivityChessPtr item = GetActivityChessData(slotId);
    return item ? item->Id : -1;
}

// Replaces whatever the slot held. The loops over the map use its items without a null check, so a
// null item must not be stored here.
void ActivityMergeData::SaveChessDataInMap(int slotId, ActivityChessPtr item) {
    ActivityChessMap[slotId] = std::move(item);
}

void ActivityMergeData::DeleteChessInMap(int slotId) {
    if (ActivityChessMap.erase(slotId) > 0) {
        Log::Info("DeleteChessInMap slotId:{}", slotId);
    }
}

// Lays out the board once per event. IsInitMap is saved with the record and lowered by
// ResetActivityMergeData; without it a second call would put the first items back over the
// player's progress. Both table numbers must be chosen before the call.
void ActivityMergeData::InitializateChessMap() {
    if (IsInitMap) {
        return;
    }
    const auto& layout = ConfigManager::GetConfig<InitActivityChessMapConf>(InitMapConfId);
    for (int index = 0; index < layout.GetMapNum(); ++index) {
        const int chessId = layout.GetChessIdInInitMap(index);
        // A cell without a row reads as -1, so this skips it along with cells that hold no item.
        if (chessId <= 0) {
            continue;
        }
        const ActivityChessPtr item = ChessFactory::CreateActivityChessData(chessId, ActivityChessConfId);
        if (Table().IsErrorChess(chessId)) {
            Log::ContentError("{}: cell {} holds {}, which the item table does not have", layout.GetFilePath(), index,
                              chessId);
            continue;
        }
        // The gallery learns of an item by how visible it is: a locked one counts as seen, a
        // normal one as made, and a hidden one is not entered at all.
        switch (layout.GetStateInInitMap(index)) {
            case 3: item->Status = ChessItemStatus::Hide; break;
            case 2:
                item->Status = ChessItemStatus::Lock;
                SaveChessInfo(chessId, ChessStatus::Appear);
                break;
            case 1: SaveChessInfo(chessId, ChessStatus::Created); break;
            default: break;
        }
        ActivityChessMap[index] = item;
    }
    // The flag goes up before the save, so that the stored record already counts as laid out.
    IsInitMap = true;
    DataManager::SaveMergeData();
}

// Removes items that the table no longer has and tells whether it removed one. Boards on tables 2
// and 3 are left as they are.
bool ActivityMergeData::CheckMapErrorChess() {
    if (ActivityChessConfId == ConfigID::ActivityChess_2 || ActivityChessConfId == ConfigID::ActivityChess_3) {
        return false;
    }
    // The slots are gathered first because erasing from the map inside the loop over it would
    // break the loop.
    std::vector<int> errors;
    for (const auto& [slot, item] : ActivityChessMap) {
        if (Table().IsErrorChess(item->Id)) {
            errors.push_back(slot);
        }
    }
    for (const int slot : errors) {
        DeleteChessInMap(slot);
    }
    return !errors.empty();
}

void ActivityMergeData::ClearAroundChessHideStatus(int slotId) {
    for (const int around : SailingMergeHelper::GetSurroundingIds(slotId)) {
        if (const ActivityChessPtr item = GetActivityChessData(around); item && item->Status == ChessItemStatus::Hide) {
            item->DischargeHideStatus();
        }
    }
}

// Picks among the slots whose item is in normal state and can produce; -1 means that there is
// none.
int ActivityMergeData::RandomProductSlotId() const {
    std::vector<int> producers;
    for (const auto& [slot, item] : ActivityChessMap) {
        if (item->IsNormal() && item->HaveProductChess()) {
            producers.push_back(slot);
        }
    }
    return producers.empty() ? -1 : producers[Random::Rules().Range(0, static_cast<int>(producers.size()))];
}

// Scores the board in level 1 items of the main chain. Each level doubles the worth, so items of
// levels 1 and 3 give 1 + 4 = 5.
int ActivityMergeData::GetBoardSlotPageAllChessLevel() const {
    if (ActivityChessMap.empty() || Table().DicItems().empty()) {
        return 0;
    }
    const int max = Table().GetMaxLevel(GetMainChessType());
    const int mainLevel = Table().GetChessLevel(GetMainChessId);
    int score = 0;
    bool topOnBoard = false;
    for (const auto& [slot, item] : ActivityChessMap) {
        if (item->Type == GetMainChessType()) {
            score += 1 << std::max(item->Level - 1, 0);
        }
        topOnBoard = topOnBoard || item->Level == max;
    }
    // A top item that was reached but has left the board still counts: with a top level of 5 it
    // adds 16.
    if (max == mainLevel && max >= 1 && !topOnBoard) {
        score += 1 << (max - 1);
    }
    return score;
}

// GetMainChessId is a stored id that moves only to a higher level of the main chain, so the
// level-up is reported once per step and an equal or lower item returns false.
bool ActivityMergeData::UpdateMainChessId(int chessId) {
    if (Table().GetChessType(chessId) != GetMainChessType()) {
        return false;
    }
    const int level = Table().GetChessLevel(chessId);
    if (Table().GetChessLevel(GetMainChessId) >= level) {
        return false;
    }
    GetMainChessId = chessId;
    TAManager::MergeMiniLevelUp(level, RoundId, GetTAType());
    return true;
}

int ActivityMergeData::GetMainChessLevel() const {
    Log::Info("GetMainChessLevel this.GetMainChessId:{}", GetMainChessId);
    return Table().GetChessLevel(GetMainChessId);
}

void ActivityMergeData::SaveRewardToRewardsChessList(PropID propId, int num) {
    // The count is used as a number of copies below, where a negative one would turn into a huge
    // size.
    if (num < 1) {
        return;
    }
    if (const int chessId = PropFactory::GetMergeMiniChessIdByPropID(propId, GetMainChessType()); chessId > 0) {
        // The queue has one entry per item, so a count of 3 adds the same id three times at the
        // back.
        RewardsChessList.insert(RewardsChessList.end(), num, chessId);
    }
}

// Drops the oldest entry, since new ones join at the back. An empty queue is left alone.
void ActivityMergeData::ClaimChessReward() {
    if (!RewardsChessList.empty()) {
        RewardsChessList.erase(RewardsChessList.begin());
    }
}

}  // namespace Game
