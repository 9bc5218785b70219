/*
 * Draws indexes by weight and distinct entries from lists. The weighted draws all rest on
 * `RandomByArray`, which spends a random number on the weights in turn.
 */
#include "app/util/RandomHelper.h"

#include <numeric>

namespace Game {

namespace {

int Total(const std::vector<int>& weights) {
    // Sums in 64 bits and clamps, so large weights cannot overflow.
    return Saturate<int>(std::accumulate(weights.begin(), weights.end(), int64_t{0}));
}

}  // namespace

int RandomHelper::RandomByArray(const std::vector<int>& weights) {
    if (weights.empty()) {
        Log::Error("RandomByArray weight empty!!");
        return 0;
    }
    int64_t rest = Random::Rules().Range(0, Total(weights));
    int index = 0;
    // With weights {2, 3, 5} a draw of 4 leaves 2 after the first, which is below 3, so index 1
    // wins. The loop stops at the last index.
    for (; index + 1 < std::ssize(weights) && rest >= weights[index]; ++index) {
        rest -= weights[index];
    }
    return index;
}

int RandomHelper::RandomByArrayCanFail(const std::vector<int>& weights) {
    return Total(weights) == 0 ? -1 : RandomByArray(weights);
}

std::vector<int> RandomHelper::RandomByArrayNof(int count, std::vector<int> weights) {
    std::vector<int> picks;
    while (count <= std::ssize(weights) && std::ssize(picks) < count) {
        // The weights are a copy, so the caller's list keeps its values.
        weights[picks.emplace_back(RandomByArray(weights))] = 0;
    }
    return picks;
}

std::vector<int> RandomHelper::GetRandomDistinctNumbers(std::vector<int> source, int count) {
    std::vector<int> picks;
    while (!source.empty() && std::ssize(picks) < count) {
        const auto pick = source.begin() + Random::Rules().Index(source.size());
        picks.push_back(*pick);
        // Removes a position, not a value, so repeated values can each be picked.
        source.erase(pick);
    }
    return picks;
}

}  // namespace Game
