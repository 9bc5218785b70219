/*
 * Shows an item's shop price on a button and buys the item when it is tapped. InitNum has to
 * follow Create, as it sets both the price and the id that the purchase looks up.
 */
#include "merge/info/ChessInfoSellTip.h"

#include "engine/ui/Text.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/config/ChessConf.h"
#include "merge/shop/MergeShop.h"
#include "merge/state/MergeData.h"

namespace Game {

Ref<ChessInfoSellTip> ChessInfoSellTip::Create(const Ref<GameObject>& parent) {
    return Instantiate<ChessInfoSellTip>("Merge/UI/SellTip", parent);
}

void ChessInfoSellTip::Start() {
    Child<ZDButton>("BuyBtn")->OnClickedEvent += Bind(this, &ChessInfoSellTip::BuyChess);
}

void ChessInfoSellTip::InitNum(int chessId) {
    _chessId = chessId;
    Child<Text>("BuyBtn/Num")->SetText(std::to_string(ChessConf::Get().GetShopPrice(chessId)));
}

void ChessInfoSellTip::BuyChess() {
    MergeData& merge = MergeData::Current();
    const int offer = merge.GetChessIndexInMergeShop(_chessId);
    // The parent has to be an entry with an "Icon" child, which is handed to the purchase.
    MergeShop::BuyOffer(offer, *Node().Parent()->Child("Icon"));
    // Asks for the stock left after the purchase, so the tag stays while more can be bought.
    if (!merge.IsHaveBuyNumInMergeShop(offer)) {
        Node().Destroy();
    }
}

}  // namespace Game
