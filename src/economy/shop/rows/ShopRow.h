#pragma once

#include "economy/purchases/ShopConfig.h"
#include "services/ads/AdTypes.h"

namespace Game {

class ShopView;

/// A row or section of one of the shop's lists.
class ShopRow : public Component {
public:
    /// Called once, on a new row. A section of the merge list has no product.
    void SetItem(const Ref<ShopView>& view, const ShopCfgItem* item) {
        _shopView = view;
        ProductConf = item;
        Init();
    }

    virtual void UpdatePrice() {}
    /// Pays a completed video if its placement is this row's.
    virtual bool ClaimVideoAdReward(VideoAdUserData userObject) { return false; }

    const ShopCfgItem* ProductConf = nullptr;

protected:
    virtual void Init() = 0;

    Ref<ShopView> _shopView;
};

}  // namespace Game
