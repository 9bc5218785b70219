#pragma once

#include "engine/ports/Ports.h"

namespace Zendal3D {

/// The store's own rating dialog.
class ZDInAppReview {
public:
    static bool IsSupportInAppReview() { return Engine::Ports::Phone().IsSupportInAppReview(); }
    static void Prepare() { Engine::Ports::Phone().PrepareInAppReview(); }
    /// Answers whether the dialog was shown.
    static bool TryToShow() { return Engine::Ports::Phone().TryToShowInAppReview(); }
};

}  // namespace Zendal3D
