#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Every kind of popup that the home and merge scenes can queue.
NAMED_ENUM(EMainTaskType, None, GameBack, VersionTip, VersionUpdateReward, LevelStart, UnlockedProp, PromptView,
           AdConsent, ATTConsent, UnlockNewRoom, UnlockNewHelpRoom, Praise, TreasureGameBack, TreasureGift,
           WeeklyMissionCompletedTip, WeeklyMissionStart, WeeklyMission1, WeeklyMission2, TreasureFinish, PiggyBank,
           PiggyBankStart, SpecialPack, DeepLink, MergeGuide, MergeGuideBuild, PopPLGameStart, HalloweenGift, Race,
           RaceRewards, WinterSale, DungeonQuest, ChristmasGitf24, GoldChristmas, NewYearGift, LunarNYGift,
           ValentineGift, WeekendGiftBag, PatrickGift, SpringGift, EasterGift, MotherFestivalGift, AnniversaryGift,
           FatherFestivalGift, PLPlotOpen, PLPlot1Guide, HelpPlotOpen, HelpGuideEnterBuild, FinishHelpBuildGuide,
           HelpToPLPlotGuide, HelpToPLPlotGuide2, OldPlayerEnterHelp, OldPlayerHelpGuidePlotOpen, DungeonQuestStart,
           DungeonQuestReward, PassStart, PassEnd, CouponStart, CouponEnd, MergeSailingStart, MergeSailingEnd,
           CollectStart, CollectReward, MergeGalleryGuide, PoolPartyStart, ReturnRewards, JulyGift, CardPackStart,
           CardPackRewards, SurfSeasonGift, CardPackNewRound, SuperLightBallStart, UnlockSuperLightBall, MergePassStart,
           MergePassEnd, MergePassTaskStart, MusicSeasonGift, SummerParkGift, AutumnGift, MergeDessertEnd,
           MergeDessertStart, MergeInitTask, HarvestGift, MergeHamburgerEnd, MergeHamburgerStart, CampingGift,
           InfiniteGiftStart, InfiniteGiftEnd, HalloweenGift_25, MergeMushroomStart, MergeMushroomEnd, BlackFridayGift,
           ChristmasGift, HairyStart, AirDropStart, AirDropEnd, SavesUnreadable);

/// The queues: on entering the home scene, on a change of page, and on entering the merge scene.
enum class MainTaskType { Main, Change, Merge };

}  // namespace Game
