#pragma once

namespace Game {

/// The shop's views and rows, and the store's start.
void RegisterShop();

}  // namespace Game
