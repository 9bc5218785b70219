#pragma once

#include "engine/core/Enum.h"

namespace Game {

/// Every button of the home screen.
NAMED_ENUM(HomeButtonType, None = 0, Build, ReBuild, CoinBar, StarBar, LifeBar, MagicStickBar, CashBar, Turntable,
           VersionUpdate, OpenTreasure, ReturnHome, TreasureHelp, PiggyBank, SpecialPack, Merge, EnergyBar, MergeCodex,
           Halloween, EnergyGift, Race, WinterSale, DungeonQuest, Christmas24, GoldChristmas, NewYearGift, LunarNYGift,
           ValentineGift, WeekendGift, PatrickGift, SpringSale, Pass, EasterGift, Coupon, MergeSailing,
           MotherFestivalGift, AnniversaryGift, FatherFestivalGift, Collect_Red, Collect_Bomb, Collect_Top,
           Collect_Rainbow, PoolParty, ReturnRewards, JulyGift, Card, SurfSeasonGift, MergePass, SuperLightBall,
           MusicSeasonGift, SummerParkGift, AutumnGift, HarvestGift, CampingGift, InfiniteGift, HalloweenGift_25,
           BlackFridayGift, ChristmasGift, WeeklyMission1, WeeklyMission2, MusicGift);

}  // namespace Game
