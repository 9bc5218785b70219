#include "merge/info/ChessInfoSellTip.h"

#include "app/data/DataManager.h"
#include "economy/wallet/BagData.h"
#include "engine/ui/Text.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/board/BoardFeedback.h"
#include "merge/config/ChessConf.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "services/analytics/TAManager.h"

namespace Game {

Ref<ChessInfoSellTip> ChessInfoSellTip::Create(const Ref<GameObject>& parent) {
    return Instantiate<ChessInfoSellTip>("Merge/UI/SellTip", parent);
}

void ChessInfoSellTip::Start() {
    Child<ZDButton>("BuyBtn")->OnClickedEvent += Bind(this, &ChessInfoSellTip::BuyChess);
}

void ChessInfoSellTip::InitNum(int chessId) {
    _chessId = chessId;
    _price = ChessConf::Get().GetShopPrice(chessId);
    Child<Text>("BuyBtn/Num")->SetText(std::to_string(_price));
}

void ChessInfoSellTip::BuyChess() {
    MergeData& merge = MergeData::Current();
    const int offer = merge.GetChessIndexInMergeShop(_chessId);
    if (offer == -1 || !merge.IsHaveBuyNumInMergeShop(offer)) {
        return;
    }
    if (!DataManager::GetBagData().Sub(PropID::Gold, _price)) {
        BoardFeedback::TopFlights().CreateFadeTxt(
            ZDLocalizedString::Localized("Synthesisstore.Nocoins", "SynthesisstoreText/SynthesisstoreText.xml"));
        return;
    }
    merge.SaveRewardToTopListA(_chessId);
    merge.BuyChessInMergeShop(offer);
    merge.SaveWithUser();
    TAManager::CoinsChanged(TAEventCoins(TACoinConsume::MergeBuyChess, _price));

    BoardFeedback::TopFlights().ShopChessFly(Node().Parent()->Child("Icon")->Position(), _chessId);
    ZDEventCenter::Instance().PostEvent(MergeEvents::kSplashTopRewards);
    ZDEventCenter::Instance().PostEvent(MergeEvents::kBuyChessSuccess, _chessId, 0);
    if (!merge.IsHaveBuyNumInMergeShop(offer)) {
        Node().Destroy();
    }
}

}  // namespace Game
