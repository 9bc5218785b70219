#pragma once

#include <functional>

#include "engine/ui/Text.h"
#include "framework/Prelude.h"

namespace Game {

class ClockController;

/// The countdown of a season on an event's popup: a block with its "Text" and, once the season is over,
/// "FinishedTxt", beside the block's own clock. It shows the seconds that `secondsLeft` answers, each on the clock
/// that its event keeps.
class SeasonClock {
public:
    /// A view without the block shows no countdown.
    void Bind(Component& view, std::string_view path, std::function<int64_t()> secondsLeft);
    void Update() const;

private:
    std::function<int64_t()> _secondsLeft;
    Ref<GameObject> _timeTxtTF;
    Ref<Text> _timeText;
    Ref<GameObject> _finishedTF;
    Ref<ClockController> _clockController;
};

}  // namespace Game
