/*
 * Answers two questions about an element type: which rules it follows and how many levels it can
 * have. Both lookups scan a constant table from the top, take the first row for that type and fall
 * back to a default when there is none. The tables hold no state, so a rule changes by editing a
 * row.
 */
#include "match3/model/elements/ElementKind.h"

#include <algorithm>

namespace Game {
namespace {

using enum ElementType;
using enum ElementKind::Trait;
using enum EliminatePriority;

// What Of gives for a type without a row: no traits and no size, level or hits of its own. Its
// Type is None, so read the type from the element and not from this record.
constexpr ElementKind kPlain = {None};

// Values go by position, in the order of the struct's fields, and a row that stops early takes the
// field defaults. Refrigerator sets 2 by 2 cells and 11 hits but passes 0 for the level, so the
// level file still decides that.
constexpr ElementKind kKinds[] = {
    // type, traits, last-hit priority, width, height, level, hits
    {Normal, PoorTarget, Lv4, 1, 1},
    {Effect, PoorTarget, Lv4, 1, 1},
    {Box, Fixed | Near | HitCount},
    {Speaker, Fixed | Near | Permanent},
    {RingBox_1, Near | AlwaysHit},
    {RingBox_2, Near},
    {Refrigerator, Fixed | Near | AlwaysHit, Lv2, 2, 2, 0, 11},
    {Bear, Traveller},
    {CrystalBall, Fixed | Near | Permanent},
    {Statue, Fixed | HitCount},
    {ColoredBox, Fixed | Near | HitCount | StopsJam},
    {FireTruck, Fixed | Near | Permanent},
    {GoldCoin, Near | HitCount},
    {CatHouse, Fixed | Near | StopsJam},
    {Flower, Near | HitCount},
    {Chocolate, Fixed | Near, Lv2},
    {CarpetRoll, Near},
    {Pinata, Near},
    {Candy, Near},
    {Juicer, Fixed | Near, Lv4, 1, 2},
    {Candle, Fixed | Near},
    {Jigsaw, Near | HitCount},
    {Bush, Fixed | Near | HitCount, Lv2, 2, 2},
    {CandyBar, Fixed | Near | HitCount | Sized},
    {Coin, Near | HitCount},
    {Cup, Near | HitCount},
    {Fireworks, Near | HitCount | PoorTarget},
    {Safe, Fixed | HitCount, Lv2},
    {Vase, Near | HitCount},
    {DynamiteBox, Fixed | Near | HitCount, Lv1, 2, 2, 8, 8},
    {PotionBottle, Fixed | Near | AlwaysHit, Lv2, 2, 2, 4, 4},
    {Piggy, HitCount},
    {CandyBox, Near | HitCount},
    {BearBox, Fixed | Near | HitCount, Lv2, 2, 2},
    {SlotMachine, Fixed | Near | HitCount | Sized, Lv1, 0, 0, 4, 4},
    {CookieTube, Fixed | Near},
    {GemBox, Near | HitCount},
    {LightBulb, Fixed | Near | AlwaysHit, Lv2, 3, 3, 9, 9},
    {MagicHat, Near | HitCount | PoorTarget},
    {Croissant, Near | HitCount, Lv4, 0, 0, 0, 1},
    {Shelf, Fixed | Near, Lv4, 0, 0, 0, 2},
    {Hydrangea, Near | HitCount},
    {Column, Fixed | HitCount | Sized},
    {PowerBox, Fixed | Near | HitCount, Lv1, 2, 2},
    {RecordBox, Fixed | Near | Permanent},
    {Record, Near | HitCount, Lv4, 0, 0, 2, 2},
    {Octopus, Traveller},
    {ElectricCurrent, Fixed | Near},
    {Target, Fixed | Near | HitCount, Lv2, 2, 2},
    {DogFoodBox, Fixed | Near | HitCount, Lv2, 2, 2},
    {DogFoodRow, Near | HitCount, Lv2, 2, 1, 2, 2},
    {DogFoodCol, Near | HitCount, Lv2, 1, 2, 2, 2},
    {Bone, Fixed | Near | HitCount},
    {Walnut, Near | HitCount},
    {TeslaBall, Near | HitCount},
    {TeslaMachine, Fixed | Near | HitCount | Sized, Lv1, 0, 0, 5, 5},
};

}  // namespace

// A type left out here gets Lv10 from TopLevel, so a kind with fewer levels needs a row.
constexpr std::pair<ElementType, int> kTopLevels[] = {
    {Box, 4},      {Chocolate, 5}, {Bush, 5},   {Safe, 5},       {Vase, 3},         {Piggy, 3},
    {CandyBox, 2}, {BearBox, 5},   {Walnut, 4}, {Statue, 5},     {Fireworks, 2},    {TeslaBall, 2},
    {Record, 2},   {Candle, 2},    {Jigsaw, 2}, {ColoredBox, 3}, {PotionBottle, 5}, {Croissant, 2},
};

int ElementKind::TopLevel(ElementType type) {
    const auto* found = std::ranges::find(kTopLevels, type, &std::pair<ElementType, int>::first);
    return found == std::end(kTopLevels) ? ElementLevel::Lv10 : found->second;
}

const ElementKind& ElementKind::Of(ElementType type) {
    const auto* found = std::ranges::find(kKinds, type, &ElementKind::Type);
    // The reference points into a constant table or at kPlain, so it stays valid for the whole
    // run.
    return found == std::end(kKinds) ? kPlain : *found;
}

}  // namespace Game
