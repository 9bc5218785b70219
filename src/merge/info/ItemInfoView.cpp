/*
 * Holds what the item views share: the close button, the item's id and name, and helpers for
 * picture and level that subclasses call.
 */
#include "merge/info/ItemInfoView.h"

#include "framework/widgets/text/ZDLocalizedText.h"
#include "merge/info/ItemInfo.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {

void ItemInfoView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/Bg/Title/Close", Bind(this, &ItemInfoView::OnCloseClicked));
}

void ItemInfoView::Init(int chessId) {
    _chessId = chessId;
    ItemInfo::ShowName(*Child("Container/Bg/Title/Txt"), chessId);
}

// Reads the stored id, so Init has to come first.
void ItemInfoView::ShowPicture() const {
    Child<ChessWebpImage>("Container/Bg/ChessInfoItem/Icon")->SetChessId(_chessId);
}

void ItemInfoView::ShowLevel(int level) const {
    const auto header = Child<ZDLocalizedText>("Container/Bg/ChessLevelList/TopLine/Text");
    // The number is set before the text is looked up, so that it is in place for it.
    header->Param1 = std::to_string(level);
    header->SetLocalized("Information.Level", LocalizedFileTag::Merge_ChessInfo);
}

}  // namespace Game
