#pragma once

namespace Game {

void RegisterDessertGift();

}  // namespace Game
