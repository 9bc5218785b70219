/*
 * Gathers the registration of four offers behind one call, so that a caller needs none of their
 * own headers.
 */
#include "economy/offers/RegisterLimitedOffers.h"

#include "economy/offers/coupon/RegisterCoupon.h"
#include "economy/offers/infinite/RegisterInfiniteGift.h"
#include "economy/offers/special/RegisterSpecialPack.h"
#include "economy/offers/weekend/RegisterWeekendGift.h"

namespace Game {

void RegisterLimitedOffers() {
    RegisterCoupon();
    RegisterInfiniteGift();
    RegisterSpecialPack();
    RegisterWeekendGift();
}

}  // namespace Game
