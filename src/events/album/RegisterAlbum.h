#pragma once

namespace Game {

/// The card album: its record, popup tasks, home button and views.
void RegisterAlbum();

}  // namespace Game
