#include "playtest/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/AlertManager.h"
#include "playtest/Progress.h"
#include "playtest/soak/Journey.h"

namespace Playtest {
namespace {
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// How a step ended: "done", "interrupted: why" or "fault: why".
std::string Outcome(const std::function<void()>& step) {
    try {
        step();
        return "done";
    } catch (const Interrupted& interruption) {
        return std::string("interrupted: ") + interruption.what();
    } catch (const std::exception& failure) {
        return std::string("fault: ") + failure.what();
    }
}

// A step that cannot be done is the player's to answer where the game has put something up over it, or put it up while
// the step waited; where nothing came up, the step itself is at fault.
TEST(Driver, AStepIsInterruptedByWhatTheGamePutsUpAndFailsWithoutIt) {
    Driver game;
    Progress::SkipTo(60);
    Journey journey(game, 1);
    for (int look = 0; look < 2; ++look) {
        journey.PlayUntilHome(600);
        game.Wait(5);
    }
    ASSERT_THAT(journey.TakeErrors(), IsEmpty());
    ASSERT_FALSE(Game::AlertManager::Instance().IsHavePopView());
    const auto never = [] { return false; };
    const auto popsUp = [&game] {
        game.AroundFrame = [&game](const std::function<void()>& step) {
            step();
            game.AroundFrame = [](const std::function<void()>& next) { next(); };
            Game::AlertManager::Instance().PopView(Game::AlertType::BuyLifeView);
        };
    };
    const struct {
        const char* what;
        bool popsUpMeanwhile;
        std::function<void()> step;
        std::string outcome;
    } cases[] = {
        {"a wait in vain", false, [&] { game.Until("nothing", never, 1); }, "fault: waited 1 s in vain for nothing"},
        {"a popup meanwhile", true, [&] { game.Until("nothing", never, 1); }, "interrupted: waited 1 s in vain"},
        {"a view that opens nothing", false, [&] { game.UntilView("CardMainView", 1); }, "fault: waited 1 s"},
        {"a button that is not there", false, [&] { game.Tap("NoSuchButton"); }, "fault: cannot tap NoSuchButton"},
        {"a button under a popup", false,
         [&] {
             Game::AlertManager::Instance().PopView(Game::AlertType::BuyLifeView);
             game.Wait(1);
             game.Tap("LevelBtn");
         },
         "interrupted: cannot tap LevelBtn: it is covered by"},
    };
    for (const auto& [what, popsUpMeanwhile, step, outcome] : cases) {
        SCOPED_TRACE(what);
        if (popsUpMeanwhile) {
            popsUp();
        }
        EXPECT_THAT(Outcome(step), StartsWith(outcome));
        // Back to the home screen with nothing over it.
        while (Game::AlertManager::Instance().IsHavePopView()) {
            game.Back();
            game.Wait(1);
        }
    }
    popsUp();
    EXPECT_THAT(Outcome([&] { game.Until("nothing", never, 1); }), HasSubstr("BuyLifeView came up"));
}

}  // namespace
}  // namespace Playtest
