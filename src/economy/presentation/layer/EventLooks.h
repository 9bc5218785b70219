#pragma once

// The variants of live events that show in what flies for them.

namespace Game {

/// What a collect event counts.
enum class CollectType { None, Red, Bomb, Top, Rainbow };
enum class PassUIType { Normal, Christmas };
enum class InfiniteGiftType { None, FilmWeek, Donut };

}  // namespace Game
