#pragma once

namespace Game {

/// The piggy bank: its record in the pay record, its saving after won levels, its products and shop row, its home
/// icon and its two popup tasks.
void RegisterPiggyBank();

}  // namespace Game
