#pragma once

#include "app/views/BaseView.h"
#include "app/views/HelpView.h"
#include "economy/presentation/popups/NormalGift.h"
#include "economy/presentation/props/PropView.h"
#include "economy/wallet/Prop.h"
#include "framework/widgets/animation/AnimationClipController.h"

namespace Game {

class GameData;

/// The doors of the music hall: entering opens the treasure and moves the player inside.
class EnterMusicAreaView final : public BaseView {
public:
    void EnterMusicArea();

protected:
    void StartInit() override;
    bool IsNeedEscClick() const override { return false; }
    bool IsOutSideClose() const override { return true; }
};

/// How the music hall works.
class HelpMusicView final : public HelpView {
protected:
    std::string HelpAniName() const override { return "Ani_HelpTurnTableView"; }
};

/// A won round: the key it earned, which flies to the chest once the player is home.
class TreasureSuccessView final : public BaseView {
public:
    /// The round just won, set by the level scene for as long as the view shows.
    const GameData* gameData = nullptr;

    void PlayPopupAnimation() override;
    void OnCloseClicked() override;

protected:
    void StartInit() override;
    void PlayShowSound() override;
    void OnShowCompleted() override;
    void OnDismissCompleted() override;
    void OnRecycle() override { gameData = nullptr; }
    bool IsOutSideClose() const override { return true; }
    bool IsNeedRecycle() const override { return true; }

private:
    /// The key's arrival, then the stars' shine.
    Routine WaitAnimationFinish();

    Ref<AnimationClipController> _continueAni;
    RoutineHandle _waiting;
};

/// The treasure's time is over; closing it ends the treasure.
class TreasureFinishView final : public BaseView {
public:
    Action<> MainTaskCallBack;

    void OnCloseClicked() override;

protected:
    void StartInit() override;
    bool IsNeedEscClick() const override { return false; }
};

/// Follows the chest through its opening clip, whose key frames call these.
class OpenMusicGift final : public Component {
public:
    GiftType GiftStatus = GiftType::Showing;

    void EnterIdle() { GiftStatus = GiftType::Idle; }
    void EnterOpened() { GiftStatus = GiftType::Opened; }
    void ShowRewards() const;

    void Expose(Fields& fields) override;
};

/// A full chest opens, and what it holds is paid and flies to the counters. Its callback runs once on every way out.
class MusicGift final : public BaseView {
public:
    /// Shows the chest's pictures.
    void SetTreasureBox(int chest);
    void SetRewardsList(const std::vector<int>& values);
    void SetCallBack(Action<> callBack);
    void ShowRewards();
    void OnCloseClicked() override;

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
    void OnDismissCompleted() override;

private:
    void GetReward();
    GiftType Status() const;

    Ref<GameObject> _outGo;
    Ref<OpenMusicGift> _giftControl;
    int _propNum = 3;
    std::vector<Prop> _rewards;
    PropViews _propViewList;
};

/// The chest in its popup, in the five pieces that its opening clip shows in turn.
class TreasureBox final : public Component {
public:
    static constexpr int Pieces = 5;

    void ShowTreasureBox(int chest);
    /// The picture of piece `piece` (0 to 4) of chest `chest`: each of the four looks has five in a row.
    static std::string PieceKey(int chest, int piece);
};

/// The chest on its stand in the music hall, which shows the chest being collected for.
class TreasureMgr final : public Component {
public:
    void SetActiveBox(bool value);
    void ShowTreasureBox(int chest);
    void GiftDownScale();
    void GiftUpScale();
    void GiftShake();
};

}  // namespace Game
