/*
 * Counts the time the home screen is left alone and, at five seconds, sets the level button
 * breathing until the next press. Update drives both the start and the stop, and `_inBreath` keeps
 * the count from running while a tip shows.
 */
#include "home/screen/TouchMove.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "engine/input/Input.h"
#include "home/guides/GuideID.h"
#include "home/screen/HomeView.h"
#include "home/screen/MainView.h"

namespace Game {

bool TouchMove::IsIdleAtHome() {
    const UserData& user = DataManager::CurrentUser();
    return !Input::PointerHeld() && !AlertManager::Instance().IsHavePopView() && MainView::Instance()->IsInMain() &&
           user.MainGuideId > ToInt(GuideID::Level) && !user.IsPassedAllLevels();
}

void TouchMove::Update() {
    constexpr float kTipSeconds = 5;
    // The time is added last, so a popup or another page pauses the count without clearing it.
    // Clearing takes a press or a shown tip.
    if (!_inBreath && IsIdleAtHome() && (_noTouchTime += Time::Delta()) >= kTipSeconds) {
        ShowBtnTip();
    }
    if (Input::PointerDown()) {
        _noTouchTime = 0;
        if (_inBreath) {
            StopBtnTip();
        }
    }
}

void TouchMove::ShowBtnTip() {
    _noTouchTime = 0;
    // Only over a house page with nothing open on it.
    if (MainView::Instance()->IsInMain() && !AlertManager::Instance().IsHavePopView()) {
        _inBreath = true;
        HomeView::Instance()->ShowBreathInLevelButton();
    }
}

void TouchMove::StopBtnTip() {
    _inBreath = false;
    HomeView::Instance()->StopBreathInLevelButton();
}

}  // namespace Game
