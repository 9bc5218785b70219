#include "merge/chess/AutoProduceItem.h"

#include "framework/runtime/ZDEventCenter.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/state/MergeEvents.h"

namespace Game {

void AutoProduceItem::OnEnable() {
    ProduceItem::OnEnable();
    ZDEventCenter::Instance().AddListener(MergeEvents::kInitMap, Bind(this, &AutoProduceItem::AutoProduce));
}

void AutoProduceItem::BeforeDestoryChess() {
    ProduceItem::BeforeDestoryChess();
    ClearSlotEvent();
}

void AutoProduceItem::ClickEvent() {
    ProduceItem::ClickEvent();
    CheckConsumeResult();
}

void AutoProduceItem::OnClolckUpdate() {
    if (!Board().IsBoardSlotInit() || !CheckConsumeResult()) {
        ProduceItem::OnClolckUpdate();
        AutoProduce();
    }
}

void AutoProduceItem::AutoProduce() {
    if (!Board().IsBoardSlotInit() || !IsActiveAndEnabled() || !Producer().AllowToProduce()) {
        return;
    }
    CreateItemAround(Slot().SlotId());
}

void AutoProduceItem::CreateItemAround(int slotId) {
    SetEmptyAroundSlot(slotId);
    for (const int neighbour : std::vector(_aroundSlotId)) {
        CreateItemBySlotId(neighbour);
    }
}

void AutoProduceItem::SetEmptyAroundSlot(int slotId) {
    ClearSlotEvent();
    const Vec2i cell = MergeHelper::GetMergeCellPosBySlot(slotId);
    for (const BoardSlotPos& neighbour : BoardSlotPos{cell.x, cell.y}.GetSurroundingPositions()) {
        _aroundSlotId.push_back(neighbour.GetIndex());
        Board().GetBoardSlot(neighbour.GetIndex())->OnEmptySlotDid += Bind(this, &AutoProduceItem::CreateItemBySlotId);
    }
}

void AutoProduceItem::ClearSlotEvent() {
    for (const int slotId : std::exchange(_aroundSlotId, {})) {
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
