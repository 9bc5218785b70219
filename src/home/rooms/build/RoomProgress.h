#pragma once

#include "engine/tween/Tween.h"
#include "home/rooms/data/RoomData.h"

/// Drives a bar of a room's tasks: its "Handle" is cut short on the right, and its "Text" counts them.
namespace Game::RoomProgress {

void Show(GameObject& bar, const RoomData& room);
/// Grows the bar from a percentage. The count changes when it has arrived.
Tween Grow(const Ref<GameObject>& bar, int fromPercent, const RoomData& room, float seconds);
/// The same up to a percentage of its own, with the count given.
Tween Grow(const Ref<GameObject>& bar, int fromPercent, int toPercent, std::string count, float seconds);

}  // namespace Game::RoomProgress
