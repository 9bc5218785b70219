#pragma once

#include "economy/shop/rows/ShopRow.h"

namespace Game {

class MergeShopItem;

/// The section of the merge shop that follows the orders. It is restocked twice a day, or for coins or a video.
class MergeSellItems final : public ShopRow {
public:
    bool ClaimVideoAdReward(VideoAdUserData userObject) override;

private:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Gives each slot of the sell list a row, and hides the rows that have no slot.
    void MatchRows();
    void Splash();
    void SplashAdsBtn() const;
    void UpdataTimeTxt() const;
    void OnClickSplshShop();
    void Restock();

    std::vector<Ref<MergeShopItem>> _rows;
};

}  // namespace Game
