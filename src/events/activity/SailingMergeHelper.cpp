/*
 * Works out neighbouring cells on the activity board and turns an order's power into an activity
 * item and its count. The functions keep no state; both themes share one table of bands and differ
 * only in their first item id.
 */
#include "events/activity/SailingMergeHelper.h"

#include "events/activity/ActivityChessBaseData.h"

namespace Game {

bool SailingMergeHelper::IsMaxLevelActivityChess(const ActivityChessBaseData* chess) {
    return !chess || chess->IsMaxLevel();
}

std::vector<int> SailingMergeHelper::GetSurroundingIds(int id) {
    // Ids run row by row with six cells to a row. Checking row and column apart stops a step from
    // wrapping: cell 6 is row 1, column 0, so it gets 0, 12 and 7, but not 5.
    const int row = id / BoardSlotCol;
    const int col = id % BoardSlotCol;
    std::vector<int> around;
    for (const auto [r, c] :
         {std::pair(row - 1, col), std::pair(row + 1, col), std::pair(row, col - 1), std::pair(row, col + 1)}) {
        if (IsInBounds(r, c)) {
            around.push_back(r * BoardSlotCol + c);
        }
    }
    return around;
}

std::optional<std::pair<int, int>> SailingMergeHelper::GetSailingOrderReward(int power) {
    return OrderReward(1000101, power);
}

std::optional<std::pair<int, int>> SailingMergeHelper::GetMushroomOrderReward(int power) {
    return OrderReward(2000101, power);
}

// A power below 0 is no order's, and carries nothing.
std::optional<std::pair<int, int>> SailingMergeHelper::OrderReward(int firstId, int power) {
    struct Band {
        int Top;
        int Level;
        int Count;
    };
    // Tops are inclusive and must rise, since the first band that fits wins. A power of 250 passes
    // 200 and lands in the band up to 300: firstId + 1, two of them.
    static constexpr Band kBands[] = {{25, -1, 0}, {100, 0, 1}, {150, 0, 2}, {200, 0, 3},  {300, 1, 2},
                                      {400, 1, 3}, {600, 2, 2}, {800, 2, 3}, {1000, 2, 4}, {1200, 2, 5}};
    if (power < 0) {
        return std::nullopt;
    }
    for (const Band& band : kBands) {
        if (power <= band.Top) {
            return band.Level < 0 ? std::nullopt : std::optional(std::pair(firstId + band.Level, band.Count));
        }
    }
    // Above 1200 the reward stops growing.
    return std::pair(firstId + 2, 6);
}

}  // namespace Game
