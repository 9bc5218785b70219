#pragma once

#include "framework/Prelude.h"
#include "framework/coding/NestedRecords.h"

namespace Game {

class IAPTransaction;

/// The most that the player has paid at once, which sets the offers' price tier, and the offers' own records.
class PayData final : public IZDCoding {
public:
    /// Lets an offer nest its record here: `PayData::Records().Add<PiggyBankData>("c")`.
    static NestedRecords::Registry& Records();
    template <class Record>
    Record& Get() const {
        return _offers.Get<Record>();
    }

    bool IsPaid() const { return _maxPaidUSDPrice > 0; }
    float GetMaxPaid() const { return _maxPaidUSDPrice; }
    /// Keeps the payment when it is the highest yet: all units of one product at once.
    void CompleteTransaction(float priceInUSD, int quantity);
    /// The same for a granted product; nothing for one without a product.
    void CompleteTransaction(const IAPTransaction& transaction);
    void Reset() { _maxPaidUSDPrice = 0; }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    float _maxPaidUSDPrice = 0;
    NestedRecords _offers{Records()};
};

}  // namespace Game
