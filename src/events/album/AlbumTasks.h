#pragma once

namespace Game {

/// The album's three popup tasks on the home screen: the season's start (and the end of the last one), a new round's
/// free pack, and the rewards of finished groups and of a finished album. What they change in the record is decided
/// while the queue is filled; running them only shows it.
void RegisterAlbumTasks();

}  // namespace Game
