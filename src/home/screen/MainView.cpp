#include "home/screen/MainView.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/util/GameConstant.h"
#include "engine/render/Camera.h"
#include "framework/platform/ZDHapticFeedback.h"
#include "home/screen/BottomSwitch.h"
#include "merge/state/MergeHelper.h"

namespace Game {

namespace {

struct TabRedPoints : std::map<int, std::function<bool()>> {};

bool IsLockedTown(int page) {
    return page == GameConstant::TownViewIndex && !MergeHelper::IsOpenMergeGame();
}

bool IsFullScreen(int page) {
    return page == GameConstant::AreaViewIndex || page == GameConstant::SettingViewIndex || IsLockedTown(page);
}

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
    GetPageView(GameConstant::HomeViewIndex);
}

bool MainView::IsInMove() const {
    return _bottomSwitch && _bottomSwitch->IsInMove();
}

bool MainView::IsInMain() const {
    return _curIndex == GameConstant::HomeViewIndex || _curIndex == GameConstant::TownViewIndex;
}

Ref<GameObject> MainView::GetPageView(int index) {
    const Ref<GameObject> pages = Child("ViewNodes");
    Ref<GameObject> page = pages->Find(GetViewName(index));
    if (!page && (page = Instantiate(Catalogue::TryLoad<Template>(GetPrefabFile(index)), pages))) {
        page->SetName(GetViewName(index));
    }
    return page;
}

Ref<GameObject> MainView::GetTab(int index) const {
    return _bottomSwitch->Tab(index);
}

void MainView::OnMoveToPage(int index) {
    OnBeginMoving.Run();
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

void MainView::MoveToAreas() {
    OnMoveToPage(GameConstant::AreaViewIndex);
}

void MainView::MoveNext(bool isLeft) {
    _bottomSwitch->DragMove(_curIndex + (isLeft ? -1 : 1));
}

void MainView::SetIndexSelect(int index) {
    if (index == _curIndex) {
        return;
    }
    if (const auto page = IsFullScreen(_curIndex) ? GetPageView(_curIndex) : nullptr) {
        page->SetActive(false);
    }
    _curIndex = index;
    LookAwayFromPlace(IsFullScreen(index));
    if (const auto page = GetPageView(index)) {
        page->SetActive(true);
    }
    _bottomSwitch->MoveToPage(index);
    _stayTriggerCo.Stop();
    _stayTriggerCo = StartRoutine(AwaitStay());
}

Routine MainView::AwaitStay() {
    constexpr float kStaySeconds = 0.5f;
    co_await RealSeconds(kStaySeconds);
    OnStay.Run(_curIndex);
}

// A place that nobody can see need not be drawn.
void MainView::LookAwayFromPlace(bool away) {
    constexpr float kFarAway = 1000;
    GameObject& camera = Camera::Main()->Node();
    if (away && !_defaultCameraPos) {
        _defaultCameraPos = camera.Position();
        camera.SetLocalX(kFarAway);
    } else if (!away && _defaultCameraPos) {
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
        GetTab(page)->Child("Red")->SetActive(page != DataManager::CurrentUser().HomePageIndex && isLit());
    }
}

}  // namespace Game
