/*
 * Builds an information view from entries and keeps the shared count of such views in Cache. Init
 * does the work in a fixed order: it joins the count, lets the base store the item, has the
 * subclass fill its lists through AddEntry and AddProducts, and then adjusts arrows and layout.
 * ItemInfo::OpenChain picks the next view by the same count, so each view has to give back exactly
 * what it took.
 */
#include "merge/info/ChainInfoView.h"

#include "app/util/Cache.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutController.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/config/ChessConf.h"
#include "merge/info/ChessInfoItem.h"
#include "merge/info/ItemInfo.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"

namespace Game {

void ChainInfoView::OnEnable() {
    ItemInfoView::OnEnable();
    ZDEventCenter::Instance().AddListener(MergeEvents::kSplashSellTime, Bind(this, &ChainInfoView::ResetSellTips));
}

/// Not left to the dismissal, which never comes for a view that is open when its scene ends.
void ChainInfoView::OnDisable() {
    // The exchange gives the count back once at most, and a view disabled before Init, which was
    // never counted, leaves it alone.
    ItemInfoView::OnDisable();
    ZDEventCenter::Instance().RemoveListeners(*this);
    if (std::exchange(_isCounted, false)) {
        --Cache::Instance().ChessInfoViewNum;
    }
}

void ChainInfoView::Init(int chessId) {
    // A repeated Init on a counted view does nothing, even with another id, so the lists are not
    // filled twice.
    if (std::exchange(_isCounted, true)) {
        return;
    }
    ++Cache::Instance().ChessInfoViewNum;
    // BuildLists has no parameter and works from the item stored here, so this comes first.
    ItemInfoView::Init(chessId);
    ShowLevel(ChessConf::Get().GetChessLevel(chessId));
    BuildLists();
    // Has to follow BuildLists, as it reads which arrows the entries ended up showing.
    CarryArrowsOverRows();
    LayoutController::ForceRebuildLayoutImmediate(*Child("Container/Bg"));
}

void ChainInfoView::CarryArrowsOverRows() const {
    for (const Ref<GridLayoutGroup>& grid : Child("Container/Bg")->GetAllInChildren<GridLayoutGroup>()) {
        const int columns = grid->Columns;
        const std::vector<Ref<GameObject>> entries = grid->Node().Children();
        // With 4 columns and 6 entries, entry 3 ends the first row: its "To" arrow is hidden and
        // entry 4 shows "From". The next row end would be 7, past the entries, so the loop stops.
        // A grid of 0 columns has to be kept out, since the step would be 0 too.
        for (int last = columns - 1; columns > 0 && last + 1 < std::ssize(entries); last += columns) {
            if (const Ref<GameObject> arrow = entries[last]->Child("To"); arrow->IsActiveSelf()) {
                arrow->SetActive(false);
                entries[last + 1]->Child("From")->SetActive(true);
            }
        }
    }
}

float ChainInfoView::ShadeAlpha() const {
    constexpr float kOverAnother = 0.3f;
    // Takes this view off the total only if it is in it, so the answer is the same before and
    // after Init: a count of 2 with this view and a count of 1 without it both mean one other.
    const int others = Cache::Instance().ChessInfoViewNum - (_isCounted ? 1 : 0);
    return others > 0 ? kOverAnother : ItemInfoView::ShadeAlpha();
}

ChessStatus ChainInfoView::StatusOf(int chessId) {
    return MergeData::Current().GetChessInfoStatus(chessId);
}

int ChainInfoView::BestKnownOf(EChessType type) {
    const int made = MergeData::Current().GetMaxLevelChessInActive(type);
    return made > 0 ? made : ChessConf::Get().GetChessId1ByType(type);
}

ChessInfoItem& ChainInfoView::AddEntry(std::string_view list, int chessId, ChessStatus status) const {
    GameObject& section = *Child("Container/Bg")->Child(list);
    section.SetActive(true);
    const Ref<ScrollRect> scroll = section.Find<ScrollRect>("ScrollView");
    // A list with a "ScrollView" takes its entries in the scrolled content, and one without it in
    // its "List" child.
    const auto entry = Instantiate<ChessInfoItem>(
        "Merge/UI/ChessInfoItem", scroll ? Ref<GameObject>(scroll->Content->Node()) : section.Child("List"));
    entry->Init(chessId, status);
    return *entry;
}

void ChainInfoView::AddProducts(std::string_view list, const std::vector<int>& chessIds) const {
    for (const int id : chessIds) {
        AddEntry(list, id, StatusOf(id)).ShowGreenBg();
    }
}

void ChainInfoView::MarkAsProducer(ChessInfoItem& entry) {
    entry.ShowGreenBg();
    entry.ShowTip();
    entry.OnShowChessInfoView += &ItemInfo::OpenSource;
}

void ChainInfoView::ResetSellTips() {
    for (const Ref<ChessInfoItem>& entry : Node().GetAllInChildren<ChessInfoItem>()) {
        entry->ResetSellTip();
    }
}

}  // namespace Game
