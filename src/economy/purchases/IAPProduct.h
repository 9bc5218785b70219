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
    /// Not set from the table.
    std::string ProductName;

    IAPProduct(IAPProductID id, ZDIAPProductType type, std::string productID)
        : ZDIAPProduct(type, std::move(productID)), ID(id), PriceInUSD(0.99f), PriceInRMB(6), _coinsCount(0) {}

    explicit IAPProduct(const ShopCfgItem& config)
        : ID(config.ID),
          PriceInUSD(config.PriceUSD),
          PriceInRMB(config.PriceRMB),
          _coinsCount(config.Coins),
          _rewards(config.Rewards) {
        ProductIdentifier = config.ProductID;
    }

    /// The same goods under the same SKU, without the store's price text or the name.
    IAPProduct(const IAPProduct& product)
        : ZDIAPProduct(product),
          ID(product.ID),
          PriceInUSD(product.PriceInUSD),
          PriceInRMB(product.PriceInRMB),
          _coinsCount(product._coinsCount),
          _rewards(product._rewards) {
        LocalizedPrice.clear();
    }
    IAPProduct& operator=(const IAPProduct&) = delete;

    /// In dollars until the store has answered.
    std::string Price() const override {
        return LocalizedPrice.empty() ? fmt::format("${:.2f}", PriceInUSD) : LocalizedPrice;
    }

    // For each unit bought.
    virtual int CoinsCount() const { return _coinsCount; }
    virtual std::vector<int> Rewards() const { return _rewards; }

    bool IsSpecialOffer() const { return IsSpecialOffer(ID); }
    static bool IsSpecialOffer(IAPProductID id) { return ToInt(id) >= 501 && ToInt(id) <= 504; }
    bool IsPiggyBank() const { return IsPiggyBank(ID); }
    static bool IsPiggyBank(IAPProductID id) { return ToInt(id) >= 401 && ToInt(id) <= 404; }

    /// Runs right after the goods have gone into the bag.
    virtual void OnCliamReward() {}

private:
    int _coinsCount;
    std::vector<int> _rewards;
};

using IAPProductPtr = std::shared_ptr<IAPProduct>;

}  // namespace Game
