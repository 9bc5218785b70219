#pragma once

namespace Game {

void RegisterMerge();

}  // namespace Game
