#pragma once

#include "services/ads/views/WatchAdsBaseView.h"

namespace Game {

class TopBar;

/// Shows the coins that the shop's video has paid, and offers as many again for a second one. Collecting only flies
/// them: they are in the bag already.
class DoubleCoinsView final : public WatchAdsBaseView {
public:
    void ShowCoin50View();
    /// The coins are to jump into this bar of another popup, not fly to the home screen's.
    void SetJumpGoldShow(const Ref<TopBar>& goldBar) { _goldBar = goldBar; }
    bool IsButtonEnable() const override { return WatchAdsBaseView::IsButtonEnable() && !_isAni; }
    void OnCloseClicked() override;

private:
    void StartInit() override;
    bool IsOutSideClose() const override { return _isDoubled && WatchAdsBaseView::IsOutSideClose(); }
    void VideoButtonAction() override;
    bool ClaimVideoAdReward(VideoAdUserData userObject) override;
    void UpdateVideoButton(bool autoCacheVideo) override;

    void ShowButtons();
    /// Swaps one picture for the next, and keeps the buttons dead until then.
    Routine Reveal(std::string message, float delay, std::string hidden, std::string shown);
    void FlyCoins(int amount) const;

    bool _isAni = false;
    bool _isDoubled = false;
    Ref<TopBar> _goldBar;
};

}  // namespace Game
