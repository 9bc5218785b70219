#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Webp.h"

namespace Game {
namespace {

/// Opaque red below, opaque blue above, and a half-transparent green corner at the top right.
Bitmap Sample() {
    constexpr int kWidth = 6;
    constexpr int kHeight = 4;
    Bitmap pixels(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* pixel = pixels.At(x, y);
            pixel[y < kHeight / 2 ? 0 : 2] = 255;
            pixel[3] = 255;
        }
    }
    uint8_t* corner = pixels.At(kWidth - 1, kHeight - 1);
    corner[0] = 0, corner[1] = 64, corner[2] = 0, corner[3] = 128;
    return pixels;
}

int LargestDifference(const Bitmap& a, const Bitmap& b) {
    int largest = 0;
    for (size_t i = 0; i < a.bytes.size(); ++i) {
        largest = std::max(largest, std::abs(a.bytes[i] - b.bytes[i]));
    }
    return largest;
}

TEST(Webp, AnEncodedBitmapDecodesTheRightWayUpWithItsAlpha) {
    const Bitmap pixels = Sample();
    const std::string lossless = Webp::Encode(pixels);
    ASSERT_EQ(Webp::ReadSize(lossless), (PixelRect{0, 0, 6, 4}));
    const Bitmap back = Webp::Decode(lossless, 6, 4);
    ASSERT_EQ(back.bytes.size(), pixels.bytes.size());
    // Straight colour in the file costs at most a step of rounding on the half-transparent pixel.
    EXPECT_LE(LargestDifference(back, pixels), 1);

    const std::string lossy = Webp::Encode(pixels, 90.0f);
    const Bitmap near = Webp::Decode(lossy, 6, 4);
    ASSERT_FALSE(near.IsEmpty());
    EXPECT_GT(near.At(0, 0)[0], 200);
    EXPECT_GT(near.At(0, 3)[2], 200);
}

TEST(Webp, NothingIsEncodedFromAnEmptyOrDistanceBitmap) {
    EXPECT_EQ(Webp::Encode(Bitmap()), "");
    EXPECT_EQ(Webp::Encode(Bitmap(4, 4, PixelFormat::Distance)), "");
}

}  // namespace
}  // namespace Game
