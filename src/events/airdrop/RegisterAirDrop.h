#pragma once

namespace Game {

/// The air drop of the merge board: its record, popup tasks, order-bar item and the gasoline of producer taps.
void RegisterAirDrop();

}  // namespace Game
