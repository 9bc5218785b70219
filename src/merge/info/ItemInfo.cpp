/*
 * Chooses a popup for an item id and opens it through AlertManager. The Open functions differ in
 * which special cases they try before falling back to OpenChain: fixed tables by id, hairy items,
 * or the item's category. OpenChain itself picks one of several equal views by the number already
 * open, a count that ChainInfoView raises in Init and lowers when disabled. The special views are
 * a separate route, reached from a button on the selected entry.
 */
#include "merge/info/ItemInfo.h"

#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessIds.h"
#include "merge/config/Lists.h"
#include "merge/info/ItemInfoView.h"
#include "merge/state/MergeHelper.h"

namespace Game::ItemInfo {
namespace {

// One row of the tables below, which tie single item ids to a popup type.
struct OwnView {
    int ChessId;
    AlertType View;
};

constexpr OwnView kToolViews[] = {
    {ChessIds::kBattery, AlertType::MergeBatteryInfoView},
    {ChessIds::kPrizeTicket, AlertType::PrizeTicketInfoView},
    {ChessIds::kScissors, AlertType::MergeScissorsInfoView},
    {ChessIds::kStone, AlertType::MergeStoneInfoView},
};

/// The boxes, whose views show what they may hold.
constexpr OwnView kBoxViews[] = {
    {ChessIds::kSmallItemBox, AlertType::MergeItemBoxInfoView},
    {ChessIds::kBigItemBox, AlertType::MergeItemBoxInfoView},
    {ChessIds::kNormalThreeChoiceBox, AlertType::MergeThreeChoiceBoxInfoView},
    {ChessIds::kHighThreeChoiceBox, AlertType::MergeThreeChoiceBoxInfoView},
    {ChessIds::kLuxuryThreeChoiceBox, AlertType::MergeThreeChoiceBoxInfoView},
};

// Items whose requirement view differs from the general one. SpecialViewOf consults this table
// only for two of the requirement categories.
constexpr OwnView kFeedingViews[] = {
    {306801, AlertType::MergeRequireInfoView_FinishingGear},
    {308105, AlertType::MergeRequireInfoView_Bee},
    {310603, AlertType::MergeRequireInfoView_ElectricTool},
    {312803, AlertType::MergeRequireInfoView_Camera},
};

/// A type has one view at a time, so each depth has its own.
constexpr AlertType kChainViews[] = {AlertType::ChessInfoView, AlertType::ChessInfoView1, AlertType::ChessInfoView2,
                                     AlertType::ChessInfoView3};

// Gives back the fallback when the id is not in the table, so callers pass None to learn whether
// an item has a view of its own.
AlertType ViewOf(std::span<const OwnView> views, int chessId, AlertType otherwise) {
    const auto own = std::ranges::find(views, chessId, &OwnView::ChessId);
    return own == views.end() ? otherwise : own->View;
}

AlertType SpecialViewOf(int chessId) {
    const ChessConf& table = ChessConf::Get();
    const EChessType type = table.GetChessType(chessId);
    // These types are settled before the category is looked at, so they get their view even with
    // no requirements listed.
    if (Lists::IsAnyOf(type, {EChessType::FlowerPot, EChessType::OliveBranch, EChessType::OliveOil})) {
        return AlertType::MergeToiletriesInfoView;
    }
    if (type == EChessType::IceCreamParlor) {
        return AlertType::MergeIceCreamInfoView;
    }
    // An item without requirements counts as category None and so ends up with no special view,
    // whatever its real category.
    switch (table.GetRequireMent(chessId).empty() ? ECategories::None : table.GetChessCategories(chessId)) {
        using enum ECategories;
        case RequirementProduceChess:
        case TapRequirementProduceChess: return ViewOf(kFeedingViews, chessId, AlertType::MergeRequireInfoView);
        case RequirementAutoProduceChess: return AlertType::MergeAutoRequireInfoView;
        case MultiRequirementProduceChess: return AlertType::MergeMultiRequireInfoView;
        default: return AlertType::None;
    }
}

void Show(AlertType type, int chessId) {
    // PopView may give no view, and then nothing is initialised and the call has no effect.
    if (const auto view = AlertManager::Instance().PopView<ItemInfoView>(type)) {
        view->Init(chessId);
    }
}

bool IsOpen(AlertType type) {
    // Without a popup layer nothing counts as open.
    const Ref<GameObject>& popups = AlertManager::Instance().AlertTransform();
    return popups &&
           std::ranges::any_of(popups->GetAllInChildren<ItemInfoView>(),
                               [type](const Ref<ItemInfoView>& view) { return view->GetAlertType() == type; });
}

}  // namespace

void Open(int chessId) {
    // Tools come first, then boxes. An id found in neither table goes on to OpenSource, which
    // tells hairy and tap-levelled items from plain chains.
    if (const AlertType own = ViewOf(kToolViews, chessId, AlertType::None); own != AlertType::None) {
        Show(own, chessId);
    } else if (const AlertType box = ViewOf(kBoxViews, chessId, AlertType::None); box != AlertType::None) {
        Show(box, chessId);
    } else {
        OpenSource(chessId);
    }
}

void OpenSource(int chessId) {
    if (MergeHelper::IsHairyChessId(chessId)) {
        Show(AlertType::HairyChessInfoView, chessId);
    } else if (ChessConf::Get().GetChessCategories(chessId) != ECategories::TapLevelUpChess) {
        // OpenChain refuses a view that is already open by itself; the branch below has to check
        // for that on its own.
        OpenChain(chessId);
    } else if (!IsOpen(AlertType::TapLevelUpChessInfoView)) {
        Show(AlertType::TapLevelUpChessInfoView, chessId);
    }
}

// Differs from OpenSource in that an item levelled up by taps gets the plain chain view here.
void OpenOrdered(int chessId) {
    if (MergeHelper::IsHairyChessId(chessId)) {
        Show(AlertType::HairyChessInfoView, chessId);
    } else {
        OpenChain(chessId);
    }
}

void OpenPrize(int chessId) {
    // Only the box table is consulted, so a tool given as a prize opens its chain and not its own
    // small view.
    if (const AlertType own = ViewOf(kBoxViews, chessId, AlertType::None); own != AlertType::None) {
        Show(own, chessId);
    } else {
        OpenChain(chessId);
    }
}

void OpenChain(int chessId) {
    const int depth = Cache::Instance().ChessInfoViewNum;
    // The depth is checked first because it is used as an index: 0 to 3 pick a view, and 4 is
    // refused. The last test matters when views close out of order: if the first of two closes,
    // the count falls to 1 while the view at index 1 is still open, and nothing is opened.
    if (depth < std::ssize(kChainViews) && !ChessConf::Get().IsErrorChess(chessId) && !IsOpen(kChainViews[depth])) {
        Show(kChainViews[depth], chessId);
    }
}

// Decides by the same lookup that OpenSpecialView uses, so a button shown on this answer has a
// view to open.
bool HasSpecialView(int chessId) {
    return SpecialViewOf(chessId) != AlertType::None;
}

void OpenSpecialView(int chessId) {
    if (const AlertType type = SpecialViewOf(chessId); type != AlertType::None && !IsOpen(type)) {
        Show(type, chessId);
    }
}

void ShowName(const GameObject& label, int chessId) {
    label.Child<ZDLocalizedText>(".")->SetLocalized(MergeHelper::GetNameKey(chessId),
                                                    LocalizedFileTag::Merge_ChessName);
}

}  // namespace Game::ItemInfo
