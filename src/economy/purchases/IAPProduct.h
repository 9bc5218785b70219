#pragma once

#include "economy/purchases/ShopConfig.h"
#include "framework/store/ZDIAPProduct.h"

namespace Game {

/// A product with its goods. A family whose purchase does more than fill the bag derives from this.
class IAPProduct : public ZDIAPProduct {
public:
    IAPProductID ID;
    float PriceInUSD;
    float PriceInRMB;

    explicit IAPProduct(const ShopCfgItem& config)
        : ID(config.ID),
          PriceInUSD(config.PriceUSD),
          PriceInRMB(config.PriceRMB),
          _coinsCount(config.Coins),
          _rewards(config.Rewards) {
        ProductIdentifier = config.ProductID;
    }

    /// In dollars until the store has answered.
    std::string Price() const override {
        return LocalizedPrice.empty() ? fmt::format("${:.2f}", PriceInUSD) : LocalizedPrice;
    }

    // For each unit bought.
    virtual int CoinsCount() const { return _coinsCount; }
    virtual std::vector<int> Rewards() const { return _rewards; }

    /// Runs right after the goods have gone into the bag.
    virtual void OnCliamReward() {}

private:
    int _coinsCount;
    std::vector<int> _rewards;
};

using IAPProductPtr = std::shared_ptr<IAPProduct>;

}  // namespace Game
