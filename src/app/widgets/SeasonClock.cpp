/*
 * Shows a season's remaining time, refreshed by the block's ClockController whenever it is shown
 * and at each second.
 */
#include "app/widgets/SeasonClock.h"

#include "app/time/TimeUtil.h"
#include "app/widgets/ClockController.h"

namespace Game {

void SeasonClock::Bind(Component& view, std::string_view path, std::function<int64_t()> secondsLeft) {
    _secondsLeft = std::move(secondsLeft);
    const Ref<GameObject> clock = view.Find(path);
    if (!clock) {
        return;
    }
    _timeTxtTF = clock->Child("Text");
    _timeText = _timeTxtTF->Get<Text>();
    _finishedTF = clock->Child("FinishedTxt");
    _clockController = clock->Get<ClockController>();
    if (_clockController) {
        // The callback keeps a pointer to this object, which must therefore stay in place while
        // the view can still tick.
        _clockController->OnReload = _clockController->OnSecTickCallback = Game::Bind(&view, [this] { Update(); });
    }
    Update();
}

void SeasonClock::Update() const {
    if (!_timeText) {
        return;
    }
    const int64_t left = _secondsLeft();
    // Zero still counts as running; the finished sign appears from -1.
    if (left < 0) {
        _timeTxtTF->SetActive(false);
        _finishedTF->SetActive(true);
        if (_clockController) {
            _clockController->ResetClock();
        }
    }
    _timeText->SetText(TimeUtil::SecStringFormat_Activity(left));
}

}  // namespace Game
