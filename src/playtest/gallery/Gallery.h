#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// Opens every exhibit whose name holds `filter` at three sizes of screen and checks its layout. With a `directory`
/// it also draws each one there, and contact sheets of them all. Returns what is wrong, one line each. With
/// `mainViewsOnly`, only the events' main views, in the plug-ins' order, on one screen, as `bench` times them.
std::vector<std::string> WalkGallery(const Options& options, const std::string& directory, const std::string& filter,
                                     bool mainViewsOnly = false);

}  // namespace Playtest
