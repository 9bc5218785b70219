#pragma once

#include "app/views/HelpView.h"
#include "economy/shop/SellingView.h"
#include "economy/shop/rows/ShopRow.h"
#include "engine/tween/Tween.h"
#include "framework/widgets/ZDNode.h"

namespace Game {

struct PiggyBankBase;

/// The piggy page: the bank's coins on a bar from the purchase threshold to the capacity, and either the play button
/// (below the threshold) or the buy button (from it on). Its first opening unlocks the bank.
class PiggyPageView final : public SellingView {
public:
    /// The bar is this long at capacity.
    static constexpr float BarLength = 620;

    /// Raised by the play button: the opener starts the next level.
    Event<> PlayOnEvent;

    /// The handle's right offset at this many coins of a bank of `maxRewards`.
    static float HandleRightOffset(int coins, int maxRewards);
    static int CoinFontSize(int coins) { return coins < 10000 ? 80 : 70; }

    void ReinvokeInOnEnable() override;
    void PlayPopupAnimation() override;

protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    bool IsOutSideClose() const override { return true; }
    float GetPlayPopupTime() const override { return 80.0f / 60; }
    void OnRecycle() override;
    void OnShowCompleted() override;
    void RequestPricesCompleted() override { UpdatePrice(); }
    /// Only the bank's own purchase is this page's to present.
    bool Takes(const IAPTransaction& transaction) const override;
    void Present(const IAPTransactionPtr& transaction) override;

private:
    void UpdatePiggyPage();
    void ShowCoins(int coins);
    void UpdatePrice();
    void OnBuyPiggyClick();
    void OnPlayClick();

    int _curLevel = 0;
    const PiggyBankBase* _piggyBankBase = nullptr;
    int _oldCoinNum = 0;
    std::string _pigImgStr;
    Tween _countTween;
};

/// After a won level: the coins that it saved fly into the pig, which shows what the bank holds now.
class PiggyGoldView final : public BaseView {
public:
    /// How long the view stays before it closes itself.
    static constexpr float LifeSeconds = 155.0f / 60;

    void UpdatePigType(int coinNum);
    void ReinvokeInOnEnable() override;
    void PlayPopupAnimation() override;

protected:
    void StartInit() override;
    bool IsNeedRecycle() const override { return true; }
    bool IsNeedEscClick() const override { return false; }
    void OnDisable() override;

private:
    void SetImages();
    void PlayCoinSound(bool full);

    Tween _soundRoutine;
    Tween _life;
};

/// How the bank works, in three pictures, with the pig of its level.
class HelpPiggyView final : public HelpView {
protected:
    std::string HelpAniName() const override { return "Ani_HelpPiggyView"; }
    void StartInit() override;
};

/// The pig in the home screen's right column: its coins, and its full look.
class PiggyBankButton final : public Component {
public:
    /// Where the pig of every level sits on the icon, and at what scale.
    static constexpr Vec3 IconPigPlace{-0.9f, 5.4f, 0};
    static constexpr Vec3 IconPigScale{1, 1, 0};

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { _idle.Kill(); }

private:
    void Refresh();
    void StartIdle();

    bool _started = false;
    Tween _idle;
};

/// A small tip over a buy button: "collect at least so many coins".
class PBBuyTip final : public ZDNode {
public:
    void Init(int minCoinsCount);
    void ShowAction();
    void HiddenAction();
};

/// A buy button with three faces: not yet purchasable, purchasable with its price, and a new bank.
class PBMainButton final : public ZDButton {
public:
    void Init();
    void SetUnpurchasable();
    void SetPurchasable();
    void SetIsNewPig();
    void UpdatePrice(std::string_view price);

private:
    void SetFaces(std::string_view normal, std::string_view pressed);
};

/// The shop's row of a full bank: its pig, its coins and its price.
class PiggyShopItem final : public ShopRow {
public:
    void UpdatePrice() override;

protected:
    void Init() override;

private:
    void Refresh();
    IAPProductID Product() const;
};

/// Shows the piggy icon in the home screen's right column while the bank is unlocked and purchases are not limited,
/// and takes it away otherwise.
void JudgeShowPiggyIcon();

/// Opens the piggy page as the home screen does: its play button starts the next level, a purchase made there is
/// presented, and `closed` runs once the page, or what the purchase showed, has gone.
Ref<PiggyPageView> OpenBuyPiggyBank(TAPayScene payScene, const Action<>& closed);

}  // namespace Game
