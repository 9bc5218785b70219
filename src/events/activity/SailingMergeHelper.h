#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace Game {

class ActivityChessBaseData;

/// The activity board's shape, and the activity item that a main-board order carries by its power.
class SailingMergeHelper {
public:
    static constexpr int BoardSlotRow = 8;
    static constexpr int BoardSlotCol = 6;
    static constexpr int kSlotCount = BoardSlotRow * BoardSlotCol;

    static bool IsInBounds(int row, int col) {
        return row >= 0 && col >= 0 && row < BoardSlotRow && col < BoardSlotCol;
    }
    /// The cells above, below, left and right, in that order.
    static std::vector<int> GetSurroundingIds(int id);

    /// The item and its count; none below a power of 26, and none for a power below 0.
    static std::optional<std::pair<int, int>> GetSailingOrderReward(int power);
    static std::optional<std::pair<int, int>> GetMushroomOrderReward(int power);

    /// At the top of its chain in the open event's table; an item that is missing counts as topped out, so that
    /// nothing offers to merge it.
    static bool IsMaxLevelActivityChess(const ActivityChessBaseData* chess);

private:
    static std::optional<std::pair<int, int>> OrderReward(int firstId, int power);
};

}  // namespace Game
