#pragma once

#include "economy/presentation/tips/UIPropTipView.h"
#include "economy/shop/OfferCountdown.h"
#include "economy/shop/SellingView.h"

namespace Game {

class DessertGiftData;

/// How the dig's gift ends when a countdown finds its time up: it closes, unless its free pack still waits.
OfferEnd DessertGiftEnd();

/// The dig's gift: the paid pack of the week's tier, the free pack that its purchase unlocks, and the gift's countdown.
/// A free pack left waiting when the time is up is paid as soon as the popup shows, and flies when it is closed.
class DessertGiftView final : public SellingView {
public:
    static DessertGiftData& GetCurGiftData();

    void UpdatePropPanel();
    void UpdateGiftPrice() { UpdateShopPriceGift1(); }
    void SetFreeRewardFly() { _isShowFreeRewardFly = true; }
    void OnBuyGift1Click();
    void OnGetFreeGift();
    void OnCloseClicked() override;
    void ReinvokeInOnEnable() override;

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
    void RequestPricesCompleted() override { UpdateShopPriceGift1(); }
    void OnDestroy() override;

private:
    /// Shows the tier's box and what the two boxes hold.
    void UpdateRewards();
    void UpdataTimeTxt();
    void SplashTimeTxt();
    void UpdateShopPriceGift1();
    void SplashGiftView();
    void JudgeGetFreeReward();
    void OnAutoGetFreeRewards();
    /// Pays the free pack and records the claim.
    void GrantFreeRewards();
    void FlyFreeRewards();

    /// The paid pack's buy button, and the free pack's claim button, locked until the paid one is bought.
    Ref<GameObject> _buyGiftTF;
    Ref<GameObject> _getGiftTF;
    OfferCountdown _countdown;
    bool _isShowFreeRewardFly = false;
    std::vector<int> _freeRewards;
};

/// The gift's button in the dig's view: the time left, a red point while a free pack waits, and an idle clip now and
/// then.
class DessertGiftButton final : public OfferButton {
public:
    static constexpr const char* IdleAniName = "ani_DessertGiftButton";

protected:
    OfferEnd End() const override { return DessertGiftEnd(); }
    std::string IdleClip() const override { return IdleAniName; }
    void OnStarted() override;
    void OnDestroy() override;

private:
    void SplashRedPoint();
    void SplashTimeTxt();
};

/// The bubble over a milestone of the dig's level bar: what that level pays. The last two milestones sit near the
/// screen's right edge, so their bubbles lean left, the arrow still over the milestone.
class UIPropTipView_DessertGift final : public UIPropTipView {
public:
    static constexpr int kFirstLeaningLevel = 7;
    /// How far each level from the first leaning one moves its bubble.
    static constexpr float kLeanPerLevel = 155;

    int Level = 1;

    void Expose(Fields& fields) override;

protected:
    std::vector<int> GetRewards() const override;
    Vec3 GetRewardTipPos() const override;
    Vec3 GetRewardTipImgPos() const override;
    UIPropTipType GetTipType() const override { return UIPropTipType::Up; }
};

}  // namespace Game
