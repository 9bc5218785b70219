#pragma once

#include "app/views/HelpView.h"
#include "app/widgets/SeasonClock.h"
#include "economy/presentation/props/PropView.h"
#include "economy/shop/SellingView.h"
#include "engine/ui/Text.h"

namespace Game {

/// Opens a season; its play button goes straight into the pass.
class PassStartView final : public BaseView {
protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return false; }

private:
    void OnPlayBtnClick();

    SeasonClock _clock;
};

/// Closes a season.
class PassEndView final : public BaseView {
protected:
    void StartInit() override;

private:
    SeasonClock _clock;
};

/// How the pass works.
class HelpPassView final : public HelpView {
protected:
    void StartInit() override;
    std::string HelpAniName() const override { return "Ani_HelpPassView"; }
};

/// Sells the paid track during a season.
class BuyPassView final : public SellingView {
public:
    void Init(const PayOrigin& origin) override;
    void ReinvokeInOnEnable() override;

protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    void OnRecycle() override { RemovePurchaseListener(); }
    void OnShowCompleted() override;
    void RequestPricesCompleted() override { UpdateShopPrice(); }
    void Present(const IAPTransactionPtr& transaction) override;
    void PurchasedElsewhere() override;

private:
    void ShowRewards();
    void UpdateShopPrice();
    void OnBuyPassClick();

    SeasonClock _clock;
};

/// The last offer at the season's end: what buying now still pays, and the bank's coins. Only a purchase of the pass
/// itself closes it.
class BuyPassInEndView final : public SellingView {
public:
    void InitRewards(std::vector<int> pairs);

protected:
    void StartInit() override;
    void OnShowCompleted() override;
    void RequestPricesCompleted() override { UpdateShopPrice(); }
    bool Takes(const IAPTransaction& transaction) const override;
    void Present(const IAPTransactionPtr& transaction) override;

private:
    void UpdateShopPrice();
    void OnBuyPassClick();

    std::vector<int> _rewards;
    SeasonClock _clock;
};

/// The bank's payout at the season's end: the box pops up, opens and is collected, by taps or by itself after 5 s a
/// stage, and the coins fly. Its callback runs once, on every way out.
class PassBonusBankView final : public BaseView {
public:
    enum class GiftType { None, Showing, Opening, Idle, Opened, Geting };

    void SetCallBack(Action<> callBack) { _callBack = std::move(callBack); }
    void InvokeCallBack();
    void PlayBonusBankPopUp();
    void PlayBonusBankOpen();
    void PlayBonusBankClose();

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
    void OnCloseClicked() override;
    void OnShowCompleted() override;
    void OnDismissCompleted() override;

private:
    float ClipLength(std::string_view clip) const;
    void After(float seconds, Action<> step);

    Ref<GameObject> _box;
    GiftType _giftStatus = GiftType::None;
    Action<> _callBack;
    Tween _delayCoroutine;
};

/// Level 0's paid rewards, just granted by buying the pass during its season, in a staged show; they fly to their
/// counters when it closes.
class PassSpecialRewardView final : public BaseView {
public:
    void Init(const std::vector<int>& propList);
    void SetCallBack(Action<> callBack) { _callBack = std::move(callBack); }
    void InvokeCallBack();
    bool OnKeyBackClicked() override;

protected:
    bool IsOutSideClose() const override { return true; }
    void OnCloseClicked() override;
    void OnDismissCompleted() override;

private:
    bool _isShowAni = false;
    UIPropViews _uiPropList;
    Action<> _callBack;
};

/// The pass's panel on the continue offer: the picture with or without the frame, which the player may own already.
class PlayOnPassUp final : public Component {
public:
    void Init() { _isInit = true; }

protected:
    void Start() override;

private:
    bool _isInit = false;
};

/// Cuts a trailing ".00" or ",00" off a price, and answers the font size for its length.
int InitBuyTxtSize(std::string& price);

}  // namespace Game
