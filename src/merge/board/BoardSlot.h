#pragma once

#include "engine/tween/Tween.h"
#include "merge/board/Overlay.h"
#include "merge/items/ChessBaseData.h"

namespace Game {

class ChessBase;

/// One cell of the merge board: the item that stands on it, and the marks around that item.
class BoardSlot final : public Component {
public:
    /// How long a product takes from its producer to its cell.
    static constexpr float ProductFlightSeconds = 0.5f;

    /// With the cell's id, when it has become free.
    Event<int> OnEmptySlotDid;
    /// A second tap on a chosen cell uses its item.
    bool IsChosen = false;

    int SlotId() const { return _slotId; }
    void SetId(int slotId) { _slotId = slotId; }
    Vec3 Position() const { return Node().Position(); }

    /// An item that is still flying in counts as there.
    const Ref<ChessBase>& Chess() const { return _chess; }
    bool IsEmpty() const { return !_chess; }
    /// Null for an empty cell.
    ChessPtr Data() const;
    bool IsInMove() const { return _isInMove; }
    /// The item of an undone sale is on its way back, and cannot be touched.
    bool IsFly() const { return _isFly; }

    bool IsNormalStatusChess() const { return HasStatus(ChessItemStatus::Normal); }
    bool IsLockStatusChess() const { return HasStatus(ChessItemStatus::Lock); }
    bool IsHideStatusChess() const { return HasStatus(ChessItemStatus::Hide); }
    bool IsBubbleStatusChess() const { return HasStatus(ChessItemStatus::Bubble); }
    bool IsNotOperableChess() const { return IsLockStatusChess() || IsHideStatusChess(); }

    // Filling. All but the first also enter the item in the saved board.
    void InitChessOnBoard(const ChessPtr& data);
    void CreateChessOnBoard(const ChessPtr& data);
    void CreateChessOnBoardByWithDrawSell(const ChessPtr& data);
    /// Takes over an item from another cell, and glides it into place.
    void MoveToBoard(Ref<ChessBase> chess);
    void UpdateChessObj(Ref<ChessBase> chess) { MoveToBoard(std::move(chess)); }
    /// Replaces a bubble by what it leaves behind, and saves.
    void ChangeChess(int chessId);

    // New items, flying in from a point in the world.
    void FlyToBoard(const ChessPtr& data, Vec3 startPosition, Action<> onLanded);
    /// The item looks like `shownChessId` until it lands.
    void FlyToBoardByProduct(const ChessPtr& data, Vec3 startPosition, int shownChessId, bool isNewChess,
                             Action<> onLanded);
    /// Has an item that is still flying in arrive at once.
    void FinishFlight() const { _flight.Complete(); }

    // Emptying. These take the item off the saved board as well.
    void TurnToEmpty();
    /// After the bottom bar sold or deleted the item.
    void TurnToSold() { TurnToEmpty(); }
    /// The caller raises `InvokeOnEmptySlotDid` once its own work is done.
    void TurnToEmptyNoCallBack();
    /// Makes room for an undone sale or deletion, telling no one.
    void TurnToEmptyByWithDraw() { TurnToEmptyNoCallBack(); }
    /// Lets go of an item that another cell has taken over.
    void SetEmpty();
    void InvokeOnEmptySlotDid() const;
    void ClearOnEmptySlotDid() { OnEmptySlotDid.Clear(); }

    /// Glides a dragged item back.
    void ChessReturnSlot();
    void CancelPickOn();

    /// The sign that letting go here would do something.
    /// Cuts a closing sign short.
    void ShowMergeSign();
    void DelayDestorySign();
    void DestoryMergeSign() { _mergeSign.Remove(); }

    void SHowMergeCreate() { Overlay::Spawn("Merge_Create", Node()); }
    void SHowBigMergeCreate() { Overlay::Spawn("Merge_Create", Node())->SetLocalScale(2.f); }
    /// Also brings back the item of an undone sale at once.
    void ShowMergeEffect();
    void ShowDestoryEff() { Overlay::Spawn("Merge_Boom_01", Node()); }
    void ShowFromStoreChessEff();

    /// The glow under an item that completes an order.
    void ShowFinishBg();
    void HideFinishBg() const { _finishBg.SetVisible(false); }
    void ShowChessFinishOrder();
    void HideChessFinishOrder() const;
    void BeforeMoveChess() const { HideFinishBg(); }
    void AfterMoveChess();

    /// The guides' tapping finger.
    void ShowTip(std::string_view layerName);
    void HidenTip() const { _figerTipGo.SetVisible(false); }

private:
    bool HasStatus(ChessItemStatus status) const;
    void RemoveChessView();
    /// Stops an item that is still flying in where it is, in its own looks.
    void StopFlight();
    void Launch(const ChessPtr& data, Vec3 startPosition);
    void Land(const Action<>& onLanded);
    void PraiseProduct(int drawnChessId, bool isNewChess) const;

    int _slotId = -1;
    Ref<ChessBase> _chess;
    bool _isInMove = false;
    bool _isFly = false;
    Tween _flight;
    Overlay _mergeSign{"Merge_Sign"};
    Overlay _mergeSignDelay{"Merge_Sign_End"};
    Overlay _finishBg{"Board_FinishBg"};
    Overlay _figerTipGo{"Finger_Tip_merge"};
};

}  // namespace Game
