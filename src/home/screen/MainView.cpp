/*
 * Keeps the page on show in step with the tab bar. A switch comes from the bar's move events or
 * from a direct call to OnMoveToPage, which tells the listeners and hands over to SetIndexSelect;
 * that swaps the views, turns the camera, moves the bar and restarts the stay timer. Pages are
 * looked up by name under "ViewNodes" and instantiated when the lookup fails. The steps share
 * _curIndex, which Awake takes from the user's saved page.
 */
#include "home/screen/MainView.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/platform/ZDHapticFeedback.h"
#include "home/guides/GuideMainData.h"
#include "home/rooms/areas/AreaView.h"
#include "home/scene/HomePage.h"
#include "home/screen/BottomSwitch.h"
#include "home/screen/HomeView.h"
#include "merge/state/MergeHelper.h"

namespace Game {

namespace {

// A type of its own gives the map its own slot in Global, apart from another map of the same
// shape.
struct TabRedPoints : std::map<int, std::function<bool()>> {};

constexpr int kPageCount = 5;

bool IsPage(int index) {
    return index >= 0 && index < kPageCount;
}

// Until the merge game opens, the town's index stands for a separate full-screen page,
// "EventView", instead of the shared home view.
bool IsLockedTown(int page) {
    return page == GameConstant::TownViewIndex && !MergeHelper::IsOpenMergeGame();
}

bool IsFullScreen(int page) {
    return page == GameConstant::AreaViewIndex || page == GameConstant::SettingViewIndex || IsLockedTown(page);
}

// The indexes that fall through to "HomeView" share one child of "ViewNodes", so moving between
// them swaps no view. GetPrefabFile has to split the pages in the same way, or a template would be
// stored under another page's name.
const char* GetViewName(int page) {
    return page == GameConstant::AreaViewIndex      ? "AreaView"
           : page == GameConstant::SettingViewIndex ? "SettingView"
           : IsLockedTown(page)                     ? "EventView"
                                                    : "HomeView";
}

const char* GetPrefabFile(int page) {
    if (IsLockedTown(page)) {
        return "Alert/MainScene/EventView";
    }
    if (page == GameConstant::SettingViewIndex) {
        return ZDHapticFeedback::IsAvailable() ? "Alert/MainScene/Setting3View" : "Alert/MainScene/SettingView";
    }
    return page == GameConstant::AreaViewIndex ? "Alert/MainScene/AreasView" : "Alert/MainScene/HomeView";
}

}  // namespace

void MainView::Awake() {
    Global<Ref<MainView>>() = this;
    _curIndex = DataManager::CurrentUser().HomePageIndex;
    _bottomSwitch = Child<BottomSwitch>("BottomPanel");
    _bottomSwitch->OnMoveIndex.Add(Bind(this, &MainView::OnMoveToPage));
    _bottomSwitch->OnDragMoveIndex.Add(Bind(this, &MainView::OnMoveToPage));
    InitOffset();
    GetPageView(GameConstant::HomeViewIndex);
}

bool MainView::IsInMove() const {
    return _bottomSwitch && _bottomSwitch->IsInMove();
}

// A canvas that keeps the design's height is as wide as the screen's shape makes it.
void MainView::InitOffset() {
    constexpr float kDesignWidth = 1080;
    constexpr float kDesignHeight = 1920;
    _offsetWidth = kDesignWidth;
    const GameObject* canvas = Node().Parent();
    if (const auto scaler = canvas ? canvas->Get<CanvasScaler>() : nullptr;
        scaler && scaler->MatchWidthOrHeight == 1 && Screen::Height() > 0) {
        // The width is the screen's shape times the design height: a 1080 by 2400 screen gives
        // 0.45 * 1920 = 864 units. Without a scaler that matches the height alone, the width stays
        // 1080.
        _offsetWidth = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) * kDesignHeight;
    }
}

bool MainView::IsInMain() const {
    return _curIndex == GameConstant::HomeViewIndex || _curIndex == GameConstant::TownViewIndex;
}

Ref<GameObject> MainView::GetPageView(int index) {
    if (!IsPage(index)) {
        return nullptr;
    }
    const Ref<GameObject> pages = Child("ViewNodes");
    if (Ref<GameObject> page = pages->Find(GetViewName(index))) {
        return page;
    }
    // What the new page shows goes up to the atlas in one batch.
    const DynamicAtlasDispose batchedUploads;
    Ref<GameObject> page = Instantiate(Catalogue::TryLoad<Template>(GetPrefabFile(index)), pages);
    if (page) {
        // The name is what the lookup above searches for; without it the next request would
        // instantiate the page again.
        page->SetName(GetViewName(index));
    }
    return page;
}

Ref<GameObject> MainView::GetTab(int index) const {
    return _bottomSwitch->Tab(index);
}

Ref<AreaView> MainView::AreasView() {
    const Ref<GameObject> page = GetPageView(GameConstant::AreaViewIndex);
    return page ? page->Find<AreaView>("AreaScrollView") : nullptr;
}

Ref<GameObject> MainView::GetOtherView(GameObject& node, std::string_view name) {
    const Ref<GameObject> view = node.Find(name);
    if (!view) {
        Log::Error("SetOtherView Fail {}", name);
        return nullptr;
    }
    view->SetParent(Child("ViewNodes"));
    return view;
}

void MainView::OnMoveToPage(int index) {
    OnBeginMoving.Run();
    Log::Info("OnMoveIndex: {0} {1}", _curIndex, index);
    // OnPageChange runs while _curIndex still holds the old page. A request for the current page
    // stops here, having told OnBeginMoving alone.
    if (index != _curIndex) {
        OnPageChange.Run(_curIndex, index);
        SetIndexSelect(index);
    }
}

void MainView::OnBackMain() {
    OnMoveToPage(DataManager::CurrentUser().HomePageIndex);
}

void MainView::TryBackHome() {
    if (Cache::IsUnlockMainPL()) {
        OnMoveToPage(GameConstant::HomeViewIndex);
    }
}

// The bar and the pages move together here, whatever page was saved.
void MainView::OnBackMainDic() {
    if (DataManager::CurrentUser().HomePageIndex == GameConstant::TownViewIndex) {
        OnMoveToPage(GameConstant::HomeViewIndex);
    } else {
        // This branch skips OnMoveToPage, so neither OnBeginMoving nor OnPageChange is told.
        SetIndexSelect(Cache::Instance().HomePageIndex);
    }
}

void MainView::MoveToAreas() {
    OnMoveToPage(GameConstant::AreaViewIndex);
}

void MainView::MoveNext(bool isLeft) {
    // Left means the lower index: from page 2 it asks the bar for page 1, and right asks for page
    // 3.
    _bottomSwitch->DragMove(_curIndex + (isLeft ? -1 : 1));
}

void MainView::SetIndexSelect(int index) {
    if (index == _curIndex) {
        return;
    }
    // A full-screen page is the kind that gets hidden. The home view stays active behind it, as
    // the places share it.
    if (const auto page = IsFullScreen(_curIndex) ? GetPageView(_curIndex) : nullptr) {
        page->SetActive(false);
    }
    // Set before the bar moves, so if the bar reports this same index back, OnMoveToPage finds
    // nothing to change.
    _curIndex = index;
    LookAwayFromPlace(IsFullScreen(index));
    if (const auto page = GetPageView(index)) {
        page->SetActive(true);
    }
    _bottomSwitch->MoveToPage(index);
    ShowIndex(index);
}

void MainView::ShowIndex(int index) {
    if (IsPage(index)) {
        // Stopping the earlier wait means that quick switches end in one OnStay, for the page
        // where they stop. An index outside the pages leaves a running wait alone.
        _stayTriggerCo.Stop();
        _stayTriggerCo = StartRoutine(AwaitStay());
    }
}

bool MainView::IsStopDrag() const {
    const Ref<HomeView> home = HomeView::Instance();
    // The checks for a missing or unfinished home view come first, so the later ones are not
    // reached until it is ready.
    return _isStopDrag || !home || !home->IsInited() || HomeView::HasForceTask() || HomePage::Instance()->IsInMove() ||
           GuideMainData::Instance().IsHaveGuide || AlertManager::Instance().IsHavePopView();
}

void MainView::SetBottomAnimationEnable(int index, bool value) const {
    _bottomSwitch->SetAnimationEnable(index, value);
}

Ref<GameObject> MainView::GetSettingTF() const {
    return _bottomSwitch->GetSettingTF();
}

Routine MainView::AwaitStay() {
    constexpr float kStaySeconds = 0.5f;
    co_await RealSeconds(kStaySeconds);
    // Reads _curIndex after the wait, so listeners get the page on show at that moment and not the
    // index given to ShowIndex.
    OnStay.Run(_curIndex);
}

// A place that nobody can see need not be drawn.
void MainView::LookAwayFromPlace(bool away) {
    constexpr float kFarAway = 1000;
    GameObject& camera = Camera::Main()->Node();
    // The saved position doubles as the flag for being turned away. Going from the areas straight
    // to the settings therefore keeps the first position and does not save the far one over it.
    if (away && !_defaultCameraPos) {
        _defaultCameraPos = camera.Position();
        camera.SetLocalX(kFarAway);
    } else if (!away && _defaultCameraPos) {
        // If the camera has left the far point in the meantime, something else has placed it, and
        // that place is kept. The saved position is dropped either way, ready for the next
        // full-screen page.
        if (camera.Position().x == kFarAway) {
            camera.SetPosition(*_defaultCameraPos);
        }
        _defaultCameraPos.reset();
    }
}

std::map<int, std::function<bool()>>& MainView::RedPoints() {
    return Global<TabRedPoints>();
}

void MainView::UpdateBottomRed() {
    for (const auto& [page, isLit] : RedPoints()) {
        // For the saved page the comparison fails first, so its point goes dark without its
        // condition being asked.
        GetTab(page)->Child("Red")->SetActive(page != DataManager::CurrentUser().HomePageIndex && isLit());
    }
}

}  // namespace Game
