#include <gtest/gtest.h>

#include "assets/atlases/WebpAtlasManager.h"
#include "assets/pictures/RegisterPictures.h"
#include "engine/render/Webp.h"
#include "events/activity/views/SailingMap.h"
#include "support/DrawingTest.h"

namespace Game {
namespace {

/// The Sailing board's map atlas, decoded at its authored size.
class SailingMapArt : public DrawingTest {
protected:
    SailingMapArt() {
        RegisterPictures();
        _atlas = WebpAtlasManager::Instance().CreateAtlas(std::string(SailingMapItem::kAtlas));
        const std::optional<PixelRect> size = Webp::ReadSize(_atlas->WebpFile->Bytes);
        if (size) {
            _pixels = Webp::Decode(_atlas->WebpFile->Bytes, size->width, size->height);
        }
    }

    /// How opaque the atlas is at a point of a sprite, counted from the sprite's upper left corner.
    int AlphaAt(const std::string& sprite, int x, int y) const {
        const Rect area = _atlas->GetSpriteRect(sprite);
        return AlphaOfSheet(static_cast<int>(area.min.x) + x, static_cast<int>(area.max.y) - 1 - y);
    }

    /// The sheet's rows count from its bottom, as its sprites' areas do.
    int AlphaOfSheet(int x, int y) const {
        if (x < 0 || y < 0 || x >= _pixels.width || y >= _pixels.height) {
            return 0;
        }
        return _pixels.At(x, y)[3];
    }

    Ref<WebpAtlas> _atlas;
    Bitmap _pixels;
};

TEST_F(SailingMapArt, EachMapPieceStaysInsideItsOwnArea) {
    constexpr int kOutside = 2;
    for (int mapId = 0; mapId < 48; ++mapId) {
        const std::string name = fmt::format("VoyageMapAtlas-TreasureMap-treasuremap_{:02}", mapId + 1);
        SCOPED_TRACE(name);
        const Rect area = _atlas->GetSpriteRect(name);
        ASSERT_GT(area.Width(), 0);
        EXPECT_GT(AlphaAt(name, 68, 68), 0);
        const int left = static_cast<int>(area.min.x) - kOutside;
        const int right = static_cast<int>(area.max.x) - 1 + kOutside;
        const int bottom = static_cast<int>(area.min.y) - kOutside;
        const int top = static_cast<int>(area.max.y) - 1 + kOutside;
        int spilt = 0;
        for (int x = left; x <= right; ++x) {
            spilt += AlphaOfSheet(x, bottom) > 0;
            spilt += AlphaOfSheet(x, top) > 0;
        }
        for (int y = bottom; y <= top; ++y) {
            spilt += AlphaOfSheet(left, y) > 0;
            spilt += AlphaOfSheet(right, y) > 0;
        }
        EXPECT_EQ(spilt, 0);
    }
}

// Both corners are drawn as they sit at a cell's lower right corner (rotation 0): the map's own corner along the
// covered cell's right and bottom edges, the sea's along the open cell's left and top edges.
TEST_F(SailingMapArt, EachCornerRoundsItsOwnSideOfTheCell) {
    const struct {
        const char* sprite;
        std::array<Vec2i, 2> drawn;
        std::array<Vec2i, 2> clear;
    } cases[] = {
        {"VoyageMapAtlas-voyage_bg_019", {{{71, 20}, {20, 74}}}, {{{7, 20}, {20, 7}}}},
        {"VoyageMapAtlas-voyage_bg_021", {{{7, 60}, {60, 7}}}, {{{71, 60}, {60, 71}}}},
    };
    for (const auto& [sprite, drawn, clear] : cases) {
        SCOPED_TRACE(sprite);
        for (const Vec2i& point : drawn) {
            EXPECT_GT(AlphaAt(sprite, point.x, point.y), 200) << point.x << "," << point.y;
        }
        for (const Vec2i& point : clear) {
            EXPECT_EQ(AlphaAt(sprite, point.x, point.y), 0) << point.x << "," << point.y;
        }
    }
}

}  // namespace
}  // namespace Game
