#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/shop/BuyFlows.h"
#include "economy/shop/popups/DoubleCoinsView.h"
#include "economy/wallet/LivesData.h"
#include "match3/model/Vocabulary.h"
#include "playtest/gallery/Exhibit.h"

namespace Playtest {

using namespace Game;

namespace {

constexpr TAPayScene kScene = TAPayScene::MainCoinStore;

void AddBoosterStore(Exhibits& exhibits, AlertType type, LevelDifficulty difficulty, PropID booster) {
    exhibits.push_back(
        {EnumName(type), [=](Driver&) { BuyFlows::ShowBuyBooster(difficulty, booster, kScene, {}, {}); }});
}

}  // namespace

void AddShopExhibits(Exhibits& exhibits) {
    exhibits.push_back({"ShopView", [](Driver&) { BuyFlows::OpenShop(kScene); }});
    exhibits.push_back({"BuyLifeView", [](Driver&) {
                            DataManager::CurrentUser().GetLivesData().Use();
                            BuyFlows::OpenBuyLife(kScene);
                        }});
    exhibits.push_back({"BuyLifeView_Full", [](Driver&) { BuyFlows::OpenBuyLife(kScene); }});
    AddBoosterStore(exhibits, AlertType::BuyPropView, LevelDifficulty::Normal, PropID::RowCol);
    AddBoosterStore(exhibits, AlertType::BuyPropViewHard, LevelDifficulty::Hard, PropID::Hammer);
    AddBoosterStore(exhibits, AlertType::BuyPropViewSuperHard, LevelDifficulty::SuperHard, PropID::Rainbow);
    exhibits.push_back(Popup<DoubleCoinsView>(AlertType::DoubleCoins, [](auto& view) { view.ShowCoin50View(); }));
}

}  // namespace Playtest
