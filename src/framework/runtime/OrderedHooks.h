#pragma once

#include <functional>

#include "engine/core/Ordered.h"

namespace Zendal3D {

/// Steps that features plug into a sequence. They run by ascending order, and equals as they were added.
template <class... Args>
class OrderedHooks : public Engine::Ordered<std::function<void(Args...)>> {
public:
    void Run(Args... args) const {
        for (const auto& step : *this) {
            step(args...);
        }
    }
};

}  // namespace Zendal3D
