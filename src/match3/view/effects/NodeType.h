#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The short-lived visuals of the board, each of which has a pool.
NAMED_ENUM(NodeType, None, CollectGoal, SparksTrail, CollectTrail, Coin, FireworksBullet, ClearNormalElement_1,
           ClearNormalElement_2, ClearNormalElement_3, ClearNormalElement_4, ClearNormalElement_5, ClearNormalElement_6,
           ExplodeRow, ExplodeCol, ExplodeBomb, ExplodeCross, ExplodeSuperCross, ExplodeSuperRainbow,
           ExplodeDoubleSuperRainbow, ExplodeRainbow, ExplodeRainbowLight, ExplodeSuperBomb, NewEffect, ExplodeAround,
           ExplodeHit, RainbowLight, LightLineBlue, LightLineGreen, LightLineYellow, LightLineRed, LightLinePurple,
           WaitExplode, BonusEffectParticle, EffectPlaneBomb, EffectPlaneRow, EffectPlaneCol, BeginBooster,
           MatchTip_2_1, MatchTip_2_2, MatchTip_3_1, MatchTip_4_1, MatchTip_5_1, MatchTip_L, MatchTip_T, GoalGetSparks,
           BoosterHammer, BoosterHammerHit, BoosterWindmill, BoosterArrow, BoosterMagnet, ExplodeFireworks_2,
           ExplodeFireworks_1, FireworksBulletExplode, ExplodeFlower_Red, ExplodeFlower_Green, ExplodeFlower_Yellow,
           ExplodeFlower_Blue, ExplodeFlower_Purple, BushCreateGrass, Bush_1, Bush_2_3, Bush_4, Bush_5, Statue,
           BoxExplode_1, BoxExplode_2, BoxExplode_3, BoxExplode_4, CupExplode, WalnutExplode_1, WalnutExplode_2,
           WalnutExplode_3, WalnutExplode_4, SafeExplode_1, SafeExplode_2, SafeExplode_3, SafeExplode_4, SafeExplode_5,
           CandyBarHit, ExplodeGrass_1, ExplodeGrass_2, ExplodeHydrangea_1, ExplodeHydrangea_2, ExplodeColorBox_Blue_1,
           ExplodeColorBox_Blue_2, ExplodeColorBox_Blue_3, ExplodeColorBox_Green_1, ExplodeColorBox_Green_2,
           ExplodeColorBox_Green_3, ExplodeColorBox_Purple_1, ExplodeColorBox_Purple_2, ExplodeColorBox_Purple_3,
           ExplodeColorBox_Red_1, ExplodeColorBox_Red_2, ExplodeColorBox_Red_3, ExplodeColorBox_Yellow_1,
           ExplodeColorBox_Yellow_2, ExplodeColorBox_Yellow_3, ExplodeVase, ExplodeDynamiteBox, ExplodePotionBottle,
           ExplodePotionBottleRed, ExplodePotionBottleGreen, ExplodePotionBottleYellow, ExplodePotionBottleBlue,
           ExplodePotionBottlePurple, ChocolateFlame, ChocolateHit, ChocolateExplode, CurtainChainHit,
           ExplodeCurtainUpLeft, ExplodeCurtainUp, ExplodeCurtainUpRight, ExplodeCurtainDown, ExplodeCurtainLeftRight,
           ExplodeBearBox_1, ExplodeBearBox_2, ExplodeBearBox_3, ExplodeBearBox_4, ExplodeBearBox_5, ExplodePiggy,
           ExplodePiggy_2, ExplodePiggy_3, ExplodeCandyBox_1, ExplodeCandyBox_2, ExplodeSlotMachine,
           ExplodeSlotMachineCap, ExplodeCookieTube, ExplodeJam, ExplodeGemBoxHit, ExplodeGemBoxBreak,
           ExplodeLightBulbHit, ExplodeLightBulbHit_Blue, ExplodeLightBulbHit_Green, ExplodeLightBulbHit_Yellow,
           ExplodeLightBulbHit_Red, ExplodeLightBulbHit_Purple, ExplodeLightBulbBreak, ExplodeMagicHatHit,
           ExplodeMagicHatBreak, ExplodeCroissantBreak, ExplodeShelfPlateHit, ExplodeShelfBreak, HydrangeaCreatePetal,
           ExplodeHydrangeaHit, ExplodeHydrangeaBreak, ExplodeColumnHit, ExplodeColumnBreak, ExplodePowerBoxHitRed,
           ExplodePowerBoxHitGreen, ExplodePowerBoxHitYellow, ExplodePowerBoxHitBlue, ExplodePowerBoxHitPurple,
           ElectricCurrentLine, ElectricCurrentEmitter, ElectricCurrentExplode, TeslaBallHit, TeslaBallBreak,
           TeslaBallTrail, TeslaBallTrailEnd, TeslaMachineCapBreak, TeslaMachineExplode, TeslaElectricLine,
           TeslaTargetHit, TeslaTargetHit2, TeslaTargetHit3, MatchRecord, ExplodeRecord, ExplodeTarget,
           ExplodeJigsawPiece_1, ExplodeJigsawPiece_2, ExplodeDogFoodBox_1, ExplodeDogFoodBox_2, ExplodeDogFoodBox_4,
           CollectJigsawPiece_01, CollectJigsawPiece_02, CollectJigsawPiece_03, CollectJigsawPiece_04,
           CollectJigsawPiece_05, CollectJigsawPiece_06, CollectJigsawPiece_07, CollectJigsawPiece_08,
           CollectJigsawPiece_09, JigsawCompleteStar, ExplodeJigsaw, ExplodeDogFoodCase_2, ExplodeDogFoodCaseRow,
           ExplodeDogFoodCaseCol, ExplodeBone, CollectRed, CollectBomb, CollectTop, CollectRainbow, ElementTrail);

namespace NodeConstant {

/// The key of a type's template, or of its lighter form on a weak device; empty for a type that has none.
std::string GetNodePrefabFile(NodeType type);
/// Whether the type's pool always ends with the level.
bool IsGamePrefab(NodeType type);

}  // namespace NodeConstant
}  // namespace Game
