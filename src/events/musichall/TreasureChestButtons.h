#pragma once

#include "economy/presentation/tips/RewardsTip.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/Prelude.h"

namespace Zendal3D {
class ZDButton;
class BlankClick;
}  // namespace Zendal3D

namespace Game {

class MusicTreasureData;

/// A home button that hears when the home interface slides away, to tidy up what it has open.
class BaseButton : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void MainUIMoveOutCallBack() {}
    virtual void TownUISetOutCallBack() {}
};

/// The chest of the music hall as a button: the keys toward it, what it holds in a tip, and its opening once the keys
/// are in. Two of them share this: the chest on the hall's stand, and the one in the left column of the other pages.
class TreasureChestButton : public BaseButton {
public:
    void InitTreasureGift();
    /// Shows the keys in the bag against the chest's need.
    void InitProgress();
    /// Counts the keys up from what was shown to what the bag holds; a chest whose keys come to exactly its need opens
    /// at the end. `callback` runs when the count has ended, or once the opened chest has paid.
    void UpdateGiftProgress(const Action<>& callback);
    /// Opens the chest if its keys are in, and calls `callback` once it has paid; at once otherwise.
    void TreasureGiftTask(Action<> callback);
    void JudageIsGift();
    void OpenGift();
    virtual void OnGiftBtnClick() = 0;
    virtual void HideGiftView() = 0;
    virtual bool OnGiftBlankClicked() = 0;
    int GetFinishRewardsCount() const;
    void ShowFinishRewards(const Ref<GameObject>& root);
    void ResetTreasureGift();
    /// The tip is made anew when next asked for.
    void ReleaseTip();
    void SetFinshTaskCallBack(Action<> callback) { _treasureFinishTaskCallBack = std::move(callback); }
    virtual Vec3 GetRewardTipPos() const = 0;
    /// Where a key that was won flies to.
    Ref<GameObject> KeyTarget() const;

protected:
    void Start() override;
    void OnDisable() override;

    /// Shows `progress` percent of the chest's keys on the bar.
    virtual void ShowBar(float progress) = 0;
    virtual void OnFirstShown() {}
    /// The tip of the chest's contents, made on first use from `key` under "TipRoot/TipRoot1".
    Ref<GameObject> RewardTip(std::string_view key, PropTipType anchor);
    bool IsTipOpen() const;
    void EnableTipBlank(bool enabled) const;
    void RunTaskCallBack();

    MusicTreasureData* _data = nullptr;
    Ref<GameObject> _progress;
    Ref<GameObject> _handle;
    Ref<GameObject> _tipRoot;
    Ref<ZDButton> _button;
    Ref<GameObject> _rewardTip;
    float _oldProgress = 0;
    int _oldNum = 0;
    Action<> _treasureFinishTaskCallBack;
    bool _isInit = false;

private:
    void ShowCount(float keys);
};

/// The chest on the music hall's stand, on the house page: a tap shows its contents and its keys for a moment.
class TreasureGift final : public TreasureChestButton, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnGiftBtnClick() override;
    void HideGiftView() override;
    bool OnGiftBlankClicked() override;
    /// Shows the keys alone, or closes what is open.
    void OnProgressClick();
    Vec3 GetRewardTipPos() const override { return {0, 100, 0}; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;
    void ShowBar(float progress) override;
    void OnFirstShown() override;

private:
    /// The keys, with or without the bubble of what the chest holds.
    void OpenTips(bool withContents);
    void CloseTips(bool withContents);
    void EnableProgressBlank(bool enabled) const;
    bool IsProgressBlankEnabled() const;

    Ref<BlankClick> _progressBlank;
    float _timer = 0;
    bool _onlyProgress = false;
};

/// The chest in the left column of the help and town pages while the player is in the music hall.
class MusicGiftButton final : public TreasureChestButton {
public:
    void OnGiftBtnClick() override;
    void HideGiftView() override;
    bool OnGiftBlankClicked() override;
    /// The chest's look on the button follows the chest being collected for.
    void UpdateMusicGiftImg();
    /// The button's picture for chest `chest`.
    static std::string ImageOf(int chest);
    Vec3 GetRewardTipPos() const override;

protected:
    void OnDisable() override;
    void ShowBar(float progress) override;
    void OnFirstShown() override { UpdateMusicGiftImg(); }
    void TownUISetOutCallBack() override;
};

/// The home screen's side of the chest: which of the two buttons shows, and what the popup tasks ask of it.
struct MusicGiftGroup {
    /// The chest button on show, if any.
    static Ref<TreasureChestButton> Shown();
    /// The left column's button shows on the help and town pages while the player is in the music hall.
    static bool IsButtonDue();
    /// Lays the left column's button on the pages that show it, and takes it away from the others.
    static void JudgeShowMusicGiftBtn();
    static void Hide();

    static void MainTaskTreasureGiftShowPro(const Action<>& callback);
    static void MainTaskTreasureGiftPopGift(Action<> callback);
    /// After a chest has paid: the stand or the button shows the next chest.
    static void TreasureGiftUpdateShow();
    static void ResetTreasureGift();

    // The chest on the stand of the music hall, while it is shown.
    static void TreasureGiftShake();
    static void TreasureGiftDownScale();
    static void TreasureGiftUpScale();
    static void HideTreasureBox();
    static void ShowTreasureBox();

    /// The chest popup's close runs the callback once.
    static void SetMusicGiftCallBack(Action<> callback);
    static void InvokeMusicGiftCallBack();
};

}  // namespace Game
