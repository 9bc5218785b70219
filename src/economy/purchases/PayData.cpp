/*
 * Keeps the highest single payment and saves it together with the offers' nested records.
 */
#include "economy/purchases/PayData.h"

#include <algorithm>

#include "economy/purchases/IAPProduct.h"
#include "economy/purchases/IAPTransaction.h"
#include "framework/coding/Coding.h"

namespace Game {

namespace {

// A type of its own gives `Global` a registry that belongs to this class.
struct OfferRecordRegistry : NestedRecords::Registry {};

}  // namespace

NestedRecords::Registry& PayData::Records() {
    return Global<OfferRecordRegistry>();
}

void PayData::CompleteTransaction(float priceInUSD, int quantity) {
    // Two units at 4.99 count as 9.98; a later payment of 5.99 leaves that as it is.
    _maxPaidUSDPrice = std::max(_maxPaidUSDPrice, priceInUSD * static_cast<float>(quantity));
}

void PayData::CompleteTransaction(const IAPTransaction& transaction) {
    if (transaction.Product()) {
        CompleteTransaction(transaction.Product()->PriceInUSD, transaction.Quantity);
    }
}

void PayData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("a", _maxPaidUSDPrice);
    // The offers write to the same coder, so none of them may take the key "a".
    _offers.Encode(coder);
}

void PayData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("a", _maxPaidUSDPrice);
    _offers.Decode(decoder);
}

}  // namespace Game
