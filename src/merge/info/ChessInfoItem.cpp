/*
 * Draws one entry of an information view from an item id and a discovery status. Init stores both
 * and then sets the background, the icon and the sale tag; the view that made the entry adds
 * number, arrow, frame or buttons afterwards. The sale tag is a child object that ResetSellTip
 * creates and destroys as the shop's stock changes.
 */
#include "merge/info/ChessInfoItem.h"

#include "assets/AddressableRes.h"
#include "engine/ui/Text.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/config/ChessConf.h"
#include "merge/config/WarehouseStorageConf.h"
#include "merge/info/ChessInfoSellTip.h"
#include "merge/info/ItemInfo.h"
#include "merge/state/MergeData.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {

void ChessInfoItem::Init(int chessId, ChessStatus status) {
    _chessId = chessId;
    _status = status;
    InitItemShow();
    ResetSellTip();
}

void ChessInfoItem::InitItemShow() const {
    ShowBuleBg();
    Child<ChessWebpImage>("Icon")->ShowDiscovered(_chessId, _status);
}

void ChessInfoItem::ShowBuleBg() const {
    ShowBackground(AddressableRes::Merge_InfoBlueBg);
}

void ChessInfoItem::ShowGreenBg() const {
    ShowBackground(AddressableRes::Merge_InfoGreenBg);
}

void ChessInfoItem::ShowBackground(std::string_view key) const {
    // A locked item keeps the lock background whichever colour is asked for, so the status has to
    // be stored before any colour is set.
    Child<Image>("Bg")->SetSprite(Sprite::Load(_status == ChessStatus::Lock ? AddressableRes::Merge_InfoLockBg : key));
}

void ChessInfoItem::InitChessNum() const {
    // For a main product of the storehouse the number is left as the prefab has it. For other
    // items it is hidden at 0.
    if (!WarehouseStorageConf::Get().IsMainProduct(ChessConf::Get().GetChessType(_chessId))) {
        const int held = MergeData::Current().GetAllChessNum(_chessId);
        Child("NumTip")->SetActive(held > 0);
        Child<Text>("NumTip/Text")->SetText(std::to_string(held));
    }
}

void ChessInfoItem::ShowSelect() {
    Child("Select")->SetActive(true);
    if (ItemInfo::HasSpecialView(_chessId)) {
        ShowButton("SpecialTip", Bind(this, [this] { ItemInfo::OpenSpecialView(_chessId); }));
    }
}

void ChessInfoItem::ShowTip() {
    // The event is run at the tap, so listeners added after ShowTip are still called.
    ShowButton("Tip", Bind(this, [this] { OnShowChessInfoView.Run(_chessId); }));
}

void ChessInfoItem::ShowButton(std::string_view path, Action<> onClick) const {
    Child(path)->SetActive(true);
    // Adds a handler on each call, so showing the same button twice would make one tap act twice.
    Child<ZDButton>(path)->OnClickedEvent += std::move(onClick);
}

void ChessInfoItem::ResetSellTip() {
    // Acts only when sale state and tag disagree, so it can be called on each shop event without
    // stacking tags or losing one that still holds.
    const bool isOnSale = MergeData::Current().IsStoreSell(_chessId);
    if (isOnSale && !_sellTip) {
        _sellTip = ChessInfoSellTip::Create(Node());
        _sellTip->InitNum(_chessId);
    } else if (!isOnSale && _sellTip) {
        std::exchange(_sellTip, nullptr)->Node().Destroy();
    }
}

}  // namespace Game
