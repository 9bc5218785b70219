#include <gtest/gtest.h>

#include "app/data/DataManager.h"
#include "app/scenes/SceneType.h"
#include "engine/animation/Animation.h"
#include "engine/scene/World.h"
#include "home/help/HelpData.h"
#include "home/rooms/data/RoomData.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Game {
namespace {

using Playtest::Driver;

/// Whether a part of the first rescue plays its opening clip.
bool IsOpeningPlaying() {
    for (const auto& root : Engine::World::Roots()) {
        for (const Ref<Engine::Animation>& clips : root->GetAllInChildren<Engine::Animation>()) {
            const std::string_view name = clips->CurrentName();
            if (name.starts_with("HelpRoom_1_") && name.ends_with("_Open")) {
                return true;
            }
        }
    }
    return false;
}

// The opening is marked as seen when it starts, but the step stays due until the first plot has been seen: a run
// that ends in between plays the opening again before the plot.
TEST(RescueOpening, PlaysAgainWhenTheRunEndsBeforeItsPlot) {
    Driver game;
    game.UntilScene(SceneType::HelpStart);
    Playtest::Progress::SkipIntro();
    game.Restart();
    game.UntilScene(SceneType::Room);
    game.Until("the opening", IsOpeningPlaying);
    EXPECT_TRUE(DataManager::GetHelpCurRoom().IsShowHelpOpen);
    EXPECT_FALSE(Driver::Find("PlotView"));
    game.Kill();
    game.Restart();
    game.UntilScene(SceneType::Room);
    game.Until("the opening again", IsOpeningPlaying);
    EXPECT_FALSE(Driver::Find("PlotView"));
    game.UntilView("PlotView");
    EXPECT_EQ(DataManager::GetHelpData().GuideID, HelpGuideID::PlotOpen);
}

}  // namespace
}  // namespace Game
