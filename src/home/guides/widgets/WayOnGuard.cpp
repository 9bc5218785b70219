#include "home/guides/widgets/WayOnGuard.h"

#include "engine/core/Time.h"
#include "framework/Prelude.h"

namespace Game {

bool WayOnGuard::IsLost(const std::string& why) {
    // Long enough for an item to land, a button to come on show or a view to open after the step has.
    constexpr float kGraceSeconds = 1;
    if (why.empty()) {
        _lostSeconds = 0;
        return false;
    }
    _lostSeconds += Time::RealDelta();
    if (_lostSeconds <= kGraceSeconds) {
        return false;
    }
    _lostSeconds = 0;
    Log::Error("{0}: {1}", kNoWayOn, why);
    return true;
}

}  // namespace Game
