#pragma once

#include "economy/festival/FestivalDisplay.h"
#include "economy/shop/SellingView.h"

namespace Engine {
class Animation;
}

namespace Game {

/// A festival's popup: its countdown, its products and the purchase wiring that every pay popup shares. The template
/// names its festival (`festival: Easter`); its clips "Open", "Loop" and "Close", where it has them, play over the
/// popup's own motion.
class FestivalGiftView : public SellingView {
public:
    const Festival& Row() const;
    FestivalGiftData& Record() const { return FestivalRecord(Row()); }

    void Expose(Fields& fields) override;
    void ReinvokeInOnEnable() override;
    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;

protected:
    bool IsNeedRecycle() const override { return true; }
    bool IsOutSideClose() const override { return true; }
    void StartInit() override;
    void OnShowCompleted() override;
    void RequestPricesCompleted() override { UpdatePrices(); }
    void Present(const IAPTransactionPtr& transaction) override;
    void PurchasedElsewhere() override;

    virtual void UpdatePrices() = 0;
    /// Writes a product's store price into a price text, or leaves it as it was.
    void WritePrice(const GameObject& root, std::string_view path, IAPProductID id) const;
    void PlayClip(std::string_view clip) const;

    FestivalCountdown _countdown;

private:
    std::string _festival;
    const Festival* _row = nullptr;
};

/// The three buy-one-claim-more templates: the paid pack "Container/BuyBtn", and the free packs
/// "Container/FreeBtn1" to "FreeBtn3", each locked ("LockTxt") until the paid pack is in and then claimed with its
/// "GetBtn". Every claim closes the popup; once the pack's time is up, what is still owed is paid at once.
class GiftClaimView final : public FestivalGiftView {
public:
    /// Pays free pack `pack` (2 to 4) as its button does.
    void OnGetFreeGift(int pack);
    void OnBuyGift1Click();
    void OnCloseClicked() override;
    /// Makes a close after the time is up fly what the popup paid out as it showed.
    void SetFreeRewardFly() { _isShowFreeRewardFly = true; }

private:
    void StartInit() override;
    void ReinvokeInOnEnable() override;
    void UpdatePrices() override;
    void SplashGiftView();
    void JudgeGetFreeReward();
    void OnAutoGetFreeRewards();
    void ShowBuyTipText() const;
    void Fly(int coins, const std::vector<int>& rewards) const;

    bool _isShowFreeRewardFly = false;
    int _freeCoinNum = 0;
    std::vector<int> _freeRewards;
};

/// The buy-all template: three discounted packs "Container/BuyRoot1" to "BuyRoot3", each with its "BuyBtn" and
/// "Discount", and the bundle "Container/BuyAllBtn", whose "Discount/Text" reads the festival's text. The buy-each
/// template shows its two packs so, without a bundle, and a pack that is in shows "Bought" in place of its button.
class GiftBuyAllBaseView : public FestivalGiftView {
public:
    /// Pack 1 to 3, or 4 for the bundle.
    void OnBuyGiftClick(int pack);

protected:
    void StartInit() override;
    void ReinvokeInOnEnable() override;

private:
    void UpdatePrices() override;
    void ShowDiscounts() const;
    void SplashBoughtPacks() const;
    /// The packs side by side.
    int Packs() const;
};

/// The Valentine's Day popup: once it has opened, its hearts "Container/Eff_Heart" beat every few seconds until it
/// is disabled or gone.
class ValentineGiftView final : public GiftBuyAllBaseView {
public:
    void StopValentineAni();

protected:
    void OnShowCompleted() override;
    void OnDisable() override;
    void OnDismissCompleted() override;

private:
    Routine BeatHearts();

    Ref<Animation> _valentineAni;
    RoutineHandle _valentineAniIE;
};

}  // namespace Game
