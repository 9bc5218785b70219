#include "playtest/GuideAnswer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/AlertManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "home/guides/GuideMainView.h"
#include "home/guides/UIMgr.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/soak/Journey.h"

namespace Playtest {
namespace {
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

// The journey follows an overlay through its own way in, a script and the event bots through theirs; both hold a step
// that their tap does not end for stuck, naming it, and take the answer of one that the tap ends.
TEST(GuideAnswer, AStepThatTheTapDoesNotEndIsStuckForEveryCaller) {
    Driver game;
    Progress::SkipTo(60);
    Journey journey(game, 1);
    journey.PlayUntilHome(600);
    ASSERT_THAT(journey.TakeErrors(), IsEmpty());
    ASSERT_FALSE(Game::AlertManager::Instance().IsHavePopView());
    const struct {
        const char* caller;
        std::function<void()> answer;
    } callers[] = {
        {"the journey", [&game] { FollowGuideOverlay(game, [](const std::string&) {}); }},
        {"a script", [&game] { AnswerShownGuide(game); }},
    };
    for (const auto& [caller, answer] : callers) {
        for (const bool endsOnTouch : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", caller, endsOnTouch ? "a tap ends it" : "nothing ends it"));
            const Ref<Game::GuideMainView> overlay = Game::UIMgr::AddGuideView(Game::EffectMgr::GetTopTransform());
            overlay->SetBlackBg();
            overlay->SetGuideExplainTxt("Guide.Room_1_1");
            if (endsOnTouch) {
                overlay->SetTouchEndGuide();
            }
            game.Wait(1);
            ASSERT_TRUE(ShownGuideOverlay()) << GuidesShown();
            if (endsOnTouch) {
                EXPECT_NO_THROW(answer());
                EXPECT_EQ(ShownGuideStep(), std::nullopt);
                continue;
            }
            try {
                answer();
                ADD_FAILURE() << "the tap counted, though the guide stayed as it was";
            } catch (const GuideStuck& stuck) {
                EXPECT_THAT(stuck.what(), AllOf(HasSubstr("the guide overlay at \"Time to spend a"),
                                                HasSubstr("stayed as it was after the player tapped the screen")));
            }
            overlay->EndGuide();
            game.Wait(1);
        }
    }
}

}  // namespace
}  // namespace Playtest
