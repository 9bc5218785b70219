#include "app/views/AlertManager.h"
#include "engine/tween/Tween.h"
#include "support/HomeTest.h"

namespace Game {
namespace {

class PopupAnimationTest : public HomeTest {
protected:
    PopupAnimationTest() {
        Start();
        Play.Wait(5);
    }

    Ref<BaseView> Open() { return AlertManager::Instance().PopView(AlertType::DungeonQuestStartView); }
};

// Switching between the home's places stops every tween at once. A popup caught in its opening or closing by that
// still ends it, instead of being left on the screen taking no tap.
TEST_F(PopupAnimationTest, AStoppedOpeningOrClosingStillEnds) {
    const Ref<BaseView> view = Open();
    ASSERT_TRUE(view);
    Play.Step();
    ASSERT_TRUE(view->IsShowing());
    Tween::KillAll();
    Play.Step();
    EXPECT_FALSE(view->IsShowing());
    EXPECT_TRUE(view->IsButtonEnable());

    view->OnCloseClicked();
    Play.Step();
    ASSERT_TRUE(view->IsDismissing());
    Tween::KillAll();
    Play.Wait(1);
    EXPECT_FALSE(view->IsDismissing());
    EXPECT_FALSE(view->Node().IsActive());
}

// Opened again on its way out, the popup stays open, and its closing then ends as any other.
TEST_F(PopupAnimationTest, OneOpenedAgainOnItsWayOutStays) {
    const Ref<BaseView> view = Open();
    Play.Wait(1);
    view->OnCloseClicked();
    Play.Step();
    ASSERT_TRUE(view->IsDismissing());
    EXPECT_EQ(Open(), view);
    Play.Wait(1);
    EXPECT_TRUE(view->Node().IsActive());
    EXPECT_FALSE(view->IsDismissing());
    view->OnCloseClicked();
    Play.Wait(1);
    EXPECT_FALSE(view->Node().IsActive());
}

// A view that could not be made is shown as nothing, and leaves the alert layer as it was.
TEST_F(PopupAnimationTest, NoViewShowsNothing) {
    const size_t before = AlertManager::Instance().AlertTransform()->Children().size();
    AlertManager::Instance().PopView(Ref<BaseView>());
    EXPECT_EQ(AlertManager::Instance().AlertTransform()->Children().size(), before);
}

}  // namespace
}  // namespace Game
