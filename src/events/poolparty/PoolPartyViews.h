#pragma once

#include "assets/atlases/DynamicImageSprite.h"
#include "economy/shop/SellingView.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/ScrollRect.h"
#include "services/ads/views/AdsButtons.h"

namespace Game {

/// One rung of the ladder: its reward, and its look (paid, current or waiting).
class PoolItem final : public Component {
public:
    void InitPoolItem(int poolLv);
    /// Look and reward.
    void InitPoolItemType();
    /// A merge item's rung opens the item's explanation.
    void InitPoolItemButton();
    void InitItemType();
    int Level() const { return _poolLv; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Look { Received, Current, Waiting };

    Look LookNow() const;
    void InitReward();
    void OnClick() const;

    int _poolLv = 0;
    bool _isInit = false;
    /// A slot for a delayed clip that nothing starts yet.
    RoutineHandle _delayPlayAni;
    /// The background, packed into the views' atlas.
    DynamicImageSprite _bgDynamicImage;
};

/// The step between rungs n and n + 1, which lights up as the party climbs past it.
class PoolStepItem final : public Component {
public:
    static constexpr float StepSeconds = 0.1f;

    void InitStepItemData(int stepId);
    void InitStepItem();
    /// Lights the step's pieces one after another; the seconds it takes.
    float ShowStepUp();
    int StepId() const { return stepId; }

private:
    Routine LightUp(std::vector<Ref<class Image>> images);

    int stepId = 0;
};

/// The party's video: live while the day's videos last and no pause runs, counting down to the next otherwise.
class PoolPartyAdsButton final
    : public CountedAdsButton<&AdData::PoolPartyAdData, AdCountdown::CoolDownOrMidnight, true> {
protected:
    void UpdateCDTime() override;
};

/// The ladder: twenty rungs, one paid for each watched video, the time left, and the buy button for all that is left.
class PoolPartyView final : public SellingView {
public:
    static constexpr int ProductId = 2401;
    static IAPProductID GetPoolPartyProductId() { return IAPProductID::PoolPartyVideoReward; }
    /// The font size of a price of that many characters on the buy button.
    static int PriceFontSize(size_t characters);
    /// A price without its ".00" or ",00" at the end.
    static std::string TrimPrice(std::string price);

    using SellingView::Init;
    void Init(TAPayScene payScene, const GameData& gameData) {
        _gamedData = {payScene, gameData};
        SellingView::Init(_gamedData);
    }
    const PayOrigin& GamedData() const { return _gamedData; }

    void ReinvokeInOnEnable() override;
    void PlayPopupAnimation() override;

protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    float GetPlayPopupTime() const override { return 80.0f / 60; }
    bool IsOutSideClose() const override { return SellingView::IsOutSideClose() && !_isFlyProp; }
    void OnShowCompleted() override;
    void OnDismissCompleted() override;
    void OnRecycle() override {
        RemovePurchaseListener();
        _popupStyle = PopupStyle::Bounce;
    }
    void RequestPricesCompleted() override { UpdatePrices(); }
    bool Takes(const IAPTransaction& transaction) const override;
    void Present(const IAPTransactionPtr& transaction) override;
    void VideoButtonAction() override;
    bool ClaimVideoAdReward(VideoAdUserData userObject) override;
    void UpdateVideoButton(bool autoCacheVideo) override;

private:
    void UpdateTime();
    void UpdatePrices();
    void ShowButtons();
    void OnBuyClicked();
    Routine AfterPayment(int poolLevel, std::vector<int> rewards);
    void ShowStepNextPoolItem(int level);
    Routine Climb(int level);
    void FinishClimb();
    /// The content's position that centres a rung where it can.
    float TargetOf(int level) const;
    void JumpTo(int level);
    void GlideTo(int level, float seconds);
    void UpdateVisibleItems();

    std::vector<Ref<PoolItem>> _poolItemList;
    std::vector<Ref<PoolStepItem>> _poolStepItemList;
    Ref<ScrollRect> _scroll;
    Tween _scrollCoroutine;
    RoutineHandle _delayShowStepNextPoolItemCoroutine;
    bool _isDynamicDisplayEnabled = true;
    float _viewportExtendOffset = 200;
    Ref<PoolPartyAdsButton> _watchButton;
    Ref<class ClockController> _clockController;
    PayOrigin _gamedData;
    bool _isFlyProp = false;
};

/// The party's button in the home screen's left column: the time left, and how many rungs a video can still pay.
class PoolPartyButton final : public Component {
public:
    void StopIconAni() { _poolPortyPartyAniIE.Stop(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateTime();
    void UpdateRewardTip();
    Routine Idle();

    bool _isAddListener = false;
    RoutineHandle _poolPortyPartyAniIE;
    Tween _flowLight;
};

/// Opens the ladder as the home screen does: a purchase made there is presented, and `closed` runs once the view, or
/// what the purchase showed, has gone.
Ref<PoolPartyView> PopPoolPartyView(const Action<>& closed);

}  // namespace Game
