#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/views/AlertManager.h"
#include "app/views/BaseView.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "engine/scene/RectTransform.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/GuideMainView.h"
#include "home/guides/UIMgr.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/soak/Journey.h"

namespace Game {
namespace {
using Playtest::Driver;
using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// The home screen of a player at level 60, with nothing open over it.
class GuideOverlay : public testing::Test {
protected:
    void SetUp() override {
        Playtest::Progress::SkipTo(60);
        Playtest::Journey journey(_game, 1);
        journey.PlayUntilHome(600);
        ASSERT_THAT(journey.TakeErrors(), IsEmpty());
        ASSERT_FALSE(AlertManager::Instance().IsHavePopView());
        _game.TakeErrors();
    }

    /// An overlay that raises a control of its own, points at it and explains.
    Ref<GuideMainView> PointAt(const Ref<GameObject>& target) {
        const Ref<GuideMainView> overlay = UIMgr::AddGuideView(EffectMgr::GetTopTransform());
        overlay->SetGuideBtnWithArrow(target, {0, 250});
        overlay->SetGuideExplainTxt("Guide.Room_1_1");
        overlay->SetTouchEndGuide();
        return overlay;
    }

    static Ref<GameObject> Control(const Ref<GameObject>& parent) {
        const Ref<GameObject> control = GameObject::CreateRect("GuidedControl", parent);
        control->GetRectTransform()->SetSize({200, 100});
        return control;
    }

    Driver _game;
};

// An overlay whose raised control or guide goes from under it would hold the player under its shade for good: it
// ends a second later, frees them, and says so as an error, so that the fault shows.
TEST_F(GuideOverlay, EndsWithAnErrorOnceItsWayOnIsLost) {
    const struct {
        const char* loss;
        std::function<void(GuideMainView& overlay, const Ref<GameObject>& target, BaseView& view)> lose;
        testing::Matcher<std::string> why;
    } cases[] = {
        {"the guide ended elsewhere",
         [](GuideMainView& overlay, const Ref<GameObject>&, BaseView&) {
             overlay.SetGuide("the test guide", [] { return false; });
         },
         HasSubstr("it no longer runs")},
        {"the control destroyed",
         [](GuideMainView&, const Ref<GameObject>& target, BaseView&) { target->DestroyNow(); },
         HasSubstr("what it raises is gone")},
        {"the control hidden",
         [](GuideMainView&, const Ref<GameObject>& target, BaseView&) { target->SetActive(false); },
         HasSubstr("is not on show")},
        // Closing, and then gone or put away, whichever it is by the end of the grace.
        {"its view closed", [](GuideMainView&, const Ref<GameObject>&, BaseView& view) { view.OnCloseClicked(); },
         AnyOf(HasSubstr("in a view that has closed"), HasSubstr("is gone"), HasSubstr("is not on show"))},
        {"the control off the screen",
         [](GuideMainView&, const Ref<GameObject>& target, BaseView&) { target->SetLocalPosition({5000, 0}); },
         HasSubstr("is off the screen")},
    };
    for (const auto& [loss, lose, why] : cases) {
        SCOPED_TRACE(loss);
        const Ref<BaseView> view = AlertManager::Instance().PopView(AlertType::AboutUsView);
        ASSERT_TRUE(view);
        _game.Wait(1);
        const Ref<GameObject> target = Control(&view->Node());
        const Ref<GuideMainView> overlay = PointAt(target);
        _game.Wait(1);
        ASSERT_TRUE(overlay);
        ASSERT_THAT(_game.TakeErrors(), IsEmpty());
        lose(*overlay, target, *view);
        _game.Wait(0.5f);
        EXPECT_TRUE(overlay) << "it ended before its grace";
        _game.Wait(1);
        EXPECT_FALSE(overlay);
        EXPECT_FALSE(GuideMainData::Instance().IsHaveGuide);
        EXPECT_THAT(_game.TakeErrors(), ElementsAre(AllOf(StartsWith(std::string(WayOnGuard::kNoWayOn)),
                                                          HasSubstr("at \"Guide.Room_1_1\""), why)));
        if (overlay) {
            overlay->EndGuide();
        }
        if (view && !view->IsDismissing()) {
            view->OnCloseClicked();
        }
        _game.Wait(1);
        _game.TakeErrors();
    }
}

// A sound overlay stays for as long as it takes the player, also while a popup that they opened over it hides what
// it raises; and one whose step its owner sees done elsewhere ends as foreseen, without an error.
TEST_F(GuideOverlay, StaysWhileItHasAWayOnAndEndsQuietlyWhenItsStepIsMoot) {
    bool isMoot = false;
    const Ref<GameObject> target = Control(EffectMgr::GetTopTransform());
    const Ref<GuideMainView> overlay = PointAt(target);
    overlay->SetGuide("the test guide", [] { return true; }, Bind(overlay.Get(), [&isMoot] { return isMoot; }));
    _game.Wait(5);
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(GuideMainData::Instance().IsHaveGuide);
    const Ref<BaseView> over = AlertManager::Instance().PopView(AlertType::AboutUsView);
    ASSERT_TRUE(over);
    target->SetActive(false);
    _game.Wait(3);
    ASSERT_TRUE(overlay);
    target->SetActive(true);
    over->OnCloseClicked();
    _game.Wait(3);
    ASSERT_TRUE(overlay);
    ASSERT_THAT(_game.TakeErrors(), IsEmpty());
    isMoot = true;
    _game.Wait(2);
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(GuideMainData::Instance().IsHaveGuide);
    EXPECT_THAT(_game.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Game
