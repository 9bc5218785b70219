#include "app/widgets/EventClock.h"

#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/widgets/ClockController.h"

namespace Game {

void EventClock::Bind(Component& owner, const Ref<GameObject>& clock, std::function<int64_t()> endDate, int64_t length,
                      std::function<void()> onOver) {
    _endDate = std::move(endDate);
    _length = length;
    _onOver = std::move(onOver);
    if (!clock) {
        return;
    }
    _timeTxtTF = clock->Child("Text");
    _timeText = _timeTxtTF ? _timeTxtTF->Get<Text>() : nullptr;
    _finishedTF = clock->Child("FinishedTxt");
    _clockController = clock->Get<ClockController>();
    if (_clockController) {
        _clockController->OnReload = _clockController->OnSecTickCallback = Game::Bind(&owner, [this] { Update(); });
    }
    Update();
}

void EventClock::Update() const {
    if (!_timeText || !_endDate) {
        return;
    }
    const int64_t now = _now ? _now() : UtcTimeUtil::Now();
    const int64_t left = _endDate() - now;
    if (left <= 0) {
        _timeTxtTF->SetActive(false);
        if (_finishedTF) {
            _finishedTF->SetActive(true);
        }
        if (_clockController) {
            _clockController->ResetClock();
        }
        if (_onOver) {
            _onOver();
        }
    }
    // Never more than the round lasts, whatever a clock set back makes of its end. A round that is over has no
    // text, so that nothing shows under its finished sign.
    _timeText->SetText(TimeUtil::SecStringFormat_Activity(SeasonWindow::Left(_endDate(), _length, now)));
}

}  // namespace Game
