#pragma once

#include "services/ads/views/WatchAdsBaseView.h"
#include "services/analytics/TAEnums.h"

namespace Game {

/// The energy store: two packs for coins, a little for a video, or a level to play meanwhile. It grants the video's
/// energy itself; the packs are charged and granted by its opener.
class BuyEnergyView final : public WatchAdsBaseView {
public:
    // The player has the coins for the small pack, or the large one.
    Event<> OnBuyEnergyDid;
    Event<> OnBuyMoreEnergyDid;
    Event<> OnFreeEnergyDid;
    /// A video's energy has been added, and waits to be flown to `EnergyBarIcon`.
    Event<> OnAdsBuyEnergyDid;
    // The view closes itself for these two.
    Event<> OnOpenShopAction;
    Event<> PlayGameEvent;

    /// The one of the three templates that suits the player's progress.
    static AlertType TypeForPlayer();

    void Init(TAPayScene payScene);
    TAPayScene PayScene() const { return _payScene; }
    Ref<GameObject> EnergyBarIcon() const;
    void FreeBuyEnergy();

    void ReinvokeInOnEnable() override;

private:
    void StartInit() override;
    void VideoButtonAction() override;
    bool ClaimVideoAdReward(VideoAdUserData userObject) override;
    void UpdateVideoButton(bool autoCacheVideo) override;

    void SplashEnergyCost() const;
    void OnBuyEnergy100();
    void OnBuyEnergy220();
    /// Leaves for the shop if the player has fewer coins.
    bool CanPay(int price);
    void OnOpenShop() { LeaveFor(OnOpenShopAction); }
    bool IsOverHome() const { return _payScene == TAPayScene::PLMainEnergyStore; }

    TAPayScene _payScene = TAPayScene::MergeMainEnergyStore;
};

}  // namespace Game
