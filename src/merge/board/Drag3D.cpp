/*
 * Follows one touch at a time and decides whether it was a tap, a move to another cell, a drop on
 * the storehouse's button or a cancelled drag. The press records the cell and its item, the moves
 * start the drag once the finger has gone far enough, and the release acts and clears the record.
 * Later handlers act only while that item still lies on that cell, since the board can change
 * under the finger. FinishDrag ends a touch and also opens the next, so nothing carries over
 * between them.
 */
#include "merge/board/Drag3D.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/BagData.h"
#include "engine/input/Input.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideMainData.h"
#include "merge/board/BoardFeedback.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/chess/ChessBase.h"
#include "merge/config/CollectChessConf.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/guides/MergeGuides.h"
#include "merge/items/ProduceItemData.h"
#include "merge/scene/MergeBottomLayer.h"
#include "merge/scene/MergeScene.h"
#include "merge/scene/WareHouseButton.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"

namespace Game {
namespace {

/// In world units. A shorter slip of the finger is still a tap.
constexpr float kDragThreshold = 0.1f;

MergeBottomLayer& BottomBar() {
    return *MergeScene::Current()->GetMergeBottomLayer();
}

/// Why the storehouse will not take an item; empty if it will.
std::string RefusalOf(const ChessBaseData& item) {
    const auto* producer = item.As<ProduceItemData>();
    // The order of the checks decides which reason the player reads: a bubble is turned down as a
    // bubble even when the store is also full.
    if ((producer && producer->IsFinishTask) || item.Type == EChessType::Battery) {
        return ZDLocalizedString::Localized("Storehouse.Cannotstore", "StorehouseText/StorehouseText.xml");
    }
    if (item.IsBubble()) {
        return BoardFeedback::Text("Checkerboard.Bubblestore");
    }
    return MergeData::Current().IsAllowAddToStore(item) ? "" : BoardFeedback::Text("Checkerboard.inventoryfull");
}

}  // namespace

void Drag3D::Awake() {
    _page = Child<BoardSlotPage>(".");
    // The fields hold one cell and one item, so a second finger would overwrite what the first is
    // holding.
    Input::SetMultiTouchEnabled(false);
}

void Drag3D::AddGuideTouch(MergeGuideLayer& guide) {
    CancelAllTouches();
    // While disabled, the component no longer polls input in Update, so a finger reaches the
    // handlers through the guide alone and not twice.
    Enable(false);
    guide.OnDidTouchBegan += Bind(this, &Drag3D::OnTouchBegan);
    guide.OnDidTouchMoved += Bind(this, &Drag3D::OnTouchMoved);
    guide.OnDidTouchEnded += Bind(this, &Drag3D::OnTouchEnded);
    guide.OnDidEndGuide += Bind(this, [this] {
        // A step that any touch ends has passed on only the beginning of that touch.
        onTouchCancelled(nullptr);
        Enable(true);
    });
}

bool Drag3D::OnTouchBegan(const ZDTouchPtr& touch) {
    MergeScene::Current()->StopPrompt();
    FinishDrag();
    BoardSlot* cell = _page->CheckInBoardSlot(touch->Location());
    // With no cell recorded, the moves of this touch do nothing and its end only tidies up.
    if (!cell || cell->IsEmpty() || cell->IsFly()) {
        return true;
    }
    // The finger is followed over the interface too, where the storehouse is.
    SwallowTouch = false;
    // Recorded even if the guide forbids dragging this cell, since OnTouchEnded may still accept a
    // tap through CanClickCell.
    _currentBoardSlot = cell;
    _curDragObj = cell->Chess();
    if (GuideMainData::Instance().CanDragCell(cell->SlotId())) {
        _page->ShowBoardLine(*cell);
        // An item that cannot be moved still gets its line and can be tapped; only the drag is
        // withheld.
        _isDrag = _curDragObj->IsMove && !cell->IsNotOperableChess();
        _mouseStart = touch->Location();
    }
    return true;
}

bool Drag3D::HoldsItem() const {
    // Compares the objects rather than ids, so an item put in the cell during the touch does not
    // inherit the gesture.
    return _currentBoardSlot && _curDragObj && _currentBoardSlot->Chess() == _curDragObj;
}

void Drag3D::OnTouchMoved(const ZDTouchPtr& touch) {
    const Vec2 point = touch->Location();
    // Pressed at x 1.00, a finger at 1.08 changes nothing and one at 1.12 starts the drag. From
    // then on the distance no longer counts, so the item can be carried back to where it began.
    if (!_isDrag || !HoldsItem() || (!_isStartDrag && glm::length(point - _mouseStart) <= kDragThreshold)) {
        return;
    }
    // The exchange yields the old value, so this preparation runs once for each drag, on the first
    // move past the threshold.
    if (!std::exchange(_isStartDrag, true)) {
        _currentBoardSlot->FinishFlight();
        _currentBoardSlot->HideFinishBg();
        _page->CancelBoardLine(_currentBoardSlot->SlotId());
        _curDragObj->TopSortingLayer();
        GuideMainData::Instance().StartDragCell(_currentBoardSlot->SlotId());
        ZDEventCenter::Instance().PostEvent(MergeEvents::kHideMergeTip);
    }
    _curDragObj->Node().SetPosition(point);
    BoardSlot* target = _page->CheckInBoardSlot(point);
    // A cell where the drop would do nothing is passed as null, which also takes the sign off the
    // last one.
    Hover(target && BoardSlotPage::WouldAct(*_currentBoardSlot, *target) ? target : nullptr);
    // The point is passed only while no cell lies under the finger. Over the board the button gets
    // nullopt, the value with which FinishDrag ends the hovering.
    BottomBar().GetWareHouseButton()->Hover(target ? std::nullopt : std::optional(point));
}

void Drag3D::Hover(BoardSlot* cell) {
    // This runs on every move of a drag, so the old sign is taken down only when the finger has
    // really changed cells.
    if (_showEffectSlot && _showEffectSlot != cell) {
        _showEffectSlot->DelayDestorySign();
    }
    _showEffectSlot = cell;
    if (cell) {
        cell->ShowMergeSign();
    }
}

void Drag3D::OnTouchEnded(const ZDTouchPtr& touch) {
    const GuideMainData& guide = GuideMainData::Instance();
    if (HoldsItem()) {
        BoardSlot& cell = *_currentBoardSlot;
        if (!_isStartDrag) {
            if (guide.CanDragCell(cell.SlotId()) || guide.CanClickCell(cell.SlotId())) {
                Tap(cell);
            }
        } else if (BottomBar().GetWareHouseButton()->BoxStatus != StoreBoxStatus::Open || !DropOnWareHouse(cell)) {
            // Reached if the button was not open or turned the item away. The target is null when
            // the finger was lifted off the board.
            _page->DragMethod(cell, _page->CheckInBoardSlot(touch->Location()));
        }
    }
    MergeScene::Current()->CancelPrompt();
    // Has to come last: it forgets the cell and stops the button's hovering, while the drop above
    // still needs both the cell and BoxStatus.
    FinishDrag();
}

void Drag3D::Tap(BoardSlot& cell) const {
    const Ref<ChessBase> chess = cell.Chess();
    // The first tap chooses the cell and shakes the item; only a tap on a cell already chosen
    // makes the item act.
    if (!cell.IsChosen) {
        _page->Select(cell);
        if (!cell.IsHideStatusChess()) {
            chess->SingleClick();
        }
    } else if (cell.IsNotOperableChess()) {
        BoardFeedback::Tip("Checkerboard.Locked", chess->GetTipPos());
    } else {
        chess->PlayEmitAni();
        if (cell.IsNormalStatusChess()) {
            BoardSlotPage::DoubleClick(cell);
        }
    }
    _page->ShowMergeTip(cell);
}

bool Drag3D::DropOnWareHouse(BoardSlot& cell) const {
    const ChessPtr item = cell.Data();
    if (MergeGuides::IsRunningAnyOf(
            {GuideID::MergeBuildCoin, GuideID::FirstMerge, GuideID::MergeOrder, GuideID::MergeClaimReward})) {
        // Returning true tells OnTouchEnded that the item has been dealt with, so it does not call
        // DragMethod as well.
        _page->ReturnChess(cell);
        return true;
    }
    // Such an item is paid out as its rewards instead of being stored, so a full storehouse does
    // not matter. In a bubble it goes on to RefusalOf, which turns it down.
    if (MergeHelper::IsMaxLevelBuildObj(item.get()) && !item->IsBubble()) {
        DataManager::GetBagData().Add(CollectChessConf::Get().GetCollectItemRewards(item->Id), 1, false);
        cell.TurnToEmpty();
        // Saved after both changes, so that the reward and the emptied cell belong together.
        MergeData::Current().SaveWithUser();
        _page->ShowDefaultButtomInfo();
        // The item has left the board for the storehouse's button, which is what the step asked.
        MergeGuides::FinishStepOf({GuideID::MergeWareHouse, GuideID::MergeWareHouse_Product});
        return true;
    }
    if (const std::string refusal = RefusalOf(*item); !refusal.empty()) {
        BoardFeedback::Flights().CreateMergeTipTxt(refusal, MergeTextType::Green,
                                                   cell.Chess()->GetTipPos() + Vec3(2, 1, 0));
        // False hands the item back to OnTouchEnded, which treats the release as an ordinary drop
        // on the board.
        return false;
    }
    BottomBar().SaveChessToStore();
    // A player who has found the storehouse unaided needs no guide to it.
    GuideData& guides = DataManager::CurrentUser().GetGuideData();
    if (!MergeHelper::IsMergeStoreGuideLevel() && !guides.IsFinishMergeFuncGuide(GuideID::MergeWareHouse)) {
        guides.FinishMergeFuncGuide(GuideID::MergeWareHouse);
        DataManager::SaveUserData();
    }
    MergeGuides::FinishStepOf({GuideID::MergeWareHouse, GuideID::MergeWareHouse_Product});
    return true;
}

void Drag3D::onTouchCancelled(const ZDTouchPtr&) {
    // Only a drag that has started has moved the item, so otherwise there is nothing to send back.
    // A cancelled touch never counts as a tap.
    if (HoldsItem() && _isStartDrag) {
        _page->ReturnChess(*_currentBoardSlot);
    }
    FinishDrag();
}

void Drag3D::FinishDrag() {
    if (_showEffectSlot) {
        std::exchange(_showEffectSlot, nullptr)->DestoryMergeSign();
    }
    // The button was told of a point only if the drag had started, so only then must it be told to
    // stop.
    if (_isStartDrag) {
        BottomBar().GetWareHouseButton()->Hover(std::nullopt);
    }
    SwallowTouch = true;
    _currentBoardSlot = nullptr;
    _curDragObj = nullptr;
    _isDrag = _isStartDrag = false;
}

}  // namespace Game
