/*
 * Leads from the race's state to what the home screen shows: a tap or a task picks a popup, and
 * the button appears, hides or refreshes. The state is read anew from the current user on each
 * call, so nothing is kept here. The popup functions hand their callback on until the popup has
 * gone or could not open. The functions that change race data save the user right afterwards.
 */
#include "events/race/RaceHome.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "events/race/RaceButton.h"
#include "events/race/RaceModule.h"
#include "events/race/RaceViews.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/screen/HomeView.h"
#include "home/tasks/EventPopups.h"

namespace Game::RaceHome {
namespace {

/// `closed` runs once the view has gone, or at once when it could not open.
void AfterDismiss(const Ref<BaseView>& view, Action<> closed) {
    if (!closed) {
        return;
    }
    // A view that could not open will never send its dismiss event, so whoever waits on it is
    // released here.
    if (!view) {
        closed();
        return;
    }
    view->OnAlertDidDismiss += SelfContained([closed = std::move(closed)](BaseView*) { closed(); });
}

}  // namespace

RaceModule& Race() {
    return DataManager::CurrentUser().Get<RaceModule>();
}

// Null when the home screen, its hot buttons, the race's node or the behaviour on it is missing;
// callers must test it each time.
Ref<RaceButton> Button() {
    const Ref<HomeView> home = HomeView::Instance();
    if (!home || !home->HasHotButtons()) {
        return nullptr;
    }
    const Ref<GameObject> node = home->HotButtons().GetHotButtonTF(HomeButtonType::Race);
    return node ? node->Get<RaceButton>() : nullptr;
}

void OnClickRace(Action<> closed) {
    const RaceModule& race = Race();
    const RaceRound* round = race.GetRaceRound();
    // A finished round that has not been shown yet still leads to the race view, so that the
    // player sees how it ended.
    const bool shownAndOver = round && round->IsFinished() && !round->HasRewardToClaim() && round->IsSynedAlert();
    if (!round || round->GetRoundId() < 1 || race.IsFinished() || shownAndOver) {
        PopRaceStartView(std::move(closed));
        return;
    }
    // The theme picks the view, so a race without a theme has none to open and the callback runs
    // at once.
    const AlertType type = RaceTrackView::AlertTypeOf(race.GetRaceChallengeType());
    if (type == AlertType::None) {
        closed();
        return;
    }
    AfterDismiss(AlertManager::Instance().PopView(type), std::move(closed));
}

void PopRaceStartView(Action<> closed) {
    AfterDismiss(AlertManager::Instance().PopView(AlertType::RaceStartView), std::move(closed));
}

void OnRaceButtonClick(Action<> closed) {
    EventPopups::Pop(AlertType::RaceStartView, HomeButtonType::Race, std::move(closed));
}

void PopRaceView(Action<> callBack) {
    const AlertType type = RaceTrackView::AlertTypeOf(Race().GetRaceChallengeType());
    const Ref<RaceTrackView> view =
        type == AlertType::None ? nullptr : AlertManager::Instance().PopView<RaceTrackView>(type);
    if (!view) {
        // With no race, or no view to show it, nothing waits for the reward flow.
        callBack();
        return;
    }
    view->SetRewardsCallBack(std::move(callBack));
}

void JudgeShowRaceIcon() {
    RaceModule& race = Race();
    const Ref<HomeView> home = HomeView::Instance();
    // A race with an unclaimed reward does not count as finished, even past its end date, so its
    // button stays until the claim.
    if (race.IsFinished()) {
        if (home && home->HasHotButtons()) {
            home->HotButtons().DisableHotButton(HomeButtonType::Race);
        }
        if (race.IsOpen()) {
            // This empties the round and resets the theme to None; saving straight away keeps the
            // ended race from coming back after a restart.
            race.FinishThisRace();
            DataManager::SaveUserData();
        }
        return;
    }
    if (!race.IsOpen()) {
        if (home && home->HasHotButtons()) {
            home->HotButtons().DisableHotButton(HomeButtonType::Race);
        }
        return;
    }
    EventPopups::ShowButton(HomeButtonType::Race);
    if (const Ref<RaceButton> button = Button()) {
        button->ShowWhitchIcon();
        button->UpdataTimeTxt();
    }
}

void HideRaceIconRanking() {
    if (const Ref<RaceButton> button = Button()) {
        button->HideDisPlayRanking();
    }
}

void SplashRaceIconRanking() {
    if (!Race().IsOpen()) {
        return;
    }
    if (const Ref<RaceButton> button = Button()) {
        button->SplashIconRanking();
    } else {
        // Without a button the copies still catch up, so that the next button shows the present.
        Race().AllPlayerSynItem();
        DataManager::SaveUserData();
    }
}

void SplashRaceIconTxt() {
    if (!Race().IsOpen()) {
        return;
    }
    // The racers' shown copies catch up and are saved before the button is looked up, so they are
    // right even when there is none.
    Race().AllPlayerSynItem();
    DataManager::SaveUserData();
    if (const Ref<RaceButton> button = Button()) {
        button->ShowDisPlayRanking();
        button->SplashIconTxt();
        button->ShowGameBackAni();
    }
}

}  // namespace Game::RaceHome
