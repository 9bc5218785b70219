#pragma once

namespace Game {

/// Lets templates use the picture and atlas components.
void RegisterPictures();

}  // namespace Game
