#pragma once

#include "framework/Prelude.h"

namespace Zendal3D {
class ZDToggleButton;
}

/// Ties the switches that a level offers to the player's settings.
namespace Game::SoundSwitches {

void BindSound(ZDToggleButton& toggle);
/// Switching music on starts the level's own.
void BindMusic(ZDToggleButton& toggle);
void BindVibration(ZDToggleButton& toggle);

}  // namespace Game::SoundSwitches
