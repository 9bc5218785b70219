/*
 * Reads the race module's state once, when the view starts, and picks the ground, the sentence and
 * the title from it; the clock alone refreshes itself afterwards. The button and the close both
 * end a race that is over through FinishIfOver, and on a race still running the button joins the
 * next round and pops that theme's track view. State changes are saved before events are posted or
 * the home button is judged.
 */
#include "events/race/RaceStartView.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/Stagecraft.h"
#include "engine/ui/Text.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceModule.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/tasks/ControllerManager.h"

namespace Game {
namespace {

using RaceHome::Race;

constexpr float kOneFrame = 0.016666668f;

/// After the fifth round the start view shows no round of its own.
std::string StartNumeral(int round) {
    // Six needs its own case, because RoundNumeral answers " I" for anything outside 2 to 5. Round
    // 3 gives " III".
    return round == 6 ? "" : RoundNumeral(round);
}

void SetKey(const Component& view, std::string_view path, std::string_view key) {
    if (const Ref<ZDLocalizedText> text = view.Find<ZDLocalizedText>(path)) {
        text->SetLocalizedKey(key);
    }
}

}  // namespace

void RaceStartView::StartInit() {
    _popupStyle = PopupStyle::Bounce;
    BaseView::StartInit();
    BindButton("Container/PlayBtn", Bind(this, &RaceStartView::OnOpenBtnClick));
    _clock.Bind(*this, "Container/Time", "Text", "FinishedTxt");
    ShowWhitchBg();
    ShowWhitchText();
    ShowWhitchTitle();
}

// With a type that is neither theme, both grounds keep the state the layout gave them.
void RaceStartView::ShowWhitchBg() {
    const RaceChallengeType type = Race().GetRaceChallengeType();
    if (type == RaceChallengeType::AirShip) {
        Stagecraft::Show(Node(), "Container/AirShipBg", true);
        Stagecraft::Show(Node(), "Container/BalloonBg", false);
    } else if (type == RaceChallengeType::Balloon) {
        Stagecraft::Show(Node(), "Container/BalloonBg", true);
        Stagecraft::Show(Node(), "Container/AirShipBg", false);
    }
}

void RaceStartView::GmWhitchBg(int index) {
    Stagecraft::Show(Node(), "Container/BalloonBg", index % 2 != 0);
    Stagecraft::Show(Node(), "Container/AirShipBg", index % 2 == 0);
}

// The order of the cases decides: a race not yet started wins over the rest, then a finished race.
// After that a claimed reward means the last round was won, so a claimed balloon round gives
// "Breakout.FinishWinBalloon". A missing round and an unclaimed one both take the losing sentence.
void RaceStartView::ShowWhitchText() {
    const RaceModule& race = Race();
    const RaceChallengeType type = race.GetRaceChallengeType();
    const bool airShip = type == RaceChallengeType::AirShip;
    if (race.IsFirstPopStartView() && !race.IsExpired()) {
        SetKey(*this, "Container/ShowText", "Breakout.Open");
    } else if (race.IsFinished()) {
        SetKey(*this, "Container/ShowText", airShip ? "Breakout.FinsihSpace" : "Breakout.FinsihBalloon");
        // In this state the button does no more than end the race, so its label becomes a plain
        // OK, taken from the common text file.
        if (const Ref<ZDLocalizedText> label = Find<ZDLocalizedText>("Container/PlayBtn/Text")) {
            label->SetLocalized("Common.OK", LocalizedFileTag::Common);
        }
    } else if (type == RaceChallengeType::None) {
        return;
    } else if (const RaceRound* round = race.GetRaceRound(); round && round->ReturnIsClaimed()) {
        SetKey(*this, "Container/ShowText", airShip ? "Breakout.FinishWinSpace" : "Breakout.FinishWinBalloon");
    } else {
        SetKey(*this, "Container/ShowText", airShip ? "Breakout.FinishLoseSpace" : "Breakout.FinishLoseBalloon");
    }
}

void RaceStartView::ShowWhitchTitle() {
    const RaceChallengeType type = Race().GetRaceChallengeType();
    SetKey(*this, "Container/TitleTxt",
           type == RaceChallengeType::Balloon ? "Breakout.TitleBalloon" : "Breakout.TitleSpace");
    // The numeral is appended to the text the key produced, so it waits one frame for that text.
    // With no round won the first start shows " I"; with three won it shows " IV".
    Tween::Sequence(this).AppendInterval(kOneFrame).OnComplete(Bind(this, [this] {
        // Before its first round, the round that the button joins: past those won in a window raced ahead.
        const std::string suffix =
            StartNumeral(Race().IsFirstPopStartView() ? Race().GetWinNum() + 1 : Race().GetCurRoundId());
        Log::Info("roundStr:{}", suffix);
        if (const Ref<Text> title = Find<Text>("Container/TitleTxt")) {
            // Extends whatever the label holds, so it must run once per start; a second run would
            // add the numeral twice.
            title->SetText(title->GetText() + suffix);
            Log::Info("showTxtStr:{}", title->GetText());
        }
    }));
}

// The home button is judged last, from the state the ended race leaves. A race still running
// passes through untouched.
void RaceStartView::FinishIfOver() {
    if (Race().IsFinished()) {
        Race().FinishThisRace();
        DataManager::SaveUserData();
        RaceHome::JudgeShowRaceIcon();
    }
}

void RaceStartView::OnOpenBtnClick() {
    if (IsAnimating()) {
        return;
    }
    ControllerManager::ClearMainTaskQueue();
    if (Race().IsFinished()) {
        FinishIfOver();
    } else {
        // The join comes before the save and before the type is read, so both see the joined race;
        // AlertTypeOf then picks the track view from that type.
        Race().JoinNextRace();
        DataManager::SaveUserData();
        ZDEventCenter::Instance().PostEvent(DataConstant::RaceStartNewRound);
        Log::Info("RaceChallengeType():{}", static_cast<int>(Race().GetRaceChallengeType()));
        const AlertType view = RaceTrackView::AlertTypeOf(Race().GetRaceChallengeType());
        if (view != AlertType::None) {
            AlertManager::Instance().PopView(view);
        }
        ZDEventCenter::Instance().PostEvent(DataConstant::RaceButtonSplash);
    }
    // Calls the base directly, because the override would run FinishIfOver once more.
    BaseView::OnCloseClicked();
}

void RaceStartView::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    FinishIfOver();
    BaseView::OnCloseClicked();
}

}  // namespace Game
