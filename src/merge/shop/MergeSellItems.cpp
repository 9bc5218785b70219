/*
 * Runs the shop section whose offers change, and lets the player restock it early for coins or a
 * video. The offers live in MergeData, and the rows here are matched to them by position. Both
 * ways of paying end in Restock, which renews the data first and then the rows. The clock and
 * event listeners are held only while the section is enabled.
 */
#include "merge/shop/MergeSellItems.h"

#include "app/data/AppInfo.h"
#include "app/data/DataManager.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "economy/shop/ShopView.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/shop/MergeShop.h"
#include "merge/shop/MergeShopItem.h"
#include "merge/state/MergeController.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "services/ads/AdData.h"
#include "services/ads/views/WatchAdsButton.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

constexpr int kRestockCoins = 300;

}  // namespace

void MergeSellItems::Init() {
    Child<Text>("SplashShop/SplashBtn/Num")->SetText(std::to_string(kRestockCoins));
    Child<ZDButton>("SplashShop/SplashBtn")->OnClickedEvent += Bind(this, &MergeSellItems::OnClickSplshShop);
    Child<WatchAdsButton>("SplashShop/WatchAD")->WatchEvent +=
        Bind(this, [this] { _shopView->WatchVideo(VideoAdType::MergeShopSplash); });
}

void MergeSellItems::OnEnable() {
    // The offers have to be ready before MatchRows reads them below.
    MergeData::Current().InitShopSellData();
    MergeData::Current().Save();
    MergeController::Instance().InitMergeShop();

    MatchRows();
    SplashAdsBtn();
    UpdataTimeTxt();
    SecClock::AddListener(Bind(this, &MergeSellItems::UpdataTimeTxt));
    ZDEventCenter::Instance().AddListener(MergeEvents::kSplashSellTime, Bind(this, &MergeSellItems::Splash));
}

void MergeSellItems::OnDisable() {
    SecClock::RemoveListener(Bind(this, &MergeSellItems::UpdataTimeTxt));
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void MergeSellItems::MatchRows() {
    const std::vector<int>& offers = MergeData::Current().ShopSellItemList;
    // Rows are added when short but not destroyed. If six offers become four, the last two rows
    // are hidden and serve again when the list grows.
    for (size_t slot = _rows.size(); slot < offers.size(); ++slot) {
        _rows.push_back(Instantiate<MergeShopItem>("Merge/UI/MergeShopItem", Child("ShopItemRoot")));
        _rows.back()->Init(offers[slot], static_cast<int>(slot), MergeShopItemStatus::Sell);
    }
    for (size_t slot = 0; slot < _rows.size(); ++slot) {
        _rows[slot]->Node().SetActive(slot < offers.size());
    }
}

void MergeSellItems::Splash() {
    MatchRows();
    for (const Ref<MergeShopItem>& row : _rows) {
        // A hidden row has no offer at its position, so it is not refreshed.
        if (row->IsActiveAndEnabled()) {
            row->SplashSellItem();
        }
    }
    SplashAdsBtn();
}

void MergeSellItems::SplashAdsBtn() const {
    constexpr float kBesideVideo = 179.2f;
    constexpr float kAlone = 350;
    const bool hasVideo = DataManager::SharedAppInfo().IsAdSuccessCached() &&
                          AdData::Current().MergeShopSplashVideoAdData.CanWatchVideoAd();
    Child("SplashShop/WatchAD")->SetActive(hasVideo);
    // Without the video button the coin button moves from 179.2 to 350.
    Child("SplashShop/SplashBtn")->SetLocalX(hasVideo ? kBesideVideo : kAlone);
}

void MergeSellItems::UpdataTimeTxt() const {
    Child<Text>("SplashShop/TimeTxt")
        ->SetText(TimeUtil::SecStringFormat_Activity(MergeData::Current().SplashSellShownLeft(TimeUtil::Now())));
}

void MergeSellItems::OnClickSplshShop() {
    // If the payment does not go through, the offers stay as they are.
    if (MergeShop::Pay(kRestockCoins, TACoinConsume::MergeRefreshShop)) {
        Restock();
    }
}

bool MergeSellItems::ClaimVideoAdReward(VideoAdUserData userObject) {
    // Other placements are left alone, and false tells the caller that this row did not take the
    // reward.
    if (userObject.AdScene != VideoAdType::MergeShopSplash) {
        return false;
    }
    VideoAdData& placement = AdData::Current().MergeShopSplashVideoAdData;
    placement.DidWatchCompleted();
    TAManager::VideoAdCompleted({TAVideoAdScene::MergeShopSplash, placement.WatchedCount()});
    Restock();
    return true;
}

/// The next restock by the clock stays where it was.
void MergeSellItems::Restock() {
    // The new offers are drawn and saved before Splash, which fills the rows from them. In the
    // other order the rows would still show the old stock.
    MergeData::Current().SplashSellItemData();
    MergeData::Current().SaveWithUser();
    MergeController::Instance().ResetMergeShop();
    Splash();
}

}  // namespace Game
