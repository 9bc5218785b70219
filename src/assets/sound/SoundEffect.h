/*
 * Gives the pieces of music and the sound effects the names by which the rest of the sound code
 * asks for them. A name holds no path or volume: SoundManager looks those up in its clip tables,
 * and SoundEngine then loads and plays what was found. The effect values also serve as map keys,
 * for the time an effect was last let through and for its loaded clip. A new name stays silent
 * until a table has a row for it.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Game {

// clang-format off
NAMED_ENUM(SoundBackground,
    None, Main, Game, Main_1, Game_1, Main_2, Game_2, Main_3, Game_3, Game_4, Main_4, Merge);

// Match_1 to Match_6 must stay next to each other and in rising order, because
// PlayMatchSoundEffect reaches them by adding to the value of Match_1: index 3 gives Match_1 + 3 -
// 1, which is Match_3. A name put between them would shift the later ones. Some names have no row
// in the clip table, such as Reward, Spin and ElementJam; asking for one while effects are
// switched on logs a warning and plays nothing.
NAMED_ENUM(SoundEffect,
    None, Button, AlertShow, StarUse, StarBuildFall, BuildSlot, BuildSlotParticle, BuildSlotProgress, BuildBoxFly,
    BuildBoxIdle, OpenBuildBox, DesignCompleted, UnlockedRoom, BonusMoves, Coins, CoinsFly, StarFly, StarGameFall,
    StarShine, LockBreak, Swap, NoMoves, Match_1, Match_2, Match_3, Match_4, Match_5, Match_6, EffectMix,
    EffectCreation, EffectRow, EffectBomb, EffectPlaneLaunch, EffectPlaneFly, EffectPlaneExplode,
    EffectRainbowLight, EffectRainbow, EffectSuperBombReady, EffectSuperBomb, EffectSuperRainbowReady,
    EffectSuperRainbow, LevelComplete, GameSuccess, GameFail, GamePlayOn, UsePreBooster, UseGameHammer,
    UseGameDarts, UseGameMagnet, UseBoosterShuffle, ElementBox, ElementGrass, ElementCup, ElementSpeaker,
    ElementCoin, ElementDoor, ElementCans, ElementCandyBarMatch, ElementExplode, ElementBowtieBoxMatch,
    ElementBowtieBoxExplode, ElementBearFall, ElementBushMatch, ElementBushBreak, ElementFlowerMatch,
    ElementFlowerBreak, ElementIce, ElementStone, ElementFireworksOpen, ElementFireworksLaunch, ElementFireworksFly,
    ElementFireworksExplode, ElementSafeDoor, ElementSafeMatch, ElementSafeExplode, ElementVaseExplode,
    PotionBottleExplode, PotionBottleMatch, ElementDynamiteBoxHit, ElementDynamiteBoxReady, BonusLife, BonusBooster,
    Reward, Reward2, GiftFly, Progress1, Progress2, Spin, BoxFly, CollectKey, KeyShow, NewBox, OpenDoor,
    PiggyBankOpen, PiggyBankSave, PiggyBankShow, PiggyCoinFly, PiggyCoinFlyMax, PiggyDown, PlotClap, PlotTransition,
    MagicBoxFlyIn, MagicBoxBooster, PassProgress, PassBonusBankCoinFly, PassLock, PassUnlock, ElementRope,
    ElementWall, ElementFireTruck, ElementFireTruckExplode, ElementJam, ElementChocolateExplode,
    ElementChocolateMatch, ElementCarpetRollExplode, ElementCarpetRollMatch, ElementPinataExplode,
    ElementPinataMatch, ElementJuicer1, ElementJuicer2, ElementJuicerExplode, ElementJuicerReset,
    ElementCurtainReady, ElementCurtainMatch, ElementCurtainExplode, ElementBearBoxExplode, ElementBearBoxMatch1,
    ElementBearBoxMatch2, ElementCandyBoxMatch, ElementCandyBoxExplode, SlotMachineDoor, SlotMachineExplode,
    SlotMachineMatch, SlotMachineNoMatch, SlotMachineReady, CookieMatch, CookieExplode, JamMatch, GemMatch,
    LightbulbMatch, MagicHatMatch, MagicHatExplode, CroissantClose, CroissantExplode, ShelfMatch, ShelfExplode,
    HydrangeaMatch, HydrangeaExplode, ColumnMatch, PowerBoxMatch, PowerBoxExplode, RecordMatch, RecordBoxMatch,
    OctopusDown, OctopusUp, ElectricCurrentMatch, ElectricCurrentExplode, TargetMatch, TargetExplode,
    ElementDogFoodMatch, ElementDogFoodExplode, ElementDogFoodBoxMatch1, ElementDogFoodBoxMatch2, PiggyMatch1,
    PiggyMatch2, ElementWalnutMatch, ElementPuzzleExplode, ElementPuzzleFall, ElementPuzzleMatch, Merge_Generate,
    Merge_BoardFull, Merge_ChessMerge1, Merge_ChessMerge2, Merge_ChessMerge3, Merge_ChessMerge4, Merge_Get,
    Merge_Energy, Merge_Cash, Merge_BuildTool, Merge_OpenBag, Merge_CloseBag, Merge_Build, Merge_UnlockBuild,
    Merge_Exp, Merge_LevelUp, HelpSonw, HelpIce, HelpIceSplit, HelpFalling, HelpPark, HelpFall, HelpDrive);
// clang-format on

}  // namespace Game
