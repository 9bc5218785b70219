#pragma once

#include "framework/widgets/text/ZDUILabel.h"

namespace Zendal3D {

/// A sprite label that counts up to a number, slowly at first. It never counts down.
class ZDAnimatedLabel final : public ZDUILabel {
public:
    /// The most seconds of real time that a count takes.
    float Duration = 1;

    void UpdateLabelNumber(int targetNumber, bool animated);

private:
    Routine Count(int originalNumber, int targetNumber);
    void UpdateLabel(int number);

    int _currentNumber = 0;
    RoutineHandle _updateCoroutine;
};

}  // namespace Zendal3D
