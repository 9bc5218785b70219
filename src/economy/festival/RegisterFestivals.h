#pragma once

namespace Game {

/// The festival packs: their records, products, popups, buttons, popup tasks, shop rows and continue-offer panels.
void RegisterFestivals();

}  // namespace Game
