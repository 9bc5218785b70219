/*
 * Saves a transaction as order id, product id and quantity, and fills in its SKU and product on
 * demand from the saved product id.
 */
#include "economy/purchases/IAPTransaction.h"

#include "economy/purchases/IAPManager.h"
#include "economy/purchases/ShopConfig.h"
#include "framework/coding/Coding.h"

namespace Game {

const std::string& IAPTransaction::ProductIdentifier() const {
    // Empty means not looked up yet, so an id without a row is searched for again at each call and
    // gives an empty string.
    if (_productIdentifier.empty()) {
        if (const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(ProductID)) {
            _productIdentifier = row->ProductID;
        }
    }
    return _productIdentifier;
}

const std::shared_ptr<IAPProduct>& IAPTransaction::Product() const {
    if (!_product && ProductID != IAPProductID::None) {
        _product = IAPManager::Instance().GetProduct(ProductID);
    }
    return _product;
}

void IAPTransaction::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("b", TransactionID);
    coder.Encode("a", ProductID);
    // One is the default of a new record, so only other quantities are written.
    coder.EncodeUnless("c", Quantity, 1);
}

void IAPTransaction::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("b", TransactionID);
    decoder.Decode("a", ProductID);
    decoder.Decode("c", Quantity);
}

}  // namespace Game
