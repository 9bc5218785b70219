#pragma once

#include "framework/Prelude.h"

namespace Zendal3D {

/// Names a string table in a template.
NAMED_ENUM(LocalizedFileTag, None, Defalut, Common, Game, Booster, Building, Room, Task, ZDDate, Plot, Guide,
           LevelBegin, AboutUs, Setting, CoinStore, StoryBuilding, QuitLevel, PlayOn, LivesStore, CrownNotEnough, Prop,
           StarHelp, ComingSoon, UnlockNewRoom, Language, Avatar, PlotRoleName, RoomName, GuideMain, FreeCoins,
           LuckySpin, VersionUpdate, GDPR, Memoir, QuitGame, Treasure, PiggyBank, SpecialPack, MagicBox, Merge_Shop,
           Merge_BuildTask, Merge_StoreHouse, Merge_ChessInfo, Merge_Main, Merge_BuyEnergy, Merge_ChessName,
           Merge_LevelUp, Merge_Town, HalloweenGift, EnergyGift, Race, WinterSale, ChristmasSale, GoldChristmas,
           HelpAnne, HelpGuide, NewYearGift, HelpAreaName, LunarNYGift, Valentine, DungeonQuest, WeekendGift,
           StPatrickSale, SpringGift, Pass, TownGuide, EasterGift, Coupon, Merge_Sailing, MotherFestivalGift,
           AnniversaryGift, FatherFestivalGift, Collect, Merge_Gallery, PoolParty, ReturnRewards, JulyGift,
           CardPack_Asia, CardPack_Europe, SurfSeasonGift, SuperLightBall, MergePass, MusicSeasonGift, SummerParkGift,
           AutumnGift, MergeDessert, HarvestGift, Hamburger, CampingGift, InfiniteGift, FestivalGift, Merge_Mushroom,
           CardPack_Christmas, Mission, Hairy, AirDrop);

}  // namespace Zendal3D
