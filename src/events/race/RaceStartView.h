#pragma once

#include "app/views/BaseView.h"
#include "events/race/RaceViews.h"

namespace Game {

/// Stands between races and rounds: a new race, a round won or lost, or the race over; with the time left, the
/// theme's title and round, and the button that joins the next round or ends the race.
class RaceStartView final : public BaseView {
public:
    void OnCloseClicked() override;
    /// Developer hook: an odd index shows the balloon's ground, an even one the air ship's.
    void GmWhitchBg(int index);

protected:
    void StartInit() override;

private:
    void OnOpenBtnClick();
    void ShowWhitchBg();
    void ShowWhitchText();
    void ShowWhitchTitle();
    /// Ends a race that is over, and lets the home screen take its button away.
    static void FinishIfOver();

    RaceClock _clock;
};

}  // namespace Game
