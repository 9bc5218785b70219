#pragma once

#include "engine/ports/Ports.h"

namespace Zendal3D {

/// Where the game keeps its files.
class ZDFileHelper {
public:
    static std::string DocumentPath() { return Engine::Ports::Files().DataDirectory(); }
};

}  // namespace Zendal3D
