#pragma once

#include "engine/tween/Tween.h"
#include "home/rooms/data/RoomData.h"

/// Drives a bar of a room's tasks: its "Handle" is cut short on the right, and its "Text" counts them.
namespace Game::RoomProgress {

void Show(GameObject& bar, const RoomData& room);
/// Grows the bar from a percentage. The count changes when it has arrived.
Tween Grow(const Ref<GameObject>& bar, int fromPercent, const RoomData& room, float seconds);

}  // namespace Game::RoomProgress
