#pragma once

#include <algorithm>
#include <vector>

namespace Game {

/// Finds the largest key that is not above a target, in keys sorted upwards. Both give -1 when there is none.
struct ListEx {
    static int FindNearestMaxIndex(const std::vector<int>& keys, int target) {
        return static_cast<int>(std::ranges::upper_bound(keys, target) - keys.begin()) - 1;
    }

    static int FindNearestMaxKey(const std::vector<int>& keys, int target) {
        const int index = FindNearestMaxIndex(keys, target);
        return index < 0 ? -1 : keys[index];
    }
};

}  // namespace Game
