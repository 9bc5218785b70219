#pragma once

namespace Game {

/// The game's own product numbers, in blocks of a hundred for each family. Saves and reports hold them. The ids of a
/// family run on from the first one, which is named here.
enum class IAPProductID : int {
    None = 0,
    UnlimitedLives2HR = 100,
    Package_1 = 201,
    Package_2,
    Package_3,
    Package_4,
    Package_5,
    Package_6,
    Coins_1 = 301,
    Coins_2,
    Coins_3,
    Coins_4,
    Coins_5,
    Coins_6,
    PiggyBank_1 = 401,
    SpecialOffer_1 = 501,
    Halloween1_1 = 601,
    EnergyGift1 = 701,
    WinterSale1 = 801,
    Christmas24_1 = 901,
    GoldChristmas1 = 1001,
    NewYearGift1_1 = 1101,
    LunarNYGift_1 = 1201,
    ValentineGift1_1 = 1301,
    WeekendNormalGift1_1 = 1401,
    WeekendNormalGift2_1 = 1501,
    WeekendLowPriceGift1 = 1601,
    PatrickGift_1 = 1701,
    SpringGift1_1 = 1801,
    HomePass = 1901,
    EasterGift_1 = 2001,
    MotherFestivalGift_1 = 2101,
    AnniversaryGift1_1 = 2201,
    FatherFestivalGift_1 = 2301,
    PoolPartyVideoReward = 2401,
    JulyGift1_1 = 2501,
    SurfSeasonGift1_1 = 2601,
    MergePass_Vip = 2701,
    MergePass_Deluxe,
    MergePass_Upgrade,
    MusicSeasonGift_1 = 2801,
    SummerParkGift_1 = 2901,
    AutumnGift1_1 = 3001,
    DessertGift_1 = 3101,
    HarvestGift_1 = 3201,
    CampingGift_1 = 3301,
    InfiniteGift_1 = 3401,
    HalloweenGift25_1 = 3501,
    BlackFridayGift1_1 = 3601,
    WinterSaleGift1 = 3701,
    MergeMiniPack_1 = 3801,
};

/// A run of product ids.
struct ProductRange {
    IAPProductID First{};
    int Count = 1;

    constexpr IAPProductID operator[](int index) const {
        return static_cast<IAPProductID>(static_cast<int>(First) + index);
    }
    constexpr bool Contains(IAPProductID id) const { return id >= First && id < (*this)[Count]; }
};

constexpr ProductRange kPackageProducts{IAPProductID::Package_1, 6};
constexpr ProductRange kCoinProducts{IAPProductID::Coins_1, 6};

}  // namespace Game
