#include "app/views/PrefabFile.h"
#include "assets/ResManager.h"
#include "support/HomeTest.h"

namespace Game {
namespace {

using PrefetchTest = HomeTest;

// While the player looks at the home screen, the popups opened first from it and the shop's rows load ahead, so
// that opening them does not stall a frame.
TEST_F(PrefetchTest, HomeScreenLoadsAheadThePopupsAndShopRowsOpenedFirst) {
    Start();
    Play.Wait(5);
    const InstantiateGroup& kept = ResManager::Instance().InstantiatesGroup;
    for (const AlertType popup : {AlertType::BuyLifeView, AlertType::ShopView, AlertType::TurnTableView}) {
        EXPECT_TRUE(kept.IsLoadFinish(PrefabFile::GetAlertPrefabFile(popup))) << static_cast<int>(popup);
    }
    EXPECT_TRUE(kept.IsLoadFinish("ShopItems/PropWebps"));
    for (const char* row : {"ShopItems/BuyGoldItem", "ShopItems/PrinceTreasure", "ShopItems/SpecialOffer",
                            "ShopItems/RemoveAbs", "ShopItems/AdFreeGold"}) {
        EXPECT_TRUE(ResManager::IsPrefabLoaded(row)) << row;
    }
}

}  // namespace
}  // namespace Game
