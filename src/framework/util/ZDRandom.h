/*
 * Offers random flags, whole numbers and real numbers under several ways of stating the bounds.
 * Each draw ends in Random0_1, RandomIntBetween or RandomFloatBetween, which ask the generator;
 * the other methods only work out the bounds.
 */
#pragma once

#include <algorithm>

#include "engine/core/Random.h"

namespace Zendal3D {

/// Draws from the rules' generator. Bounds are included, and may come in either order.
class ZDRandom {
public:
    static bool RandomBool() { return Random0_1() >= 0.5f; }
    static float Random0_1() { return Engine::Random::Rules().Value(); }
    static float RandomPercent() { return RandomFloat(100); }

    static int RandomIntBetween(int begin, int end) {
        // Equal bounds are answered without a draw, so the generator does not advance. The sorting
        // lets RandomInt(-3) draw from -3 to 0.
        return begin == end ? begin : Engine::Random::Rules().Between(std::min(begin, end), std::max(begin, end));
    }
    // A centre of 10 and a range of 3 give 7 to 13.
    static int RandomIntRange(int center, int range) { return RandomIntBetween(center - range, center + range); }
    static int RandomInt(int value) { return RandomIntBetween(0, value); }

    static float RandomFloatBetween(float begin, float end) {
        return begin == end ? begin : Engine::Random::Rules().Range(std::min(begin, end), std::max(begin, end));
    }
    static float RandomFloatRange(float center, float range) {
        return RandomFloatBetween(center - range, center + range);
    }
    static float RandomFloat(float value) { return RandomFloatBetween(0, value); }
};

}  // namespace Zendal3D
