/*
 * Compares the order of the hot button registry with a fixed list of the right column's buttons.
 * The registry is read as it stands once a Driver exists, without entering a scene or showing a
 * button. Types outside the list are passed over, so a new button can be registered without
 * failing the test, but its place is checked only once it is listed here.
 */
#include <gtest/gtest.h>

#include "home/hotbuttons/HotButtonController.h"
#include "playtest/Driver.h"

namespace Game {
namespace {

using enum HomeButtonType;

// The season pass on top, the piggy bank and the special pack that stand in the column from the start, the events'
// buttons in the home screen's own order (the infinite gift ninth, after the version update), and the weekend gift,
// which comes once they are all there.
TEST(HotButtons, TheRightColumnStandsInTheHomeScreensOrder) {
    const Playtest::Driver game;
    const std::vector<HomeButtonType> expected = {Pass,
                                                  PiggyBank,
                                                  SpecialPack,
                                                  MergePass,
                                                  WeeklyMission1,
                                                  WeeklyMission2,
                                                  ReturnRewards,
                                                  VersionUpdate,
                                                  InfiniteGift,
                                                  PatrickGift,
                                                  SpringSale,
                                                  ValentineGift,
                                                  Halloween,
                                                  WinterSale,
                                                  GoldChristmas,
                                                  NewYearGift,
                                                  LunarNYGift,
                                                  EasterGift,
                                                  MotherFestivalGift,
                                                  AnniversaryGift,
                                                  FatherFestivalGift,
                                                  JulyGift,
                                                  SurfSeasonGift,
                                                  MusicSeasonGift,
                                                  SummerParkGift,
                                                  AutumnGift,
                                                  HarvestGift,
                                                  CampingGift,
                                                  HalloweenGift_25,
                                                  BlackFridayGift,
                                                  ChristmasGift,
                                                  Coupon,
                                                  WeekendGift};
    std::vector<std::string> wanted;
    // Names are compared instead of enum values, so that a failure prints a readable list.
    std::ranges::transform(expected, std::back_inserter(wanted), [](HomeButtonType type) { return EnumName(type); });
    std::vector<std::string> registered;
    // The registry's own iteration order is what is being tested, so the entries are collected as
    // they come and not sorted.
    for (const HotButton& button : HotButtonController::Registry()) {
        if (std::ranges::find(expected, button.Type) != expected.end()) {
            // A button on the wrong side is reported but still collected, so one run shows faults
            // of side and of order together.
            EXPECT_EQ(button.Side, HotButton::Column::Right) << EnumName(button.Type);
            registered.emplace_back(EnumName(button.Type));
        }
    }
    // Comparing whole lists catches more than a swap: a listed type that is absent makes the
    // registered list shorter, and one registered twice makes it longer. If PiggyBank came before
    // Pass, the lists would differ from their first entry.
    EXPECT_EQ(registered, wanted);
}

}  // namespace
}  // namespace Game
