/*
 * Names the rows of the global table, so that callers need not write row numbers. Each key is the
 * decimal text of a row's "Id", the form under which `GlobalConf` stores its entries, and goes to
 * `GetInt`, `GetString` or `GetArray` there. The compiler cannot check a key against the JSON
 * file: one without a row reads as 0 or empty text.
 */
#pragma once

namespace Game {

/// The keys of the global table. An `OpenLevel` is a player level, an `Lv` a merge level, a `Cost` in coins.
struct GlobalConfig {
    // 24 * 60 * 60. This is a value to use directly, not a key of the table.
    static constexpr int DailySecondsPerDay = 86400;
    // Not a key either: `GlobalConf` makes its keys from integers, so no row could be found under
    // this text.
    static constexpr const char* Scheme = "zendalparlow";

    // A key must match the output of `std::to_string` exactly: "4" finds the row with Id 4, while
    // "04" or " 4" would find nothing.
    static constexpr const char* LevelMaxValue = "4";
    static constexpr const char* BaseLevelReward = "5";
    static constexpr const char* HardAdditional = "6";
    static constexpr const char* SuperHardAdditional = "7";
    static constexpr const char* RowColPropCost = "8";
    static constexpr const char* BombPropCost = "9";
    static constexpr const char* RainbowPropCost = "10";
    static constexpr const char* UnlockPropLevel = "11";
    static constexpr const char* HammerPropCost = "12";
    static constexpr const char* DartsPropCost = "13";
    static constexpr const char* MagnetPropCost = "14";
    static constexpr const char* ShufflePropCost = "15";
    static constexpr const char* FullLifeCost = "16";
    // The numbers have gaps, here after 16 and again after 18 and 28, so a row number cannot be
    // worked out from a name's position in the list. No two names share a number.
    static constexpr const char* DoubleCoinsLevel = "18";
    static constexpr const char* ScreenAdsLevel = "21";
    static constexpr const char* PiggyOpenLevel = "22";
    // A key does not tell which column holds its value. The caller chooses: `GetInt` reads "Num",
    // while `GetString` and `GetArray` read "Str".
    static constexpr const char* TurnTableGiftRewards = "23";
    static constexpr const char* TurnTableOpenLevel = "24";
    static constexpr const char* VersionUpdateRewards = "25";
    static constexpr const char* TreasureEndTime = "26";
    static constexpr const char* SpecialPackOpenLevel = "27";
    static constexpr const char* WinStreakOpenLevel = "28";
    static constexpr const char* MergeOpenLevel = "30";
    static constexpr const char* EnergyGiftOpenLevel = "31";
    static constexpr const char* HalloweenGiftOpenLevel = "32";
    static constexpr const char* WinterSaleOpenLevel = "33";
    static constexpr const char* Christmas24OpenLevel = "34";
    static constexpr const char* GoldChristmasOpenLevel = "35";
    static constexpr const char* NewYearGiftOpenLevel = "36";
    static constexpr const char* LunarNYGiftOpenLevel = "37";
    static constexpr const char* ValentineGiftOpenLevel = "38";
    static constexpr const char* WeenkendGiftOpenLevel = "39";
    static constexpr const char* PatrickGiftOpenLevel = "40";
    static constexpr const char* MergeBubbleOpenTownLv = "41";
    static constexpr const char* SpringGiftOpenLevel = "42";
    static constexpr const char* EnergyAssistOpenLevel = "43";
    static constexpr const char* PassOpenLevel = "44";
    static constexpr const char* EasterGiftOpenLevel = "45";
    static constexpr const char* CouponOpenLevel = "46";
    static constexpr const char* MergeSailingAndMushroomOpenTownLv = "47";
    static constexpr const char* MotherFestivalGiftOpenLevel = "48";
    static constexpr const char* AnniversaryGiftOpenLevel = "49";
    static constexpr const char* FatherFestivalGiftOpenLevel = "50";
    static constexpr const char* CollectOpenLevel = "51";
    static constexpr const char* MergeGalleryOpenLv = "52";
    static constexpr const char* PoolPartyOpenLevel = "53";
    static constexpr const char* ReturnRewardsOpenLevel = "54";
    static constexpr const char* JulyGiftOpenLevel = "55";
    static constexpr const char* CardPackOpenLevel = "56";
    static constexpr const char* SurfSeasonGiftOpenLevel = "57";
    static constexpr const char* MergePassOpenLevel = "58";
    static constexpr const char* MusicSeasonGiftOpenLevel = "59";
    static constexpr const char* SummerParkGiftOpenLevel = "60";
    static constexpr const char* AutumnGiftOpenLevel = "61";
    static constexpr const char* MergeDessertOpenLevel = "62";
    static constexpr const char* HarvestGiftOpenLevel = "63";
    static constexpr const char* CampingGiftOpenLevel = "64";
    static constexpr const char* FestivalGiftOpenLevel = "65";
    static constexpr const char* MergeGalleryReward1 = "66";
    static constexpr const char* MergeGalleryReward2 = "67";
    static constexpr const char* MergeGalleryFinalReward = "68";
    // The three `_Sailing` keys lie 3 above their namesakes without the suffix: 66 and 69, 67 and
    // 70, 68 and 71.
    static constexpr const char* MergeGalleryReward1_Sailing = "69";
    static constexpr const char* MergeGalleryReward2_Sailing = "70";
    static constexpr const char* MergeGalleryFinalReward_Sailing = "71";
};

}  // namespace Game
