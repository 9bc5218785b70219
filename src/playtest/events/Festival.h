#pragma once

namespace Playtest {

/// The festival packs' counters, popups, holdings, poke and day for the driver.
void RegisterFestivalPlugin();

}  // namespace Playtest
