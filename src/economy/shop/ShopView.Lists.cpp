#include "economy/shop/ShopView.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/purchases/PayData.h"
#include "economy/shop/ShopOffers.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"

namespace Game {

namespace {

/// How the rows of a list come in from the right, each a little later and slower than the one above.
struct SlideTiming {
    float Offset, OffsetStep, Seconds, SecondsStep;
};

constexpr SlideTiming kPlSlide{0, 50, 0.1f, 0.16f};
constexpr SlideTiming kMergeSlide{100, 200, 0.2f, 0.2f};
constexpr float kLongestSlide = 1;
/// The layout takes the rows back a moment after the last has arrived.
constexpr float kSettleSeconds = 0.08f;

std::string RowName(const ShopCfgItem& item) {
    constexpr int kTreasure = 2;
    constexpr int kSpecialOffer = 3;
    if (const Offer* offer = OfferRegistry::Instance().Showing(item.ID)) {
        return offer->ShopRowName;
    }
    return item.RechargeType == kSpecialOffer ? "SpecialOffer"
           : item.RechargeType == kTreasure   ? "PrinceTreasure"
                                              : "BuyGoldItem";
}

}  // namespace

void ShopView::ShowTab(ShopType shopType) {
    const bool isMerge = shopType == ShopType::Merge;
    Log::Info("{}", isMerge ? "ShowMergeShopList" : "ShowPlShopList");
    Child("Scroll View")->SetActive(!isMerge);
    Child("MergeScroll")->SetActive(isMerge);
    Child("Title/PlShop")->SetActive(!isMerge);
    Child("Title/PlShopGray")->SetActive(isMerge);
    Child("Title/MergeShop")->SetActive(isMerge);
    Child("Title/MergeShopGray")->SetActive(!isMerge && MergeHelper::IsOpenMergeShop());
}

void ShopView::ShowSections(const Ordered<Section>& sections, const Ref<GameObject>& list,
                            const std::function<Ref<GameObject>(const std::string&)>& make, bool isExpanded) {
    for (const Section& section : sections) {
        const bool isDue = section.IsDue();
        Ref<GameObject> row = list->Find(section.Name);
        if (!row && isDue) {
            row = make(section.Name);
        }
        if (row) {
            row->SetActive(isDue && (isExpanded || !section.IsFeatured || section.IsFeatured()));
            row->SetAsLastSibling();
        }
    }
}

void ShopView::ShowHeadRows() {
    ShowSections(
        HeadRows(), _plContent, [this](const std::string& name) { return NewRow(name, _plContent); }, _isExpanded);
    // They stand between the remove-ads row and the free coins' row, also when one comes while the shop is open.
    for (const Section& section : HeadRows()) {
        if (const Ref<GameObject> row = _plContent->Find(section.Name)) {
            row->SetSiblingIndex(_freeGoldItem->SiblingIndex());
        }
    }
}

bool ShopView::HasHeadRow() const {
    return std::ranges::any_of(HeadRows(), [this](const Section& section) {
        const Ref<GameObject> row = _plContent->Find(section.Name);
        return row && row->IsActiveSelf();
    });
}

void ShopView::ShowMergeShopList() {
    ShowTab(ShopType::Merge);
    ShowSections(MergeSections(), _mergeContent,
                 [this](const std::string& name) { return NewRow(name, _mergeContent); });
    DataManager::GetMergeData().SetShowShopRedPointTime(TimeUtil::Tomorrow());
    DataManager::SaveMergeData();
    ZDEventCenter::Instance().PostEvent(DataConstant::SplashMergeShopRedPoint);
}

void ShopView::UpdateShopDisplay() {
    for (const auto& [id, row] : _productRows) {
        row->SetActive(false);
    }
    _removeAbsItem->SetActive(!DataManager::CurrentUser().GetPayData().IsPaid());
    _freeGoldItem->SetActive(IsActiveFreeGold());
    ShowHeadRows();

    std::vector<IAPProductID> shown =
        _isExpanded ? ShopOffers::All() : ShopOffers::Featured(IsActiveFreeGold(), HasHeadRow());
    // The offers come first, and the rest by their ids.
    std::ranges::stable_sort(
        shown, {}, [](IAPProductID id) { return OfferRegistry::Instance().Of(id) ? IAPProductID::None : id; });
    for (const IAPProductID id : shown) {
        const Ref<GameObject> row = ProductRow(id);
        row->SetActive(true);
        row->SetAsLastSibling();
        // A row shows the store's price each time it is shown.
        if (const Ref<ShopRow> behaviour = row->Get<ShopRow>()) {
            behaviour->UpdatePrice();
        }
    }
    _moreOfferItem->SetActive(!_isExpanded);
    _moreOfferItem->SetAsLastSibling();
}

void ShopView::OnMoreOffersClicked() {
    _isExpanded = true;
    UpdateShopDisplay();
    SlideIn(ShopType::Parlow);
}

Ref<GameObject> ShopView::ProductRow(IAPProductID id) {
    Ref<GameObject>& row = _productRows[id];
    if (!row) {
        const ShopCfgItem* item = ShopConfig::Get().GetItemConfig(id);
        row = NewRow(RowName(*item), _plContent, item);
        row->SetName(fmt::format("Product{}", ToInt(id)));
    }
    return row;
}

Ref<GameObject> ShopView::NewRow(std::string_view name, const Ref<GameObject>& list, const ShopCfgItem* item) {
    const Ref<GameObject> row = Instantiate(fmt::format("ShopItems/{}", name), list);
    row->SetName(std::string(name));
    if (const Ref<ShopRow> behaviour = row->Get<ShopRow>()) {
        behaviour->SetItem(this, item);
    }
    return row;
}

void ShopView::SlideIn(ShopType shopType) {
    _slideIn.Complete();
    const bool isMerge = shopType == ShopType::Merge;
    const SlideTiming& timing = isMerge ? kMergeSlide : kPlSlide;
    const Ref<GameObject> list = isMerge ? _mergeContent : _plContent;
    // Rows made or shown this frame have not been placed yet, and would move with the list's middle once it shrinks
    // with its layout off: the rows start from where the layout puts them. The layout would put them back at once, so
    // it is off until they have arrived, and switching it on lays the list out again.
    const Ref<LayoutGroup> layout = list->Get<LayoutGroup>();
    LayoutController::RebuildIfChanged(*list);
    layout->Enable(false);
    _slideIn = Tween::Sequence(this).Unscaled().OnComplete(Bind(layout, [layout] { layout->Enable(true); }));

    // The merge sections take their turns by their places in the list, hidden ones too; the rows of the coin list by
    // their places among the rows shown.
    float place = 0;
    float turn = 0;
    for (const Ref<GameObject>& row : list->Children()) {
        if (!row->IsActiveSelf()) {
            turn += isMerge ? 1 : 0;
            continue;
        }
        row->SetLocalPosition(Vec2(timing.Offset + timing.OffsetStep * place, row->LocalPosition().y));
        const float seconds = std::min(timing.Seconds + timing.SecondsStep * turn, kLongestSlide);
        _slideIn.Insert(Time::kFixedStep * turn, Tween::LocalMoveX(row, 0, seconds).Ease(Ease::OutBack));
        ++place;
        ++turn;
    }
    _slideIn.AppendInterval(kSettleSeconds);
}

}  // namespace Game
