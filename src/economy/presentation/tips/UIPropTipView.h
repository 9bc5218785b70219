#pragma once

#include "economy/wallet/Prop.h"
#include "framework/Prelude.h"
#include "framework/widgets/input/ZDEventKeyboard.h"

namespace Game {

/// The side of its gift that a bubble lies on.
NAMED_ENUM(UIPropTipType, None = 0, Up, Down, Left, Right);

/// Makes a gift's button open a bubble, below its child "TipRoot", that lists what is inside. Any tap or the back key
/// closes it. Features derive from this to supply the rewards, a text and the bubble's place.
class UIPropTipView : public Component, public IKeyboardEvent {
public:
    /// A flat list of (prop id, count) pairs. A bubble that is built already stays until `ClearTip`.
    void SetRewards(std::vector<int> rewards) { _rewards = std::move(rewards); }
    void ResetRewards(std::vector<int> rewards) { SetRewards(std::move(rewards)); }
    void SetTipType(UIPropTipType tipType) { _tipType = tipType; }

    void ShowTipView() { OnGiftBtnClick(); }
    void HideTipView() { HideGiftView(); }
    /// Closes the bubble at once.
    void CheckCloseTipView();
    /// Built on first use; empty without rewards.
    Ref<GameObject> GetTip();
    void ClearTip();
    /// Repeats of one prop count once.
    int GetFinishRewardsCount() const { return static_cast<int>(SortedRewards().size()); }
    int GetEachRowCount() const { return (GetFinishRewardsCount() + RowCount() - 1) / RowCount(); }
    static std::string GetCardPackTxt(int cardId);

    /// Never consumes the key.
    bool OnKeyBackClicked() override;
    void Expose(Fields& fields) override { fields("tipType", _tipType); }

protected:
    virtual void OnGiftBtnClick();
    virtual std::vector<int> GetRewards() const { return _rewards; }
    virtual std::string GetRewardTipTxt() const { return {}; }
    /// Below "TipRoot".
    virtual Vec3 GetRewardTipPos() const { return {}; }
    /// Of the arrow, in the bubble.
    virtual Vec3 GetRewardTipImgPos() const;
    virtual UIPropTipType GetTipType() const { return _tipType == UIPropTipType::None ? UIPropTipType::Up : _tipType; }
    /// Whether plus signs stand between the rewards.
    virtual bool ShowAddItem() const { return true; }
    virtual bool IsClickShowTip() const { return true; }

    int RowCount() const { return GetFinishRewardsCount() < 5 ? 1 : 2; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Prop> SortedRewards() const;
    /// Answers the row's width.
    float FillRow(GameObject& row, std::span<const Prop> rewards) const;
    bool IsOpen() const { return _tipRoot && _tipRoot->IsActiveSelf() && _rewardTipGo; }
    void HideGiftView();
    void SetGiftEnabled(bool enabled);

    std::vector<int> _rewards;
    UIPropTipType _tipType = UIPropTipType::None;
    Ref<GameObject> _rewardTipGo;
    Ref<GameObject> _tipRoot;
    Vec3 _tipRootPos{};
};

/// The bubble over a collect event's gift.
class UIPropTipView_CollectGift final : public UIPropTipView {
protected:
    UIPropTipType GetTipType() const override { return UIPropTipType::Up; }
    Vec3 GetRewardTipPos() const override { return {0, RowCount() == 1 ? 70 : 137.2f, 0}; }
};

}  // namespace Game
