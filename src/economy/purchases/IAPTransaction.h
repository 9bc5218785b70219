#pragma once

#include <string>

#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

enum class IAPProductID;

/// One granted product of a store order.
class IAPTransaction final : public IZDCoding {
public:
    /// The store's order id.
    std::string TransactionID;
    IAPProductID ProductID{};
    int Quantity = 1;

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
