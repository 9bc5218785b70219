#pragma once

#include "engine/tween/Tween.h"
#include "events/activity/ActivityChessBaseData.h"
#include "framework/Prelude.h"
#include "merge/board/Overlay.h"

namespace Game {

class ActivityBoardSlot;
class ChessWebpImage;

/// The view of one item on the activity board: its picture and status, what a second tap does, the items it still
/// has to pop out, and its marks. Its data is the record that the board's map holds.
class ActivityChessBase : public Component {
public:
    ActivityChessPtr Data;
    ActivityBoardSlot* BoardSlot = nullptr;

    int ID() const { return Data ? Data->Id : 0; }
    virtual bool IsMerge() const { return _isMerge; }
    bool IsClick() const { return _isClick; }
    bool IsMove() const { return _isMove; }

    void InitChessData(ActivityChessPtr data) { Data = std::move(data); }
    void InitBoardSlot(ActivityBoardSlot& cell) { BoardSlot = &cell; }

    virtual void InitChess();
    /// As `InitChess`, leaving the status marks as they are: for a locked item in flight.
    virtual void InitChessNoChangeStatus();
    /// A second tap: a producer gives one item.
    virtual void ClickEvent();
    virtual void UpdateChessItem();
    virtual void PlayShakeAni();
    void SingleClick() { PlayShakeAni(); }

    void ShowWhichStatus();
    void ShowNormalStatus() const;
    void ShowDischargeLock();
    void ShowDischargeHide();
    /// The picture and the status again.
    void OnChangeImg();
    /// After a merge: the new level's picture, marks and status.
    void MergeOnLevelUp();
    void FlyShowLock();
    void FlyShowLockCallBack();
    void FlyAutoPopRewards();
    void AfterMerge() { FlyAutoPopRewards(); }
    /// Takes a producer that has given everything off the board.
    void JudgeDestoryChess();
    void PlayProduceAni() const { Play("Ani_Merge_Produce"); }
    void PlayEmitAni() const { Play("Ani_Merge_Emitting"); }
    void CloseHideStatus() const;

protected:
    void InitChessImg() const;
    void ShowHideStatus() const;
    void ShowLockStatus() const;
    void CloseLockStatus() const;
    void JudgeShowChessLightBg();
    void JudgeShowMaxLevel();
    void ShowLightBg() { _ligthBg.Show(Node()).SetSiblingIndex(0); }
    void HideLightBg() { _ligthBg.Remove(); }
    void ShowMaxLevel() { _maxLevelObj.Show(Node()); }
    void Tint(bool locked) const;
    void Play(std::string_view clip) const;
    Ref<ChessWebpImage> Picture() const;

    bool _isMerge = false;
    bool _isClick = false;
    bool _isMove = false;
    Overlay _ligthBg{"UIEffect/Merge_Generative_UI"};
    Overlay _maxLevelObj{"UIEffect/Merge_MaxLevel_UI"};
    Ref<GameObject> _lockObj;
};

/// An item that pays when it is tapped twice: coins, bricks or sparks, which merge, or a special item in a bubble,
/// which is sent to the main board.
class ActivityCollectItem final : public ActivityChessBase {
public:
    bool IsSpecialCollect() const;

    void InitChess() override;
    void InitChessNoChangeStatus() override;
    void ClickEvent() override;
    void UpdateChessItem() override;
    void PlayShakeAni() override;

protected:
    void OnEnable() override;

private:
    void JudgeShowCollectItemImg();
    void ShowBubbleImg();

    Overlay _bubble{"UIEffect/Merge_Bubble_UI"};
    Tween _delayJudgeShowAni;
};

namespace ChessFactory {
/// The view that the item's category in the table asks for.
Ref<ActivityChessBase> CreateActivityChessItem(GameObject& node, int chessId, ConfigID activityChessConfId);
}  // namespace ChessFactory

}  // namespace Game
