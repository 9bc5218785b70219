#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// Which exhibits the gallery walks, and on which screens.
struct Selection {
    /// Only those whose name holds it.
    std::string Filter;
    /// Only the events' main views, in the plug-ins' order, on one screen, as `bench` times them.
    bool MainViewsOnly = false;
    /// Only on the classic phone, which is the one that is drawn.
    bool OnClassicPhoneOnly = false;
    /// Only the `Part`-th, from 1, of `Parts` equal shares of them, so that the shares can be walked side by side.
    int Part = 1;
    int Parts = 1;
};

/// Opens every exhibit chosen at three sizes of screen and checks its layout. With a `directory` it also draws each
/// one there, and contact sheets of them all. Returns what is wrong, one line each.
std::vector<std::string> WalkGallery(const Options& options, const std::string& directory, const Selection& selection);

}  // namespace Playtest
