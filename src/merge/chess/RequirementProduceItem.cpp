/*
 * Runs the producers that have to be fed before they work. Cravings says what a producer still
 * wants, and the marker, the bubble, the drawing order and the test for acceptable food all follow
 * from it. Food comes in through Feed, when an item is handed over, or through a tap that finds
 * the item on the board and flies it in. For such a flight the record is settled and saved at
 * take-off, and _inRequireFly keeps further food and taps away until the landing. The landing then
 * catches up on the looks and, in the automatic kind, hands out the product.
 */
#include "merge/chess/RequirementProduceItem.h"

#include "merge/board/BoardFeedback.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/chess/TapItems.h"
#include "merge/config/Lists.h"
#include "merge/items/ChessFactory.h"
#include "merge/items/RequirementProduceData.h"
#include "merge/state/MergeData.h"
#include "merge/view/ChessWebpRenderer.h"

namespace Game {

bool FedProducer::Wants(int chessId) const {
    return !_inRequireFly && Lists::Has(Cravings(), chessId);
}

void FedProducer::UpdateChessItem() {
    // A hungry producer can be tapped too, since the tap fetches its food or shows what it wants.
    IsClick = Producer().AllowToProduce() || !Cravings().empty();
    ShowWhitchChessType();
}

void FedProducer::ShowWhitchChessType() {
    const bool isWaiting = Data->IsNormal() && !Cravings().empty();
    const bool isWorking = Producer().AllowToProduce();
    // Both states glow, but the cost appears only once a tap would really produce.
    ShowReady(isWaiting || isWorking, isWorking && ShowsCost());
    if (isWaiting) {
        _progress.Show(Node());
    } else {
        _progress.Remove();
        HideRequirement();
    }
}

void FedProducer::ResetSortingLayer() {
    constexpr int kWaitingOrder = 2;
    if (Cravings().empty()) {
        ChessBase::ResetSortingLayer();
    } else {
        // Plain items are sorted at 0 in the same layer, so 2 lifts this one above them.
        SetSorting("Default", kWaitingOrder);
    }
}

void FedProducer::SingleClick() {
    ChessBase::SingleClick();
    ShowOrHideRequirementTip();
}

void FedProducer::ShowOrHideRequirementTip() {
    const std::vector<int> wanted = Cravings();
    // A second call hides a bubble that is on show, so repeated taps switch it on and off.
    if (_requirementTip.IsShown() || wanted.empty()) {
        HideRequirement();
        return;
    }
    Log::Info("ShowRequirement");
    // The template is chosen anew each time, because it can depend on the item's id and on the
    // column it now stands in.
    _requirementTip.Change(TipTemplate());
    // The bubble hangs on the cell and not on the item, so it does not go away with the item;
    // BeforeDestoryChess has to remove it.
    if (const auto picture = _requirementTip.Show(Slot().Node()).Find<ChessWebpRenderer>("Chess")) {
        picture->SetChessId(wanted.front());
    }
    _autoHideRoutine = StartRoutine(HideSoon());
}

Routine FedProducer::HideSoon() {
    constexpr float kShownSeconds = 5;
    co_await Seconds(kShownSeconds);
    // Hides the bubble directly, because HideRequirement would stop the very routine that is
    // running here.
    _requirementTip.SetVisible(false);
}

void FedProducer::HideRequirement() {
    _autoHideRoutine.Stop();
    _requirementTip.SetVisible(false);
}

void FedProducer::BeforeDestoryChess() {
    ChessBase::BeforeDestoryChess();
    _requirementTip.Remove();
}

void FedProducer::ShowEffectsInFlight(bool shown) {
    ProduceItem::ShowEffectsInFlight(shown);
    _progress.SetVisible(shown);
}

void FedProducer::ShowFed() const {
    PlayProduceAni();
    Slot().ShowMergeEffect();
}

// Only the top level asks for anything. The requirement is set before the base set-up, so that
// whatever that reads from the record already finds it.
void RequirementProduceItem::InitChess() {
    if (IsMaxLevel()) {
        Producer().InitRequirement();
    }
    ChessBase::InitChess();
}

// An id of 0 means that nothing is asked for. While unfed, a requirement of 412 gives {412}; once
// fed, the flag alone empties the list.
std::vector<int> RequirementProduceItem::Cravings() const {
    const bool asks = Producer().CurNeedRequirement != 0 && !Producer().IsGetRequirement;
    return asks ? std::vector{Producer().CurNeedRequirement} : std::vector<int>();
}

void RequirementProduceItem::InitChessSprite() {
    constexpr int kLooksFed = 3;
    const bool hasFedLook = Data->As<RequirementProduceData>()->RequirementType() == kLooksFed;
    Picture().SetChessId(ID(), hasFedLook && Producer().IsGetRequirement);
}

void RequirementProduceItem::ClickEvent() {
    // The record already counts as fed during the flight, so without this a tap could start
    // producing before the food has landed.
    if (_inRequireFly) {
        return;
    }
    if (Producer().IsGetRequirement) {
        ConsumeProductItem::ClickEvent();
    } else {
        FindRequirementChess();
    }
}

void RequirementProduceItem::Feed(int) {
    Producer().FinishRequirement();
    // This call is virtual: in the automatic kind it also hands out the product.
    FinishRequireCallBack();
}

void RequirementProduceItem::FinishRequireCallBack() {
    ShowFed();
    InitChessSprite();
    ShowWhitchChessType();
    Board().SplashBottomInfo();
}

void RequirementProduceItem::FindRequirementChess() {
    MergeData& merge = MergeData::Current();
    const int wanted = Producer().CurNeedRequirement;
    BoardSlot* source = Board().GetBoardSlot(merge.ReturnIdInChessMap(wanted));
    // Without the wanted item on the board there is no cell to pull from, so the tap switches the
    // bubble instead.
    if (!source) {
        ShowOrHideRequirementTip();
        return;
    }
    // Only the timer stops. A bubble on show stays up during the flight, and the landing hides it.
    StopAutoHideRoutine();
    _inRequireFly = true;
    const bool waits = WaitsForTheFlight();
    IsMove = !waits;
    // The meal is settled and saved here. The flight only shows it, so whatever takes the cell meanwhile is safe.
    Producer().FinishRequirement();
    if (waits) {
        // The notice that this cell is empty is held back here, and the landing gives it through
        // InvokeOnEmptySlotDid.
        source->TurnToEmptyNoCallBack();
    } else {
        source->TurnToEmpty();
    }
    Board().SplashOrderStatus(wanted);
    Board().SplashBottomInfo();
    merge.Save();
    // Holds a reference to the cell, which is needed again at the landing. The flags are reset and
    // the cell is released even if the producer is no longer active; only the landing's own work
    // depends on that.
    const auto arrive = [this, waits, source = Ref<BoardSlot>(source)] {
        _inRequireFly = false;
        IsMove = true;
        if (IsActiveAndEnabled()) {
            OnRequirementLanded();
        }
        if (waits) {
            source->InvokeOnEmptySlotDid();
        }
    };
    BoardFeedback::Flights().RequireChessFlyToProduct(source->Position(), wanted, Node(), Bind(this, arrive));
}

// The bottom info and the orders were refreshed at take-off, so only the item itself is redrawn.
void RequirementProduceItem::OnRequirementLanded() {
    InitChessSprite();
    ShowWhitchChessType();
    Slot().ShowMergeEffect();
}

void RequirementAutoProduceItem::FindRequirementChess() {
    Log::Info("FindRequirementChess");
    RequirementProduceItem::FindRequirementChess();
}

void RequirementAutoProduceItem::OnRequirementLanded() {
    // Still fed here, so the tip goes; the feeding then asks for the item again.
    ShowWhitchChessType();
    FinishRequireCallBack();
}

void RequirementAutoProduceItem::ClickEvent() {
    // Fed and not in flight means that an earlier meal has not yet become a product, so this tap
    // tries again without new food.
    if (Producer().IsGetRequirement && !_inRequireFly) {
        FinishRequireCallBack();
    } else {
        RequirementProduceItem::ClickEvent();
    }
}

void RequirementAutoProduceItem::FinishRequireCallBack() {
    // Just above the producer, even at the board's edge.
    constexpr Vec3 kTipOffset{0, 1, 0};
    // On a full board it stays fed, and a later tap gets the product.
    if (!Producer().IsHaveUseNum()) {
        Log::Info("无使用次数");
    } else if (const int slotId = Board().ReturnCloseSlotID(Slot().SlotId()); slotId == -1) {
        BoardFeedback::BoardFull(Node().Position() + kTipOffset);
    } else {
        // The meal is used up before the product leaves, so that the save made by the flight
        // cannot hold both the product and an unspent meal.
        Producer().ResetRequirement();
        Produce(slotId, 0);
    }
    // Comes after the reset, so that the looks show the new request rather than the meal just
    // used.
    RequirementProduceItem::FinishRequireCallBack();
    CheckConsumeResult();
    // Also covers the paths on which no product flew and so no flight saved the feeding.
    MergeData::Current().Save();
}

void TapRequirementProduceItem::ShowWhitchChessType() {
    if (IsMaxLevel()) {
        FedProducer::ShowWhitchChessType();
    } else {
        IsClick = true;
        // Below the top it asks for nothing, so it glows and shows the cost of the next level-up
        // tap instead.
        ShowReady(Data->IsNormal(), Data->IsNormal());
    }
}

void TapRequirementProduceItem::ClickEvent() {
    if (IsMaxLevel()) {
        RequirementProduceItem::ClickEvent();
    } else {
        HandleTapLevelUp(*this);
    }
}

std::vector<int> MultiRequirementProduceItem::Cravings() const {
    return Data->As<MultiRequirementProduceData>()->AllRequirementIds();
}

std::string MultiRequirementProduceItem::TipTemplate() const {
    // The bubble opens to the right, except where the screen ends there.
    constexpr int kFirstMirroredColumn = 5;
    // The column is in y. Item 301 in column 4 uses "Merge_MultiRequirement_301", and in column 5
    // "Merge_MultiRequirement_301_Reversal".
    const bool isMirrored = MergeHelper::GetMergeCellPosBySlot(Slot().SlotId()).y >= kFirstMirroredColumn;
    return fmt::format("Merge_MultiRequirement_{0}{1}", ID(), isMirrored ? "_Reversal" : "");
}

void MultiRequirementProduceItem::Feed(int chessId) {
    const int resultId = Data->As<MultiRequirementProduceData>()->FinishRequirement(chessId);
    if (resultId == 0) {
        // Nothing to turn into: the fed item is gone, and the producer stays as it is.
        ShowFed();
        return;
    }
    // Fetched before the cell is emptied, since that takes this item off the board. The steps
    // after it go through the cell and use no member of the item.
    BoardSlot& cell = Slot();
    // The producer's cell is never free meanwhile, so no neighbour may fill it.
    cell.TurnToEmptyNoCallBack();
    cell.CreateChessOnBoard(ChessFactory::CreateData(resultId));
    cell.Chess()->PlayProduceAni();
    cell.ShowMergeEffect();
    MergeData::Current().SaveChessInfo(resultId, ChessStatus::Created);
    Board().SplashOrderStatus(resultId);
}

}  // namespace Game
