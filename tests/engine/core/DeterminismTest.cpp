/*
 * Checks what makes a run repeatable: seeded random streams, containers whose order follows from
 * their history of changes, and arithmetic that stops at the limits instead of overflowing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"

namespace Engine {
namespace {

TEST(Random, DecorationDoesNotDisturbTheRules) {
    Random::SeedAll(7);
    const uint64_t undisturbed = Random::Rules().Next();
    Random::SeedAll(7);
    // Drawing from Decor first must leave the next Rules number as it was.
    EXPECT_NE(Random::Decor().Next(), undisturbed);
    EXPECT_EQ(Random::Rules().Next(), undisturbed);
}

TEST(Random, RangesReachBothEndsAndNoFurther) {
    Random random(1);
    std::set<int> halfOpen;
    std::set<int> closed;
    for (int draw = 0; draw < 200; ++draw) {
        halfOpen.insert(random.Range(-1, 2));
        closed.insert(random.Between(-1, 2));
    }
    EXPECT_EQ(halfOpen, (std::set{-1, 0, 1}));
    EXPECT_EQ(closed, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Range(5, 5), 5);
    // This range holds 2^32 values, so a span kept in 32 bits would wrap to 0.
    EXPECT_NE(random.Between(INT_MIN, INT_MAX), random.Between(INT_MIN, INT_MAX));
}

TEST(OrderedMap, NewEntriesTakeThePlaceFreedLast) {
    OrderedMap<int, std::string> map{{9, "a"}, {3, "b"}, {7, "c"}, {1, "d"}};
    map.erase(9);
    map.erase(7);
    // The place freed last is filled first: 20 takes that of 7, 21 that of 9, and 22 goes to the
    // end. 3 is still present and stays where it is.
    for (const int key : {20, 21, 22, 3}) {
        map[key] = "new";
    }
    EXPECT_EQ(map.Keys(), (std::vector{21, 3, 20, 1, 22}));
    EXPECT_EQ(map.Get(7, "gone"), "gone");
}

TEST(OrderedSet, SurvivesChangesDuringAWalk) {
    OrderedSet<int> set{5, 4, 3};
    std::vector<int> seen;
    for (const int key : set) {
        seen.push_back(key);
        if (key == 5) {
            // Added during the walk, 8 goes to the end and is still visited; 4, erased before its
            // turn, is not.
            set.insert(8);
            set.erase(5);
            set.erase(4);
        }
    }
    EXPECT_EQ(seen, (std::vector{5, 3, 8}));
}

TEST(Saturate, StopsAtTheLimits) {
    EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
    EXPECT_EQ(SaturatingSub(INT_MIN + 1, 5), INT_MIN);
    EXPECT_EQ(SaturatingMul(INT_MAX, -2), INT_MIN);
    EXPECT_EQ(Saturate<int>(int64_t{1} << 40), INT_MAX);
    EXPECT_EQ(Saturate<int>(-1e20f), INT_MIN);
    EXPECT_EQ(Saturate<int>(NAN), 0);
}

}  // namespace
}  // namespace Engine
