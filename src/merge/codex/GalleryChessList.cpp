/*
 * Reserves the full height of one chain in the codex and fills it with cells only when it is
 * scrolled into view. Init works from the table alone, so the view can lay out and scroll its tabs
 * before a cell exists. SetInView then makes the cells once and refreshes them on later calls. The
 * title is rewritten when the cells are made, after a claim and on a change of language.
 */
#include "merge/codex/GalleryChessList.h"

#include "engine/ui/Text.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/codex/GalleryChessItem.h"
#include "merge/config/ChessConf.h"
#include "merge/state/MergeData.h"

namespace Game {

void GalleryChessList::Init(EChessType chessType) {
    constexpr int kCellsPerRow = 4;
    constexpr int kRowHeight = 200;
    constexpr int kTitleHeight = 90;
    _chessType = chessType;
    // Rounds up to whole rows: 9 items give (9 + 3) / 4 = 3 rows, so a height of 3 * 200 + 90 =
    // 690.
    const int rows = (ChessConf::Get().GetChessTypeNum(chessType) + kCellsPerRow - 1) / kCellsPerRow;
    const Ref<RectTransform> rect = Get<RectTransform>();
    rect->SetSizeDelta({rect->Size().x, rows * kRowHeight + kTitleHeight});
}

void GalleryChessList::Start() {
    ZDEventCenter::Instance().AddListener("CustomEvent_UpdatedLanguage",
                                          Bind(this, &GalleryChessList::SplashChessTypeTxt));
}

void GalleryChessList::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

// Asks the saved data and not the cells, so it also answers for a list that has not been in view.
bool GalleryChessList::HasReward() const {
    return MergeData::Current().IsHaveRewardToCliamInChessInfo(_chessType);
}

Ref<GameObject> GalleryChessList::FirstCell() const {
    return Find("List/GalleryChessItem");
}

void GalleryChessList::SetInView(bool isInView) {
    // Only the inner node is switched. The list's own node keeps its height, so the other lists
    // don't move and the scroll range stays the same.
    Child("List")->SetActive(isInView);
    if (!isInView) {
        return;
    }
    if (_galleryChessItemList.empty()) {
        CreateItems();
    }
    // An item's status may have changed while the list was out of view.
    for (const Ref<GalleryChessItem>& cell : _galleryChessItemList) {
        cell->SplashStatus();
    }
}

void GalleryChessList::CreateItems() {
    for (const ChessBaseItem* row : ChessConf::Get().GetChessBaseItemList(_chessType)) {
        const auto cell = Instantiate<GalleryChessItem>("Merge/UI/GalleryChessItem", Child("List"));
        // Must come before SplashStatus, which would otherwise look up the id -1.
        cell->Init(row->ChessId);
        cell->OnSplashChessTypeTxt += Bind(this, &GalleryChessList::SplashChessTypeTxt);
        _galleryChessItemList.push_back(cell);
    }
    SplashChessTypeTxt();
}

// Needs only the type, so a change of language may call it before any cell exists. With 3 of 12
// items done, the name is followed by (3/12).
void GalleryChessList::SplashChessTypeTxt() const {
    const std::string name = ZDLocalizedString::Localized(fmt::format("Illustrations.{}", ToInt(_chessType)),
                                                          "IllustrationsText/IllustrationsText.xml");
    Child<Text>("TopLine/Text")
        ->SetText(fmt::format("{}({}/{})", name, MergeData::Current().GetFinishChessNum(_chessType),
                              ChessConf::Get().GetChessTypeNum(_chessType)));
}

}  // namespace Game
