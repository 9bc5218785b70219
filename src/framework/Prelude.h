#pragma once

// The first include of everything above the engine. This is precompiled.

#include "engine/Core.h"

namespace Zendal3D {
using namespace Engine;
}

namespace Game {
using namespace Engine;
using namespace Zendal3D;
}  // namespace Game
