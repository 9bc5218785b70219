#include <gtest/gtest.h>

#include "app/scenes/SceneType.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "engine/ui/Image.h"
#include "events/homepass/HomePassHelper.h"
#include "events/homepass/PassData.h"
#include "events/homepass/PassMainView.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

// The pass's pictures are let go whole while its view is hidden, and its gift boxes come back when it shows again.
TEST(PassMainViewTest, AHiddenPassLetsItsAtlasGoAndShowsItsBoxesAgain) {
    Driver game;
    RegisterEventPlugins();
    Progress::SkipTo(38);
    game.UntilScene(SceneType::Room);
    EventPlugins::SettleAll();
    game.Wait(8);
    ASSERT_TRUE(PassData::Current().PassIsOpenAndActive());
    Cache::Instance().IsShowPassGuide = false;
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

}  // namespace
}  // namespace Playtest
