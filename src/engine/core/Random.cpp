#include "engine/core/Random.h"

#include <bit>

#include "engine/core/Global.h"

namespace Engine {
namespace {

struct SharedGenerators {
    explicit SharedGenerators(uint64_t seed = 0) : rules(seed), decor(~seed) {}

    Random rules;
    Random decor;
};

/// SplitMix64, which spreads neighbouring seeds over the whole state.
uint64_t SplitMix(uint64_t& state) {
    uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

}  // namespace

Random& Random::Rules() {
    return Global<SharedGenerators>().rules;
}

Random& Random::Decor() {
    return Global<SharedGenerators>().decor;
}

void Random::SeedAll(uint64_t seed) {
    Global<SharedGenerators>() = SharedGenerators(seed);
}

void Random::Seed(uint64_t seed) {
    for (uint64_t& word : _state) {
        word = SplitMix(seed);
    }
}

uint64_t Random::Next() {
    const uint64_t result = std::rotl(_state[1] * 5, 7) * 9;
    const uint64_t shifted = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= shifted;
    _state[3] = std::rotl(_state[3], 45);
    return result;
}

int Random::Range(int min, int max) {
    return max <= min ? min : Between(min, max - 1);
}

int Random::Between(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto count = static_cast<uint64_t>(int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<int64_t>(Below(count)));
}

float Random::Value() {
    constexpr int kMantissaBits = 24;
    return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
}

uint64_t Random::Below(uint64_t bound) {
    if (bound <= 1) {
        return 0;
    }
    // Draws under this threshold would make the low results slightly likelier.
    const uint64_t threshold = -bound % bound;
    for (;;) {
        if (const uint64_t draw = Next(); draw >= threshold) {
            return draw % bound;
        }
    }
}

}  // namespace Engine
