#pragma once

namespace Playtest {

/// The card album's counters, popups, holdings, poke and day for the driver.
void RegisterAlbumPlugin();

}  // namespace Playtest
