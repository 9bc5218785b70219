#pragma once

#include "engine/ports/Ports.h"

namespace Zendal3D {

/// A short notice from the system that goes away by itself.
class ZDSystemMessage {
public:
    static void ShowMessage(const std::string& message) { Engine::Ports::Phone().ShowMessage(message); }
};

}  // namespace Zendal3D
