/*
 * Fixes the numbers by which analytics events name a level type, a purchase scene, a coin source
 * or an activity's outcome. Features put these values into the event records or pass them straight
 * to TAManager, which sends them without remapping. Zero is the empty value in all of the lists.
 * The lists are numbered separately, so PoolParty is 31 as a purchase scene, 106 as a video scene
 * and 19 as a coin bonus.
 */
#pragma once

// These are reported by number, so the numbers never change.
namespace Game {

// More than a label: TAManager::LevelEnd sends no level event for None, and TreasureChallenge gets
// its own event name and a round number.
enum class TALevelType { None = 0, Main = 1, TreasureChallenge = 2 };

// A new TAEventLevel starts at Unknow, so the outcome must be set before the record goes to
// LevelEnd.
enum class TALevelEndStatus { Unknow = 0, Success = 1, Fail = 2, Exit = 3 };

/// How a free continue was obtained.
enum class TALevelPlayOnFree { None = 0, Guide = 1, Video = 2 };

/// Where a purchase was started.
enum class TAPayScene {
    Unknow = 0,
    MainCoinStore = 1,
    MainLifeStore = 2,
    OutOfLives = 3,
    PlayOn = 4,
    BuyPreBooster = 5,
    BuyGameBooster = 6,
    PremiumSlot = 7,
    SpecialOffer = 8,
    PiggyBank = 9,
    Halloween = 10,
    WinterSale = 11,
    Christmas24 = 12,
    GoldChristmas = 13,
    NewYearGift = 14,
    LunarNYGift = 15,
    Valentine = 16,
    WeekendGift = 17,
    PatrickGift = 18,
    SpringGift = 19,
    HomePass = 20,
    TCCoinStore = 21,
    TCLifeStore = 22,
    TCOutOfLives = 23,
    TCPlayOn = 24,
    // The numbering skips 25 to 29 here and 32 to 100 below, so position in the list does not give
    // the value.
    FestivalGift = 30,
    PoolParty = 31,
    PLMainEnergyStore = 101,
    MergeMainEnergyStore = 102,
    MerGameEnergyStore = 103,
    MergeStoreHouse = 104,
    MergeEnergyGift = 105,
    MergeGallery = 106,
    MergePass = 107,
    MergeDessert = 108,
    InfiniteGift_FilmWeek = 109,
    InfiniteGift_Donut = 110,
    SailingPack = 111,
    MushroomPack = 112
};

/// Which rewarded video paid out.
enum class TAVideoAdScene {
    Unknow = 0,
    LuckySpin = 1,
    FreeBooster = 2,
    PlayOn = 3,
    FreeLife = 4,
    FreeCoins = 5,
    FreeCoinsDouble = 6,
    PremiumSlot = 7,
    LevelCoinsDouble = 8,
    // 9 is unused in this list.
    PlayOn_1 = 10,
    PlayOn_2 = 11,
    PlayOn_3 = 12,
    FreeEnergy = 101,
    MergeShopSplash = 102,
    MergeShopDailyGift = 103,
    MergeCleanCD = 104,
    MergeBubbleChess = 105,
    PoolParty = 106
};

/// What coins were spent on.
enum class TACoinConsume {
    Unknow = 0,
    RefillLives = 1,
    PlayOn1 = 2,
    PlayOn2 = 3,
    PlayOn3 = 4,
    PlayOn4 = 5,
    PlayOn5 = 6,
    BuyRocket = 10,
    BuyTNT = 11,
    BuyLightBall = 12,
    BuyHammer = 13,
    BuyDarts = 14,
    BuyMagnet = 15,
    BuyShuffle = 16,
    PremiumSlot = 20,
    MergeCleanCD = 101,
    MergeUnlockStore = 102,
    MergeRefreshShop = 103,
    MergeBuyChess = 104,
    MergeBuyEnergy = 105,
    MergeGetBubbleChess = 106
};

/// Where coins came from.
enum class TACoinBonus {
    Unknow = 0,
    MainLevels = 1,
    LuckySpin = 2,
    DailyBonus = 3,
    RoomReward = 4,
    FreeCoinsVideo = 5,
    MonthlyBonus = 6,
    TreasureChallenge = 7,
    UpdateReward = 8,
    LevelCoinsDouble = 9,
    Pay = 10,
    MergeReward = 11,
    MainCoinLevels = 12,
    HelpRoomReward = 13,
    DungeonQuest = 14,
    MergeLevelUp = 15,
    Pass = 16,
    MergeMini = 17,
    Collect = 18,
    PoolParty = 19,
    ReturnRewards = 20,
    MergeGallery = 21,
    CardPack = 22,
    MergePass = 23,
    InfiniteGift = 24,
    MergeMiniPack = 25,
    WeeklyMission1 = 26,
    WeeklyMission2 = 27
};

enum class TAActivityStatus { None = 0, Start = 1, Completed = 2, Expired = 3 };

enum class TADungeonStatus { None = 0, Win = 1, Lose = 2, Expired = 3 };

// The value is an index, not a number of days: Day21 is sent as 2.
enum class TAReturnRewardType { None = 0, Day7 = 1, Day21 = 2 };

enum class RaceChallengeType { None = 0, AirShip = 1, Balloon = 2 };

}  // namespace Game
