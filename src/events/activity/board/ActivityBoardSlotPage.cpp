/*
 * Runs the activity board: it builds the cells, turns pointer events into picks, drags and clicks,
 * and settles each drop as a return, move, swap or merge. Init must come first, as it fills the
 * cell list that the lookups rely on. A press notes the cell and its item, a drag moves the node
 * and marks a possible merge, and the release clears the drag state before DragMethod decides.
 * Merges change the record at once and let the view catch up a moment later. New items, free cell
 * searches and automatic rewards work on the same list.
 */
#include "events/activity/board/ActivityBoardSlotPage.h"

#include "app/data/DataManager.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "events/activity/ActivityMergeData.h"
#include "events/activity/SailingMergeHelper.h"
#include "events/activity/board/ActivityChessBase.h"
#include "events/activity/views/MergeTipView.h"
#include "home/guides/GuideMainData.h"
#include "merge/board/BoardFeedback.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {
namespace {

constexpr int kCells = SailingMergeHelper::kSlotCount;
constexpr int kCols = SailingMergeHelper::BoardSlotCol;
constexpr int kRows = SailingMergeHelper::BoardSlotRow;
// Serves both as the length of the shrink and as the wait before the merge is finished on screen,
// so the two end together.
constexpr float kMergeSeconds = 0.15f;
constexpr float kProgressDelay = 0.5f;

const ActivityChessConf& OpenTable() {
    return GetMergeActivityChessConfig(ActivityMergeData::GetCurMergeActivityChessConfId());
}

}  // namespace

void ActivityBoardSlotPage::Awake() {
    // The page keeps one pressed cell, one dragged item and one press position; a second finger
    // would overwrite them.
    Input::SetMultiTouchEnabled(false);
}

void ActivityBoardSlotPage::Init(class ActivityMergeData& activityMergeData, const Ref<GameObject>& chessLayer,
                                 const Ref<GameObject>& dragParent, const Ref<GameObject>& topLayer,
                                 const Ref<GameObject>& downEffectLayer, const Ref<GameObject>& topEffectLayer,
                                 const Ref<GameObject>& rewardTarget) {
    // A second run would append the cells again and bind their events twice.
    if (_isInit) {
        return;
    }
    // The map is checked before any cell reads it, and a record the check reports on is saved
    // straight away.
    if (activityMergeData.CheckMapErrorChess()) {
        DataManager::SaveMergeData();
    }
    _activityMergeData = &activityMergeData;
    _chessLayer = chessLayer;
    _dragParent = dragParent;
    _topLayer = topLayer;
    _downEffectLayer = downEffectLayer;
    _topEffectLayer = topEffectLayer;
    _rewardTarget = rewardTarget;
    for (int index = 0; index < kCells; ++index) {
        // Cells are found by child name. The number in the name, the list index and the slot id
        // are the same, so GetBoardSlot(cell->SlotId()) leads back to the same cell.
        const Ref<ActivityBoardSlot> cell = Child<ActivityBoardSlot>(fmt::format("BoardSlot ({0})", index));
        cell->InitMergeData(activityMergeData, *this);
        cell->InitLayer(chessLayer, dragParent, topLayer, downEffectLayer, topEffectLayer, rewardTarget);
        cell->OnShowMapItem += Bind(this, [this](int slot) { OnShowMapItem.Run(slot); });
        cell->OnHideMapItem += Bind(this, [this](int slot) { OnHideMapItem.Run(slot); });
        cell->SetSlotId(index);
        BoardSlotLists.push_back(cell);
    }
    // Items are placed after the loop because each needs its finished cell, with record, layers
    // and number set.
    activityMergeData.InitializateChessMap();
    for (const auto& [slot, item] : activityMergeData.ActivityChessMap) {
        item->ConfInit();
        // An entry whose slot lies outside the list is passed over.
        if (ActivityBoardSlot* cell = GetBoardSlot(slot)) {
            cell->InitChessOnBoard(item, item->Id, activityMergeData.ActivityChessConfId);
        }
    }
    // A thirtieth of a second puts the first reward pass after Init has returned.
    constexpr float kFirstPass = 1.f / 30;
    Tween::Sequence(this)
        .AppendInterval(kFirstPass)
        .AppendCallback(Bind(this, &ActivityBoardSlotPage::CheckAutoPopRewards));
    // Set last: StartShowTip and CheckBoardDead do nothing before this point.
    _isInit = true;
}

ActivityBoardSlot* ActivityBoardSlotPage::GetBoardSlot(int index) const {
    // The one bounds check of the page. Callers pass -1 or an index off the board freely and test
    // for null.
    return index >= 0 && index < std::ssize(BoardSlotLists) ? BoardSlotLists[index].Get() : nullptr;
}

ActivityBoardSlot* ActivityBoardSlotPage::CheckInBoardSlot() const {
    if (BoardSlotLists.empty()) {
        return nullptr;
    }
    // The pointer goes from screen to board units, then to a grid position and its index; an index
    // without a cell comes back as null.
    return GetBoardSlot(GetBoardSlotPos(RectUtility::ScreenToLocal(Node(), Input::PointerPosition())).GetIndex());
}

UIBoardSlotPos ActivityBoardSlotPage::GetBoardSlotPos(Vec2 localPosition) const {
    // A row is one eighth of the board's height: a board 800 units high has rows of 100. The width
    // is divided by the column count.
    constexpr float kRowShare = 0.125f;
    const Vec2 size = Node().Get<RectTransform>()->LocalRect().Size();
    return UIBoardSlotPos::GetBoardSlotPos(localPosition, Vec2(size.x / kCols, size.y * kRowShare));
}

Vec2 ActivityBoardSlotPage::ReturnSlotPos(int index) const {
    const ActivityBoardSlot* cell = GetBoardSlot(index);
    return cell ? Vec2(cell->Position()) : Vec2(0);
}

// ---- The pointer

bool ActivityBoardSlotPage::CanDragCurrent() const {
    // Locked and hidden items fail the status test and stay put. The check is repeated at the
    // press, the start and each step of a drag, since the item can change in between.
    return _currentBoardSlot && _curDragObj && _currentBoardSlot->Chess && _currentBoardSlot->Chess->IsMove() &&
           _currentBoardSlot->IsNormalStatusChess();
}

void ActivityBoardSlotPage::OnPointerDown(const PointerEventData& eventData) {
    _pointerDownPos = eventData.Position;
    ActivityBoardSlot* cell = CheckInBoardSlot();
    if (!cell || cell->IsEmpty()) {
        return;
    }
    _currentBoardSlot = cell;
    _curDragObj = cell->ChessObj;
    if (CanDragCurrent()) {
        _dragRectTransform = _curDragObj->Get<RectTransform>();
        _originalPosition = _dragRectTransform ? _dragRectTransform->AnchoredPosition() : Vec2(0);
        _originalParent = _curDragObj->Parent();
        _dragOffset = _curDragObj->Position() - Vec3(eventData.Position.x, eventData.Position.y, 0);
    }
}

void ActivityBoardSlotPage::OnBeginDrag(const PointerEventData& eventData) {
    // Below the threshold _isStartDrag stays false, so OnDrag ignores the movement and OnEndDrag
    // merely cleans up.
    if (glm::distance(eventData.Position, _pointerDownPos) < _dragThreshold) {
        return;
    }
    // Hints end before the item changes parent. The merge hint moves the same node in local units
    // and puts it back to a local position, which would be wrong under the drag parent.
    StopPrompt();
    if (!CanDragCurrent()) {
        FinishDrag();
        return;
    }
    // The world position is kept, so the item does not jump when it changes layer.
    _curDragObj->SetParent(_dragParent, Keep::World);
    _isStartDrag = true;
    _currentBoardSlot->CancelPickOn();
}

void ActivityBoardSlotPage::OnDrag(const PointerEventData& eventData) {
    if (!_isStartDrag || !_dragRectTransform || !CanDragCurrent()) {
        return;
    }
    const Vec2 local = RectUtility::ScreenToLocal(*_curDragObj->Parent(), eventData.Position);
    const Vec2 pressLocal = RectUtility::ScreenToLocal(*_curDragObj->Parent(), _pointerDownPos);
    const Vec2 home = Vec2(_curDragObj->Parent()->ToLocal(_currentBoardSlot->Position()));
    // The item sits at its cell plus the pointer's travel since the press, all in the parent's
    // units, so the spot that was gripped stays under the finger. With the cell at x 100, the
    // press at 90 and the pointer now at 140, the item is at 150.
    _curDragObj->SetLocalPosition(Vec3(home + local - pressLocal, 0));
    if (_currentBoardSlot->IsEmpty()) {
        return;
    }
    _targetBoardSlot = CheckInBoardSlot();
    ActivityBoardSlot* target = _targetBoardSlot;
    if (!target || target->IsEmpty() || target->IsHideStatusChess()) {
        // Off the board, over a free cell or over a hidden item there is nothing to merge with, so
        // the sign shown before is taken down.
        if (_showEffectSlot) {
            _showEffectSlot->DelayDestorySign();
            _showEffectSlot = nullptr;
        }
        return;
    }
    // At most one cell carries the sign; moving straight to another item clears the old one first.
    if (_showEffectSlot && _showEffectSlot != target) {
        _showEffectSlot->DelayDestorySign();
        _showEffectSlot = nullptr;
    }
    const ActivityChessBase& dragged = *_currentBoardSlot->Chess;
    if (target->Chess && dragged.IsMerge() && target->Chess->IsMerge() && dragged.ID() == target->Chess->ID() &&
        target != _currentBoardSlot && !SailingMergeHelper::IsMaxLevelActivityChess(dragged.Data.get())) {
        // Reached on each drag step over a matching cell, so ShowMergeSign has to bear repeated
        // calls.
        target->ShowMergeSign();
        _showEffectSlot = target;
    }
}

void ActivityBoardSlotPage::OnEndDrag(const PointerEventData& eventData) {
    if (_curDragObj && _currentBoardSlot && _isStartDrag) {
        _curDragObj->SetParent(_originalParent ? _originalParent : _chessLayer, Keep::World);
        _targetBoardSlot = CheckInBoardSlot();
        // Copied out because FinishDrag clears the current cell. Clearing comes before the drop is
        // settled, so Update does not take this drag for a lost one.
        ActivityBoardSlot* current = _currentBoardSlot;
        ActivityBoardSlot* target = _targetBoardSlot;
        FinishDrag();
        DragMethod(current, target);
    } else {
        FinishDrag();
    }
    // Gives back the permission that StopPrompt withdrew at the start of the drag, then starts a
    // fresh countdown.
    _isAllowShowTip = true;
    StartShowTip();
}

void ActivityBoardSlotPage::FinishDrag() {
    // Forgets the drag without moving the item; whoever calls this in mid-drag has to send the
    // item home or settle the drop.
    _curDragObj = nullptr;
    _currentBoardSlot = nullptr;
    _originalParent = nullptr;
    _dragRectTransform = nullptr;
    _isStartDrag = false;
    if (_showEffectSlot) {
        _showEffectSlot->DestoryMergeSign();
        _showEffectSlot = nullptr;
    }
}

void ActivityBoardSlotPage::Update() {
    if (Input::PointerDown()) {
        // Each press counts as activity and restarts the idle countdown.
        StartShowTip();
        return;
    }
    // A drag whose end was lost sends its item home.
    if (_isStartDrag && Input::TouchCount() == 0 && !Input::PointerHeld()) {
        if (_currentBoardSlot && !_currentBoardSlot->IsEmpty() && !_currentBoardSlot->IsNotOperableChess()) {
            // Has to come before FinishDrag, which clears the pointer to the cell.
            _currentBoardSlot->ChessReturnSlot();
        }
        FinishDrag();
    }
}

void ActivityBoardSlotPage::OnPointerClick(const PointerEventData& eventData) {
    // The release of a drag can arrive as a click too; the drop has been handled by OnEndDrag.
    if (eventData.IsDragging) {
        return;
    }
    ActivityBoardSlot* cell = CheckInBoardSlot();
    if (!cell) {
        return;
    }
    _currentBoardSlot = cell;
    if (cell->IsEmpty() || cell->IsHideStatusChess()) {
        return;
    }
    // The first click picks the cell. A further click on a chosen cell acts: a normal item runs
    // its click event, a locked one only raises a text.
    if (!cell->IsChosen()) {
        ShowBoardLine(*cell);
        cell->SetIsChosen(true);
        cell->Chess->SingleClick();
    } else if (cell->IsNormalStatusChess()) {
        cell->Chess->PlayEmitAni();
        DoubleClick(*cell);
    } else if (cell->IsLockStatusChess()) {
        // Raised in the board's own units, then placed in the world, where the tip is laid out.
        constexpr float kRaise = 100;
        const GameObject& node = cell->Node();
        const Vec2 at = node.Parent()->ToWorld(Vec2(node.LocalPosition()) + Vec2(0, kRaise));
        RewardsEffect& flights = RewardsEffect::Instance();
        flights.SetRoot(EffectMgr::GetTopTransform());
        flights.CreateMergeTipTxt(BoardFeedback::Text("Checkerboard.Locked"), MergeTextType::Green, at);
    }
    FinishDrag();
}

void ActivityBoardSlotPage::DoubleClick(ActivityBoardSlot& tarSlot) {
    // No timing is involved: this is simply a click on a cell already chosen. The emit animation
    // has started by then, whether or not the item reacts to clicks.
    if (tarSlot.Chess && tarSlot.Chess->IsClick()) {
        tarSlot.Chess->ClickEvent();
    }
}

// ---- Drops

void ActivityBoardSlotPage::ReturnChess(ActivityBoardSlot& cur) {
    // Puts the item back and marks its cell, but does not set it chosen; a caller that wants the
    // next click to act does that itself.
    cur.ChessReturnSlot();
    ShowBoardLine(cur);
}

void ActivityBoardSlotPage::DragMethod(ActivityBoardSlot* cur, ActivityBoardSlot* tar) {
    // The guide is asked before anything else, so a drop it does not allow goes home even if it
    // would have been a merge.
    if (tar && cur && !GuideMainData::Instance().IsDragTargetCell(tar->SlotId(), kCols)) {
        return ReturnChess(*cur);
    }
    if (cur && tar && tar->IsHideStatusChess()) {
        return ReturnChess(*cur);
    }
    if (!tar || !cur || cur->IsEmpty()) {
        if (cur) {
            // Dropped off the board: the item returns and its cell stays chosen, the same as a
            // drop on its own cell.
            ReturnChess(*cur);
            cur->SetIsChosen(true);
        }
        return;
    }
    if (tar == cur) {
        ReturnChess(*cur);
        cur->SetIsChosen(true);
    } else if (tar->IsEmpty()) {
        if (cur->Chess->IsMove()) {
            MoveChess(*cur, *tar);
        } else {
            ReturnChess(*cur);
        }
    } else {
        const ActivityChessBaseData& from = *cur->Chess->Data;
        const ActivityChessBaseData& to = *tar->Chess->Data;
        const bool sameType = from.Type == to.Type;
        // The maximum belongs to the type. If it were 5, two items of level 4 would merge, while
        // two of level 5 would swap, or the dragged one would return if the target is locked.
        const bool mergeable = sameType && from.Level == to.Level && from.Level < OpenTable().GetMaxLevel(from.Type) &&
                               cur->Chess->IsMerge() && tar->Chess->IsMerge();
        // A merge ends the board's merge guide, also one that waits for the player's answer.
        const auto finishMergeGuides = [] {
            for (const GuideID guide : {GuideID::MergeSailingInAlert, GuideID::MergeMushroomInAlert}) {
                if (GuideMainData::Instance().HasMergeGuide(guide)) {
                    GuideMainData::Instance().GuideFinish(guide);
                }
            }
        };
        if (mergeable && (from.HaveAutoPopRewards() || to.HaveAutoPopRewards())) {
            DataManager::SaveMergeData();
            // Nothing is merged yet. The cells and the record stay as they are until the player
            // answers.
            ConfirmMerge(*cur, *tar);
            return finishMergeGuides();
        }
        if (mergeable) {
            MergeChess(*cur, *tar);
            finishMergeGuides();
        } else if (tar->IsLockStatusChess()) {
            // A swap would move the locked item, so the dragged one goes home instead.
            ReturnChess(*cur);
        } else {
            SwapChess(*cur, *tar);
        }
    }
    // Covers every outcome that changes the board here. The early returns above leave all items in
    // their cells, and a confirmed merge saves in its own handler.
    DataManager::SaveMergeData();
}

void ActivityBoardSlotPage::ConfirmMerge(ActivityBoardSlot& cur, ActivityBoardSlot& tar) {
    const Ref<MergeTipView> tip = AlertManager::Instance().PopView<MergeTipView>(AlertType::MergeTipView);
    // Without the view there would be no answer, and the item would be left lying where it was
    // dropped.
    if (!tip) {
        return ReturnChess(cur);
    }
    // The answer comes later, when the board may have changed, so the handlers keep the cells and
    // test again that they hold items before acting.
    const Ref<ActivityBoardSlot> from = &cur;
    const Ref<ActivityBoardSlot> to = &tar;
    tip->OnMergeAction += Bind(this, [this, from, to] {
        if (from && to && !from->IsEmpty() && !to->IsEmpty()) {
            MergeChess(*from, *to);
            DataManager::SaveMergeData();
        }
    });
    tip->OnCancelAction += Bind(this, [this, from] {
        if (from && !from->IsEmpty()) {
            ReturnChess(*from);
        }
    });
}

void ActivityBoardSlotPage::RecordCreated(int chessId, ChessStatus status) {
    // The gallery is looked up by the item's type and need not be this page's record; a type
    // without one is not noted.
    if (class ActivityMergeData* gallery = ActivityMergeData::OfChessType(OpenTable().GetChessType(chessId))) {
        gallery->SaveChessInfo(chessId, status);
    }
}

void ActivityBoardSlotPage::MergeChess(ActivityBoardSlot& cur, ActivityBoardSlot& tar) {
    // The record is brought to its final state first and the view follows after the shrink. A save
    // right after this call therefore holds the finished merge, even if the page closes before the
    // animation ends.
    ActivityChessBaseData& target = *tar.Chess->Data;
    // Remembered now because the status is overwritten next, while the delayed step still has to
    // play the unlocking.
    const bool wasLocked = target.Status == ChessItemStatus::Lock;
    if (wasLocked) {
        target.Status = ChessItemStatus::Normal;
        // Frees the neighbours in the record; their views follow in ClearAroundChessHideStatus
        // when the animation is over.
        _activityMergeData->ClearAroundChessHideStatus(tar.SlotId());
    }
    target.MergeOnLevelUp();
    target.LevelUpUpdate();
    _activityMergeData->DeleteChessInMap(cur.SlotId());
    // Asked after the level-up, so that the id compared is that of the merged item.
    const bool isNewTop = _activityMergeData->UpdateMainChessId(target.Id);
    // Frees the cell by flag alone. The dragged node is still attached, and the delayed step
    // removes it.
    cur.SetDataEmpty();
    RecordCreated(target.Id, ChessStatus::Created);
    BoardFeedback::PlayMergeSound();
    ShowBoardLine(tar);
    tar.SetIsChosen(true);

    const Ref<GameObject> dragged = cur.ChessObj;
    if (dragged) {
        dragged->SetActive(false);
    }
    const Ref<GameObject> merged = tar.ChessObj;
    // A tween still running on the target would fight the reset of its position and the shrink.
    Tween::KillOf(merged);
    tar.ResetChessPos();
    Tween::Scale(merged, 0.5f, kMergeSeconds);
    const Ref<ActivityBoardSlot> from = &cur;
    const Ref<ActivityBoardSlot> to = &tar;
    const int newId = target.Id;
    Tween::Sequence(this).AppendInterval(kMergeSeconds).AppendCallback(Bind(this, [=, this] {
        // The cell may have lost its item during the wait, and then there is nothing left to
        // finish.
        if (!to || !to->Chess) {
            return;
        }
        // The clip grows the item back from the half size it shrank to.
        Tween::KillOf(to->ChessObj);
        to->ChessObj->SetLocalScale(1.f);
        to->Chess->MergeOnLevelUp();
        to->Chess->PlayProduceAni();
        to->ShowMergeEffect();
        if (wasLocked) {
            to->Chess->ShowDischargeLock();
            ClearAroundChessHideStatus(to->SlotId());
        }
        // The cell has counted as free since the merge began, so a new item may have landed on it.
        // It is cleared only while it is still empty and holds the dragged node; otherwise the
        // newcomer would be wiped out.
        if (from && from->IsEmpty() && from->ChessObj == dragged) {
            from->TurnToEmpty();
        }
        to->Chess->AfterMerge();
        CheckAutoPopRewards();
        // Decided when the record changed but announced here, once the merged item can be seen.
        if (isNewTop) {
            OnFlyToMainChessProgress.Run(to->SlotId(), newId);
        }
    }));
}

void ActivityBoardSlotPage::ClearAroundChessHideStatus(int slotId) {
    for (const int around : SailingMergeHelper::GetSurroundingIds(slotId)) {
        ActivityBoardSlot* cell = GetBoardSlot(around);
        // The view side of the unlocking; the record was cleared in MergeChess. Neighbours off the
        // board or without an item are passed over.
        if (!cell || cell->IsEmpty() || !cell->Chess) {
            continue;
        }
        OnShowHideMapItemEff.Run(around);
        cell->Chess->CloseHideStatus();
        cell->Chess->ShowWhichStatus();
    }
}

void ActivityBoardSlotPage::MoveChess(ActivityBoardSlot& cur, ActivityBoardSlot& tar) {
    // MoveToBoard is given a reference to the old cell's own ChessObj, so that cell may be cleared
    // only afterwards. SetEmpty fits here, not TurnToEmpty, because the item lives on.
    tar.MoveToBoard(cur.ChessObj);
    cur.SetEmpty();
    ShowBoardLine(tar);
    tar.SetIsChosen(true);
    CheckAutoPopRewards();
}

void ActivityBoardSlotPage::SwapChess(ActivityBoardSlot& cur, ActivityBoardSlot& tar) {
    // Both nodes are held first, since the first MoveToBoard replaces what the cell refers to and
    // the second still needs the dragged item.
    const Ref<GameObject> dragged = cur.ChessObj;
    const Ref<GameObject> other = tar.ChessObj;
    cur.MoveToBoard(other);
    tar.MoveToBoard(dragged);
    ShowBoardLine(tar);
    tar.SetIsChosen(true);
}

void ActivityBoardSlotPage::ShowBoardLine(ActivityBoardSlot& cell) {
    // Removes the old mark before setting the new one, so one cell at a time is marked and
    // _showBoardSlotId names it.
    CancelBoardLine();
    cell.SetPickOn();
    _showBoardSlotId = cell.SlotId();
}

void ActivityBoardSlotPage::CancelBoardLine() {
    // With nothing marked the id is -1, GetBoardSlot gives null and the call does nothing.
    CancelBoardLine(_showBoardSlotId);
    _showBoardSlotId = -1;
}

void ActivityBoardSlotPage::CancelBoardLine(int slotId) {
    if (ActivityBoardSlot* cell = GetBoardSlot(slotId)) {
        cell->CancelPickOn();
    }
}

// ---- New items

void ActivityBoardSlotPage::CreateItemFlyToBoard(Vec3 startPosition, int slotId, int chessId) {
    const ActivityChessPtr item =
        ChessFactory::CreateActivityChessData(chessId, ActivityMergeData::GetCurMergeActivityChessConfId());
    if (ActivityBoardSlot* cell = GetBoardSlot(slotId); cell && item) {
        // The record learns of the item before the flight, and its answer tells whether a progress
        // flight follows.
        const bool isNewTop = _activityMergeData->UpdateMainChessId(chessId);
        cell->FlyToBoard(item, startPosition, chessId, {});
        if (isNewTop) {
            // The slot and the id are copied into the callback, since it runs half a second after
            // this method has returned.
            Tween::Sequence(this).AppendInterval(kProgressDelay).AppendCallback(Bind(this, [this, slotId, chessId] {
                OnFlyToMainChessProgress.Run(slotId, chessId);
            }));
        }
    }
    if (OpenTable().DicItems().empty()) {
        return;
    }
    RecordCreated(chessId, ChessStatus::Created);
    DataManager::SaveMergeData();
}

std::vector<int> ActivityBoardSlotPage::ReturnCloseEmptySlotIds(int id) const {
    // Needs the filled cell list. With six columns, id 8 would be row 1, column 2, and the first
    // ring would cover rows 0 to 2 and columns 1 to 3.
    const int row = id / kCols;
    const int col = id % kCols;
    std::vector<int> empty;
    // Square rings grow outwards, so nearer cells come first in the result. Rows and columns are
    // clamped at the edges of the board.
    for (int ring = 1; ring < kRows; ++ring) {
        for (int r = std::max(0, row - ring); r <= std::min(kRows - 1, row + ring); ++r) {
            for (int c = std::max(0, col - ring); c <= std::min(kCols - 1, col + ring); ++c) {
                const int cell = r * kCols + c;
                // Each ring scans its inside again, so cells found earlier are skipped. The
                // starting cell is inside the first ring and is listed too if it is empty.
                if (GetBoardSlot(cell)->IsEmpty() && std::ranges::find(empty, cell) == empty.end()) {
                    empty.push_back(cell);
                }
            }
        }
    }
    return empty;
}

int ActivityBoardSlotPage::ReturnEmptySlotId() const {
    // Goes through the cells in slot order, so the lowest free slot wins. The result -1 means a
    // full board, which the hints and CheckBoardDead test for.
    for (const Ref<ActivityBoardSlot>& cell : BoardSlotLists) {
        if (cell->IsEmpty()) {
            return cell->SlotId();
        }
    }
    return -1;
}

void ActivityBoardSlotPage::CheckAutoPopRewards() {
    for (const Ref<ActivityBoardSlot>& cell : BoardSlotLists) {
        // Repeated after the start, a finished merge and a move; an item without such rewards is
        // passed over.
        if (!cell->IsEmpty() && cell->Chess && cell->Chess->Data && cell->Chess->Data->HaveAutoPopRewards()) {
            cell->Chess->FlyAutoPopRewards();
        }
    }
}

}  // namespace Game
