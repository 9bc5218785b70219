#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

namespace Engine {

/// A seeded generator (xoshiro256**) with its own distributions, so that a seed replays alike on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    /// The generator for everything that decides an outcome.
    static Random& Rules();
    /// The generator for looks and sounds, which a run without drawing may skip without changing the outcome.
    static Random& Decor();
    /// Restarts both shared generators, on unrelated sequences.
    static void SeedAll(uint64_t seed);

    void Seed(uint64_t seed);
    uint64_t Next();

    /// A whole number from `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// A number between `min` and `max`.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// A whole number from `min` to `max`, both included.
    int Between(int min, int max);
    /// A number from 0 up to but excluding 1.
    float Value();
    bool Bool() { return (Next() >> 63) != 0; }
    bool Chance(float probability) { return Value() < probability; }

    /// A position in a sequence of `count` elements; 0 when there are none.
    int Index(size_t count) { return static_cast<int>(Below(count)); }

    /// One element of a sequence, which must not be empty.
    template <class Sequence>
    decltype(auto) Pick(Sequence& items) {
        return *std::next(std::begin(items), Index(std::size(items)));
    }

    /// Fisher-Yates, from the last element down.
    template <class Sequence>
    void Shuffle(Sequence& items) {
        for (size_t count = std::size(items); count > 1; --count) {
            std::swap(items[Index(count)], items[count - 1]);
        }
    }

    /// A point spread evenly over the unit disc, as any type made from x and y.
    template <class Point>
    Point InsideUnitCircle() {
        for (;;) {
            const float x = Range(-1.0f, 1.0f);
            const float y = Range(-1.0f, 1.0f);
            if (x * x + y * y <= 1) {
                return Point(x, y);
            }
        }
    }

private:
    uint64_t Below(uint64_t bound);

    std::array<uint64_t, 4> _state{};
};

}  // namespace Engine
