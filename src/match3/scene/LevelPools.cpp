/*
 * Fills effect pools before they are needed, choosing by what the level holds. Effect types are
 * grouped in runs of neighbouring enumerators; Prepare for a page takes the common runs, those of
 * the elements it finds, and the curtain run if there are curtains. Prepare for a booster goes
 * through a table of single types and a different pool call.
 */
#include "match3/scene/LevelPools.h"

#include "match3/model/board/TilePage.h"
#include "match3/view/effects/NodePoolManager.h"

namespace Game::LevelPools {

namespace {

/// Neighbours in the enumeration.
struct Run {
    NodeType first;
    // A run given one type covers just that type, as {Statue} does.
    NodeType last = first;
};

using enum NodeType;

constexpr Run kAlways[] = {{CollectGoal},
                           {ClearNormalElement_1, ClearNormalElement_5},
                           {MatchTip_2_1, GoalGetSparks},
                           {ExplodeRow, ExplodeSuperRainbow},
                           {ExplodeRainbow, RainbowLight},
                           {WaitExplode, EffectPlaneCol}};

constexpr Run kCurtains = {CurtainChainHit, ExplodeCurtainLeftRight};

// An element may have several rows, one per stretch of neighbours: Bush has two, and Prepare takes
// both.
constexpr std::pair<ElementType, Run> kByElement[] = {
    {ElementType::Box, {BoxExplode_1, BoxExplode_4}},
    {ElementType::Statue, {Statue}},
    {ElementType::Chocolate, {ChocolateFlame, ChocolateExplode}},
    {ElementType::Bush, {BushCreateGrass, Bush_5}},
    {ElementType::Bush, {ExplodeGrass_1, ExplodeGrass_2}},
    {ElementType::CandyBar, {CandyBarHit}},
    {ElementType::Cup, {CupExplode}},
    {ElementType::Safe, {SafeExplode_1, SafeExplode_5}},
    {ElementType::Vase, {ExplodeVase}},
    {ElementType::DynamiteBox, {ExplodeDynamiteBox}},
    {ElementType::PotionBottle, {ExplodePotionBottle, ExplodePotionBottlePurple}},
    {ElementType::Piggy, {ExplodePiggy}},
    {ElementType::CandyBox, {ExplodeCandyBox_1, ExplodeCandyBox_2}},
    {ElementType::BearBox, {ExplodeBearBox_1, ExplodeBearBox_5}},
    {ElementType::SlotMachine, {ExplodeSlotMachine, ExplodeSlotMachineCap}},
    {ElementType::CookieTube, {ExplodeCookieTube}},
    {ElementType::Column, {ExplodeColumnHit, ExplodeColumnBreak}},
    {ElementType::Walnut, {WalnutExplode_1, WalnutExplode_4}},
};

constexpr std::pair<PropID, NodeType> kByBooster[] = {{PropID::Hammer, BoosterHammer},
                                                      {PropID::Hammer, BoosterHammerHit},
                                                      {PropID::Darts, BoosterArrow},
                                                      {PropID::Magnet, BoosterMagnet},
                                                      {PropID::Shuffle, BoosterWindmill}};

void PrepareRun(Run run) {
    // Both ends are included, and the walk goes by the enumerators' values: a type inserted
    // between first and last joins the run, and reordering them changes what is pooled.
    for (int type = ToInt(run.first); type <= ToInt(run.last); ++type) {
        NodePoolManager::Instance().PrepareGamePool(static_cast<NodeType>(type));
    }
}

}  // namespace

void Prepare(const TilePage& page) {
    std::ranges::for_each(kAlways, PrepareRun);
    for (const auto& [element, run] : kByElement) {
        if (page.HasElement(element)) {
            PrepareRun(run);
        }
    }
    if (!page.CurtainDatas().empty()) {
        PrepareRun(kCurtains);
    }
}

void Prepare(PropID booster) {
    for (const auto& [prop, type] : kByBooster) {
        // The loop goes on after a match, since Hammer has two rows; a booster without a row
        // prepares nothing.
        if (prop == booster) {
            NodePoolManager::Instance().PreparePool(type);
        }
    }
}

}  // namespace Game::LevelPools
