#pragma once

#include "app/views/HelpView.h"
#include "economy/presentation/tips/UIPropTipView.h"
#include "home/hotbuttons/HotButtonCtrl.h"

namespace Game::WeeklyMission {

/// The gem mission's button: its countdown, the finished and claim states, and a red point while something waits.
class WeeklyMission1Button final : public HotButtonCtrl {
protected:
    int64_t GetRemainTime() const override;
    bool IsCanReward() const override;
    bool IsShowRedTip() const override;
    bool IsShowAnimation() const override { return false; }
};

/// The puzzle mission's button.
class WeeklyMission2Button final : public HotButtonCtrl {
protected:
    int64_t GetRemainTime() const override;
    bool IsCanReward() const override;
    bool IsShowRedTip() const override;
};

/// What a cup ("1" to "4") or the final box ("5") of the gem mission pays.
class UIMission1TipView final : public UIPropTipView {
public:
    void Expose(Fields& fields) override;

protected:
    std::vector<int> GetRewards() const override;
    UIPropTipType GetTipType() const override;
    Vec3 GetRewardTipPos() const override;
    Vec3 GetRewardTipImgPos() const override;

private:
    bool IsFinal() const { return _rewardKey.find('5') != std::string::npos; }

    std::string _rewardKey = "1";
};

/// A box of the puzzle mission: a tap claims it once the score reaches it, and shows what it holds before.
class UIMission2TipView final : public UIPropTipView {
public:
    void Expose(Fields& fields) override;

protected:
    void OnGiftBtnClick() override;
    std::vector<int> GetRewards() const override;
    UIPropTipType GetTipType() const override { return UIPropTipType::Up; }
    Vec3 GetRewardTipPos() const override;
    Vec3 GetRewardTipImgPos() const override;

private:
    int _rewardBoxIndex = 0;
};

class WeeklyMission1HelpView final : public HelpView {
protected:
    std::string HelpAniName() const override { return "Ani_WeeklyMission1Help"; }
};

class WeeklyMission2HelpView final : public HelpView {
protected:
    std::string HelpAniName() const override { return "Ani_WeeklyMission2Help"; }
};

}  // namespace Game::WeeklyMission
