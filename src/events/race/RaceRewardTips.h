#pragma once

#include "economy/presentation/tips/RewardsTip.h"
#include "economy/presentation/tips/UIPropTipView.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/input/ZDEventKeyboard.h"

namespace Game {

/// The rewards of a race table row, with its card packs while the card collection is open.
std::vector<int> RaceRowRewards(std::string_view key, bool withPacks = true);

/// A reward icon of the race views that opens a bubble of its rewards over every popup; the next tap anywhere, or the
/// back key, closes it. Each member names its row, bubble, anchor and place.
class BaseTipRoot : public Component, public IKeyboardEvent {
public:
    void OnGiftBtnClick();
    void HideGiftView();
    bool OnGiftBlankClicked();
    void ShowFinishRewards(const Ref<GameObject>& root);
    int GetFinishRewardsCount() const;
    /// Closes an open bubble and lets the key go on.
    bool OnKeyBackClicked() override;

protected:
    virtual Ref<GameObject> GetRewardTipGo();
    virtual Vec3 GetRewardTipPos() const;
    virtual std::vector<int> GetRewards() const { return {0}; }
    virtual void ResetTipRootPos() {}
    virtual std::string_view TemplateKey() const { return "RewardTip/RewardsTipDown"; }
    virtual PropTipType TipType() const { return PropTipType::Middle; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Builds the bubble from the member's template and anchor.
    Ref<GameObject> BuildTip();
    void PlaceTipRoot(Vec2 anchored) const;
    int RewardCount() const { return static_cast<int>(GetRewards().size() / 2); }

    Ref<GameObject> _rewardTipGo;
    Ref<GameObject> _tipRoot;
    Ref<ZDButton> _giftBtn;
    Ref<GameObject> _parentTF;
    bool _keyboardEnabled = false;
};

/// The prize boxes of the first, second and third place of an air-ship round.
class AirShipRewardTip : public BaseTipRoot {
protected:
    explicit AirShipRewardTip(int place) : _place(place) {}
    std::vector<int> GetRewards() const override;
    Vec3 GetRewardTipPos() const override;
    void ResetTipRootPos() override { PlaceTipRoot({-120, 0}); }
    std::string_view TemplateKey() const override { return "RewardTip/RewardsTipDownRight"; }
    PropTipType TipType() const override { return PropTipType::Right; }

private:
    int _place;
};

class AirShipRewardTip1 final : public AirShipRewardTip {
public:
    AirShipRewardTip1() : AirShipRewardTip(1) {}
};
class AirShipRewardTip2 final : public AirShipRewardTip {
public:
    AirShipRewardTip2() : AirShipRewardTip(2) {}
};
class AirShipRewardTip3 final : public AirShipRewardTip {
public:
    AirShipRewardTip3() : AirShipRewardTip(3) {}
};

/// The balloon race's first-place medal, which stands over the leader's column; its bubble follows the leader.
class BalloonMedalRewardsTip final : public BaseTipRoot {
protected:
    Ref<GameObject> GetRewardTipGo() override;
    std::vector<int> GetRewards() const override;
    Vec3 GetRewardTipPos() const override;
    void ResetTipRootPos() override { PlaceTipRoot({0, 114}); }
    std::string_view TemplateKey() const override { return "RewardTip/RewardsTipDownRace"; }
    PropTipType TipType() const override;

private:
    int _trackId = 0;
};

/// The balloon round's prize box.
class BalloonBoxRewardsTip final : public BaseTipRoot {
protected:
    std::vector<int> GetRewards() const override;
    Vec3 GetRewardTipPos() const override { return {}; }
    void ResetTipRootPos() override { PlaceTipRoot({0, -212}); }
    std::string_view TemplateKey() const override { return "RewardTip/RewardsTipUpRace"; }
};

/// The balloon help's prizes of the first three rounds, whatever round the race is in.
class BalloonHelpRewardTip : public BaseTipRoot {
protected:
    explicit BalloonHelpRewardTip(int round) : _round(round) {}
    std::vector<int> GetRewards() const override;
    Vec3 GetRewardTipPos() const override;
    void ResetTipRootPos() override { PlaceTipRoot({0, 200}); }
    std::string_view TemplateKey() const override { return "RewardTip/RewardsTipDownRace"; }
    PropTipType TipType() const override { return _round == 3 ? PropTipType::Right : PropTipType::Middle; }

private:
    int _round;
};

class BalloonHelpRewardTip1 final : public BalloonHelpRewardTip {
public:
    BalloonHelpRewardTip1() : BalloonHelpRewardTip(1) {}
};
class BalloonHelpRewardTip2 final : public BalloonHelpRewardTip {
public:
    BalloonHelpRewardTip2() : BalloonHelpRewardTip(2) {}
};
class BalloonHelpRewardTip3 final : public BalloonHelpRewardTip {
public:
    BalloonHelpRewardTip3() : BalloonHelpRewardTip(3) {}
};

// The same rewards in the generic prop bubble.

class UIPropTipView_AirShipReward : public UIPropTipView {
protected:
    explicit UIPropTipView_AirShipReward(int place) : _place(place) {}
    std::vector<int> GetRewards() const override;
    UIPropTipType GetTipType() const override { return UIPropTipType::Left; }
    Vec3 GetRewardTipPos() const override;
    Vec3 GetRewardTipImgPos() const override;

private:
    int _place;
};

class UIPropTipView_AirShipReward1 final : public UIPropTipView_AirShipReward {
public:
    UIPropTipView_AirShipReward1() : UIPropTipView_AirShipReward(1) {}
};
class UIPropTipView_AirShipReward2 final : public UIPropTipView_AirShipReward {
public:
    UIPropTipView_AirShipReward2() : UIPropTipView_AirShipReward(2) {}
};
class UIPropTipView_AirShipReward3 final : public UIPropTipView_AirShipReward {
public:
    UIPropTipView_AirShipReward3() : UIPropTipView_AirShipReward(3) {}
};

class UIPropTipView_BalloonMedal final : public UIPropTipView {
protected:
    std::vector<int> GetRewards() const override;
    UIPropTipType GetTipType() const override { return UIPropTipType::Up; }
    Vec3 GetRewardTipPos() const override;
    Vec3 GetRewardTipImgPos() const override;
};

class UIPropTipView_BalloonBox final : public UIPropTipView {
protected:
    std::vector<int> GetRewards() const override;
    UIPropTipType GetTipType() const override { return UIPropTipType::Down; }
    Vec3 GetRewardTipPos() const override;
    Vec3 GetRewardTipImgPos() const override;
};

class UIPropTipView_BalloonHelp : public UIPropTipView {
protected:
    explicit UIPropTipView_BalloonHelp(int round) : _round(round) {}
    std::vector<int> GetRewards() const override;
    UIPropTipType GetTipType() const override { return UIPropTipType::Up; }
    Vec3 GetRewardTipPos() const override;
    Vec3 GetRewardTipImgPos() const override;

private:
    int _round;
};

class UIPropTipView_BalloonHelp1 final : public UIPropTipView_BalloonHelp {
public:
    UIPropTipView_BalloonHelp1() : UIPropTipView_BalloonHelp(1) {}
};
class UIPropTipView_BalloonHelp2 final : public UIPropTipView_BalloonHelp {
public:
    UIPropTipView_BalloonHelp2() : UIPropTipView_BalloonHelp(2) {}
};
class UIPropTipView_BalloonHelp3 final : public UIPropTipView_BalloonHelp {
public:
    UIPropTipView_BalloonHelp3() : UIPropTipView_BalloonHelp(3) {}
};

/// The row key of a tip: the air ship's by place, or the balloon's, in the race's current round.
std::string AirShipRewardKey(int place);
std::string BalloonRewardKey();

}  // namespace Game
