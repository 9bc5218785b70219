/*
 * Keeps the home screen's race button in step with the shared RaceModule. Init does the one-time
 * lookups and bus subscriptions, while OnEnable and OnDisable switch the second-by-second clock
 * and the animation routine on and off. Each tick reaches UpdataTimeTxt, which writes the time
 * left until it runs out, then swaps the label and stops the clock. The place comes from display
 * values kept apart from the real ones; AllPlayerSynItem brings them up to date, and a redraw has
 * to follow. _raceAniIE holds the idle loop or the return animation, and the return animation
 * hands over to the loop by calling ShowIconAni.
 */
#include "events/race/RaceButton.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/wallet/PlayData.h"
#include "engine/animation/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceModule.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/hotbuttons/FlowLight.h"
#include "home/screen/HomeView.h"

namespace Game {
namespace {

using RaceHome::Race;

}  // namespace

Ref<Text> RaceButton::RankingText(std::string_view path) const {
    // The place may sit on a badge of its own, which shows and hides with it.
    const Ref<GameObject> node = Find(path);
    // Null when the path is absent, so users of the ranking texts test each one first.
    return node ? node->GetInChildren<Text>(Search::All) : nullptr;
}

void RaceButton::Start() {
    // Often a repeat, since OnEnable calls Init too; the flag inside makes the second call return
    // at once.
    Init();
    // As the home screen shows it: the theme and the time left.
    ShowWhitchIcon();
    UpdataTimeTxt();
}

void RaceButton::Init() {
    // The flag is set before the work starts, so the click handler and the bus listeners are added
    // once, however many of the callers of Init come by.
    if (std::exchange(_isInit, true)) {
        return;
    }
    _timeTxt = Find<Text>("ShowTime/CdTime");
    _airShipRankingTxt = RankingText("AirShipRoot/Airship/RankingTxt");
    _balloonShipRankingTxt = RankingText("BalloonRoot/Bottom/RankingTxt");
    if (const Ref<ZDButton> button = Get<ZDButton>()) {
        button->OnClickedEvent += Bind(this, &RaceButton::HideRedPoint);
    }
    ZDEventCenter& bus = ZDEventCenter::Instance();
    // A new round can change both the theme's picture and whether a prize waits, so both are
    // redrawn.
    bus.AddListener(DataConstant::RaceStartNewRound, Bind(this, [this] {
                        ShowWhitchIcon();
                        SplashIconTxt();
                    }));
    bus.AddListener(DataConstant::RaceButtonSplash, Bind(this, &RaceButton::SplashIconTxt));
    // The others' progress shows at once; the player's own waits for the flight home after a won level.
    if (const RaceRound* round = Race().GetRaceRound(); round && round->GetRacePlayerYou().IsSynedItem()) {
        Race().AllPlayerSynItem();
        // Each copy into the display values is followed by a save, here and in SplashIconRanking;
        // keep the two together.
        DataManager::SaveUserData();
    }
    ShowDisPlayRanking();
    SplashIconTxt();
}

void RaceButton::OnEnable() {
    // On the first enable Init sets the labels through SplashIconTxt, which never shows the
    // finished label. UpdataTimeTxt has to run after it to put that label up for a race out of
    // time.
    Init();
    const bool expired = Race().IsExpired();
    UpdataTimeTxt();
    // An expired race has no countdown left, so it takes no clock listener.
    if (!expired) {
        Listen(true);
    }
    ShowIconAni();
    JudgeShowRedPoint();
}

// Ends the clock and the animation routine only. The bus listeners stay until OnDestroy, so a
// disabled button still follows a new round or a refresh event.
void RaceButton::OnDisable() {
    Stagecraft::Show(Node(), "TipRoot", false);
    Listen(false);
    StopIconAni();
}

void RaceButton::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void RaceButton::Listen(bool listening) {
    // Stores the new state and compares it with the old one in a single step. A repeated request
    // does nothing, so the clock never holds this button twice and UpdataTimeTxt may ask to stop
    // freely.
    if (listening == std::exchange(_isListening, listening)) {
        return;
    }
    if (listening) {
        SecClock::AddListener(Bind(this, &RaceButton::TimeClick));
    } else {
        SecClock::RemoveListener(Bind(this, &RaceButton::TimeClick));
    }
}

void RaceButton::ShowLabels(bool claim, bool race, bool time) const {
    Stagecraft::Show(Node(), "ClaimTxt", claim);
    Stagecraft::Show(Node(), "RaceTxt", race);
    Stagecraft::Show(Node(), "ShowTime", time);
}

void RaceButton::SplashIconTxt() {
    const bool claim = Race().HasRewardToClaim();
    // The claim label and the countdown exclude each other; the race label stays hidden in both
    // cases.
    ShowLabels(claim, false, !claim);
    JudgeShowRedPoint();
}

void RaceButton::UpdataTimeTxt() {
    const RaceModule& race = Race();
    if (!race.IsOpen()) {
        return;
    }
    const int64_t left = race.GetEndDate() - TimeUtil::Now();
    // Zero seconds left still counts as running, so the label changes only once the end date has
    // passed.
    if (left >= 0) {
        if (_timeTxt) {
            _timeTxt->SetText(TimeUtil::SecStringFormat_Activity(left));
        }
        return;
    }
    if (race.HasRewardToClaim()) {
        Log::Info("Show Claim!!!!!");
        ShowLabels(true, false, false);
    } else {
        Log::Info("Show Finish!!!!!");
        ShowLabels(false, true, false);
    }
    // The label is settled, so ticking ends. This can run inside the clock's own call to
    // TimeClick, which means the listener may be removed while it is being notified.
    Listen(false);
    JudgeShowRedPoint();
}

void RaceButton::ShowWhitchIcon() {
    const RaceModule& race = Race();
    // A closed race leaves the picture as it was.
    if (!race.IsOpen()) {
        return;
    }
    Init();
    const bool balloon = race.GetRaceChallengeType() == RaceChallengeType::Balloon;
    Stagecraft::Show(Node(), "AirShipRoot", !balloon);
    Stagecraft::Show(Node(), "BalloonRoot", balloon);
    if (balloon) {
        // There are three round marks, so the number is held to 1 to 3: round 5 lights mark 3, and
        // round 0 lights mark 1.
        const int round = std::clamp(race.GetRound(), 1, 3);
        for (int mark = 1; mark <= 3; ++mark) {
            Stagecraft::Show(Node(), fmt::format("BalloonRoot/Round{}", mark), mark == round);
        }
    }
    ShowDisPlayRanking();
}

void RaceButton::ShowDisPlayRanking() {
    const RaceModule& race = Race();
    const bool shown = race.IsInRaceRound();
    // The round is dereferenced without a test, which relies on IsInRaceRound being true only
    // while a round exists. Both themes' texts are written, whichever picture is visible.
    const std::string place =
        shown ? std::to_string(race.GetRaceRound()->GetRacePlayerYou().GetRankingDisplayItem()) : std::string();
    for (const Ref<Text>& text : {_airShipRankingTxt, _balloonShipRankingTxt}) {
        if (text) {
            Badge(text).SetActive(shown);
            text->SetText(place);
        }
    }
}

GameObject& RaceButton::Badge(const Ref<Text>& text) {
    GameObject& node = text->Node();
    // A text named RankingTxt is switched by itself. Under any other name it sits inside a badge,
    // so the parent is switched and the badge's picture goes with the number. A node without a
    // parent falls back to itself.
    return node.Name() == "RankingTxt" || !node.Parent() ? node : *node.Parent();
}

// Hides the place without clearing its text or touching the race; ShowDisPlayRanking brings it
// back.
void RaceButton::HideDisPlayRanking() {
    for (const Ref<Text>& text : {_airShipRankingTxt, _balloonShipRankingTxt}) {
        if (text) {
            Badge(text).SetActive(false);
        }
    }
}

void RaceButton::SplashIconRanking() {
    // The copy has to come before the redraw, or the button would show the old place again.
    Race().AllPlayerSynItem();
    DataManager::SaveUserData();
    ShowDisPlayRanking();
}

void RaceButton::JudgeShowRedPoint() {
    const RaceModule& race = Race();
    const RaceRound* round = race.GetRaceRound();
    // A finished race shows no point even if its round still has a prize. Otherwise the point
    // needs a round that has a prize to claim, or one that is finished with its alert flag set.
    const bool due =
        !race.IsFinished() && round && (round->HasRewardToClaim() || (round->IsFinished() && round->IsSynedAlert()));
    Stagecraft::Show(Node(), "GameObject/RedPoint", due);
}

void RaceButton::HideRedPoint() {
    // While the home screen does not accept clicks, the point stays. Hiding is visual only: the
    // next JudgeShowRedPoint decides afresh from the race.
    if (const Ref<HomeView> home = HomeView::Instance(); home && home->ButtonClickable()) {
        Stagecraft::Show(Node(), "GameObject/RedPoint", false);
    }
}

void RaceButton::Play(std::string_view clip) const {
    if (const Ref<Animation> clips = Get<Animation>()) {
        clips->Play(clip);
    }
}

void RaceButton::ShowIconAni() {
    if (!Node().IsActive()) {
        StopIconAni();
        return;
    }
    // Skips the loop once after a won game. _isShowAni is not cleared again, so later calls,
    // including the one that ends the return animation, go on to start the loop.
    if (PlayData::IsWinGameBack() && !_isShowAni) {
        // The return animation starts the loop when it ends.
        _isShowAni = true;
        Log::Info("GameBack Return!!!");
        return;
    }
    switch (Race().GetRaceChallengeType()) {
        case RaceChallengeType::AirShip:
            ResetAirship();
            _raceAniIE = StartRoutine(AirShipIdle());
            break;
        case RaceChallengeType::Balloon: _raceAniIE = StartRoutine(BalloonIdle()); break;
        default: break;
    }
}

void RaceButton::StopIconAni() {
    // Stops the waits and the clips still to come. A clip already playing is not stopped here,
    // which is why the air ship's animations begin with ResetAirship.
    _raceAniIE.Stop();
    _raceAniIE = {};
}

void RaceButton::PlayAirShipIdle() {
    Init();
    Play("Ani_UI_RaceBtnIdle_Ship_Idle");
}

void RaceButton::ResetAirship() {
    if (const Ref<RectTransform> ship = Find<RectTransform>("AirShipRoot/Airship")) {
        ship->SetAnchoredPosition({0, 14.7f});
    }
    Stagecraft::Show(Node(), "Smoke", false);
}

void RaceButton::ShowLight() {
    if (const Ref<Image> ship = Find<Image>("AirShipRoot/Airship")) {
        SweepLight(ship, -1, 1.5f);
    }
}

void RaceButton::ShowGameBackAni() {
    // The idle loop must end first, or two routines would start clips on the same Animation
    // component.
    StopIconAni();
    switch (Race().GetRaceChallengeType()) {
        case RaceChallengeType::AirShip:
            ResetAirship();
            _raceAniIE = StartRoutine(AirShipBack());
            break;
        case RaceChallengeType::Balloon: _raceAniIE = StartRoutine(BalloonBack()); break;
        default: break;
    }
}

// One cycle lasts 9.5 seconds: the light at 1.5, the launch at 3.5, the landing at 6.5, then from
// the top. The loop has no exit of its own and runs until StopIconAni.
Routine RaceButton::AirShipIdle() {
    for (;;) {
        co_await Seconds(1.5f);
        ShowLight();
        co_await Seconds(2);
        Play("Ani_UI_RaceBtnIdle_Ship_launch");
        co_await Seconds(3);
        Play("Ani_UI_RaceBtnIdle_Ship_Landing");
        co_await Seconds(3);
    }
}

// A cycle of 12 seconds: 9 of idling, then 3 for the spread. Like the air ship's loop, it ends
// only from outside.
Routine RaceButton::BalloonIdle() {
    for (;;) {
        Play("Ani_UI_RaceBtnIdle_Balloon_Idle");
        co_await Seconds(9);
        Play("Ani_UI_RaceBtnIdle_Balloon_Spread");
        co_await Seconds(3);
    }
}

Routine RaceButton::AirShipBack() {
    Play("Ani_UI_RaceBtnIdle_Ship_launch");
    co_await Seconds(3);
    Play("Ani_UI_RaceBtnIdle_Ship_Landing");
    co_await Seconds(5);
    // Looks at the theme and the node's state again, so a button hidden meanwhile stays still.
    // Otherwise the handle passes from this routine to the idle loop.
    ShowIconAni();
}

Routine RaceButton::BalloonBack() {
    Play("Ani_UI_RaceBtnIdle_Balloon_Spread");
    co_await Seconds(3);
    ShowIconAni();
}

}  // namespace Game
