#include "framework/platform/ZDHapticFeedback.h"

#include "engine/ports/Ports.h"
#include "framework/Prelude.h"

namespace Zendal3D {

namespace {

/// The host is asked once in a run.
struct ZDHapticStatus {
    bool Available = Ports::Phone().IsHapticAvailable();
};

}  // namespace

bool ZDHapticFeedback::IsAvailable() {
    return Global<ZDHapticStatus>().Available;
}

void ZDHapticFeedback::HapticOccurred(ZDHapticStyle style) {
    if (IsAvailable()) {
        Ports::Phone().HapticOccurred(static_cast<int>(style));
    }
}

}  // namespace Zendal3D
