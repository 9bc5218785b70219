#pragma once

#include "engine/tween/Tween.h"
#include "merge/board/Overlay.h"
#include "merge/items/ChessBaseData.h"

namespace Game {

class BoardSlot;
class BoardSlotPage;
class ChessWebpRenderer;

/// An item on the merge board: its picture, the cover, lock or bubble around it, and its order mark.
/// A plain item needs no more; each category that does something when tapped derives from this.
class ChessBase : public Component {
public:
    /// The very record that the saved board holds.
    ChessPtr Data;
    /// Whether a second tap uses the item, rather than handing it to a customer.
    bool IsClick = false;
    bool IsMove = true;

    /// Adds the behaviour that goes with an item's category; none for id 0, which is no item.
    static Ref<ChessBase> CreateChessItem(const Ref<GameObject>& obj, int chessId);

    void InitChessData(ChessPtr data) { Data = std::move(data); }
    int ID() const { return Data->Id; }
    bool IsMaxLevel() const { return Data->IsMaxLevel(); }
    virtual bool IsMerge() const { return !Data->IsBubble(); }
    /// Where a floating text about the item goes.
    Vec3 GetTipPos() const;

    // What the board tells an item.
    virtual void InitChess();
    /// The record has become another level, or has been freed.
    virtual void UpdateChessItem() {}
    virtual void SingleClick();
    virtual void ClickEvent() {}
    void ClickFinishOrder(int slotId) const;
    virtual void AfterMoveDo() {}
    virtual void BeforeDestoryChess() { _lockObj.Remove(); }
    virtual void CancelPickOn() {}
    /// A wait has been cut short.
    virtual void SplashCdClock() {}

    /// Raises the record one level at once; the item shrinks and springs back as the new level, and then calls back.
    void RaiseLevel(Action<> onShown = {});
    /// Redraws the item after its record has become another level.
    void MergeOnLevelUp();

    // Looks.
    void OnChangeSprite();
    void SetChessSprite(int chessId) const;
    /// Brings the cover, lock and bubble in line with the record.
    void ShowWhichStatus();
    virtual void ShowEffectsInFlight(bool shown) { _maxLevelObj.SetVisible(shown); }
    void TopSortingLayer() const;
    virtual void ResetSortingLayer() { SetSorting("Default", 0); }
    void PlayShakeAni() const { Play("Ani_Merge_Chess_Shake"); }
    void PlayEmitAni() const { Play("Ani_Merge_Emitting"); }
    void PlayProduceAni() const { Play("Ani_Merge_Produce"); }

    // Bubbles.
    /// Starts or resumes the countdown, which may end at once.
    void JudgeBubbleBroken();
    void StopBubbleCountdown() { _bubbleRoutine.Stop(); }
    void ShowDischargeBubble();
    void ShowBubbleBrokenAni();

    // The order mark.
    /// True if the item completes an order.
    bool ShowFinishOrder();
    bool IsShowAllFinish() const;
    void HideFinishOrder() const;

protected:
    static BoardSlotPage& Board();
    BoardSlot& Slot() const;
    ChessWebpRenderer& Picture() const;

    virtual void InitChessSprite();
    virtual bool HasMaxLevelMark() const;
    void SetSorting(std::string_view layer, int order) const;
    void Play(std::string_view clip) const;
    static void ShowClockFill(const Overlay& clock, float share);

    /// The free cell nearest to the item; -1, after saying so, on a full board.
    int FindRoom() const;
    void Emit(int slotId, int chessId) const;
    /// Leaves the board in a puff, used up.
    void DestoryChess() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine BubbleCountdown();
    void BubbleBroken();
    void ShowHideStatus();
    void SetPictureSize(float size) const;

    Overlay _hideObj{"Chess_Hide"};
    Overlay _lockObj{"Chess_Lock"};
    Overlay _bubbleObj{"Chess_Bubble"};
    Overlay _finishObj{"Chess_Finish"};
    Overlay _maxLevelObj{"Merge_MaxLevel"};
    Tween _breathingSequence;
    RoutineHandle _bubbleRoutine;
};

/// An item that a live event deals in. On the board it is as plain as any.
class SpecialEventChessItem final : public ChessBase {};

}  // namespace Game
