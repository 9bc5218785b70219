/*
 * Finds the template key of a node type in tables of rules, where a rule covers a run of
 * neighbouring enum values and builds the key from the type's name or number. KeyOf scans one
 * table from the top, and GetNodePrefabFile asks both the normal and the low table and passes the
 * two results to ViewPool::ForDevice. Since runs are compared by value, the order of NodeType is
 * part of the data: an enumerator put inside a run takes on that run's key pattern. A rule for a
 * single type must stand before a wider run that contains it.
 */
#include "match3/view/effects/NodeType.h"

#include "match3/view/effects/ViewPool.h"

namespace Game::NodeConstant {
namespace {

using enum NodeType;

/// The keys of a run of types. In `Key`, "{0}" stands for the type's name, "{1}" for that name without its first
/// `Skip` letters, and "{2}" for the type's number within the run, from 1.
struct KeyRule {
    // Both ends belong to the run.
    NodeType First{};
    NodeType Last{};
    const char* Key = nullptr;
    // Counted in characters of the enumerator's name. "LightLine" has 9, so "{1}" is "Blue" for
    // LightLineBlue; "ExplodeDogFoodCase" has 18, which leaves "Row" of ExplodeDogFoodCaseRow. A
    // name shorter than this makes substr throw, so it has to fit the names in the run.
    size_t Skip = 0;
};

// A run of one. Skip stays 0, so "{1}" would be the whole name here, and "{2}" would be 1.
constexpr KeyRule One(NodeType type, const char* key) {
    return {type, type, key};
}

// The first rule that fits a type holds.
constexpr KeyRule kKeys[] = {
    One(CollectGoal, "GameScene/CollectNode"),
    One(SparksTrail, "Common/UI/FX_UI_BuildProTrail"),
    One(Coin, "Common/Game/Coin"),
    One(FireworksBullet, "Eff/Skill/Bullet"),
    One(ClearNormalElement_1, "Particles/Elements/ElementBase/ElementNormal_Red"),
    One(ClearNormalElement_2, "Particles/Elements/ElementBase/ElementNormal_Green"),
    One(ClearNormalElement_3, "Particles/Elements/ElementBase/ElementNormal_Yellow"),
    One(ClearNormalElement_4, "Particles/Elements/ElementBase/ElementNormal_Blue"),
    One(ClearNormalElement_5, "Particles/Elements/ElementBase/ElementNormal_Purple"),
    One(ClearNormalElement_6, "Particles/Elements/ElementBase/ElementNormal_Orange"),
    One(ExplodeBomb, "Particles/ExplodesLow/ExplodeBomb_Low"),
    {ExplodeRow, ExplodeDoubleSuperRainbow, "Eff/Skill/{0}"},
    One(ExplodeRainbow, "Eff/Skill/Eff_Lightball_CenAttack"),
    One(ExplodeRainbowLight, "Eff/Skill/Eff_Lightball_LineEnd"),
    One(ExplodeSuperBomb, "Eff/Skill/DouTNT"),
    One(NewEffect, "Eff/Skill/Eff_Base_CreateSkill"),
    One(ExplodeAround, "Eff/Skill/Eff_Top_Attack"),
    One(ExplodeHit, "Eff/Skill/Eff_Top_AttackDes"),
    One(RainbowLight, "Eff/Skill/Eff_Lightball_Line"),
    {LightLineBlue, LightLinePurple, "Particles/Elements/PowerBox/Eff_Powerbox_Line_{1}", 9},
    One(WaitExplode, "Eff/Skill/Eff_Lightball_TargetLoop"),
    One(BonusEffectParticle, "Animations/Elements/Effect/BonusEffectParticle"),
    One(EffectPlaneBomb, "Eff/Skill/Top_TNT"),
    {EffectPlaneRow, EffectPlaneCol, "Eff/Skill/{0}"},
    One(BeginBooster, "Eff/Skill/Eff_BeginSkill"),
    {MatchTip_2_1, MatchTip_T, "Particles/MatchTip/HintTip_{1}", 9},
    One(GoalGetSparks, "Other/GetSparks_GoalUI"),
    {BoosterHammer, BoosterMagnet, "GameScene/Boosters/{0}"},
    {ExplodeFireworks_2, FireworksBulletExplode, "Particles/Elements/ElementFireworks/{0}"},
    {ExplodeFlower_Red, ExplodeFlower_Purple, "Particles/Elements/Flower/ExplodeFlower_{2}"},
    One(BushCreateGrass, "Particles/Elements/Bush/BushCreateGrass"),
    {Bush_1, Bush_5, "Particles/Elements/Bush/Explode{0}"},
    One(Statue, "Particles/Elements/ExpoldeStatue"),
    {BoxExplode_1, BoxExplode_4, "Particles/Elements/ElementBox/{0}"},
    {WalnutExplode_1, WalnutExplode_4, "Particles/Elements/Walnut/{0}"},
    {SafeExplode_1, SafeExplode_5, "Particles/Elements/Safe/Element{0}"},
    {ExplodeGrass_1, ExplodeGrass_2, "Particles/Elements/Grass/{0}"},
    {ExplodeHydrangea_1, ExplodeHydrangea_2, "Particles/Elements/Hydrangea/{0}"},
    {ExplodeColorBox_Blue_1, ExplodeColorBox_Yellow_3, "Particles/Elements/ColorBox/{0}"},
    One(ExplodeDynamiteBox, "Particles/Elements/DynamiteBox/{0}"),
    {ExplodePotionBottle, ExplodePotionBottlePurple, "Particles/Elements/PotionBottle/{0}"},
    {ChocolateFlame, ChocolateExplode, "Particles/Elements/Chocolate/{0}"},
    One(CurtainChainHit, "GameScene/Elements/Curtain/{0}"),
    One(ExplodeCurtainUpLeft, "GameScene/Elements/Curtain/CurtainBreak_Left"),
    One(ExplodeCurtainUp, "GameScene/Elements/Curtain/CurtainBreak_Middle"),
    One(ExplodeCurtainUpRight, "GameScene/Elements/Curtain/CurtainBreak_Right"),
    One(ExplodeCurtainDown, "GameScene/Elements/Curtain/FrameBreak_Buttom"),
    One(ExplodeCurtainLeftRight, "GameScene/Elements/Curtain/FrameBreak_LeftRight"),
    {ExplodeBearBox_1, ExplodeBearBox_5, "Particles/Elements/BearBox/{0}"},
    {ExplodePiggy, ExplodePiggy_3, "Particles/Elements/Piggy/{0}"},
    {ExplodeCandyBox_1, ExplodeCandyBox_2, "Particles/Elements/CandyBox/ExplodeCandyBox_0{2}"},
    {ExplodeSlotMachine, ExplodeSlotMachineCap, "Particles/Elements/SlotMachine/{0}"},
    One(ExplodeJam, "Particles/Elements/Jam/{0}"),
    {ExplodeGemBoxHit, ExplodeGemBoxBreak, "Particles/Elements/GemBox/{0}"},
    {ExplodeLightBulbHit, ExplodeLightBulbBreak, "Particles/Elements/LightBulb/{0}"},
    {ExplodeMagicHatHit, ExplodeMagicHatBreak, "Particles/Elements/MagicHat/{0}"},
    One(ExplodeCroissantBreak, "Particles/Elements/Croissant/{0}"),
    {ExplodeShelfPlateHit, ExplodeShelfBreak, "Particles/Elements/Shelf/{0}"},
    One(HydrangeaCreatePetal, "Particles/Elements/Hydrangea/Eff_Hydrangea_Create"),
    {ExplodeHydrangeaHit, ExplodeHydrangeaBreak, "Particles/Elements/Hydrangea/{0}"},
    {ExplodeColumnHit, ExplodeColumnBreak, "Particles/Elements/Column/{0}"},
    {ExplodePowerBoxHitRed, ExplodePowerBoxHitPurple, "Particles/Elements/PowerBox/{0}"},
    {ElectricCurrentLine, ElectricCurrentExplode, "Particles/Elements/ElectricCurrent/{0}"},
    One(TeslaBallHit, ""),
    {TeslaBallBreak, TeslaTargetHit3, "Particles/Elements/TeslaMachine/{0}"},
    {MatchRecord, ExplodeRecord, "Particles/Elements/Record/{0}"},
    One(ExplodeTarget, "Particles/Elements/Target/{0}"),
    {ExplodeDogFoodBox_1, ExplodeDogFoodBox_4, "Particles/Elements/DogFood/{0}"},
    {CollectJigsawPiece_01, CollectJigsawPiece_09, "Particles/Elements/Jigsaw/JigsawPieceCollect_0{2}"},
    {ExplodeJigsawPiece_1, ExplodeJigsaw, "Particles/Elements/Jigsaw/{0}"},
    One(ExplodeDogFoodCase_2, "Particles/Elements/DogFood/ExplodeDogFoodCase"),
    {ExplodeDogFoodCaseRow, ExplodeDogFoodCaseCol, "Particles/Elements/DogFood/ExplodeDogFood{1}", 18},
    One(ExplodeBone, "Particles/Elements/DogFood/{0}"),
    {CollectRed, CollectRainbow, "Particles/Collect/{0}"},
    One(ElementTrail, "Common/Particles/{0}"),
    {CollectTrail, ExplodeCookieTube, "Particles/Elements/{0}"},
};

// Holds just the types that have a low variant; the others get an empty low key. ExplodeBomb has
// the same key in both tables, since its rule in kKeys already names the "_Low" template.
constexpr KeyRule kLowKeys[] = {
    {ExplodeRow, ExplodeBomb, "Particles/ExplodesLow/{0}_Low"},
    {ExplodeSuperCross, ExplodeSuperRainbow, "Particles/ExplodesLow/{0}_Low"},
    One(ExplodeRainbow, "Eff/Skill/Low/Eff_Lightball_CenAttack_Low"),
    One(ExplodeSuperBomb, "Particles/ExplodesLow/ExplodeSuperTNT_Low"),
    One(ExplodeAround, "Particles/ExplodesLow/ExplodeTop_Low"),
    One(EffectPlaneBomb, "Eff/Skill/Low/Top_TNT_Low"),
    {EffectPlaneRow, EffectPlaneCol, "ElementsLow/Effects/{0}_Low"},
};

// Empty when no rule fits. The search stops at the first fit, so later rules for the same type
// have no effect.
std::string KeyOf(NodeType type, std::span<const KeyRule> rules) {
    // The bindings follow the order of the fields in KeyRule, so reordering those fields changes
    // what these names mean.
    for (const auto& [first, last, key, skip] : rules) {
        if (type >= first && type <= last) {
            const std::string name = EnumName(type);
            // The pattern comes from the table and is not known at compile time, hence
            // fmt::runtime. All three arguments are passed every time, and fmt ignores those that
            // the pattern does not use, so a fixed key comes out unchanged. The number starts at
            // 1: CollectJigsawPiece_01 is the first of its run, 0 + 1, and "0{2}" makes it "01".
            // That literal zero suits runs of up to nine types.
            return fmt::format(fmt::runtime(key), name, name.substr(skip), ToInt(type) - ToInt(first) + 1);
        }
    }
    return {};
}

}  // namespace

std::string GetNodePrefabFile(NodeType type) {
    // Both keys are built on each call, before the choice between them; the low one may be empty.
    return ViewPool::ForDevice(KeyOf(type, kKeys), KeyOf(type, kLowKeys));
}

// NodePoolManager enters the pools of these types among those that DestroyGamePool takes down. The
// curtain types count as a run, so they have to stay together in NodeType, while ExplodePiggy is
// named by itself, without the rest of its run in kKeys.
bool IsGamePrefab(NodeType type) {
    return (type >= CurtainChainHit && type <= ExplodeCurtainLeftRight) || type == ExplodePiggy;
}

}  // namespace Game::NodeConstant
