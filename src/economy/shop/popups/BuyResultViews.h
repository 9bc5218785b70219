#pragma once

#include "app/views/BaseView.h"
#include "economy/wallet/PropClassify.h"

namespace Game {

/// Tells the player that a purchase did not go through.
class BuyFailView : public BaseView {
protected:
    bool IsOutSideClose() const override { return true; }

    void StartInit() override {
        BaseView::StartInit();
        BindButton("Container/PlayBtn", Bind(this, &BuyFailView::OnCloseClicked));
    }
};

/// Confirms a purchase, before its goods fly.
class BuySuccessView final : public BaseView {
public:
    /// Chooses the picture: coins, lives, or the template's own for any other mix; and lists what has come, each
    /// with its amount.
    void ShowRewards(const PropClassify& goods);
    void OnlyShowCoinRewards() { ShowOnly("Container/CoinImg"); }
    void OnlyShowLifeRewards() { ShowOnly("Container/LifeImg"); }

private:
    bool IsOutSideClose() const override { return true; }

    void StartInit() override {
        BaseView::StartInit();
        BindButton("Container/PlayBtn", Bind(this, &BuySuccessView::OnCloseClicked));
    }

    void ShowOnly(std::string_view picture) {
        for (const std::string_view each : {"Container/CoinImg", "Container/LifeImg", "Container/RewardImg"}) {
            Child(each)->SetActive(each == picture);
        }
    }
};

}  // namespace Game
