/*
 * Decides what happens when a dragged item is let go, and carries it out. DragMethod first sends
 * back forbidden drops, then tries in turn an empty cell, a tool, a merge, a feeding and a swap;
 * WouldAct asks the same tests beforehand without changing anything. Tools wait for a dialog, so
 * their work runs later from its answer. Work that uses up the dragged item mostly empties its
 * cell silently and reports it free after the rest is done. Data is changed before the views that
 * show it, and DragMethod saves the board at the end of a drop that changed it.
 */
#include "merge/board/BoardSlotPage.h"
#include "app/data/MissionProgress.h"

#include "app/views/AlertManager.h"
#include "home/guides/GuideMainData.h"
#include "merge/board/BoardFeedback.h"
#include "merge/chess/RequirementProduceItem.h"
#include "merge/guides/MergeGuides.h"
#include "merge/items/ProduceItemData.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHooks.h"
#include "merge/view/ItemDialogs.h"

namespace Game {
namespace {

constexpr Vec3 kTipOffset{0, 1, 0};

bool ToolFits(const ChessBaseData& tool, const ChessBaseData& target) {
    return tool.IsNormal() && ((tool.Type == EChessType::Stone && MergeHelper::CouldDealWithStone(target)) ||
                               (tool.Type == EChessType::Scissors && MergeHelper::CouldDealWithScissors(target)));
}

bool IsFreeToMerge(const ChessBase& chess) {
    const auto* producer = chess.Data->As<ProduceItemData>();
    return chess.IsMerge() && (!producer || producer->AllowToMerge());
}

// Both items need the same id and a next level, and neither may be a producer that refuses to
// merge at the moment. The target's lock is not tested here; MergeChess opens a locked target.
bool CanMerge(const ChessBase& dragged, const ChessBase& target) {
    return dragged.ID() == target.ID() && !dragged.IsMaxLevel() && IsFreeToMerge(dragged) && IsFreeToMerge(target);
}

/// The target, if it is a producer that asks for the dragged item.
Ref<FedProducer> HungryFor(const BoardSlot& curSlot, const BoardSlot& tarSlot) {
    const auto producer = tarSlot.Chess().As<FedProducer>();
    const bool bothUsable = curSlot.IsNormalStatusChess() && tarSlot.IsNormalStatusChess();
    return producer && bothUsable && producer->Wants(curSlot.Data()->Id) ? producer : nullptr;
}

/// Puts an item under the cell that takes it over, where the finger let go, to glide from there.
void HandOver(ChessBase& chess, BoardSlot& cell, Vec3 pointer) {
    chess.Node().SetParent(cell.Node());
    chess.Node().SetPosition(pointer);
}

}  // namespace

bool BoardSlotPage::WouldAct(const BoardSlot& curSlot, const BoardSlot& tarSlot) {
    if (&curSlot == &tarSlot || curSlot.IsEmpty() || tarSlot.IsEmpty() || tarSlot.IsHideStatusChess()) {
        return false;
    }
    return ToolFits(*curSlot.Data(), *tarSlot.Data()) || CanMerge(*curSlot.Chess(), *tarSlot.Chess()) ||
           HungryFor(curSlot, tarSlot);
}

void BoardSlotPage::DragMethod(BoardSlot& curSlot, BoardSlot* tarSlot) {
    if (curSlot.IsEmpty()) {
        return;
    }
    // A guide can restrict the drop to certain cells, and this comes before the test for the
    // item's own cell, so letting go there can be refused too. Such a drop does not count as a
    // click.
    if (tarSlot && (!GuideMainData::Instance().IsDragTargetCell(tarSlot->SlotId()) || tarSlot->IsHideStatusChess() ||
                    tarSlot->IsFly())) {
        ReturnChess(curSlot);
        return;
    }
    // Letting go outside the board or on its own cell is treated as a click on the item.
    if (!tarSlot || tarSlot == &curSlot) {
        ReturnChess(curSlot);
        SetBoardSlotIsClick(curSlot);
        if (tarSlot) {
            MergeData::Current().Save();
        }
        return;
    }
    // Lands an item still on its way here at once, so that its landing callback has run before the
    // cell is tested for being empty.
    tarSlot->FinishFlight();
    if (tarSlot->IsEmpty()) {
        MoveChess(curSlot, *tarSlot);
    } else if (!TryUseTool(curSlot, *tarSlot)) {
        DropOnItem(curSlot, *tarSlot);
    }
    MergeData::Current().Save();
}

void BoardSlotPage::DropOnItem(BoardSlot& curSlot, BoardSlot& tarSlot) {
    if (CanMerge(*curSlot.Chess(), *tarSlot.Chess())) {
        MergeChess(curSlot, tarSlot);
    } else if (HungryFor(curSlot, tarSlot)) {
        // A merge goes before a feeding, and a swap is what remains. A locked target that could
        // not be merged, or one that may not move, sends the dragged item back.
        Feed(curSlot, tarSlot);
    } else if (tarSlot.IsNotOperableChess() || !tarSlot.Chess()->IsMove) {
        ReturnChess(curSlot);
    } else {
        SwapChess(curSlot, tarSlot);
    }
}

void BoardSlotPage::ReturnChess(BoardSlot& curSlot) {
    curSlot.ChessReturnSlot();
    ShowBoardLine(curSlot);
}

void BoardSlotPage::MoveChess(BoardSlot& curSlot, BoardSlot& tarSlot) {
    const Ref<ChessBase> chess = curSlot.Chess();
    HandOver(*chess, tarSlot, chess->Node().Position());
    // The target takes the item over before the old cell lets go; SetEmpty then clears just the
    // old cell's entry and reports it free.
    tarSlot.MoveToBoard(chess);
    curSlot.SetEmpty();
    Select(tarSlot);
    tarSlot.AfterMoveChess();
    chess->AfterMoveDo();
}

void BoardSlotPage::SwapChess(BoardSlot& curSlot, BoardSlot& tarSlot) {
    // Both items are held here because the first MoveToBoard overwrites the old cell's reference
    // to the dragged one.
    const Ref<ChessBase> dragged = curSlot.Chess();
    const Ref<ChessBase> displaced = tarSlot.Chess();
    const Vec3 pointer = dragged->Node().Position();
    // The displaced item also starts from the finger, so the two glide apart from one point.
    HandOver(*displaced, curSlot, pointer);
    HandOver(*dragged, tarSlot, pointer);
    curSlot.MoveToBoard(displaced);
    tarSlot.MoveToBoard(dragged);
    Select(tarSlot);
    for (BoardSlot* cell : {&curSlot, &tarSlot}) {
        // The glow belonged to the former item; it comes back only if the new one completes an
        // order.
        cell->HideFinishBg();
        cell->AfterMoveChess();
    }
    displaced->AfterMoveDo();
    dragged->AfterMoveDo();
}

void BoardSlotPage::Feed(BoardSlot& curSlot, BoardSlot& tarSlot) {
    const int fedId = curSlot.Data()->Id;
    // The id and the producer are fetched while the dragged item still exists, as HungryFor reads
    // it from its cell.
    const Ref<FedProducer> producer = HungryFor(curSlot, tarSlot);
    curSlot.TurnToEmptyNoCallBack();
    producer->Feed(fedId);
    curSlot.InvokeOnEmptySlotDid();
    // Feeding may have used the producer up, and then there is nothing to select.
    if (!tarSlot.IsEmpty()) {
        Select(tarSlot);
    }
    SplashOrderStatus(fedId);
}

void BoardSlotPage::MergeChess(BoardSlot& curSlot, BoardSlot& tarSlot) {
    MergeGuides::FinishStepOf({GuideID::FirstMerge, GuideID::MergeOrder, GuideID::MergeClaimReward});
    MergeData& merge = MergeData::Current();
    const ChessPtr item = tarSlot.Data();
    const int consumedId = item->Id;
    // The next level has the next id: two items of id 12 become one of id 13.
    const int newId = consumedId + 1;
    // Asked before the level is raised, so it tells whether such an item had been made before this
    // merge.
    const bool isNew = merge.GetChessInfoStatus(newId) < ChessStatus::Created;

    // Collects the cells whose hidden neighbours are to be opened: the target if it was locked,
    // and both cells at the player's first merge. The lock has to be read before the item's normal
    // status is restored below.
    std::vector<int> openedAround;
    if (tarSlot.IsLockStatusChess() || !merge.IsFinishFirstMerge) {
        openedAround.push_back(tarSlot.SlotId());
    }
    if (!merge.IsFinishFirstMerge) {
        openedAround.push_back(curSlot.SlotId());
        merge.FinishFirstMergeGuide();
    }
    for (const int id : openedAround) {
        // Changes only the data, so the save that ends the drop already holds the opened cells;
        // their views follow in the callback.
        merge.ClearAroundChessHideStatus(id);
    }
    item->ResuemNormalSatus();
    curSlot.TurnToEmptyNoCallBack();
    merge.SaveLastProduct(newId);

    // This may run after the call has returned, so it holds copies, a Ref to the emptied cell and
    // the target's id instead of the two references. Order marks are renewed for both ids, since
    // there are fewer of the old and one more of the new.
    LevelUp(tarSlot, Bind(this, [=, this, from = Ref<BoardSlot>(curSlot), slotId = tarSlot.SlotId()] {
                for (const int id : openedAround) {
                    ClearAroundChessHideStatus(id);
                }
                from->InvokeOnEmptySlotDid();
                ProduceChessReward(newId, slotId);
                SplashOrderStatus(newId);
                SplashOrderStatus(consumedId);
                if (isNew) {
                    BoardFeedback::Tip("Checkerboard.newitem",
                                       MergeHelper::GetTipPos(Vec3(ReturnSlotPos(slotId), 0), slotId));
                }
                OnProduceNewChessToSlot.Run(slotId);
            }));
    MergeGuides::OnMerged(tarSlot);
    MergeHooks::Instance().Merged.Run(newId, tarSlot.SlotId());
    WeeklyMission::MissionProgress::Report(WeeklyMission::WeeklyMissionTaskType::MergeCount);
}

void BoardSlotPage::LevelUp(BoardSlot& cell, Action<> onShown) {
    const Ref<ChessBase> chess = cell.Chess();
    chess->RaiseLevel(std::move(onShown));
    MergeData::Current().JudgeRecycleOrder(chess->ID());
    BoardFeedback::PlayMergeSound();
    Select(cell);
}

void BoardSlotPage::ClearAroundChessHideStatus(int slotId) const {
    for (const int id : MergeHelper::GetSurroundingIds(slotId)) {
        // Empty neighbours are passed over; the others redraw themselves from their current
        // status.
        if (const Ref<ChessBase>& chess = _slots[id]->Chess()) {
            chess->ShowWhichStatus();
        }
    }
}

void BoardSlotPage::DoubleClick(BoardSlot& tarSlot) {
    tarSlot.HidenTip();
    const Ref<ChessBase>& chess = tarSlot.Chess();
    if (!chess || GuideMainData::Instance().HasMergeGuide(GuideID::MergeWareHouse)) {
        return;
    }
    // An item with a click action of its own does that; any other tries to complete an order.
    if (chess->IsClick) {
        chess->ClickEvent();
    } else {
        chess->ClickFinishOrder(tarSlot.SlotId());
    }
}

void BoardSlotPage::SetSlotLight(BoardSlot& tarSlot) {
    constexpr float kSeconds = 3;
    Overlay::Spawn("Merge_Generative", tarSlot.Node())->Destroy(kSeconds);
}

bool BoardSlotPage::TryUseTool(BoardSlot& curSlot, BoardSlot& tarSlot) {
    const ChessPtr tool = curSlot.Data();
    const ChessPtr target = tarSlot.Data();
    const bool isStone = tool->Type == EChessType::Stone;
    if (!ToolFits(*tool, *target)) {
        // The hint is for a tool let go on something it cannot treat. Two tools of the same id are
        // left to the merge test without a word.
        if ((isStone || tool->Type == EChessType::Scissors) && tool->Id != target->Id) {
            BoardFeedback::Tip("Checkerboard.Unavailable", curSlot.Chess()->Node().Position() + kTipOffset);
        }
        return false;
    }
    const auto dialog = AlertManager::Instance().PopView<ToolConfirmView>(isStone ? AlertType::MergeUpgradeItemView
                                                                                  : AlertType::MergeScissorsView);
    if (!dialog) {
        return false;
    }
    dialog->Init(target->Id);
    dialog->OnDecided +=
        Bind(this, [=, this, from = Ref<BoardSlot>(curSlot), to = Ref<BoardSlot>(tarSlot)](bool isConfirmed) {
            // The board may have changed while the dialog was open, so the answer counts only if
            // both cells still hold the very items it was asked about. Otherwise whatever is in
            // the old cell glides back.
            if (!isConfirmed || from->Data() != tool || to->Data() != target) {
                from->ChessReturnSlot();
                Select(*from);
            } else if (!isStone) {
                OnScissorsChess(*from, *to);
            } else if (to->IsLockStatusChess()) {
                UnlockChess(*from, *to);
            } else {
                OnUpgradeChess(*from, *to);
            }
        });
    return true;
}

void BoardSlotPage::OnScissorsChess(BoardSlot& curSlot, BoardSlot& tarSlot) {
    constexpr int kPieces = 2;
    const int cutId = tarSlot.IsEmpty() ? 0 : tarSlot.Data()->Id;
    const int pieceId = MergeHelper::GetScissorsResultChessId(cutId);
    // A result below 1 means that there is nothing to cut into, and both cells keep their items.
    if (curSlot.IsEmpty() || pieceId < 1) {
        return;
    }
    // Using up the scissors and the cut item frees two cells, as many as there are pieces, so even
    // a full board has room. Both are reported only after the pieces are placed, and one that was
    // filled again is then not reported.
    curSlot.TurnToEmptyNoCallBack();
    tarSlot.TurnToEmptyNoCallBack();
    for (int piece = 0; piece < kPieces; ++piece) {
        SpawnBeside(tarSlot.SlotId(), pieceId, &BoardSlotPage::CreateItemFlyToBoard);
    }
    curSlot.InvokeOnEmptySlotDid();
    tarSlot.InvokeOnEmptySlotDid();
    CancelBoardLine(curSlot.SlotId());
    ShowDefaultButtomInfo();
    SplashOrderStatus(cutId);
    SplashOrderStatus(pieceId);
}

void BoardSlotPage::OnUpgradeChess(BoardSlot& curSlot, BoardSlot& tarSlot) {
    if (curSlot.IsEmpty() || tarSlot.IsEmpty() || tarSlot.Data()->IsMaxLevel()) {
        return;
    }
    const int oldId = tarSlot.Data()->Id;
    curSlot.TurnToEmpty();
    LevelUp(tarSlot, Bind(this, [] {}));
    // The drop itself was saved when the dialog opened, so what the answer changes needs a save of
    // its own.
    MergeData::Current().Save();
    SplashOrderStatus(oldId);
    SplashOrderStatus(oldId + 1);
}

void BoardSlotPage::UnlockChess(BoardSlot& curSlot, BoardSlot& tarSlot) {
    if (tarSlot.IsEmpty()) {
        return;
    }
    tarSlot.Data()->ResuemNormalSatus();
    // The neighbours' data is opened first and their views are refreshed after it; the other way
    // round they would still show the hidden state.
    MergeData::Current().ClearAroundChessHideStatus(tarSlot.SlotId());
    ClearAroundChessHideStatus(tarSlot.SlotId());
    OnUpgradeChess(curSlot, tarSlot);
}

}  // namespace Game
