/*
 * Runs the row of five tabs: works out where the tabs, the lines between them and the highlight
 * stand, and turns taps and drags into events. An accepted tap on an unlocked tab only raises
 * OnMoveIndex; `_curIndex` and the layout follow when MoveToPage or SetIndexSelected is called. A
 * finished drag goes the other way: DragMove sets `_curIndex`, raises OnDragMoveIndex and lays the
 * bar out itself. Both ask IsHeld first, and LayOut derives its positions from `_curIndex`.
 */
#include "home/screen/BottomSwitch.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/util/GameConstant.h"
#include "app/util/HapticHelper.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "engine/tween/Tween.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/guides/GuideMainData.h"
#include "home/scene/HomePage.h"
#include "home/scene/MainScene.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"

namespace Game {

namespace {

// SetStatus indexes `_selected` with it, and that array has five places, so the two must change
// together.
constexpr int kTabCount = 5;
constexpr float kBarWidth = 1080;
// The widths fill the bar exactly: four tabs of 186 and a selected one of 336 make 744 + 336 =
// 1080.
constexpr float kTabWidth = 186;
constexpr float kSelectedWidth = 336;
constexpr float kMoveSeconds = 0.2f;

// Only the home page and the town can be locked, each by its own test; any other index counts as
// unlocked.
bool IsUnlock(int page) {
    return page == GameConstant::HomeViewIndex ? Cache::IsUnlockMainPL()
                                               : page != GameConstant::TownViewIndex || HomeView::IsMergeOpen();
}

// Ends the node's earlier tweens first, or an unfinished slide would go on pulling it to its old
// place. Zero seconds puts it there at once.
void MoveX(const Ref<GameObject>& node, float x, float seconds, Ease ease = Ease::OutQuad) {
    Tween::KillOf(node);
    if (seconds > 0) {
        Tween::LocalMoveX(node, x, seconds).Ease(ease);
    } else {
        node->SetLocalX(x);
    }
}

}  // namespace

void BottomSwitch::Start() {
    _curIndex = DataManager::CurrentUser().HomePageIndex;
    // `_selected` is still empty here, so this layout gives each tab its look, without animation.
    LayOut(0);
    JudgeShowLock();
    for (int index = 0; index < kTabCount; ++index) {
        ButtonManager::AddListener(Tab(index)->Get<ZDButton>(), Bind(this, [this, index] { OnTabClicked(index); }));
    }
    ZDEventCenter::Instance().AddListener(DataConstant::UpdateBottomBtn, Bind(this, &BottomSwitch::JudgeShowLock));
    ZDEventCenter::Instance().AddListener(DataConstant::UnlockHomeBottomBtn, Bind(this, &BottomSwitch::ShowUnlock));
}

void BottomSwitch::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

// Has a side effect: when the guide points at the merge map button, asking also finishes that
// guide. OnTabClicked therefore asks it last, so that a tap refused for another reason does not
// end the guide.
bool BottomSwitch::IsCanSwitch() {
    const GuideMainData& guides = GuideMainData::Instance();
    if (!guides.HasMergeGuide()) {
        return !MainScene::IsPlaceBusy();
    }
    const bool isGuided = guides.IsGuideTargetButton(GuideButtonID::HomeMergeMap);
    if (isGuided) {
        guides.GuideFinish(GuideID::OpenMergeMap);
    }
    return isGuided;
}

// A forced popup task holds the tabs as it holds the home screen's buttons: leaving the town stops every tween and
// reward flight, and with them what the task waits for to complete.
bool BottomSwitch::IsHeld() {
    const Ref<HomeView> home = HomeView::Instance();
    // The missing view is tested first because the next tests use `home`.
    return !home || !home->PlayFinished() || home->IsStopClick || HomePage::Instance()->IsInMove() ||
           ControllerManager::HasForceTask();
}

void BottomSwitch::OnTabClicked(int index) {
    if (IsHeld() || Cache::Instance().InPlotReplay || index == _curIndex || !IsCanSwitch()) {
        return;
    }
    HapticHelper::Vibrate(ZDHapticStyle::Button);
    if (IsUnlock(index)) {
        OnMoveIndex.Run(index);
    } else if (index == GameConstant::TownViewIndex) {
        HomeView::ShowMergeLockedTip();
    } else {
        EffectMgr::CreateFadeTxt(ZDLocalizedString::Localized("Help.HomeUnlock", "HelpText/HelpText.xml"));
    }
}

void BottomSwitch::MoveToPage(int index) {
    // Asking for the page already chosen starts nothing, so a call for the tab that DragMove has
    // just set does not restart its slide.
    if (std::exchange(_curIndex, index) != index) {
        LayOut(kMoveSeconds);
    }
}

void BottomSwitch::ResetBottom() {
    MoveToPage(GameConstant::HomeViewIndex);
}

void BottomSwitch::MoveToAreas() {
    MoveToPage(GameConstant::AreaViewIndex);
}

// Unlike MoveToPage, this lays out even for an unchanged index, and so also cuts short a slide
// under way.
void BottomSwitch::SetIndexSelected(int index) {
    _curIndex = index;
    LayOut(0);
}

void BottomSwitch::SetRedPointActive(int index, bool value) const {
    if (index >= 0 && index < kTabCount) {
        if (const auto red = Tab(index)->Find("Red")) {
            red->SetActive(value);
        }
    }
}

void BottomSwitch::OnDragBegin() {
    const Ref<GameObject> highlight = Child("SelectImg");
    // Stopped before its place is read: a running tween would keep moving the highlight away from
    // the finger.
    Tween::KillOf(highlight);
    _moveBeginX = highlight->LocalPosition().x;
}

void BottomSwitch::OnDragMove(float movePer) const {
    constexpr float kDragReach = 80;
    // Counted from where the drag began, so repeated calls do not add up: a `movePer` of 0.5 puts
    // it 40 units from there.
    Child("SelectImg")->SetLocalX(_moveBeginX + movePer * kDragReach);
}

void BottomSwitch::OnDragCancel() const {
    // The same centre that LayOut gives, since the tabs to the left all have the resting width.
    // For tab 2 it is -540 + 372 + 168 = 0, the middle of the bar.
    const float x = -kBarWidth / 2 + kTabWidth * static_cast<float>(_curIndex) + kSelectedWidth / 2;
    MoveX(Child("SelectImg"), x, kMoveSeconds);
}

void BottomSwitch::DragMove(int index) {
    if (IsHeld() || index == _curIndex || index < 0 || index >= kTabCount) {
        return;
    }
    // Set before the event is raised, so that a listener already reads the new tab from CurIndex.
    _curIndex = index;
    OnDragMoveIndex.Run(index);
    LayOut(kMoveSeconds);
}

void BottomSwitch::LayOut(float seconds) {
    // The left edge of the tab in hand, moved on by each width. With tab 0 selected, its centre is
    // -540 + 168 = -372, Line1 stands at -204, and tab 1 is centred at -204 + 93 = -111.
    float left = -kBarWidth / 2;
    for (int index = 0; index < kTabCount; ++index) {
        const float width = index == _curIndex ? kSelectedWidth : kTabWidth;
        MoveX(Tab(index), left + width / 2, seconds);
        if (index == _curIndex) {
            MoveX(Child("SelectImg"), left + width / 2, seconds);
        }
        if (index > 0) {
            MoveX(Child(fmt::format("Line{}", index)), left, seconds, Ease::OutExpo);
        }
        SetStatus(index, seconds);
        left += width;
    }
}

// A tab that keeps its state keeps its look; a newly selected one pops, and one let go of settles back.
void BottomSwitch::SetStatus(int index, float seconds) {
    constexpr float kRaised = 65;
    constexpr float kRestingScale = 0.9f;
    constexpr float kPopScale = 1.3f;
    constexpr float kPopSeconds = 0.1f;
    constexpr float kSettleSeconds = 0.15f;
    const bool selected = index == _curIndex;
    // An empty entry equals neither true nor false, so the first layout always passes.
    if (std::exchange(_selected[index], selected) == selected) {
        return;
    }
    const Ref<GameObject> icon = Tab(index)->Child("Icon");
    Tab(index)->Child("GradientText")->SetActive(selected);
    // A quick change of tabs can come during a pop or a settling, whose tween would otherwise work
    // against the new scale.
    Tween::KillOf(icon);
    icon->SetLocalPosition({0, selected ? kRaised : 0, 0});
    if (seconds <= 0) {
        icon->SetLocalScale(selected ? 1 : kRestingScale);
    } else if (selected) {
        Tween::Sequence(icon)
            .Append(Tween::Scale(icon, kPopScale, kPopSeconds))
            .Append(Tween::Scale(icon, 1, kSettleSeconds));
    } else {
        Tween::Scale(icon, kRestingScale, seconds).Ease(Ease::OutBack);
    }
}

void BottomSwitch::JudgeShowLock() const {
    for (int index = 0; index < kTabCount; ++index) {
        Tab(index)->Child("Icon/Lock")->SetActive(!IsUnlock(index));
    }
}

Routine BottomSwitch::BreakLock() {
    co_await Seconds(0.5f);
    Instantiate("Other/Homeicon_Unlock", Tab(GameConstant::HomeViewIndex)->Child("Icon"))->Destroy(1);
    SoundManager::PlayEffect(SoundEffect::LockBreak);
    // Reads the lock state afresh for each tab, so the lock goes only if its page is really
    // unlocked, and only after the breaking effect has begun.
    JudgeShowLock();
}

}  // namespace Game
