/*
 * Shows the gift item and hands it over through MergeShop::Deliver, with a red point that tells
 * whether a video can be watched now.
 */
#include "merge/shop/MergeShopAdsItem.h"

#include "framework/widgets/buttons/ZDButton.h"
#include "merge/info/ItemInfo.h"
#include "merge/shop/MergeShop.h"
#include "merge/view/ChessWebpImage.h"
#include "services/ads/AdData.h"
#include "services/ads/AdManager.h"

namespace Game {

// The help handler captures chessId by value, so it keeps opening the chain of the item given
// here.
void MergeShopAdsItem::Init(int chessId) {
    _chessId = chessId;
    Child<ChessWebpImage>("Icon")->SetChessId(chessId);
    ItemInfo::ShowName(*Child("Name"), chessId);
    Child<ZDButton>("HelpBtn")->OnClickedEvent += Bind(this, [chessId] { ItemInfo::OpenChain(chessId); });
}

void MergeShopAdsItem::SplashRedPoint() const {
    Child("RedPoint")
        ->SetActive(AdData::Current().MergeShopDailyGiftAdData.CanWatchVideoAd() &&
                    AdManager::Instance().IsVideoCached());
}

// No coins are taken and no condition is checked here; the caller decides when the gift is due.
void MergeShopAdsItem::OnGetChessReward() const {
    MergeShop::Deliver(_chessId, *Child("Icon"));
    SplashRedPoint();
}

}  // namespace Game
