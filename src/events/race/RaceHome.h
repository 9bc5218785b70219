#pragma once

#include "framework/Prelude.h"

namespace Game {

class RaceButton;
class RaceModule;

/// What the home screen does for the race: its button, the way a tap leads into the race, and the popups that the
/// race's tasks open. The home screen itself knows no event, so the race keeps these beside its views.
namespace RaceHome {

RaceModule& Race();

/// The race button's behaviour, when the home screen shows it.
Ref<RaceButton> Button();

/// A tap on the race button: the start view before the first round, after the race or after a round that is fully
/// shown and has nothing to claim; otherwise the race view of the theme. `closed` runs when that popup has gone.
void OnClickRace(Action<> closed);
void PopRaceStartView(Action<> closed = {});
/// The start view of a race that has just opened, with its button: `closed` runs once when it has gone, or at once.
void OnRaceButtonClick(Action<> closed);
/// The race view of the open theme, whose reward flow ends with `callBack`; with no race open, `callBack` at once.
void PopRaceView(Action<> callBack);
/// Shows the button while a race runs, hides it once the race is over, and ends a finished race once.
void JudgeShowRaceIcon();

/// The race views' hold on the button's ranking: hidden while the start view follows a reward, refreshed from the
/// real values once the racers have moved.
void HideRaceIconRanking();
void SplashRaceIconRanking();
/// The end of the icon's flight after a won level: the button catches up with the real values.
void SplashRaceIconTxt();

}  // namespace RaceHome

}  // namespace Game
