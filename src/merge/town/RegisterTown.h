#pragma once

namespace Game {

void RegisterTown();

}  // namespace Game
