/*
 * Keeps the cells around a producer filled in two ways: a sweep over the neighbours, and a
 * listener on each neighbour that makes one product when that cell is cleared. Every sweep renews
 * the listeners, so they follow the producer when it moves. Both ways stop when the uses run out,
 * and both then check whether the item should wear out.
 */
#include "merge/chess/AutoProduceItem.h"

#include "framework/runtime/ZDEventCenter.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/config/ChessConf.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"

namespace Game {

void AutoProduceItem::OnEnable() {
    ProduceItem::OnEnable();
    ZDEventCenter::Instance().AddListener(MergeEvents::kInitMap, Bind(this, &AutoProduceItem::AutoProduce));
}

void AutoProduceItem::BeforeDestoryChess() {
    ProduceItem::BeforeDestoryChess();
    // The listeners sit on the neighbouring cells, so they have to be taken off before the item
    // goes.
    ClearSlotEvent();
}

void AutoProduceItem::ClickEvent() {
    ProduceItem::ClickEvent();
    CheckConsumeResult();
}

bool AutoProduceItem::IsInRange(int seekId, int id) {
    const Vec2i seek = MergeHelper::GetMergeCellPosBySlot(seekId);
    const Vec2i centre = MergeHelper::GetMergeCellPosBySlot(id);
    // Rows and columns are compared because consecutive indices can be the end of one row and the
    // start of the next. The centre itself counts as in range.
    return std::abs(seek.x - centre.x) <= 1 && std::abs(seek.y - centre.y) <= 1;
}

bool AutoProduceItem::HaveConsumeResule() const {
    return !ChessConf::Get().GetChessResult(ID()).empty();
}

void AutoProduceItem::UpdateChessItem() {
    ProduceItem::UpdateChessItem();
    AutoProduce();
}

void AutoProduceItem::SplashCdClock() {
    ProduceItem::SplashCdClock();
    AutoProduce();
}

void AutoProduceItem::OnClolckUpdate() {
    if (!Producer().AllowToProduce()) {
        return;
    }
    if (Producer().IsHaveUseNum()) {
        ShowNormalEffect();
    } else if (HaveConsumeResule()) {
        if (Board().IsBoardSlotInit()) {
            CheckConsumeResult();
        }
    } else {
        // The producer's clock refills the uses (and saves) once the server time has passed the deadline.
        ProduceItem::OnClolckUpdate();
        // The base tick does not report a refill, so the uses are asked for again to start the
        // next sweep at once.
        if (Producer().IsHaveUseNum()) {
            AutoProduce();
        }
    }
}

void AutoProduceItem::AutoProduce() {
    if (!Board().IsBoardSlotInit() || !IsActiveAndEnabled()) {
        return;
    }
    if (Producer().AllowToProduce() && Producer().IsHaveUseNum()) {
        CreateItemAround(Slot().SlotId());
    }
    Board().SplashBottomInfo();
}

void AutoProduceItem::CreateItemAround(int slotId) {
    SetEmptyAroundSlot(slotId);
    // Walks a copy, since a product can wear the item out, and ClearSlotEvent then empties the
    // list in the middle of the loop.
    for (const int neighbour : std::vector(AroundSlotId)) {
        if (!Board().GetBoardSlot(neighbour)->IsEmpty()) {
            continue;
        }
        // With 2 uses left and 5 free cells, the first two in reading order are filled and the
        // third ends the loop.
        if (!Producer().IsHaveUseNum()) {
            Log::Info("Data.AroundSlotId.Clear");
            break;
        }
        CreateItemBySlotId(neighbour);
    }
    CheckConsumeResult();
}

void AutoProduceItem::SetEmptyAroundSlot(int slotId) {
    // Without this, a second sweep would hook the same cells twice, and a moved producer would
    // still answer to its old neighbours.
    ClearSlotEvent();
    const Vec2i cell = MergeHelper::GetMergeCellPosBySlot(slotId);
    for (const BoardSlotPos& neighbour : BoardSlotPos{cell.x, cell.y}.GetSurroundingPositions()) {
        AroundSlotId.push_back(neighbour.GetIndex());
        Board().GetBoardSlot(neighbour.GetIndex())->OnEmptySlotDid += Bind(this, &AutoProduceItem::CreateItemBySlotId);
    }
}

void AutoProduceItem::ClearSlotEvent() {
    // The list is emptied before the loop, so a repeated call finds nothing to remove.
    for (const int slotId : std::exchange(AroundSlotId, {})) {
        Board().GetBoardSlot(slotId)->OnEmptySlotDid.RemoveOwnedBy(*this);
    }
}

void AutoProduceItem::CreateItemBySlotId(int slotId) {
    // Wearing out may have removed the producer, or turned it into something that makes nothing.
    if (IsActiveAndEnabled() && Producer().AllowToProduce() && Producer().IsHaveUseNum() &&
        Board().GetBoardSlot(slotId)->IsEmpty()) {
        Produce(slotId, 0);
        Board().SplashBottomInfo();
        CheckConsumeResult();
    }
}

}  // namespace Game
