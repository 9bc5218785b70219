/*
 * Stages the places where the player can buy: the shop and its panels, the consent popups, the
 * life popup and the booster popups. Purchases open through BuyFlows, as in play, while the
 * consent popups are opened directly. The shop and consent exhibits first restart the game with a
 * stored consent answer and wait for a video, because the restart would sweep away anything opened
 * before it. The loose panels are instead laid into the list of an open shop.
 */
#include "app/data/AppInfo.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/shop/BuyFlows.h"
#include "economy/shop/ShopView.h"
#include "economy/shop/panels/BundleProductPanel.h"
#include "economy/shop/panels/FreeCoinsPanel.h"
#include "economy/shop/panels/LifeButtons.h"
#include "economy/shop/panels/MoreOfferPanel.h"
#include "economy/shop/panels/NoAdsBanner.h"
#include "economy/shop/popups/DoubleCoinsView.h"
#include "economy/wallet/LivesData.h"
#include "engine/scene/Template.h"
#include "match3/model/Vocabulary.h"
#include "playtest/gallery/Exhibit.h"
#include "services/ads/AdManager.h"

namespace Playtest {

using namespace Game;

namespace {

// Passed to each BuyFlows call here as the place the purchase is made from.
constexpr TAPayScene kScene = TAPayScene::MainCoinStore;

void AddBoosterStore(Exhibits& exhibits, AlertType type, LevelDifficulty difficulty, PropID booster) {
    // The type only names the exhibit and is not passed on. What comes up follows from the
    // difficulty and the booster, so callers must pair them, as BuyPropViewHard with Hard.
    exhibits.push_back(
        {EnumName(type), [=](Driver&) { BuyFlows::ShowBuyBooster(difficulty, booster, kScene, {}, {}); }});
}

/// Makes the player one who has videos on offer, and has given this answer on the consent form.
void StartAds(Driver& driver, const std::string& consent) {
    // The answer is stored before the restart, so that the game starts up with it.
    driver.Set("consent.state", consent);
    driver.Restart();
    driver.UntilScene(SceneType::Room);
    AdManager::Instance().PrepareVideo();
    // The video arrives some time after it is asked for, so the callback holds here until one is
    // cached, and only then marks ads as available.
    driver.Until("a video", [] { return AdManager::Instance().IsVideoCached(false); });
    DataManager::SharedAppInfo().SetIsAdSuccessCached(true);
}

void AddConsentPopup(Exhibits& exhibits, std::string name, AlertType type, std::string consent) {
    exhibits.push_back({std::move(name), [type, consent = std::move(consent)](Driver& driver) {
                            StartAds(driver, consent);
                            AlertManager::Instance().PopView(type);
                        }});
}

/// What the shop shows after these taps.
void AddShop(Exhibits& exhibits, std::string name, std::vector<std::string> taps) {
    exhibits.push_back({std::move(name), [taps = std::move(taps)](Driver& driver) {
                            StartAds(driver, "not_required");
                            BuyFlows::OpenShop(kScene);
                            driver.UntilView("ShopView");
                            // The taps start only once the shop is up. An empty list shows it just
                            // as it opens.
                            for (const std::string& path : taps) {
                                driver.Tap(path);
                            }
                        }});
}

/// No popup carries the loose panels, so they are stacked over the shop's backdrop.
void ShowPanels(Driver& driver) {
    const Ref<ShopView> shop = BuyFlows::OpenShop(kScene);
    driver.UntilView("ShopView");
    const Ref<GameObject> list = shop->Child("Scroll View/Viewport/Content");
    // The shop's own rows are switched off, not destroyed, so they remain in the list beside the
    // panels added below.
    for (const Ref<GameObject>& row : list->Children()) {
        row->SetActive(false);
    }
    const auto add = [&](const std::string& name) { return Instantiate("Alert/CoinShopAlert/" + name, list); };
    add("NoAdsBanner")->Get<NoAdsBanner>()->Init();
    // These four share the base CoinShopPanel, so one loop can start them. The zero passed to
    // RunShowAction is the same for each, so none is staggered after another.
    for (const char* name : {"BundleProductPanel", "CoinsProductPanel", "FreeCoinsPanel", "MoreOfferPanel"}) {
        const Ref<CoinShopPanel> panel = add(name)->Get<CoinShopPanel>();
        panel->Init();
        panel->RunShowAction(0);
    }
    add("LifeRefillButton")->Get<LifeRefillButton>()->UpdateCoins();
    add("LifeVideoButton")->Get<LifeVideoButton>()->SetEnabled(false);

    // The products are loaded after Init and the show action, so that these steps cannot put their
    // own content over them.
    list->GetAllInChildren<CoinsProductPanel>().front()->Reload(IAPProductID::Coins_3);
    list->GetAllInChildren<BundleProductPanel>().front()->Reload(IAPProductID::Package_3);
    const Reward goods[] = {{RewardType::Booster_1, 3},
                            {RewardType::Booster_11, 12},
                            {RewardType::UnlimitedLives, 120},
                            {RewardType::UnlimitedLives, 720}};
    // Indexed without a check, so the list must hold at least four reward nodes, one for each of
    // the goods. The search covers all of them, and each is switched on before it is filled.
    const auto nodes = list->GetAllInChildren<BundleRewardNode>(Search::All);
    for (size_t i = 0; i < std::size(goods); ++i) {
        nodes[i]->SetActive(true);
        nodes[i]->Reload(goods[i].Type, goods[i].Count);
    }
}

}  // namespace

void AddShopExhibits(Exhibits& exhibits) {
    AddShop(exhibits, "ShopView", {});
    exhibits.push_back({"CoinShopPanels", ShowPanels});
    AddShop(exhibits, "ShopView_Expanded", {"MoreOffersItem"});
    AddShop(exhibits, "StandIn_Store", {"Product201/BuyBtn"});
    AddShop(exhibits, "StandIn_Ad", {"AdFreeGold/WatchBtn"});
    AddConsentPopup(exhibits, "AdvertiseView", AlertType::AdvertiseView, "accepted");
    AddConsentPopup(exhibits, "AdvertiseView_Update", AlertType::AdvertiseView, "rejected");
    AddConsentPopup(exhibits, "AboutUsView_Consent", AlertType::AboutUsView, "accepted");
    exhibits.push_back({"BuyLifeView", [](Driver&) {
                            // Spends a life first, so that there is one to buy back.
                            // BuyLifeView_Full leaves this out and opens the same popup with the
                            // lives untouched.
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
