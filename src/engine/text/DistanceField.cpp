/*
 * Turns a coverage bitmap into a field of signed distances to its edge. Two grids are seeded from
 * the coverage, one with squared distances to the shape and one to the outside, and each is spread
 * along its columns and then its rows. The difference of their roots is written as bytes and
 * halved in size.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine {
namespace {

// Marks a cell without a seed. It is finite because the difference of two infinities in Crossing
// would be NaN.
constexpr float kFar = 1e8f;

/// Spreads squared distances along lines of a grid, as the lower envelope of one parabola for each cell.
class DistanceSweep {
public:
    explicit DistanceSweep(int longest) : _heights(longest), _starts(longest + 1), _parabolas(longest) {}

    void Run(float* line, int length, int stride) {
        bool isLevel = true;
        for (int i = 0; i < length; ++i) {
            // The heights are copied first, since the results overwrite the line while they are
            // still needed.
            _heights[i] = line[static_cast<ptrdiff_t>(i) * stride];
            isLevel &= _heights[i] == _heights[0];
        }
        // Each cell of a level line is nearest to itself, so the line stays as it is; most lines of a glyph's margins
        // are level.
        if (isLevel) {
            return;
        }
        int top = 0;
        _parabolas[0] = 0;
        _starts[0] = -kFar;
        for (int i = 1; i < length; ++i) {
            float start = Crossing(_parabolas[top], i);
            // A parabola that the new one overtakes at or before its own start is nowhere the
            // lowest, so it is dropped. The first has nothing beneath it and stays.
            while (top > 0 && start <= _starts[top]) {
                start = Crossing(_parabolas[--top], i);
            }
            _starts[top + 1] = start;
            _parabolas[++top] = i;
        }
        for (int i = 0, lowest = 0; i < length; ++i) {
            // The starts ascend, so the search only moves forward and the whole pass takes linear
            // time.
            while (lowest < top && _starts[lowest + 1] < static_cast<float>(i)) {
                ++lowest;
            }
            const int nearest = _parabolas[lowest];
            line[static_cast<ptrdiff_t>(i) * stride] =
                _heights[nearest] + static_cast<float>((i - nearest) * (i - nearest));
        }
    }

private:
    float Crossing(int a, int b) const {
        // Solves h[a] + (x - a)² = h[b] + (x - b)² and needs a < b. Height 0 at cell 0 and height
        // 4 at cell 2 cross at (4 + 4) / 4 = 2, where both give 4.
        return (_heights[b] - _heights[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    }

    std::vector<float> _heights;
    std::vector<float> _starts;
    std::vector<int> _parabolas;
};

void Spread(std::vector<float>& grid, int width, int height) {
    DistanceSweep sweep(std::max(width, height));
    // A squared distance is the sum of its vertical and horizontal parts, so the rows can build on
    // what the columns left.
    for (int x = 0; x < width; ++x) {
        sweep.Run(&grid[x], height, width);
    }
    for (int y = 0; y < height; ++y) {
        sweep.Run(&grid[static_cast<size_t>(y) * width], width, 1);
    }
}

}  // namespace

Bitmap MakeDistanceField(const Bitmap& coverage) {
    constexpr int kMargin = 2 * kDistanceSpread;
    // Odd sizes are rounded up to even so that halving comes out whole, and the margin is counted
    // in pixels of the larger size.
    const int width = coverage.width + coverage.width % 2 + 2 * kMargin;
    const int height = coverage.height + coverage.height % 2 + 2 * kMargin;
    std::vector<float> toShape(static_cast<size_t>(width) * height, kFar);
    std::vector<float> toOutside(static_cast<size_t>(width) * height, 0);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            // The edge crosses a partly covered pixel this far from its centre.
            const uint8_t covered = *coverage.At(x, y);
            const float depth = covered / 255.f - 0.5f;
            const int cell = (y + kMargin) * width + x + kMargin;
            // A pixel covered by 64 has a depth of about -0.25, which seeds 0.06 here and 0 in the
            // other grid; at 191 the two change places.
            toShape[cell] = covered == 0 ? kFar : std::min(depth, 0.f) * depth;
            toOutside[cell] = covered == UINT8_MAX ? kFar : std::max(depth, 0.f) * depth;
        }
    }
    Spread(toShape, width, height);
    Spread(toOutside, width, height);

    Bitmap field(width, height, PixelFormat::Distance);
    for (size_t cell = 0; cell < field.bytes.size(); ++cell) {
        // Positive inside the shape and negative outside. The edge becomes byte 128, and a depth
        // of kMargin or more either way becomes 255 or 0.
        const float depth = std::sqrt(toOutside[cell]) - std::sqrt(toShape[cell]);
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative.
        field.bytes[cell] = static_cast<uint8_t>(std::clamp(0.5f + depth / (2 * kMargin), 0.f, 1.f) * 255 + 0.5f);
    }
    return field.Halved();
}

}  // namespace Engine
