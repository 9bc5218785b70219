/*
 * Numbers the products and describes a run of them by its first id and a count. The first name of
 * a family carries an explicit number and the names after it count up from there, which lets a
 * range reach its members by adding an index. Since transactions are saved by these numbers, an
 * existing one has to keep its value: a name put in the middle of a family would shift those
 * behind it and make old records point to other products.
 */
#pragma once

namespace Game {

// clang-format off
/// The game's own product numbers, in blocks of a hundred for each family. Saves and reports hold them. Where a family
/// has tiers, a name ends in the tier and the item.
enum class IAPProductID : int {
    // Zero is also what a value-initialised id holds, so an id that was never set reads as None,
    // and a transaction with it looks up no product.
    None = 0,
    UnlimitedLives2HR = 100,
    // Only the first number is written out: Package_4 is 204. A new name belongs at the end of its
    // family, and `kPackageProducts` and the factory's range have to grow with it.
    Package_1 = 201, Package_2, Package_3, Package_4, Package_5, Package_6,
    Coins_1 = 301, Coins_2, Coins_3, Coins_4, Coins_5, Coins_6,
    PiggyBank_1 = 401, PiggyBank_2, PiggyBank_3, PiggyBank_4,
    SpecialOffer_1 = 501, SpecialOffer_2, SpecialOffer_3, SpecialOffer_4, SpecialOffer_5,
    // Tiers of two items follow one another without a gap, so Halloween2_1 is 603.
    Halloween1_1 = 601, Halloween1_2, Halloween2_1, Halloween2_2, Halloween3_1, Halloween3_2,
    EnergyGift1 = 701, EnergyGift2, EnergyGift3, EnergyGift4,
    WinterSale1 = 801, WinterSale2, WinterSale3, WinterSale4,
    Christmas24_1 = 901, Christmas24_2, Christmas24_3, Christmas24_4, Christmas24_5, Christmas24_6, Christmas24_7,
    GoldChristmas1 = 1001, GoldChristmas2, GoldChristmas3, GoldChristmas4, GoldChristmas5, GoldChristmas6,
        GoldChristmas7,
    // Two tiers of four in one run: the second starts at 1105, so the same item of the next tier
    // is 4 higher.
    NewYearGift1_1 = 1101, NewYearGift1_2, NewYearGift1_3, NewYearGift1_4, NewYearGift2_1, NewYearGift2_2,
        NewYearGift2_3, NewYearGift2_4,
    LunarNYGift_1 = 1201, LunarNYGift_2, LunarNYGift_3, LunarNYGift_4,
    ValentineGift1_1 = 1301, ValentineGift1_2, ValentineGift1_3, ValentineGift1_4, ValentineGift2_1, ValentineGift2_2,
        ValentineGift2_3, ValentineGift2_4,
    // Here each tier has its own block, so the same item of the second tier is 100 higher, not 5:
    // item 3 is 1403 or 1503.
    WeekendNormalGift1_1 = 1401, WeekendNormalGift1_2, WeekendNormalGift1_3, WeekendNormalGift1_4, WeekendNormalGift1_5,
    WeekendNormalGift2_1 = 1501, WeekendNormalGift2_2, WeekendNormalGift2_3, WeekendNormalGift2_4, WeekendNormalGift2_5,
    WeekendLowPriceGift1 = 1601, WeekendLowPriceGift2, WeekendLowPriceGift3,
    PatrickGift_1 = 1701, PatrickGift_2, PatrickGift_3, PatrickGift_4, PatrickGift_5, PatrickGift_6, PatrickGift_7,
    // Five tiers of four in one run. SpringGift3_2 is 1801 + 2 * 4 + 1 = 1810.
    SpringGift1_1 = 1801, SpringGift1_2, SpringGift1_3, SpringGift1_4, SpringGift2_1, SpringGift2_2, SpringGift2_3,
        SpringGift2_4, SpringGift3_1, SpringGift3_2, SpringGift3_3, SpringGift3_4, SpringGift4_1, SpringGift4_2,
        SpringGift4_3, SpringGift4_4, SpringGift5_1, SpringGift5_2, SpringGift5_3, SpringGift5_4,
    HomePass = 1901,
    EasterGift_1 = 2001, EasterGift_2, EasterGift_3, EasterGift_4, EasterGift_5, EasterGift_6, EasterGift_7,
    MotherFestivalGift_1 = 2101, MotherFestivalGift_2, MotherFestivalGift_3, MotherFestivalGift_4, MotherFestivalGift_5,
        MotherFestivalGift_6, MotherFestivalGift_7,
    AnniversaryGift1_1 = 2201, AnniversaryGift1_2, AnniversaryGift1_3, AnniversaryGift1_4, AnniversaryGift2_1,
        AnniversaryGift2_2, AnniversaryGift2_3, AnniversaryGift2_4,
    FatherFestivalGift_1 = 2301, FatherFestivalGift_2, FatherFestivalGift_3, FatherFestivalGift_4, FatherFestivalGift_5,
        FatherFestivalGift_6, FatherFestivalGift_7,
    PoolPartyVideoReward = 2401,
    // Items 5 to 7 of the first tier stand behind the second tier, as 2509 to 2511, which leaves
    // 2505 to 2508 to the second. Working out an id from its tier and item therefore holds only
    // for items 1 to 4.
    JulyGift1_1 = 2501, JulyGift1_2, JulyGift1_3, JulyGift1_4, JulyGift2_1, JulyGift2_2, JulyGift2_3, JulyGift2_4,
        JulyGift1_5, JulyGift1_6, JulyGift1_7,
    SurfSeasonGift1_1 = 2601, SurfSeasonGift1_2, SurfSeasonGift1_3, SurfSeasonGift1_4, SurfSeasonGift2_1,
        SurfSeasonGift2_2, SurfSeasonGift2_3, SurfSeasonGift2_4, SurfSeasonGift3_1, SurfSeasonGift3_2,
        SurfSeasonGift3_3, SurfSeasonGift3_4, SurfSeasonGift4_1, SurfSeasonGift4_2, SurfSeasonGift4_3,
        SurfSeasonGift4_4, SurfSeasonGift5_1, SurfSeasonGift5_2, SurfSeasonGift5_3, SurfSeasonGift5_4,
    MergePass_Vip = 2701, MergePass_Deluxe, MergePass_Upgrade,
    MusicSeasonGift_1 = 2801, MusicSeasonGift_2, MusicSeasonGift_3, MusicSeasonGift_4,
    SummerParkGift_1 = 2901, SummerParkGift_2, SummerParkGift_3, SummerParkGift_4,
    AutumnGift1_1 = 3001, AutumnGift1_2, AutumnGift1_3, AutumnGift1_4, AutumnGift2_1, AutumnGift2_2, AutumnGift2_3,
        AutumnGift2_4, AutumnGift3_1, AutumnGift3_2, AutumnGift3_3, AutumnGift3_4, AutumnGift4_1, AutumnGift4_2,
        AutumnGift4_3, AutumnGift4_4, AutumnGift5_1, AutumnGift5_2, AutumnGift5_3, AutumnGift5_4,
    DessertGift_1 = 3101, DessertGift_2, DessertGift_3,
    HarvestGift_1 = 3201, HarvestGift_2, HarvestGift_3, HarvestGift_4, HarvestGift_5, HarvestGift_6, HarvestGift_7,
    CampingGift_1 = 3301, CampingGift_2, CampingGift_3, CampingGift_4, CampingGift_5, CampingGift_6, CampingGift_7,
    InfiniteGift_1 = 3401, InfiniteGift_2, InfiniteGift_3, InfiniteGift_4, InfiniteGift_5, InfiniteGift_6,
        InfiniteGift_7, InfiniteGift_8,
    HalloweenGift25_1 = 3501, HalloweenGift25_2, HalloweenGift25_3, HalloweenGift25_4, HalloweenGift25_5,
        HalloweenGift25_6, HalloweenGift25_7,
    BlackFridayGift1_1 = 3601, BlackFridayGift1_2, BlackFridayGift1_3, BlackFridayGift1_4, BlackFridayGift2_1,
        BlackFridayGift2_2, BlackFridayGift2_3, BlackFridayGift2_4, BlackFridayGift3_1, BlackFridayGift3_2,
        BlackFridayGift3_3, BlackFridayGift3_4, BlackFridayGift4_1, BlackFridayGift4_2, BlackFridayGift4_3,
        BlackFridayGift4_4, BlackFridayGift5_1, BlackFridayGift5_2, BlackFridayGift5_3, BlackFridayGift5_4,
    WinterSaleGift1 = 3701, WinterSaleGift2, WinterSaleGift3, WinterSaleGift4, WinterSaleGift5, WinterSaleGift6,
        WinterSaleGift7,
    MergeMiniPack_1 = 3801, MergeMiniPack_2, MergeMiniPack_3, MergeMiniPack_4, MergeMiniPack_5, MergeMiniPack_6,
        MergeMiniPack_7, MergeMiniPack_8,
};
// clang-format on

/// A run of product ids.
struct ProductRange {
    // Left at its defaults, a range starts at None and counts one, so it contains None and no real
    // product.
    IAPProductID First{};
    int Count = 1;

    // The index starts at zero: `kCoinProducts[2]` is 303, Coins_3. It is not checked against
    // `Count`, so the caller keeps it in range; the enum's fixed int type lets the result hold a
    // number that has no name.
    constexpr IAPProductID operator[](int index) const {
        return static_cast<IAPProductID>(static_cast<int>(First) + index);
    }
    // `(*this)[Count]` is the first id past the run, hence the strict comparison: with first 201
    // and count 6 the end is 207, so 206 is in and 207 is out. A count of zero contains nothing.
    constexpr bool Contains(IAPProductID id) const { return id >= First && id < (*this)[Count]; }
};

// The same ids as the factory's IsPackageProduct, 201 to 206, in a form that can be indexed.
constexpr ProductRange kPackageProducts{IAPProductID::Package_1, 6};
constexpr ProductRange kCoinProducts{IAPProductID::Coins_1, 6};

}  // namespace Game
