/*
 * Sorts the chains into four tabs, shows one tab at a time and switches its lists on and off as
 * they scroll through the viewport. StartInit builds the tabs and lists; each enabling lends the
 * counters to the reward flights, opens the first tab and sets the red points. Claims in the cells
 * come back as events, which refresh the points or scroll to the next gift. _showScrollIndex names
 * the tab that scrolling and visibility work on.
 */
#include "merge/codex/MergeGalleryView.h"

#include "assets/atlases/DynamicAtlasMgr.h"
#include "economy/presentation/bars/EnergyBar.h"
#include "economy/presentation/bars/TopBar.h"
#include "engine/ui/layout/LayoutController.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideMainData.h"
#include "merge/board/BoardFeedback.h"
#include "merge/codex/GalleryChessList.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessTypeConf.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"

namespace Game {
namespace {

constexpr int kTabCount = 4;
constexpr std::string_view kCoinBar = "Top/TopNodeMerge/TopGold";
constexpr std::string_view kEnergyBar = "Top/TopNodeMerge/TopMergeEnergy";

// The first match wins, so a type that fits several groups lands in the earliest one tested, and
// one that fits none goes to Chess. The result also serves as an index into _tabs, so the enum's
// values must follow the tabs' order.
GalleryType TabOf(EChessType type) {
    return MergeHelper::IsMainProductInGallery(type) ? GalleryType::Product
           : MergeHelper::IsBuildObjInGallery(type)  ? GalleryType::BuildObj
           : MergeHelper::IsRewardInGallery(type)    ? GalleryType::Reward
                                                     : GalleryType::Chess;
}

}  // namespace

void MergeGalleryView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/Bg/Title/Close", Bind(this, &MergeGalleryView::OnCloseClicked));
    BindButton(kCoinBar, Bind(this, [this] { LeaveFor(OnOpenShopAction); }));
    BindButton(kEnergyBar, Bind(this, [this] { LeaveFor(OnOpenBuyEnergyAction); }));
    // The tabs come first, because CreateLists puts each list under its tab's scroll content.
    for (int index = 0; index < kTabCount; ++index) {
        InitTab(index);
    }
    CreateLists();
}

void MergeGalleryView::InitTab(int index) {
    // The nodes are numbered from 1: index 0 finds ShowChessListBtn1.
    const auto path = [index](std::string_view name) { return fmt::format("Container/Bg/{}{}", name, index + 1); };
    _tabs.push_back({.Selected = Child(path("TopButtonRoot/ShowChessListBtn")),
                     .Button = Child(path("TopButtonRoot/ChessListBtn")),
                     .RedPoint = Child(path("TopButtonRoot/RedPoint")),
                     .Scroll = Child<ScrollRect>(path("ScrollRoot/ChessListScroll"))});
    BindButton(path("TopButtonRoot/ChessListBtn"), Bind(this, [this, index] { ShowTab(index); }));
    _tabs.back().Scroll->OnValueChanged += Bind(this, [this] { UpdateVisibleLists(); });
}

void MergeGalleryView::CreateLists() {
    for (const auto& [type, chain] : ChessConf::Get().GetChessTypeIdDic()) {
        // A chain without a gallery reward has no place in the codex.
        if (ChessTypeConf::Get().GetGalleryRewardId(type) > 0) {
            Tab& tab = _tabs[ToInt(TabOf(type))];
            tab.Lists.push_back(
                Instantiate<GalleryChessList>("Merge/UI/GalleryChessList", tab.Scroll->Content->Node()));
            tab.Lists.back()->Init(type);
        }
    }
}

void MergeGalleryView::OnEnable() {
    BaseView::OnEnable();
    ZDEventCenter& events = ZDEventCenter::Instance();
    events.AddListener(MergeEvents::kGalleryMoveToReward, Bind(this, &MergeGalleryView::MoveToReward));
    events.AddListener(MergeEvents::kGallerySplashRedPoint, Bind(this, &MergeGalleryView::SplashRedPoints));
}

void MergeGalleryView::OnDisable() {
    BaseView::OnDisable();
    ZDEventCenter::Instance().RemoveListeners(*this);
    // The chains' pictures go with the popup, unless something on show still draws from them.
    DynamicAtlasMgr::Instance().TryDestroyGameAtlas();
}

void MergeGalleryView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    _popupStyle = PopupStyle::Bounce;
    LendCounters();
    ShowTab(ToInt(GalleryType::Chess));
    SplashRedPoints();
}

// The flights are shared, so they must be pointed at this view's counters before a claim.
// GalleryChessItem asks them for the bar to fly to.
void MergeGalleryView::LendCounters() const {
    RewardsEffect& flights = BoardFeedback::TopFlights();
    flights.SetCoinTopBar(Child<TopBar>(kCoinBar));
    flights.SetEnergyTopBar(Child<EnergyBar>(kEnergyBar));
    flights.SetFlyCoinEndPos(Child(kCoinBar)->Child("Icon")->Position());
}

void MergeGalleryView::ShowTab(int index) {
    // Set first, since UpdateVisibleLists and MoveToReward below read it.
    _showScrollIndex = index;
    for (const Tab& tab : _tabs) {
        const bool isShown = &tab == &_tabs[index];
        tab.Selected->SetActive(isShown);
        tab.Button->SetActive(!isShown);
        tab.Scroll->Node().SetActive(isShown);
    }
    // Both calls below measure the lists' positions, so the layout of the tab just switched on has
    // to be settled now and not later in the frame.
    LayoutController::ForceRebuildLayoutImmediate(_tabs[index].Scroll->Content->Node());
    UpdateVisibleLists();
    MoveToReward();
}

void MergeGalleryView::UpdateVisibleLists() const {
    const Tab& tab = _tabs[_showScrollIndex];
    const float scrolled = tab.Scroll->Content->AnchoredPosition().y;
    for (const Ref<GalleryChessList>& list : tab.Lists) {
        // Positions fall below zero going down, while the content's y grows with scrolling. A list
        // at -690 with 500 scrolled has its top 190 below the viewport's upper edge. If it is 490
        // high and 1200 is scrolled, its top is at -510 and its bottom at -20, so it is out of
        // view.
        const float top = -list->Node().LocalPosition().y - scrolled;
        list->SetInView(top <= tab.Scroll->ViewRect().Size().y && top + list->Get<RectTransform>()->Size().y >= 0);
    }
}

// Scrolls the open tab to its first chain with a gift, and leaves the tab where it is if there is
// none.
void MergeGalleryView::MoveToReward() {
    constexpr float kSeconds = 0.3f;
    constexpr float kMargin = 50;
    const Tab& tab = _tabs[_showScrollIndex];
    const auto list = std::ranges::find_if(tab.Lists, [](const auto& each) { return each->HasReward(); });
    if (list == tab.Lists.end()) {
        return;
    }
    const Ref<RectTransform> content = tab.Scroll->Content;
    // Content shorter than the viewport would give a negative range, and clamp needs an upper
    // bound that is not below the lower one.
    const float range = std::max(0.f, content->Size().y - tab.Scroll->ViewRect().Size().y);
    // Leaves 50 above the list where there is room. A list at -690 asks for 640; with content of
    // 1500 in a viewport of 1000 the range is 500, so the target is 500.
    const float target = std::clamp(-kMargin - (*list)->Node().LocalPosition().y, 0.f, range);
    // Neither leftover momentum nor an earlier tween may go on moving the content against the new
    // one.
    tab.Scroll->StopMovement();
    _scrolling.Kill();
    _scrolling = Tween::Value(content, content->AnchoredPosition().y, target, kSeconds, [content](float y) {
                     content->SetAnchoredPosition({0, y});
                 }).Ease(Ease::Linear);
}

// Covers the hidden tabs too, which works because HasReward needs no cells.
void MergeGalleryView::SplashRedPoints() const {
    for (const Tab& tab : _tabs) {
        tab.RedPoint->SetActive(std::ranges::any_of(tab.Lists, [](const auto& list) { return list->HasReward(); }));
    }
}

void MergeGalleryView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    const Tab& tab = _tabs.front();
    // The exchange clears the flag even when the tab has no lists, so one setting of it starts the
    // guide at most once.
    if (!std::exchange(MergeHelper::Flags().MergeGalleryGuideInAlert, false) || tab.Lists.empty()) {
        return;
    }
    // The step is about the first chain's first item: a reward further down has scrolled the list away from it, and
    // the guide would point at nothing on show.
    _scrolling.Kill();
    tab.Scroll->StopMovement();
    tab.Scroll->Content->SetAnchoredPosition({0, 0});
    // Makes the first list's cells now that it is at the top. Until they exist FirstCell finds
    // nothing for the guide to point at.
    UpdateVisibleLists();
    const auto firstCell = Bind(this, [list = tab.Lists.front()](GuideButtonID) { return list->FirstCell(); });
    if (const auto layer =
            MergeGuideLayer::Run(GuideMainData::Instance().GetMergeGalleryGuideInAlertCfg(), firstCell)) {
        // Held still only if a guide layer really opened, as the layer's end is what turns
        // scrolling on again.
        tab.Scroll->Enable(false);
        layer->OnDidEndGuide += Bind(this, [scroll = tab.Scroll] { scroll->Enable(true); });
    }
}

bool MergeGalleryView::OnKeyBackClicked() {
    // While a merge guide is on, the key counts as handled and the view stays open.
    return GuideMainData::Instance().HasMergeGuide() || BaseView::OnKeyBackClicked();
}

// The view is kept for reuse, so handlers left here would also run for whoever opens it next.
void MergeGalleryView::OnRecycle() {
    BaseView::OnRecycle();
    OnOpenShopAction.Clear();
    OnOpenBuyEnergyAction.Clear();
}

}  // namespace Game
