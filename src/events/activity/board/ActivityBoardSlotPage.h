#pragma once

#include <optional>

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/PointerEventData.h"
#include "events/activity/board/ActivityBoardSlot.h"
#include "merge/board/BoardSlotPos.h"

namespace Game {

class ActivityMergeData;

/// What the idle hint shows.
enum class MergeTipType { None = 0, TopLayer = 1, MergeTip = 2, Product = 3, Rewards = 4 };

/// The 8 × 6 activity board in its event's popup: taps and drags on its cells, what a drop does, the items that fly
/// in, the idle hints and the rescue of a full board without a move. The record's map is the truth; every change to
/// a cell is written into it at once.
class ActivityBoardSlotPage final : public Component,
                                    public IPointerDownHandler,
                                    public IBeginDragHandler,
                                    public IDragHandler,
                                    public IEndDragHandler,
                                    public IPointerClickHandler {
public:
    using Pair = std::optional<std::pair<int, int>>;

    static constexpr float kIdleSeconds = 5;

    /// The host covers a hidden cell with its map piece, takes it away, and plays the uncovering.
    Event<int> OnShowMapItem;
    Event<int> OnHideMapItem;
    Event<int> OnShowHideMapItemEff;
    /// A new top of the main chain has been made on that cell.
    Event<int, int> OnFlyToMainChessProgress;

    void Init(ActivityMergeData& activityMergeData, const Ref<GameObject>& chessLayer,
              const Ref<GameObject>& dragParent, const Ref<GameObject>& topLayer,
              const Ref<GameObject>& downEffectLayer, const Ref<GameObject>& topEffectLayer,
              const Ref<GameObject>& rewardTarget);
    bool IsBoardSlotInit() const { return _isInit; }
    ActivityMergeData* ActivityMergeData() const { return _activityMergeData; }

    ActivityBoardSlot* GetBoardSlot(int index) const;
    /// The row and column of a point of the board, measured from its middle; off the board for a point outside.
    UIBoardSlotPos GetBoardSlotPos(Vec2 localPosition) const;
    /// The cell under the pointer now.
    ActivityBoardSlot* CheckInBoardSlot() const;
    Vec2 ReturnSlotPos(int index) const;

    void CreateItemFlyToBoard(Vec3 startPosition, int slotId, int chessId);
    void DragMethod(ActivityBoardSlot* curSlot, ActivityBoardSlot* tarSlot);
    void MergeChess(ActivityBoardSlot& cur, ActivityBoardSlot& tar);
    void MoveChess(ActivityBoardSlot& cur, ActivityBoardSlot& tar);
    void SwapChess(ActivityBoardSlot& cur, ActivityBoardSlot& tar);
    static void DoubleClick(ActivityBoardSlot& tarSlot);
    void ShowBoardLine(ActivityBoardSlot& cell);
    void CancelBoardLine();
    void CancelBoardLine(int slotId);
    void CancelBoardLine(ActivityBoardSlot& cell) { CancelBoardLine(cell.SlotId()); }
    /// The empty cells by their distance from this one, nearest first; ties by row, then column.
    std::vector<int> ReturnCloseEmptySlotIds(int id) const;
    /// -1 on a full board.
    int ReturnEmptySlotId() const;
    void ClearAroundChessHideStatus(int slotId);
    void CheckAutoPopRewards();
    void FinishDrag();

    // Idle hints and the rescue (ActivityBoardSlotPage.Hints.cpp).
    void StartShowTip();
    void StopPrompt();
    void PausePrompt();
    void ResumePrompt() { _isAllowShowTip = true; }
    void ShowWhitchTip();
    void HideTip();
    bool ShowProductTip();
    bool ShowChessMergeTip();
    bool ShowCliamRewards() const;
    void HideProductTip();
    void HideChessMergeTip();
    void HideCliamRewards() const;
    /// Two cells of one id that the player can merge, the first one free; none without.
    Pair RandomTwoSameChessSlotId() const;
    /// Two locked cells of one id, of the lowest such level.
    Pair RandomTwoSameChessSlotIdLock() const;
    /// On a full board without a move, frees one locked item whose twin is also locked.
    void CheckBoardDead();
    MergeTipType ShownTip() const { return _mergeTipType; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool CanDragCurrent() const;
    void ReturnChess(ActivityBoardSlot& cur);
    void ConfirmMerge(ActivityBoardSlot& cur, ActivityBoardSlot& tar);
    static void RecordCreated(int chessId, ChessStatus status);
    std::vector<int> HintCandidates(bool lockedOnly) const;

    std::vector<Ref<ActivityBoardSlot>> BoardSlotLists;
    bool _isInit = false;
    class ActivityMergeData* _activityMergeData = nullptr;
    ActivityBoardSlot* _currentBoardSlot = nullptr;
    ActivityBoardSlot* _targetBoardSlot = nullptr;
    Ref<GameObject> _curDragObj;
    ActivityBoardSlot* _showEffectSlot = nullptr;
    Ref<RectTransform> _dragRectTransform;
    /// Where the dragged item stood at the press.
    Vec2 _originalPosition{};
    Vec3 _dragOffset{};
    Ref<GameObject> _originalParent;
    int _showBoardSlotId = -1;
    bool _isStartDrag = false;
    Ref<GameObject> _chessLayer, _topLayer, _dragParent, _downEffectLayer, _topEffectLayer, _rewardTarget;
    int _tipChessSlot1 = -1;
    int _tipChessSlot2 = -1;
    Vec3 _tipChessLocalPos1{};
    Vec3 _tipChessLocalPos2{};
    Tween _sequenceA;
    Tween _sequenceB;
    Tween _tipCoroutine;
    MergeTipType _mergeTipType = MergeTipType::None;
    Ref<GameObject> _figerTipGo;
    bool _isAllowShowTip = true;
    Vec2 _pointerDownPos{};
    /// Screen units the pointer travels before a press becomes a drag.
    float _dragThreshold = 5;
};

}  // namespace Game
