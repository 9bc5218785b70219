#pragma once

#include "framework/platform/ZDFileHelper.h"

namespace Game {

/// The log file that a developer's build may leave beside the saves. The player's build writes none.
class FileLog {
public:
    static std::string LogPath() { return Zendal3D::ZDFileHelper::DocumentPath() + "/runtime.log"; }
    static std::optional<std::string> GetLog() { return Engine::Ports::Files().Read(LogPath()); }
    static void ClearLog() { Engine::Ports::Files().Remove(LogPath()); }
};

}  // namespace Game
