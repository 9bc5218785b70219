/*
 * Raises a label's number towards a target, one step a frame, in a routine. A new target stops the
 * running count and goes on from the number shown at that moment. A target that is not higher, or
 * a label that is not active, gets its number at once, and negative targets become 0.
 */
#include "framework/widgets/text/ZDAnimatedLabel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Strings.h"

namespace Zendal3D {

void ZDAnimatedLabel::UpdateLabelNumber(int targetNumber, bool animated) {
    targetNumber = std::max(0, targetNumber);
    _updateCoroutine.Stop();
    if (animated && targetNumber > _currentNumber && IsActiveAndEnabled()) {
        _updateCoroutine = StartRoutine(Count(_currentNumber, targetNumber));
    } else {
        UpdateLabel(targetNumber);
    }
}

Routine ZDAnimatedLabel::Count(int originalNumber, int targetNumber) {
    float percent = 0;
    for (float elapsed = Time::RealDelta(); elapsed < Duration; elapsed += Time::RealDelta()) {
        const float eased = 1 - std::cos(elapsed / Duration * std::numbers::pi_v<float> / 2);
        // The step is the eased progress since the last frame, cut to a whole number but at least
        // 1. A count from 0 to 3 may thus end after a few frames, long before Duration.
        const int step = std::max(1, static_cast<int>((eased - percent) * float(targetNumber - originalNumber)));
        percent = eased;
        if (step >= targetNumber - _currentNumber) {
            break;
        }
        UpdateLabel(_currentNumber + step);
        co_await NextFrame();
    }
    UpdateLabel(targetNumber);
}

void ZDAnimatedLabel::UpdateLabel(int number) {
    _currentNumber = number;
    SetText(Strings::Grouped(number, " "));
}

}  // namespace Zendal3D
