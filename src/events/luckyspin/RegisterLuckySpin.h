#pragma once

namespace Game {

/// The lucky wheel: its record, its daily reset, its home button and its popups.
void RegisterLuckySpin();

}  // namespace Game
