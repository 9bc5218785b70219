#pragma once

namespace Game {

/// The weekend deal: its record, products, popup task, button, shop row and continue-offer panel.
void RegisterWeekendGift();

}  // namespace Game
