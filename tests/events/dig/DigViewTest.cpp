#include <gtest/gtest.h>

#include "app/views/AlertManager.h"
#include "engine/ui/controls/ScrollRect.h"
#include "events/dig/DessertViews.h"
#include "events/dig/MergeDessertData.h"
#include "home/guides/GuideMainData.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/merge/MergePlayer.h"

namespace Playtest {
namespace {

using namespace Game;

constexpr const char* kBoard = "DessertMainView/Container/MainRoot/DessertBoard/";

Ref<BaseView> TopView() {
    const Ref<GameObject> layer = AlertManager::Instance().AlertTransform();
    if (!layer) {
        return nullptr;
    }
    const auto children = layer->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const Ref<BaseView> view = (*child)->Get<BaseView>()) {
            return view;
        }
    }
    return nullptr;
}

bool IsGuiding() {
    return GuideMainData::Instance().HasMergeGuide(GuideID::MergeDessert);
}

/// The steps of the dig's guide still to go, the one shown first; 0 once it has ended.
size_t StepsLeft() {
    return IsGuiding() ? GuideMainData::Instance().RunningGuide()->Steps.size() : 0;
}

/// A player on the merge board whose first week of the dig has just opened, with its two spoons.
class DigView : public testing::Test {
protected:
    DigView() {
        Progress::SkipTo(30);
        game.UntilScene(SceneType::Room);
        MergePlayer::SetLevel(9);
        MergePlayer(game).Enter();
        game.Until("the board's popups to go", [] {
            if (const Ref<BaseView> view = TopView(); view && !view->IsShowing() && !view->IsDismissing()) {
                view->OnCloseClicked();
            }
            return !TopView();
        });
        MergeDessertData& dig = MergeDessertData::Current();
        dig.IsOpen = false;
        dig.IsFinishGuide = false;
        dig.DessertOpen();
        game.TakeErrors();
    }

    /// Opens the dig's view as its item would, and lets it finish showing.
    void OpenView() {
        ASSERT_TRUE(AlertManager::Instance().PopView(AlertType::DessertMainView));
        game.UntilView("DessertMainView");
        game.Wait(1.5F);
    }

    Driver game;
};

// The first board walks the player through two digs, the panel of desserts and the help page, and then lets go.
TEST_F(DigView, TheFirstBoardLeadsThroughTwoDigsThePanelAndTheHelp) {
    OpenView();
    ASSERT_EQ(StepsLeft(), 4U);
    EXPECT_TRUE(MergeDessertData::Current().IsFinishGuide) << "offered once, from the moment it shows";
    game.Back();
    EXPECT_TRUE(Driver::Find("DessertMainView")) << "the back key waits for the guide";
    game.Tap(std::string(kBoard) + "BiscuitRoot/0");
    EXPECT_EQ(StepsLeft(), 4U) << "the step is told once the dig has played";
    game.Wait(1.5F);
    EXPECT_EQ(StepsLeft(), 3U);
    game.Tap(std::string(kBoard) + "BiscuitRoot/3");
    game.Wait(1);
    EXPECT_EQ(StepsLeft(), 3U) << "a dig that finds a dessert is told when it reaches the panel";
    game.Wait(2.5F);
    ASSERT_EQ(StepsLeft(), 2U);
    EXPECT_EQ(MergeDessertData::Current().GetCurCollectTargetNum(), 1);
    game.Tap(Vec2(540, 500));
    game.Wait(1);
    ASSERT_EQ(StepsLeft(), 1U);
    game.Tap("DessertMainView/Container/Title/HelpBtn");
    game.UntilView("HelpDessertView");
    EXPECT_FALSE(IsGuiding());
    EXPECT_EQ(MergeDessertData::Current().ShovelNum, 0);
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// Whatever ends a first view, the guide does not come back to hold a later one.
TEST_F(DigView, AViewLeftMidGuideOrAfterARestartShowsNoGuide) {
    OpenView();
    ASSERT_TRUE(IsGuiding());
    game.Kill();
    game.Restart();
    game.UntilScene(SceneType::Room);
    EXPECT_TRUE(MergeDessertData::Current().IsFinishGuide);
    MergePlayer(game).Enter();
    game.Until("the board's popups to go", [] {
        if (const Ref<BaseView> view = TopView(); view && !view->IsShowing() && !view->IsDismissing()) {
            view->OnCloseClicked();
        }
        return !TopView();
    });
    OpenView();
    EXPECT_FALSE(IsGuiding());
    game.Back();
    game.Until("the view to close", [] { return !Driver::Find("DessertMainView"); });
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// A guided dig without a spoon cannot be made: the guide ends rather than hold the player under it.
TEST_F(DigView, AGuidedDigWithoutASpoonEndsTheGuide) {
    MergeDessertData::Current().ShovelNum = 0;
    OpenView();
    ASSERT_TRUE(IsGuiding());
    game.Tap(std::string(kBoard) + "BiscuitRoot/0");
    game.Wait(0.5F);
    EXPECT_FALSE(IsGuiding());
    EXPECT_FALSE(Driver::Find("MergeGuideLayer"));
    EXPECT_FALSE(MergeDessertData::Current().IsCellRevealed(0));
    game.Tap("DessertMainView/Container/Title/Close");
    game.Until("the view to close", [] { return !Driver::Find("DessertMainView"); });
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// A week's fifth level, shown afresh: the four levels paid are ticked, the bar is half full and its window has moved on
// to keep the fifth in sight.
TEST_F(DigView, TheBarOfLevelsShowsTheLevelsPaidAndKeepsTheLevelDugInSight) {
    MergeDessertData& dig = MergeDessertData::Current();
    dig.FinishDessertGuide();
    while (dig.DessertLevel < 5) {
        dig.CliamLevelRewards();
        dig.NextLevel();
    }
    OpenView();
    const std::string bar = "DessertMainView/Container/ProgressRoot/ProgressScrollView";
    const auto ticked = [](const std::string& milestone) {
        // A milestone that is not there throws.
        return Driver::Find(milestone)->Find("GetIt")->IsActiveSelf();
    };
    for (int milestone = 1; milestone <= 7; ++milestone) {
        EXPECT_EQ(ticked(fmt::format("{}/Viewport/Content/Root/{}", bar, milestone)), milestone < 5) << milestone;
    }
    EXPECT_FALSE(ticked("DessertMainView/Container/ProgressRoot/Target"));
    const Ref<GameObject> handle = Driver::Find(bar + "/Viewport/Content/Root/Progress/Handle");
    EXPECT_FLOAT_EQ(handle->GetRectTransform()->OffsetMax().x, -840);
    EXPECT_NEAR(Driver::Find(bar)->Get<ScrollRect>()->HorizontalNormalizedPosition(), 420.0F / 880.0F, 1e-4F);
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

}  // namespace
}  // namespace Playtest
