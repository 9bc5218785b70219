#pragma once

namespace Game {

/// The infinite gift: its record, its products, its two popup tasks and its home button.
void RegisterInfiniteGift();

}  // namespace Game
