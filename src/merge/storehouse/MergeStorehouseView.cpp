/*
 * Fills the storehouse's scroll list with slots and producers' places, and hands what the player
 * takes out to its opener through events. StartInit finds the scroll list and binds the buttons,
 * so it has to run before Init, which builds on `_scrollRect`. The items themselves rest in
 * MergeData; the view passes on only slot numbers and place indices. Guides flagged beforehand
 * start once the view is shown, and may hold the list still until their step is finished.
 */
#include "merge/storehouse/MergeStorehouseView.h"

#include <ranges>

#include "app/views/AlertManager.h"
#include "engine/ui/layout/LayoutController.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideMainData.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/config/WarehouseStorageConf.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/guides/MergeGuides.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/storehouse/ProductStoreItem.h"
#include "merge/storehouse/StoreBuildPropItem.h"
#include "merge/storehouse/StoreItem.h"

namespace Game {
namespace {

// Eight rows of four, which the prefab must hold as StoreRow1 to StoreRow8.
constexpr int kSlotCount = 32;
constexpr int kSlotsPerRow = 4;
constexpr int kMaterialCount = 4;
// Both names are also the paths of the sections' nodes in the scroll content.
constexpr std::string_view kFolded = "ProductStoreRoot";
constexpr std::string_view kUnfolded = "AllProductStoreRoot";

bool ShowsProductStores() {
    constexpr int kFromMergeLevel = 30;
    return MergeData::Current().MergeLevel >= kFromMergeLevel;
}

}  // namespace

void MergeStorehouseView::StartInit() {
    BaseView::StartInit();
    _scrollRect = Child<ScrollRect>("Container/Bg/NormalScrollView");
    BindButton("Container/Bg/TopBg/Close", Bind(this, &MergeStorehouseView::OnCloseClicked));
    BindButton("Container/Bg/TipBg/HelpBtn", [] { AlertManager::Instance().PopView(AlertType::WareHouseHelpView); });
    BindButton("Container/Bg/FoldBtn", Bind(this, [this] { SetUnfolded(false); }));
    BindButton("Container/Bg/UnfoldBtn", Bind(this, [this] { SetUnfolded(true); }));
}

void MergeStorehouseView::Init() {
    // A second call would bind the handlers and add the producers' places again.
    if (!_storeItems.empty()) {
        return;
    }
    InitSlots();
    // The folded section takes the table's first four rows and the unfolded one takes them all, so
    // those first lines have a widget in both.
    InitProductStores(kFolded, kSlotsPerRow);
    InitProductStores(kUnfolded, WarehouseStorageConf::Get().ListItems().size());
    for (int material = 0; material < kMaterialCount; ++material) {
        Child<StoreBuildPropItem>(fmt::format("Container/BottomBg/BuildProp{0}", material + 1))
            ->Init(static_cast<PropID>(ToInt(PropID::Build_Wood) + material));
    }
    // The producers' tip takes the place of the hint.
    Child("Container/Bg/TipBg")->SetActive(ShowsProductStores());
    Child("Container/Bg/Hint")->SetActive(!ShowsProductStores());
    if (ShowsProductStores()) {
        // Comes after both sections are filled, because the layout that it rebuilds and measures
        // depends on them.
        SetUnfolded(false);
    }
    _scrollRect->OnValueChanged += Bind(this, [this] { OnScrolled(); });
}

void MergeStorehouseView::InitSlots() {
    for (int index = 0; index < kSlotCount; ++index) {
        // Rows, columns and slot numbers count from 1: index 5 is StoreRow2/2 and slot 6.
        const auto slot =
            InList("StoreRoot")
                ->Child<StoreItem>(fmt::format("StoreRow{0}/{1}", index / kSlotsPerRow + 1, index % kSlotsPerRow + 1));
        slot->Init(index + 1);
        slot->OnSplashNextItem += Bind(this, &MergeStorehouseView::OfferNextSlot);
        slot->OnOpenCoinShop += Bind(this, &MergeStorehouseView::OpenCoinShop);
        // The opener acts before the guide moves on, and the slot redraws itself from MergeData
        // once this returns.
        slot->OnTakOutChess += Bind(this, [this](int itemId) {
            OnTakOutChessFromStore.Run(itemId);
            FinishGuideStep(GuideID::MergeWareHouse);
        });
        _storeItems.push_back(slot);
    }
}

void MergeStorehouseView::InitProductStores(std::string_view section, size_t count) {
    for (const WarehouseItem& row : WarehouseStorageConf::Get().ListItems() | std::views::take(count)) {
        const auto place = Instantiate<ProductStoreItem>("Merge/UI/ProductStoreItem", InList(section)->Child("Root"));
        place->Init(row.Type);
        place->OnTakOutChess += Bind(this, &MergeStorehouseView::TakeOutOfProductStore);
        _productStoreItems.push_back(place);
    }
}

// Slot numbers start at 1 but the vector at 0, so the entry at StoreNum is the first slot still
// locked: with 9 open, entry 9 is slot 10. With all 32 open there is no such entry.
void MergeStorehouseView::OfferNextSlot() const {
    if (const int openSlots = MergeData::Current().StoreNum; openSlots < kSlotCount) {
        _storeItems[openSlots]->UpdateItem();
    } else {
        Log::Info("Max StoreNum!!!");
    }
}

void MergeStorehouseView::TakeOutOfProductStore(int index) {
    OnTakOutChessFromProductStore.Run(index);
    // Goes through the whole list without stopping at a match, since the folded and the unfolded
    // section may each show this place.
    for (const Ref<ProductStoreItem>& place : _productStoreItems) {
        if (place->Index() == index) {
            place->TurnToEmpty();
        }
    }
    FinishGuideStep(GuideID::MergeWareHouse_Product);
}

void MergeStorehouseView::OpenCoinShop() {
    // OnCloseClicked does nothing during an animation, so without this check the shop could open
    // while the storehouse stays.
    if (!IsAnimating()) {
        // The event is emptied before it runs, so its handlers are called once at most.
        std::exchange(OnOpenShopAction, {}).Run();
        OnCloseClicked();
    }
}

// The order matters: the sections are switched first, then the layout is rebuilt, then the list is
// scrolled, and only then can the fold button be placed by where its marker has ended up.
void MergeStorehouseView::SetUnfolded(bool isUnfolded) {
    InList(kFolded)->SetActive(!isUnfolded);
    InList(kUnfolded)->SetActive(isUnfolded);
    Child("Container/Bg/UnfoldBtn")->SetActive(!isUnfolded);
    Child("Container/Bg/FoldBtn")->SetActive(isUnfolded);
    LayoutController::ForceRebuildLayoutImmediate(_scrollRect->Content->Node());
    _scrollRect->SetVerticalNormalizedPosition(1);
    PlaceFoldButtons();
}

/// Each button rides on the lower edge of its section, but stays in sight when that edge does not.
void MergeStorehouseView::PlaceFoldButtons() const {
    constexpr float kLowest = -620;
    constexpr float kHighest = 510;
    const GameObject& panel = *Child("Container/Bg");
    const bool isUnfolded = InList(kUnfolded)->IsActiveSelf();
    // The marker moves with the scrolled content while the button hangs on the fixed panel, so its
    // position is converted into the panel's space.
    const Vec3 marker =
        panel.ToLocal(InList(isUnfolded ? "AllProductStoreRoot/FoldRoot" : "ProductStoreRoot/UnfoldRoot")->Position());
    // A marker at -900 leaves the button at -620, and one at 600 leaves it at 510; between the
    // limits the button follows exactly.
    panel.Child(isUnfolded ? "FoldBtn" : "UnfoldBtn")
        ->SetLocalPosition(Vec2(marker.x, std::clamp(marker.y, kLowest, kHighest)));
}

void MergeStorehouseView::OnScrolled() {
    constexpr float kPullToUnfold = -60;
    PlaceFoldButtons();
    // Dragging the folded list 60 units past its start unfolds it. The folded section is inactive
    // from then on, so this cannot fire again until the player folds the list.
    if (InList(kFolded)->IsActiveSelf() && _scrollRect->Content->AnchoredPosition().y <= kPullToUnfold) {
        SetUnfolded(true);
    }
}

void MergeStorehouseView::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    // Closing also finishes the producer guide's step, so that guide does not wait for an item to
    // be taken out. The base class closes the view last, after the board and the listeners have
    // been told.
    FinishGuideStep(GuideID::MergeWareHouse_Product);
    if (const Ref<BoardSlotPage>& board = BoardSlotPageMgr::Page()) {
        board->CheckFromStoreChessShow();
    }
    ZDEventCenter::Instance().PostEvent(MergeEvents::kCloseBag);
    BaseView::OnCloseClicked();
}

bool MergeStorehouseView::OnKeyBackClicked() {
    // While there is a merge guide the key counts as handled and the view stays open.
    return GuideMainData::Instance().HasMergeGuide() || BaseView::OnKeyBackClicked();
}

void MergeStorehouseView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    MergeHelper::RunFlags& flags = MergeHelper::Flags();
    GuideMainData& guides = GuideMainData::Instance();
    // Each flag is cleared as it is read. One guide starts per showing, and a flag further down
    // the chain stays set for the next one.
    if (std::exchange(flags.MergeStoreGuideInAlert, false)) {
        StartGuide(guides.MergeGuideWareHouseInAlert(), true);
    } else if (std::exchange(flags.MergeMaterialGuideInAlert, false)) {
        StartGuide(guides.MergeGuideBuildMaterialInAlert(), false);
    } else if (std::exchange(flags.MergeWareHouseProductGuideInAlert, false)) {
        // The guide points at a place in the unfolded section, which has to be active and laid out
        // first.
        SetUnfolded(true);
        StartGuide(guides.MergeGuideWareHouseProductInAlert(), true);
    }
}

// `holdsList` marks a guide that asks for something to be taken out: it needs a free cell and a
// stored item, and the list is locked so that its target cannot scroll away. The material guide
// passes false, as it points at the bar below the list.
void MergeStorehouseView::StartGuide(MergeGuideCfgPtr config, bool holdsList) {
    // A step that asks to take something out could never end on a full board, nor over a place that holds nothing.
    // Both point at the first place of their list.
    const MergeData& merge = MergeData::Current();
    const ChessPtr shown =
        config->ID == GuideID::MergeWareHouse ? merge.GetChessDataFromStore(1) : merge.GetDataFromProductStore(1);
    if (holdsList && (merge.ReturnEmptySlotId() == -1 || !shown)) {
        Log::Info("The storehouse's guide {0} is left out: {1}", ToInt(config->ID),
                  shown ? "the board is full" : "its place holds nothing");
        GuideMainData::Instance().EndGuide();
        return;
    }
    _scrollRect->Enable(!holdsList);
    // The config is moved away here, so its id has to be read before.
    MergeGuideLayer::Run(std::move(config), Bind(this, &MergeStorehouseView::GetGuideButton));
}

void MergeStorehouseView::FinishGuideStep(GuideID id) const {
    MergeGuides::FinishStepOf({id});
    // Undoes the lock set by StartGuide. A guide that holds the list must end through here, or the
    // list stays still.
    _scrollRect->Enable(true);
}

// Looks up the node that a guide step points at; an id that is not listed gives null. The slot's
// case needs Init to have filled `_storeItems`.
Ref<GameObject> MergeStorehouseView::GetGuideButton(GuideButtonID id) const {
    switch (id) {
        case GuideButtonID::MergeWareHouse: return _storeItems.front()->Node();
        case GuideButtonID::MergeMaterial: return Child("Container/BottomBg");
        case GuideButtonID::MergeWareHouse_Close: return Child("Container/Bg/TopBg/Close");
        case GuideButtonID::MergeWareHouse_Product: return InList(kUnfolded)->Child("Root/ProductStoreItem");
        default: return nullptr;
    }
}

}  // namespace Game
