#pragma once

namespace Game {

/// The player's avatars and frames: their record in the user record, the props that grant them, the chooser and the
/// top avatar.
void RegisterAvatars();

}  // namespace Game
