#pragma once

namespace Game {

/// The Thursday hairy orders: their record, the hairy items that ordinary orders pay in a running round, and the
/// cleanup of an event that has ended.
void RegisterHairy();

}  // namespace Game
