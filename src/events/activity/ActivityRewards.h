#pragma once

#include <string>

namespace Game {

class ActivityMergeData;

/// Where the activity boards meet the rest of the game: the items that main-board orders carry for them, the props
/// that stand for their items, the pictures of their items and the products of their mini pack.
namespace ActivityRewards {

/// Whether the id is an item of an activity board's table (above 1000000).
bool IsActivityItem(int id);
/// The board whose chain the item belongs to, while that event runs; null otherwise.
ActivityMergeData* RunningBoardOf(int id);
/// The key of an activity item's picture, or of the open theme's item for props 1301 to 1303; empty for other ids.
std::string Picture(int id);

void Register();

}  // namespace ActivityRewards

}  // namespace Game
