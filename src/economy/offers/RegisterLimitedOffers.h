#pragma once

namespace Game {

/// The stand-alone paid offers outside the festival calendar.
void RegisterLimitedOffers();

}  // namespace Game
