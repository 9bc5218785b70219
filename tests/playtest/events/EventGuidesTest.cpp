// Every guide that an event puts up, met from the states that its choice of target can meet, is answered step by step
// as a player answers it, and must end with the player free: no guide left up, and Back leaves the event's view.

#include <gtest/gtest.h>

#include "app/views/AlertManager.h"
#include "playtest/GuideAnswer.h"
#include "playtest/events/EventGuideCases.h"

namespace Playtest {
namespace {

/// Backs that a player gives a view and what it leads to before counting as held in.
constexpr int kMostBacks = 6;

class EventGuide : public testing::TestWithParam<GuideCase> {};

/// The popup on top, under the guide's own layer.
std::string TopView() {
    const auto& open = Game::AlertManager::Instance().AlertTransform()->Children();
    for (auto each = open.rbegin(); each != open.rend(); ++each) {
        if ((*each)->Name() != "MergeGuideLayer" && (*each)->IsActive()) {
            return (*each)->Name();
        }
    }
    return {};
}

TEST_P(EventGuide, EndsWithThePlayerFree) {
    Options options;
    options.ScreenSize = GetParam().Screen;
    Driver game(options);
    GetParam().Stage(game);
    Game::AlertManager& opened = Game::AlertManager::Instance();
    ASSERT_TRUE(opened.IsHavePopView()) << "the staging opens no view";
    const std::string view = TopView();
    ASSERT_EQ(ShownGuideStep() || Driver::Find("MergeGuideLayer"), GetParam().IsShown)
        << (GetParam().IsShown ? "the staging shows no guide" : "a guide cut short comes again");
    try {
        if (GetParam().MidGuide) {
            AnswerShownGuide(game);
            GetParam().MidGuide(game);
        }
        EXPECT_EQ(AnswerGuidesThrough(game) > 0 || GetParam().MidGuide, GetParam().IsShown);
    } catch (const std::exception& failure) {
        FAIL() << failure.what();
    }
    EXPECT_EQ(ShownGuideStep(), std::nullopt);
    // Free: Back leaves the view that the guide was on, and whatever it opened on the way.
    Game::AlertManager& popups = Game::AlertManager::Instance();
    for (int backs = 0; backs < kMostBacks && popups.IsHavePopView() && Driver::Find(view); ++backs) {
        game.Back();
        game.Wait(1.5f);
        // What the guide opened has gone, and the guide may go on from there.
        AnswerGuidesThrough(game);
    }
    if (!GetParam().TakesBackAfter && Driver::Find(view)) {
        game.Tap(view + "/Close");
        game.Wait(1.5f);
    }
    EXPECT_FALSE(Driver::Find(view)) << "Back leaves the player in " << view;
}

INSTANTIATE_TEST_SUITE_P(EveryEvent, EventGuide, testing::ValuesIn(EventGuideCases()),
                         [](const auto& guide) { return guide.param.Name; });

}  // namespace
}  // namespace Playtest
