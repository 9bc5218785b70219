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
    /// Chooses the picture.
    void ShowRewards(const PropClassify& goods) {
        Child("Container/CoinImg")->SetActive(goods.OnlyCoin());
        Child("Container/LifeImg")->SetActive(goods.OnlyLife());
        Child("Container/RewardImg")->SetActive(!goods.OnlyCoin() && !goods.OnlyLife());
    }

private:
    bool IsOutSideClose() const override { return true; }

    void StartInit() override {
        BaseView::StartInit();
        BindButton("Container/PlayBtn", Bind(this, &BuySuccessView::OnCloseClicked));
    }
};

}  // namespace Game
