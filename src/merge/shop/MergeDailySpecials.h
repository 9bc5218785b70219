#pragma once

#include "economy/shop/rows/ShopRow.h"

namespace Game {

class MergeShopAdsItem;

/// The section of the merge shop that never changes: energy, an energy chest, and the day's gift.
class MergeDailySpecials final : public ShopRow {
public:
    bool ClaimVideoAdReward(VideoAdUserData userObject) override;

private:
    void Init() override;
    void OnEnable() override { OnAdsWatchNumChange(); }
    void OnAdsWatchNumChange() const;
    /// The gift's day goes by the server's clock.
    static bool IsActiveFreeDailyBox();

    Ref<MergeShopAdsItem> _dayBox;
};

}  // namespace Game
