/*
 * Sells merge items for coins and passes them on through the reward queue. BuyOffer looks at the
 * slot and its stock first, then Pay takes the coins, the stock goes down, and Deliver queues,
 * saves and animates the item. Pay leaves the new balance unsaved, so a caller that gets true
 * still has to reach Deliver or save by itself.
 */
#include "merge/shop/MergeShop.h"

#include "app/data/DataManager.h"
#include "economy/wallet/BagData.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/board/BoardFeedback.h"
#include "merge/config/ChessConf.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

void Say(std::string_view key) {
    BoardFeedback::TopFlights().CreateFadeTxt(
        ZDLocalizedString::Localized(key, "SynthesisstoreText/SynthesisstoreText.xml"));
}

}  // namespace

bool MergeShop::Pay(int price, TACoinConsume scene) {
    if (!DataManager::GetBagData().Sub(PropID::Gold, price)) {
        Say("Synthesisstore.Nocoins");
        return false;
    }
    // Comes after Sub has succeeded, so a refused purchase reports no coins.
    TAManager::CoinsChanged(TAEventCoins(scene, price));
    return true;
}

void MergeShop::Deliver(int chessId, const GameObject& icon) {
    MergeData::Current().SaveRewardToTopListA(chessId);
    MergeData::Current().SaveWithUser();
    ZDEventCenter::Instance().PostEvent(MergeEvents::kSplashTopRewards);
    BoardFeedback::TopFlights().ShopChessFly(icon.Position(), chessId);
}

void MergeShop::BuyOffer(int index, const GameObject& icon) {
    MergeData& merge = MergeData::Current();
    const int chessId = merge.GetChessItemInMergeShop(index);
    if (chessId <= 0 || !merge.IsHaveBuyNumInMergeShop(index)) {
        Log::Info("No BuyNum!!!!");
        Say("Synthesisstore.Outofstock");
    } else if (Pay(ChessConf::Get().GetShopPrice(chessId), TACoinConsume::MergeBuyChess)) {
        // The stock goes down before Deliver because Deliver saves; this way coins, stock and item
        // go into the same save.
        merge.BuyChessInMergeShop(index);
        Deliver(chessId, icon);
        ZDEventCenter::Instance().PostEvent(MergeEvents::kBuyChessSuccess, chessId, 0);
    }
}

}  // namespace Game
