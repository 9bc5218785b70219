#pragma once

#include "economy/wallet/PropID.h"

namespace Game {

class TilePage;

/// Fills the pools of effects ahead of need, so that no first explosion has to wait for its templates.
namespace LevelPools {

/// Those of every level, and those of what stands on the page. They end with the level.
void Prepare(const TilePage& page);
void Prepare(PropID booster);

}  // namespace LevelPools
}  // namespace Game
