#include "playtest/soak/Holdings.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "events/duel/HamburgerModule.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Playtest {
namespace {

std::string Text(std::vector<std::pair<std::string, std::string>> facts) {
    Holdings holdings;
    holdings.Facts = std::move(facts);
    return holdings.ToText(0);
}

// Names and values that hold spaces, or the characters that part facts and texts, are compared as whole facts: two
// changes inside one value never cancel, and a fact never runs into the next.
TEST(Holdings, DifferencesNameEachWholeFactThatChanged) {
    const std::string before =
        Text({{"coupon", "open 1 level 2 used 3"}, {"album open", "1"}, {"odd", "a; b=c | d"}, {"level", "90"}});
    EXPECT_EQ(Differences(before, before), "");
    EXPECT_EQ(
        Differences(
            before,
            Text({{"coupon", "open 1 level 3 used 2"}, {"album open", "1"}, {"odd", "a; b=c | d"}, {"level", "90"}})),
        "coupon: open 1 level 2 used 3 -> open 1 level 3 used 2");
    EXPECT_EQ(
        Differences(before, Text({{"coupon", "open 1 level 2 used 3"}, {"album open", "0"}, {"odd", "a; b=c | e"}})),
        "album open: 1 -> 0; level: 90 -> none; odd: a; b=c | d -> a; b=c | e");
    EXPECT_EQ(before.find(" | "), std::string::npos) << "the kill run parts two texts at \" | \"";
}

// Taken between two frames, as before each commit, the holdings leave the game as it was: a record that they read first
// (the duel's, whose rival draws a face as it is made, before the start has read it) is let go again, and the rules
// draw on as they would have.
TEST(Holdings, TakingThemChangesNothingInTheGame) {
    Driver game;
    Progress::SkipTo(5);
    game.Restart();
    ASSERT_FALSE(Game::HamburgerModule::IsLoaded()) << "the duel is to be read by the holdings first";
    Engine::Random rules = Engine::Random::Rules();
    Engine::Random decor = Engine::Random::Decor();
    const Holdings holdings = Holdings::Take();
    EXPECT_NE(std::ranges::find(holdings.Facts, "duel open", &std::pair<std::string, std::string>::first),
              holdings.Facts.end());
    EXPECT_FALSE(Game::HamburgerModule::IsLoaded());
    EXPECT_EQ(Engine::Random::Rules().Next(), rules.Next());
    EXPECT_EQ(Engine::Random::Decor().Next(), decor.Next());
    game.UntilScene(Game::SceneType::Room);
    EXPECT_TRUE(Game::HamburgerModule::IsLoaded()) << "the start reads the duel";
}

}  // namespace
}  // namespace Playtest
