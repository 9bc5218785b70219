/*
 * Ties one item's data, its view node and the record together as a component of the board. The
 * page hands over the record, the layers and the slot number first, then places items and drives
 * moves, merges and marks through these calls. Whether the cell is free is held in a flag of its
 * own, apart from the node and the record, so a change to one has to be matched in the others. Two
 * events carry the slot number outward, and the page passes them on.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "events/activity/ActivityChessBaseData.h"
#include "merge/board/Overlay.h"

namespace Game {

class ActivityBoardSlotPage;
class ActivityChessBase;
class ActivityMergeData;

/// One of the 48 cells of the activity board: the item on it, its flights in and home, and its marks. Every change of
/// what the cell holds is written into the record's map at once.
class ActivityBoardSlot final : public Component {
public:
    Event<int> OnShowMapItem;
    Event<int> OnHideMapItem;

    Ref<ActivityChessBase> Chess;
    Ref<GameObject> ChessObj;

    // Must come before the two accessors below are used, since they dereference the pointers
    // stored here. The cell keeps plain pointers, so the record and the page have to outlive it.
    void InitMergeData(ActivityMergeData& record, ActivityBoardSlotPage& page);
    void InitLayer(const Ref<GameObject>& chessLayer, const Ref<GameObject>& dragParent,
                   const Ref<GameObject>& topLayer, const Ref<GameObject>& downEffectLayer,
                   const Ref<GameObject>& topEffectLayer, const Ref<GameObject>& rewardTarget);
    void SetSlotId(int slotId) { _slotId = slotId; }
    int SlotId() const { return _slotId; }
    bool IsEmpty() const { return _isEmpty; }
    bool IsChosen() const { return _isChosen; }
    void SetIsChosen(bool chosen) { _isChosen = chosen; }
    ActivityMergeData& ActivityMergeData() const { return *_activityMergeData; }
    ActivityBoardSlotPage& ActivityBoardSlotPage() const { return *_activityBoardSlotPage; }
    const Ref<GameObject>& RewardTarget() const { return _rewardTarget; }
    const Ref<GameObject>& TopEffectLayer() const { return _topEffectLayer; }
    Vec3 Position() const { return Node().Position(); }

    void InitChessOnBoard(const ActivityChessPtr& data, int chessId, ConfigID activityChessConfId);
    /// The item is on the map from the start of its flight.
    void FlyToBoard(const ActivityChessPtr& data, Vec3 startPosition, int chessId, Action<> callback);
    void MoveToBoard(const Ref<GameObject>& obj);
    void ChessReturnSlot();
    void ResetChessPos();
    void FlyProductChess(ActivityChessBaseData& data, int flyChessNum);
    void FlyAutoPopRewards(ActivityChessBaseData& data);

    bool IsNormalStatusChess() const { return HasStatus(ChessItemStatus::Normal); }
    bool IsLockStatusChess() const { return HasStatus(ChessItemStatus::Lock); }
    bool IsHideStatusChess() const { return HasStatus(ChessItemStatus::Hide); }
    bool IsNotOperableChess() const { return IsLockStatusChess() || IsHideStatusChess(); }

    /// The item has moved to another cell: forget it here.
    void SetEmpty();
    // Sets the flag and nothing else: the node and the item stay. A merge uses this to count the
    // cell as free at once while its finishing step still needs the old node.
    void SetDataEmpty() { _isEmpty = true; }
    /// The item is gone.
    void TurnToEmpty();

    void SetPickOn();
    void CancelPickOn();
    void ShowMergeSign();
    void DelayDestorySign();
    void DestoryMergeSign();
    void ShowMergeEffect();
    void SHowMergeCreate() const;
    void ShowMapItem() const { OnShowMapItem.Run(_slotId); }
    void HideMapItem() const { OnHideMapItem.Run(_slotId); }
    void ShowChessLock();
    void HideChessLock();
    void ShowTip(std::string_view layerName);
    void HidenTip() const;
    void UnlcokChess();
    void CheckAutoPopRewards() const;
    void CheckBoardDead() const;

protected:
    void OnDisable() override;

private:
    bool HasStatus(ChessItemStatus status) const;
    Ref<GameObject> NewItemNode(const Ref<GameObject>& parent) const;
    void TakeView(const Ref<GameObject>& node, const ActivityChessPtr& data, int chessId, ConfigID table);

    bool _isEmpty = true;
    Ref<GameObject> _boardLine;
    Ref<GameObject> _lockObj;
    Overlay _figerTipGo{"Finger_Tip_merge_UI"};
    // Stays -1 until the page numbers the cell; afterwards it equals the cell's index in the
    // page's list.
    int _slotId = -1;
    bool _isChosen = false;
    // The word class is needed here because the accessor of the same name hides the type inside
    // this class.
    class ActivityMergeData* _activityMergeData = nullptr;
    class ActivityBoardSlotPage* _activityBoardSlotPage = nullptr;
    Ref<GameObject> _mergeSign;
    Ref<GameObject> _mergeSignDelay;
    Tween _coroutine;
    Ref<GameObject> _chessLayer;
    Ref<GameObject> _dragParent;
    Ref<GameObject> _topLayer;
    Ref<GameObject> _downEffectLayer;
    Ref<GameObject> _topEffectLayer;
    Ref<GameObject> _rewardTarget;
};

}  // namespace Game
