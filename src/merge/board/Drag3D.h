#pragma once

#include "framework/widgets/input/ZDTouchHandler.h"

namespace Game {

class BoardSlot;
class BoardSlotPage;
class ChessBase;
class MergeGuideLayer;

/// Turns one finger on the merge board into taps and drags.
class Drag3D final : public ZDTouchHandler {
public:
    /// Until the guide ends, the board hears only the touches that it lets through.
    void AddGuideTouch(MergeGuideLayer& guide);

    bool OnTouchBegan(const ZDTouchPtr& touch) override;
    void OnTouchMoved(const ZDTouchPtr& touch) override;
    void OnTouchEnded(const ZDTouchPtr& touch) override;
    void onTouchCancelled(const ZDTouchPtr& touch) override;

protected:
    void Awake() override;

private:
    void Update() override { UpdateInput(); }
    /// Whether the touched item is still on its cell: a bubble can burst under the finger.
    bool HoldsItem() const;
    void Hover(BoardSlot* cell);
    void Tap(BoardSlot& cell) const;
    /// True if the storehouse took the item or sent it back.
    bool DropOnWareHouse(BoardSlot& cell) const;
    void FinishDrag();

    Ref<BoardSlotPage> _page;
    Ref<BoardSlot> _currentBoardSlot;
    Ref<ChessBase> _curDragObj;
    Ref<BoardSlot> _showEffectSlot;
    Vec2 _mouseStart{};
    /// The touched item may be dragged, and has been.
    bool _isDrag = false;
    bool _isStartDrag = false;
};

}  // namespace Game
