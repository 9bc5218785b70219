#pragma once

namespace Game {

void RegisterEnergyGift();

}  // namespace Game
