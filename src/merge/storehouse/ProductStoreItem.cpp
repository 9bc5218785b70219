/*
 * Shows one line's place as locked, full or empty. Init settles the lock and the item's id;
 * afterwards only the picture and its shadow are switched. A tap announces the place's index, and
 * the owner answers with TurnToEmpty.
 */
#include "merge/storehouse/ProductStoreItem.h"

#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "merge/board/BoardFeedback.h"
#include "merge/config/ChessConf.h"
#include "merge/config/WarehouseStorageConf.h"
#include "merge/info/ItemInfo.h"
#include "merge/state/MergeData.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {

void ProductStoreItem::Init(EChessType type) {
    _chessType = type;
    if (const WarehouseStorageConf& table = WarehouseStorageConf::Get(); !table.IsUnlockProductStore(type)) {
        const auto notice = Child<ZDLocalizedText>("LockRoot/Txt");
        Child("LockRoot")->SetActive(true);
        notice->Param1 = std::to_string(table.GetUnlockLevel(type));
        notice->SetLocalized("Storehouse.Unlock", LocalizedFileTag::Merge_StoreHouse);
        // A locked place keeps its id of -1 and gets no handlers.
        return;
    }
    _chessId = ChessConf::Get().GetMaxLevelChessIdByType(type);
    Child<ZDButton>("IconRoot/Icon")->OnClickedEvent += Bind(this, &ProductStoreItem::TakeOut);
    Child<ZDButton>("IconRoot/HelpBtn")->OnClickedEvent += Bind(this, [this] { ItemInfo::OpenChain(_chessId); });
    ShowChess(MergeData::Current().GetDataFromProductStore(Index()) != nullptr);
}

int ProductStoreItem::Index() const {
    return WarehouseStorageConf::Get().GetProductStoreIndex(_chessType);
}

void ProductStoreItem::ShowChess(bool isStored) {
    // Makes TurnToEmpty do nothing on a locked place.
    if (_chessId > 0) {
        Child("IconRoot")->SetActive(true);
        Child("IconRoot/Icon")->SetActive(isStored);
        Child("IconRoot/IconShadow")->SetActive(!isStored);
        Child<ChessWebpImage>(isStored ? "IconRoot/Icon" : "IconRoot/IconShadow")->SetChessId(_chessId);
    }
}

void ProductStoreItem::TakeOut() {
    // Asks the data again at the tap, since the picture is only as fresh as the last ShowChess.
    if (!MergeData::Current().GetDataFromProductStore(Index())) {
        Log::Info("Data is null!!!!");
    } else if (BoardFeedback::HasRoomFor(Node())) {
        // Does not redraw here, because the view empties each widget that shows this index.
        OnTakOutChess.Run(Index());
    }
}

}  // namespace Game
