/*
 * Builds two fixed rows and a gift row that is claimed by watching a video. The shop view plays
 * the video, and ClaimVideoAdReward then counts it and hands out the gift. The gift row is shown
 * or hidden by the same check at the end of Init and whenever the section is enabled.
 */
#include "merge/shop/MergeDailySpecials.h"

#include "app/data/AppInfo.h"
#include "app/data/DataManager.h"
#include "economy/shop/ShopView.h"
#include "framework/time/ZDDateOnline.h"
#include "merge/config/ChessIds.h"
#include "merge/shop/MergeShopAdsItem.h"
#include "merge/shop/MergeShopItem.h"
#include "services/ads/AdData.h"
#include "services/ads/views/WatchAdsButton.h"
#include "services/analytics/TAManager.h"

namespace Game {

void MergeDailySpecials::Init() {
    const Ref<GameObject> root = Child("ShopItemRoot");
    for (const int chessId : {ChessIds::kTopEnergy, ChessIds::kEnergyBox}) {
        const auto row = Instantiate<MergeShopItem>("Merge/UI/MergeShopItem", root);
        row->Init(chessId, 0, MergeShopItemStatus::Daily);
        row->HideHelpBtn();
    }
    _dayBox = Instantiate<MergeShopAdsItem>("Merge/UI/MergeShopAdsItem", root);
    _dayBox->Node().SetName("DailyGift");
    _dayBox->Init(ChessIds::kEveryDayGift);
    _dayBox->HideHelpBtn();
    _dayBox->Child<WatchAdsButton>("WatchAD")->WatchEvent +=
        Bind(this, [this] { _shopView->WatchVideo(VideoAdType::MergeShopDailyGift); });
    OnAdsWatchNumChange();
}

bool MergeDailySpecials::IsActiveFreeDailyBox() {
    return DataManager::SharedAppInfo().IsAdSuccessCached() && ZDDateOnline::IsUpdated();
}

void MergeDailySpecials::OnAdsWatchNumChange() const {
    // The row is empty until Init has made it, and OnEnable may call this before then.
    if (_dayBox) {
        _dayBox->Node().SetActive(IsActiveFreeDailyBox());
    }
}

bool MergeDailySpecials::ClaimVideoAdReward(VideoAdUserData userObject) {
    if (userObject.AdScene != VideoAdType::MergeShopDailyGift) {
        return false;
    }
    VideoAdData& placement = AdData::Current().MergeShopDailyGiftAdData;
    // Counted before the report, which sends the number of views including this one.
    placement.DidWatchCompleted();
    TAManager::VideoAdCompleted({TAVideoAdScene::MergeShopDailyGift, placement.WatchedCount()});
    _dayBox->OnGetChessReward();
    return true;
}

}  // namespace Game
