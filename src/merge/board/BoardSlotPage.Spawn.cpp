/*
 * Brings new items onto the board and handles the bubbles among them. A spawn starts the flight
 * into a cell, then AnnounceSpawn raises the events, records the id as created and saves, while
 * the order event for ordinary items waits for the landing. Merge rewards enter through
 * ProduceChessReward, which may add a bubble and then build gold, both in free cells near the
 * merge. Poking, freeing and pausing a bubble go through BubbleAt, so they do nothing on a cell
 * without one.
 */
#include "merge/board/BoardSlotPage.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "economy/wallet/MergeEnergyData.h"
#include "engine/app/PlayerPrefs.h"
#include "merge/board/BoardFeedback.h"
#include "merge/chess/ChessBase.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessIds.h"
#include "merge/config/MergeBubbleConf.h"
#include "merge/items/ChessFactory.h"
#include "merge/scene/MergeGamePage.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeData.h"

namespace Game {

void BoardSlotPage::AnnounceSpawn(int slotId, int chessId) const {
    OnNewChessToSlot.Run(slotId);
    OnProduceNewChessToSlot.Run(slotId);
    MergeData& merge = MergeData::Current();
    merge.SaveChessInfo(chessId, ChessStatus::Created);
    // The cell must hold the new item by now, as its status is read here. A bubble skips the
    // recycle check until GetBubbleChess frees it and runs the check through AnnounceRestored.
    if (!BubbleAt(slotId)) {
        merge.JudgeRecycleOrder(chessId);
    }
    merge.Save();
}

void BoardSlotPage::CreateItemFlyToBoard(Vec3 startPosition, int slotId, int chessId) {
    if (BoardSlot* cell = GetBoardSlot(slotId); cell && chessId > 0) {
        cell->FlyToBoard(ChessFactory::CreateData(chessId), startPosition,
                         Bind(this, [this, chessId] { SplashOrderStatus(chessId); }));
        AnnounceSpawn(slotId, chessId);
    }
}

// drawnChessId is the item that was drawn and chessId the one that lands on the board; they differ
// when an energy assist skips levels. A missing cell, such as -1 from a full board, or an id below
// 1 spawns nothing.
void BoardSlotPage::SpawnProduct(Vec3 startPosition, int slotId, int drawnChessId, int chessId, Action<> onLanded) {
    BoardSlot* cell = GetBoardSlot(slotId);
    if (!cell || chessId < 1) {
        return;
    }
    MergeData& merge = MergeData::Current();
    // Read before the SaveChessInfo calls below, which mark the id as created and would hide that
    // it is new.
    const bool isNew = merge.GetChessInfoStatus(chessId) < ChessStatus::Created;
    cell->FlyToBoardByProduct(ChessFactory::CreateData(chessId), startPosition, drawnChessId, isNew,
                              Bind(this, [this, chessId, onLanded = std::move(onLanded)] {
                                  SplashOrderStatus(chessId);
                                  onLanded();
                              }));
    merge.SaveChessInfo(drawnChessId, ChessStatus::Created);
    AnnounceSpawn(slotId, chessId);
}

void BoardSlotPage::CreateItemFlyToBoardByProduct(Vec3 startPosition, int slotId, int chessId) {
    SpawnProduct(startPosition, slotId, chessId, chessId, {});
}

bool BoardSlotPage::CreateItemFlyToBoardByEnergyAssist(Vec3 startPosition, int slotId, int chessId,
                                                       EnergyAssistType assist) {
    const MergeData& merge = MergeData::Current();
    const int refund = MergeHelper::EnergyCostOf(assist) - 1;
    // A cost of 1 leaves nothing to refund and takes this path. A cost of 2 refunds 1, but just
    // when an order wants the item and IsHaveThisChess is false.
    if (refund == 0 || !merge.IsHaveChessInOrder(chessId) || merge.IsHaveThisChess(chessId)) {
        const int top = ChessConf::Get().GetMaxLevelChessIdByType(ChessConf::Get().GetChessType(chessId));
        // Adding levels to an id relies on consecutive ids within a type, and the cap keeps the
        // result inside it. With a top of 108, item 107 raised by 2 gives 108, not 109.
        SpawnProduct(startPosition, slotId, chessId, std::min(chessId + MergeHelper::LevelsSkippedBy(assist), top), {});
        return true;
    }
    // An order wants the very level that the assist would skip, so it is given as it is and the rest paid back.
    SpawnProduct(startPosition, slotId, chessId, chessId, Bind(this, [this, slotId, refund] {
                     BoardFeedback::Flights().PlayMergePropFlyTopLayer(
                         PropID::MergeEnergy, Vec3(ReturnSlotPos(slotId), 0),
                         MergeGamePage::Instance()->MergeEnergyBarIcon(), refund);
                 }));
    // The energy is credited and saved at once; the callback on landing merely shows it flying to
    // the bar.
    DataManager::CurrentUser().GetMergeEnergyData().Add(refund);
    DataManager::SaveUserData();
    return false;
}

void BoardSlotPage::CreateBubbleItemFlyToBoard(Vec3 startPosition, int slotId, int chessId) {
    BoardSlot* cell = GetBoardSlot(slotId);
    if (!cell) {
        return;
    }
    const ChessPtr item = ChessFactory::CreateData(chessId);
    // Status and deadline are set before the flight, so that AnnounceSpawn already sees a bubble.
    item->Status = ChessItemStatus::Bubble;
    item->BubbleDeadLine = TimeUtil::Now() + MergeHelper::BubbleDeadLine;
    cell->FlyToBoardByProduct(item, startPosition, chessId, false, {});
    MergeData::Current().AddBubbleChessNum();
    SplashOrderStatus(chessId);
    AnnounceSpawn(slotId, chessId);
}

bool BoardSlotPage::ReturnEnergyStats() {
    return PlayerPrefs::GetInt("energy", MergeEnergyData::MaxEnergy) > 0;
}

void BoardSlotPage::SpawnBeside(int slotId, int chessId, void (BoardSlotPage::*spawn)(Vec3, int, int)) {
    (this->*spawn)(Vec3(ReturnSlotPos(slotId), 0), ReturnCloseSlotID(slotId), chessId);
}

void BoardSlotPage::ProduceChessReward(int chessId, int slotId) {
    if (MergeData::Current().MergeLevel < MergeHelper::GetBubbleOpenLevel()) {
        Log::Info("MergeLevel < OpenLevel");
        return;
    }
    if (ReturnCloseSlotID(slotId) == -1) {
        Log::Info("ProduceChessReward ReturnCloseSlotID -1");
        return;
    }
    if (CouldProduceBubble(chessId)) {
        ProduceBubble(chessId, slotId);
    }
    // The free cell is looked up again for the gold. If the bubble took the last one, the lookup
    // gives -1 and SpawnProduct drops the gold.
    ProduceBuildGold(chessId, slotId);
}

void BoardSlotPage::ProduceBubble(int chessId, int slotId) {
    SpawnBeside(slotId, chessId, &BoardSlotPage::CreateBubbleItemFlyToBoard);
}

void BoardSlotPage::ProduceBuildGold(int chessId, int slotId) {
    SpawnBeside(slotId, MergeHelper::GetProduceBuildGoldByPower(chessId),
                &BoardSlotPage::CreateItemFlyToBoardByProduct);
}

bool BoardSlotPage::CouldProduceBubble(int chessId) {
    // Leftovers of producers that are out of use get a flat chance, unless they are very valuable.
    constexpr int kValuablePower = 800;
    constexpr int kLeastLeftoverPower = 16;
    constexpr float kLeftoverChance = 0.1f;
    MergeData& merge = MergeData::Current();
    if (!merge.IsProduceBubble() || !ChessConf::Get().GetChessIsOrder(chessId)) {
        return false;
    }
    const int power = PowerOf(chessId);
    // For an item outside the last product list, power 801 goes to the bubble table, 16 to 800 has
    // a 10% chance, and 15 or less has none.
    if (power > kValuablePower || merge.IsInLastProductList(chessId)) {
        return MergeBubbleConf::Get().IsProduceBubble(power);
    }
    return power >= kLeastLeftoverPower && Random::Rules().Chance(kLeftoverChance);
}

BoardSlot* BoardSlotPage::BubbleAt(int slotId) const {
    BoardSlot* cell = GetBoardSlot(slotId);
    return cell && cell->IsBubbleStatusChess() ? cell : nullptr;
}

void BoardSlotPage::PokeBubble(int slotId) {
    if (BoardSlot* cell = BubbleAt(slotId)) {
        const int left = MergeBubbleConf::Get().GetBubblePokeChess(PowerOf(cell->Data()->Id));
        // A result of 0 or less from the table turns the bubble into a build coin.
        cell->ChangeChess(left > 0 ? left : ChessIds::kBuildCoin);
        OnProduceNewChessToSlot.Run(slotId);
    }
}

void BoardSlotPage::GetBubbleChess(int slotId) {
    const BoardSlot* cell = BubbleAt(slotId);
    if (!cell) {
        return;
    }
    const Ref<ChessBase> chess = cell->Chess();
    // The data leaves the bubble state before the item is redrawn, and the bubble count drops
    // before AnnounceRestored saves.
    chess->Data->DischargeBubbleStatus();
    chess->ShowDischargeBubble();
    chess->UpdateChessItem();
    MergeData::Current().SubInBoardBubbleNum();
    AnnounceRestored(chess->ID());
    SplashBottomInfo();
}

void BoardSlotPage::StopBubbleCD(int slotId) const {
    if (const BoardSlot* cell = BubbleAt(slotId)) {
        cell->Chess()->StopBubbleCountdown();
    }
}

void BoardSlotPage::ResumeBubbleCD(int slotId) const {
    if (const BoardSlot* cell = BubbleAt(slotId)) {
        cell->Chess()->JudgeBubbleBroken();
    }
}

}  // namespace Game
