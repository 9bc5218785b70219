#include <gtest/gtest.h>

#include "app/scenes/SceneType.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/homepass/HomePassConf.h"
#include "events/homepass/HomePassHelper.h"
#include "events/homepass/PassData.h"
#include "events/homepass/PassMainView.h"
#include "home/screen/HomeView.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

// A player at level 38, at home with the pass open and its guide already seen.
class PassMainViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEventPlugins();
        Progress::SkipTo(38);
        game.UntilScene(SceneType::Room);
        EventPlugins::SettleAll();
        game.Wait(8);
        ASSERT_TRUE(PassData::Current().PassIsOpenAndActive());
        Cache::Instance().IsShowPassGuide = false;
    }

    Driver game;
};

// The pass's pictures are let go whole while its view is hidden, and its gift boxes come back when it shows again.
TEST_F(PassMainViewTest, AHiddenPassLetsItsAtlasGoAndShowsItsBoxesAgain) {
    const auto open = [&] {
        const auto main = AlertManager::Instance().PopView<PassMainView>(
            HomePassHelper::GetPassMainAlertType(PassData::Current().UIType));
        game.Wait(2);
        return main;
    };
    WebpAtlasManager& atlases = WebpAtlasManager::Instance();
    const Ref<PassMainView> main = open();
    ASSERT_TRUE(main);
    EXPECT_TRUE(atlases.HasAtlas("PassAtlas"));
    main->OnCloseClicked();
    game.Wait(2);
    EXPECT_FALSE(atlases.HasAtlas("PassAtlas")) << "a hidden pass holds no pictures";
    ASSERT_EQ(open(), main) << "the view is kept and shown again";
    EXPECT_TRUE(atlases.HasAtlas("PassAtlas"));
    int boxes = 0;
    for (int level = 0; level <= HomePassHelper::BonusBankUnlockLevel; ++level) {
        const Ref<Image> box = main->GetPassRewardItem(level)->Find<Image>("PayReward/RewardRoot/PassPayBox");
        if (box) {
            ++boxes;
            EXPECT_TRUE(box->GetSprite()) << "level " << level;
        }
    }
    EXPECT_GT(boxes, 0);
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// Past level 30 each level reached flies a star into the bank, which counts 100 as it lands; the run ends with the
// last landing, even when the last level is reached with no medals to spare. Crossing into the bank shows its count
// at once.
TEST_F(PassMainViewTest, TheBankCountsUpAsItsStarsLandAndTheRunEnds) {
    const auto toLevel = [](int level) {
        PassData& pass = PassData::Current();
        pass.AddPassMedalNum(HomePassHelper::Table()->GetAllNeedMedalNum(level) - pass.GetRealPassMedalNum());
    };
    const auto show = [&](const std::string& count) {
        const auto main = AlertManager::Instance().PopView<PassMainView>(
            HomePassHelper::GetPassMainAlertType(PassData::Current().UIType));
        game.Wait(0.2f);
        EXPECT_TRUE(main->IsShowAni());
        game.Until("the progress to end", [&] { return !main->IsShowAni(); }, 40);
        const Ref<EventSystemHelper> input = EventSystemHelper::Instance();
        EXPECT_TRUE(!input || input->IsEventSystemEnable()) << "touch is back";
        game.Wait(0.5f);
        const Ref<Text> text =
            main->Find<Text>("Container/PassScrollView/Viewport/Content/PassBonusBank/UnlockRoot/Progress/ProgressTxt");
        EXPECT_EQ(text ? text->GetText() : "", count);
        main->OnCloseClicked();
        game.Wait(1);
        return main;
    };
    toLevel(32);
    show("200/5000");
    toLevel(36);
    const Ref<PassMainView> main = show("600/5000");
    game.Wait(1);
    EXPECT_FALSE(main->Find("Container/PassBankFlyStar")) << "the stars are gone";
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// After the progress only the row of the next level to reach is lit: the row the run started from lets go of its
// light and its two lines.
TEST_F(PassMainViewTest, OnlyTheNextLevelsRowIsLitAfterTheProgress) {
    PassData& pass = PassData::Current();
    ASSERT_EQ(pass.GetDisplayNextPassLevel(), 1);
    pass.AddPassMedalNum(HomePassHelper::Table()->GetAllNeedMedalNum(2) - pass.GetRealPassMedalNum());
    const auto main = AlertManager::Instance().PopView<PassMainView>(HomePassHelper::GetPassMainAlertType(pass.UIType));
    game.Wait(0.2f);
    game.Until("the progress to end", [&] { return !main->IsShowAni(); }, 40);
    game.Wait(1);
    for (int level = 0; level <= HomePassHelper::BonusBankUnlockLevel; ++level) {
        const Ref<PassRewardItem> row = main->GetPassRewardItem(level);
        for (const char* path : {"LightBg", "SelectLine1", "SelectLine2"}) {
            const Ref<GameObject> part = row->Find(path);
            EXPECT_EQ(part && part->IsActiveSelf(), level == 3) << "level " << level << " " << path;
        }
    }
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// The first season's guide points from 300 in from where the right column rests, not from beside the button.
TEST_F(PassMainViewTest, TheGuidesArrowStandsThreeHundredInFromTheRightColumn) {
    Cache::Instance().IsShowPassGuide = true;
    const Ref<HomeView> home = HomeView::Instance();
    home->ShowPassGuide();
    // The arrow shows a moment after the guide starts.
    game.Wait(0.15f);
    const Ref<GameObject> arrow = Driver::Find("GuideMainView/GuideArrow");
    ASSERT_TRUE(arrow && arrow->IsActive());
    const float columnX = Driver::Find("HomeView/TopRightMaskNode")->LocalPosition().x;
    // It bobs up to 20 towards the button.
    const float arrowX = home->Node().ToLocal(arrow->Position()).x;
    EXPECT_GE(arrowX, columnX - 300 - 0.5f);
    EXPECT_LE(arrowX, columnX - 300 + 20.5f);
    EXPECT_NEAR(arrow->Position().y, home->HotButtons().GetHotButtonTF(HomeButtonType::Pass)->Position().y, 0.3f);
    Cache::Instance().IsShowPassGuide = false;
}

}  // namespace
}  // namespace Playtest
