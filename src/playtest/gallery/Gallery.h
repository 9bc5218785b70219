#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// Opens every exhibit whose name holds `filter` at three sizes of screen and checks its layout. With a `directory`
/// it also draws each one there, and contact sheets of them all. Returns what is wrong, one line each.
std::vector<std::string> WalkGallery(const Options& options, const std::string& directory, const std::string& filter);

}  // namespace Playtest
