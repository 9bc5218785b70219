#pragma once

namespace Game {

/// The shop's tabs.
enum class ShopType { Parlow = 0, Merge = 1 };

}  // namespace Game
