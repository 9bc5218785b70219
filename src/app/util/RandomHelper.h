#pragma once

#include <vector>

#include "framework/Prelude.h"
#include "framework/util/ZDRandom.h"

namespace Game {

/// Weighted and distinct draws, from the rules' generator.
class RandomHelper {
public:
    static bool RandomBoolean() { return Random::Rules().Bool(); }
    /// An index, by weight; the last one when all weights are 0.
    static int RandomByArray(const std::vector<int>& weights);
    /// The same, but -1 when there is no weight at all.
    static int RandomByArrayCanFail(const std::vector<int>& weights);
    /// So many indexes, each drawn with the earlier ones' weights at 0. Empty when there are too few weights.
    static std::vector<int> RandomByArrayNof(int count, std::vector<int> weights);
    /// Takes at most as many as there are.
    static std::vector<int> GetRandomDistinctNumbers(std::vector<int> source, int count);

    /// A default value for an empty list.
    template <class T>
    static T GetRandomItem(const std::vector<T>& items) {
        return items.empty() ? T() : items[ZDRandom::RandomInt(static_cast<int>(items.size()) - 1)];
    }

    static void Shuffle(auto& items) { Random::Rules().Shuffle(items); }

    /// Swaps each place with any other, which is not quite even.
    static void Shuffle1(auto& items) {
        for (auto& item : items) {
            std::swap(item, Random::Rules().Pick(items));
        }
    }
};

}  // namespace Game
