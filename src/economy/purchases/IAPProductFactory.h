/*
 * Sorts product ids into families and declares the maker that turns a table row into a product.
 * The family checks compare the id with fixed numbers and read no table, so a number inside a
 * range passes even when no row exists for it. The holiday and weekend gift checks ask the loaded
 * shop table instead. The ranges repeat the enum's numbers by hand: a family that gains an id
 * there must have its range widened here.
 */
#pragma once

#include "economy/purchases/IAPProduct.h"

namespace Game {

/// Makes the product of a table row in its family's class, and says which family a product id belongs to.
class IAPProductFactory {
public:
    /// The class of the offer that owns the id; a plain product for coins, packages, lives and unknown ids.
    static IAPProductPtr NewProduct(const ShopCfgItem& config);

    static bool IsPackageProduct(IAPProductID id) { return In(id, 201, 206); }
    static bool IsCoinProduct(IAPProductID id) { return In(id, 301, 306); }
    // The union of two separate blocks: 206 and 301 pass, while 207 to 300 and the piggy banks
    // from 401 do not.
    static bool IsCouponInfluenceProduct(IAPProductID id) { return IsPackageProduct(id) || IsCoinProduct(id); }
    static bool IsPiggy(IAPProductID id) { return In(id, 401, 404); }
    static bool IsPiggyBank(IAPProductID id) { return IsPiggy(id); }
    static bool IsSpecialPack(IAPProductID id) { return In(id, 501, 505); }
    static bool IsHalloween(IAPProductID id) { return In(id, 601, 606); }
    static bool IsWinter(IAPProductID id) { return In(id, 801, 804); }
    // The first four ids of the block that the next check takes whole: 903 passes both, 906 only
    // the next one. A caller that tells the two apart has to ask this one first.
    static bool IsChristmas24(IAPProductID id) { return In(id, 901, 904); }
    static bool IsChristmasGift(IAPProductID id) { return In(id, 901, 907); }
    static bool IsGoldChristmas(IAPProductID id) { return In(id, 1001, 1007); }
    static bool IsNewYear(IAPProductID id) { return In(id, 1101, 1108); }
    static bool IsLunarNYGift(IAPProductID id) { return In(id, 1201, 1204); }
    static bool IsValentine(IAPProductID id) { return In(id, 1301, 1308); }
    // The two tiers lie in blocks of their own, so one range would also take the numbers between
    // them: 1405 and 1501 pass, 1406 does not. The low price gifts from 1601 are left out.
    static bool IsWeekendNormal(IAPProductID id) { return In(id, 1401, 1405) || In(id, 1501, 1505); }
    static bool IsPatrickGift(IAPProductID id) { return In(id, 1701, 1707); }
    static bool IsSpringGift(IAPProductID id) { return In(id, 1801, 1820); }
    static bool IsPass(IAPProductID id) { return id == IAPProductID::HomePass; }
    static bool IsEaster(IAPProductID id) { return In(id, 2001, 2007); }
    static bool IsMotherFestival(IAPProductID id) { return In(id, 2101, 2107); }
    static bool IsAnniversary(IAPProductID id) { return In(id, 2201, 2208); }
    static bool IsFatherFestival(IAPProductID id) { return In(id, 2301, 2307); }
    static bool IsPoolParty(IAPProductID id) { return id == IAPProductID::PoolPartyVideoReward; }
    // Runs to 2511 to take in the three items of the first tier that are numbered after the second
    // tier.
    static bool IsJulyGift(IAPProductID id) { return In(id, 2501, 2511); }
    static bool IsSurfSeasonGift(IAPProductID id) { return In(id, 2601, 2620); }
    // The three merge passes share one block but are asked for one by one, so each check compares
    // a single id.
    static bool IsVipPass(IAPProductID id) { return id == IAPProductID::MergePass_Vip; }
    static bool IsDeluxePass(IAPProductID id) { return id == IAPProductID::MergePass_Deluxe; }
    static bool IsUpgradePass(IAPProductID id) { return id == IAPProductID::MergePass_Upgrade; }
    static bool IsMusicSeasonGift(IAPProductID id) { return In(id, 2801, 2804); }
    static bool IsSummerParkGift(IAPProductID id) { return In(id, 2901, 2904); }
    static bool IsAutumnGift(IAPProductID id) { return In(id, 3001, 3020); }
    static bool IsDessertGift(IAPProductID id) { return In(id, 3101, 3103); }
    static bool IsHarvestGift(IAPProductID id) { return In(id, 3201, 3207); }
    static bool IsCampingGift(IAPProductID id) { return In(id, 3301, 3307); }
    static bool IsInfiniteGift(IAPProductID id) { return In(id, 3401, 3408); }
    static bool IsHalloweenGift25(IAPProductID id) { return In(id, 3501, 3507); }
    static bool IsBlackFridayGift(IAPProductID id) { return In(id, 3601, 3620); }
    static bool IsWinterSaleGift(IAPProductID id) { return In(id, 3701, 3707); }
    static bool IsMergeMiniPack(IAPProductID id) { return In(id, 3801, 3808); }

    /// Whether the id's SKU is shared by the tiers of the seasonal packs, or by those of the weekend deal: read from
    /// the product table, not from the id.
    static bool IsHolidayProduct(IAPProductID id) { return ShopConfig::Get().IsHolidayProduct(id); }
    static bool IsWeekendGiftProduct(IAPProductID id) { return ShopConfig::Get().IsWeekendProduct(id); }

private:
    // Both ends belong to the range, so `last` is the last id itself and not a count: In(id, 401,
    // 404) takes 404 and refuses 405.
    static bool In(IAPProductID id, int first, int last) { return ToInt(id) >= first && ToInt(id) <= last; }
};

}  // namespace Game
