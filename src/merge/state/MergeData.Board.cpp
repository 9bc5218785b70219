/*
 * Fills, repairs, searches and edits the merge board, a sparse map from slot to item in which a
 * missing key means an empty slot. The first fill takes its layout from a table and is guarded by
 * `IsInitMap`, so it runs once. Slot searches answer -1 when nothing fits, and air-dropped items
 * that find no room wait in a reward queue instead. The first fill and the unlocking of slots 46
 * and 53 call `Save` themselves; the other edits here contain no such call.
 */
#include "merge/state/MergeData.h"

#include "framework/runtime/ZDEventCenter.h"
#include "merge/config/ChessConf.h"
#include "merge/config/InitChessMapConf.h"
#include "merge/config/Lists.h"
#include "merge/items/ChessFactory.h"
#include "merge/items/ProduceItemData.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"

namespace Game {

void MergeData::InitializateChessMap() {
    if (IsInitMap) {
        return;
    }
    const InitChessMapConf& table = InitChessMapConf::Get();
    for (int slot = 0; slot < MergeHelper::kSlotCount; ++slot) {
        const int chessId = table.GetChessIdInInitMap(slot);
        // An id below 1 marks a slot that starts empty, and it gets no entry in the map.
        if (chessId < 1) {
            continue;
        }
        const ChessPtr item = ChessFactory::CreateData(chessId);
        item->CaseId = table.GetCaseID(slot);
        // The lock slot is tested first, so it ends up locked even if the list of normal slots
        // names it too. Hidden items are not entered in the chess info, while the locked one is
        // entered as `Appear`.
        if (slot == MergeHelper::InitLockChess) {
            item->Status = ChessItemStatus::Lock;
            SaveChessInfo(chessId, ChessStatus::Appear);
        } else if (Lists::Has(MergeHelper::InitNomalChess, slot)) {
            SaveChessInfo(chessId, ChessStatus::Created);
        } else {
            item->Status = ChessItemStatus::Hide;
        }
        ChessMap[slot] = item;
    }
    // The flag goes up before `Save`, so that no save is made of a filled board with the flag
    // still down.
    IsInitMap = true;
    Save();
}

// Removes the items whose id the table rejects and tells whether the board shrank. A card pack
// among them is not lost: it goes to the top reward queue under its chess id.
bool MergeData::CheckMapErrorChess() {
    const ChessConf& table = ChessConf::Get();
    // Without the table every item would look unknown, and the whole board would be lost.
    if (table.DicItems().empty()) {
        return false;
    }
    const size_t itemsBefore = ChessMap.size();
    const size_t queuedBefore = TopRewardsListTop.size();
    for (const int slot : ChessMap.Keys()) {
        const int chessId = GetChessIdBySlotId(slot);
        if (!table.IsErrorChess(chessId)) {
            continue;
        }
        // Card packs were once put on the board under their prop ids.
        if (const auto prop = static_cast<PropID>(chessId); prop >= PropID::CardPack_1 && prop <= PropID::CardPack_5) {
            SaveRewardToTopListTop(MergeHelper::GetCardPackChessId(prop));
        }
        DeleteChessInMap(slot);
    }
    // One event covers all the packs that were moved; if the queue did not grow, nothing is
    // posted.
    if (TopRewardsListTop.size() != queuedBefore) {
        ZDEventCenter::Instance().PostEvent(MergeEvents::kSplashTopRewards);
    }
    return ChessMap.size() != itemsBefore;
}

// Releases the two items together, or neither. An empty slot counts as not locked, because the
// lambda tests the pointer first.
void MergeData::CheckSlot46And53() {
    constexpr int kFromLevel = 10;
    const ChessPtr pair[] = {GetChessData(46), GetChessData(53)};
    const auto isLocked = [](const ChessPtr& item) { return item && item->Status == ChessItemStatus::Lock; };
    if (IsInitMap && MergeLevel >= kFromLevel && std::ranges::all_of(pair, isLocked)) {
        std::ranges::for_each(pair, &ChessBaseData::ResuemNormalSatus);
        Save();
    }
}

int MergeData::GetChessIdBySlotId(int slotId) const {
    const ChessPtr item = GetChessData(slotId);
    return item ? item->Id : -1;
}

// A null item means removal, so this method puts no null entry into the map. The loops over its
// values rely on that: they dereference each item without a test.
void MergeData::SaveChessDataInMap(int slotId, ChessPtr data) {
    if (data) {
        ChessMap[slotId] = std::move(data);
    } else {
        DeleteChessInMap(slotId);
    }
}

// The item is fetched before it leaves the map, since afterwards the slot would find nothing.
// `CurDeleteSlotId` and `CurDeleteChess` then hold on to it until `ClearDeleteChess`.
void MergeData::DeleteChessBySlotId(int slotId) {
    CurDeleteSlotId = slotId;
    CurDeleteChess = GetChessData(slotId);
    DeleteBuildObjByChessId(CurDeleteChess);
    DeleteChessInMap(slotId);
}

void MergeData::ClearDeleteChess() {
    CurDeleteSlotId = -1;
    CurDeleteChess = nullptr;
}

void MergeData::ClearAroundChessHideStatus(int slotId) {
    for (const int neighbour : MergeHelper::GetSurroundingIds(slotId)) {
        if (const ChessPtr item = GetChessData(neighbour)) {
            item->DischargeHideStatus();
        }
    }
}

// The answer runs parallel to the input, one slot per item. With two items and only slot 5 free it
// is {5, -1}, and the second item waits in queue A. The empty slot is searched anew for each item,
// because the one before has just taken its place.
MergeData::Ids MergeData::AddAirDropReward(const Ids& rewardChessList, int exceptSlotId) {
    Ids slots;
    for (const int chessId : rewardChessList) {
        slots.push_back(ReturnEmptySlotId(exceptSlotId));
        if (slots.back() == -1) {
            SaveRewardToTopListA(chessId);
        } else {
            SaveChessDataInMap(slots.back(), ChessFactory::CreateData(chessId));
            SaveChessInfo(chessId, ChessStatus::Created);
        }
    }
    return slots;
}

MergeData::Ids MergeData::ReturnIdsInChessMap(int chessId) const {
    Ids slots;
    for (const auto& [slot, item] : ChessMap) {
        if (item->Id == chessId && item->IsNormal()) {
            slots.push_back(slot);
        }
    }
    return slots;
}

// `mapIds` holds the slots already used. A caller that adds each answer to it gets a different
// copy every time, until -1 says there are no more.
int MergeData::GetIdInMapNoRepeat(int chessId, const Ids& mapIds) const {
    for (const int slot : ReturnIdsInChessMap(chessId)) {
        if (!Lists::Has(mapIds, slot)) {
            return slot;
        }
    }
    return -1;
}

// Locked copies count here, unlike in `ReturnIdsInChessMap`, so the two can disagree about the
// same id.
int MergeData::GetChessNumInMap(int chessId) const {
    return static_cast<int>(std::ranges::count_if(ChessMap.Values(), [chessId](const ChessPtr& item) {
        return item->Id == chessId && (item->IsNormal() || item->Status == ChessItemStatus::Lock);
    }));
}

bool MergeData::CheckChessNumInMap(int chessId, int num) const {
    return Lists::Count(ReturnIdsInChessMap(chessId)) + GetChessNumInStore(chessId) >= num;
}

int MergeData::ReturnEmptySlotId(int exceptSlotId) const {
    for (int slot = 0; slot < MergeHelper::kSlotCount; ++slot) {
        if (slot != exceptSlotId && !ChessMap.contains(slot)) {
            return slot;
        }
    }
    return -1;
}

int MergeData::GetEmptySlotNum() const {
    int count = 0;
    for (int slot = 0; slot < MergeHelper::kSlotCount; ++slot) {
        count += ChessMap.contains(slot) ? 0 : 1;
    }
    return count;
}

// Distance is counted from column 0 of the last row, as rows up plus columns across: two rows up
// in column 1 is 3. The strict comparison keeps the first slot found among equals, which is the
// one fewer rows up.
int MergeData::FindNearestEmptySpace() const {
    int nearest = -1;
    int nearestDistance = MergeHelper::kSlotCount;
    for (int rowsUp = 0; rowsUp < MergeHelper::BoardSlotRow; ++rowsUp) {
        for (int col = 0; col < MergeHelper::BoardSlotCol; ++col) {
            const int slot = MergeHelper::SlotAt(MergeHelper::BoardSlotRow - 1 - rowsUp, col);
            if (!ChessMap.contains(slot) && rowsUp + col < nearestDistance) {
                nearest = slot;
                nearestDistance = rowsUp + col;
            }
        }
    }
    return nearest;
}

// Other kinds of item give a null `chest`, which has to be tested before its fields are read.
bool MergeData::IsHaveTreasureInOpen() const {
    return std::ranges::any_of(ChessMap.Values(), [](const ChessPtr& item) {
        const auto* chest = item->As<TaskProductData>();
        return chest && chest->Type == EChessType::TreasurePot && chest->IsFinishTask && !chest->IsHaveUseNum();
    });
}

}  // namespace Game
