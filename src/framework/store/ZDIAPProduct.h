#pragma once

#include <memory>
#include <string>

#include "engine/ports/StorePort.h"
#include "framework/Prelude.h"

namespace Zendal3D {

enum class ZDIAPProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// Which results the store announces with alerts of its own.
enum class ZDIAPSystemAlert { All = 0, Success = 1, Failure = 2, None = 3 };

NAMED_ENUM(ZDIAPErrorCode, Unknow = 0, UserCancelled, SystemUnavailable, InvalidProduct, ConnectionFailed,
           RestoreFailed, ProductRewarded, ValidateFailed, ValidateCancel, ItemAlreadyOwned);

using ZDIAPTransaction = StorePort::Order;

/// Something that the store sells.
class ZDIAPProduct {
public:
    ZDIAPProductType Type = ZDIAPProductType::Consumable;
    /// The store's SKU.
    std::string ProductIdentifier;
    /// Empty until the store has answered.
    std::string LocalizedPrice;

    ZDIAPProduct() = default;
    ZDIAPProduct(ZDIAPProductType type, std::string productID) : Type(type), ProductIdentifier(std::move(productID)) {}
    virtual ~ZDIAPProduct() = default;
    virtual std::string Price() const { return LocalizedPrice; }
    /// For the store's own success alert.
    virtual std::string RewardDescription() const { return {}; }
};

}  // namespace Zendal3D
