#pragma once

namespace Game {

/// The special pack: its record, the levels that ask for it, its products, popup task, button, shop row and
/// continue-offer panel.
void RegisterSpecialPack();

}  // namespace Game
