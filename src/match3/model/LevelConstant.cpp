/*
 * Answers three questions about goals and match kinds: which element a goal counts, which colour
 * it wants, and whether a match is a basic one. All three are pure functions of their argument,
 * with no shared state.
 */
#include "match3/model/LevelConstant.h"

#include <utility>

namespace Game::LevelConstant {
namespace {

using G = GoalType;
using E = ElementType;

// Goal and element names can differ, as with Soda and Refrigerator, so the pairs are written out.
// Each goal appears once, which makes the order irrelevant to the scan.
constexpr std::pair<GoalType, ElementType> kElementOfGoal[] = {
    {G::Box, E::Box},
    {G::Statue, E::Statue},
    {G::Speaker, E::Speaker},
    {G::Soda, E::Refrigerator},
    {G::Bear, E::Bear},
    {G::ColoredBox, E::ColoredBox},
    {G::GoldCoin, E::GoldCoin},
    {G::Flower, E::Flower},
    {G::Chocolate, E::Chocolate},
    {G::Candy, E::Candy},
    {G::Candle, E::Candle},
    {G::Grassland, E::Bush},
    {G::CandyBar, E::CandyBar},
    {G::Coin, E::Coin},
    {G::Cup, E::Cup},
    {G::Safe, E::Safe},
    {G::Vase, E::Vase},
    {G::Dynamite, E::DynamiteBox},
    {G::PotionBottle, E::PotionBottle},
    {G::Piggy, E::Piggy},
    {G::CandyBox, E::CandyBox},
    {G::SlotMachine, E::SlotMachine},
    {G::Gem, E::GemBox},
    {G::Croissant, E::Croissant},
    {G::Plate, E::Shelf},
    {G::LightBulb, E::LightBulb},
    {G::Hydrangea, E::Hydrangea},
    {G::Column, E::Column},
    {G::PowerBox, E::PowerBox},
    {G::Record, E::RecordBox},
    {G::ElectricCurrent, E::ElectricCurrent},
    {G::Walnut, E::Walnut},
    {G::TeslaMachine, E::TeslaMachine},
};

}  // namespace

ElementType GetElementTypeByGoal(GoalType goal) {
    if (goal >= G::Normal_1 && goal <= G::Normal_6) {
        return E::Normal;
    }
    for (const auto& [counted, element] : kElementOfGoal) {
        if (counted == goal) {
            return element;
        }
    }
    return E::None;
}

ElementColor GetElementColorByGoal(GoalType goal) {
    // The cast relies on both enums using the same numbers: Normal_3 is 3 and so is Yellow.
    // Reordering either enum breaks it.
    return goal >= G::Normal_1 && goal <= G::Normal_5 ? static_cast<ElementColor>(goal) : ElementColor::None;
}

bool IsBaseMatch(MatchType type) {
    using enum MatchType;
    // Effect is absent from this list, so an ordinary effect hit is not a base match while
    // SuperEffect is.
    return type == None || type == Normal || type == SuperEffect || type == SecondRainbow;
}

}  // namespace Game::LevelConstant
