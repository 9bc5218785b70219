#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <set>

namespace Engine {
namespace {

constexpr float kFrame = 1.0f / 60;

/// Keeps what is live on it, and the first pixel uploaded to each texture.
class CountingGraphics final : public Graphics {
public:
    TextureId CreateTexture(const TextureDescription&) override {
        live.insert(++_last);
        return _last;
    }
    void Upload(TextureId texture, int level, int, int, const Bitmap& pixels) override {
        EXPECT_TRUE(live.contains(texture)) << "an upload to a texture given back";
        if (level == 0) {
            firstBytes[texture] = pixels.bytes.front();
        }
    }
    void DestroyTexture(TextureId texture) override { EXPECT_EQ(live.erase(texture), 1u); }
    void Draw(const DrawList&) override {}
    Bitmap Capture(const DrawList&) override { return {}; }

    std::set<TextureId> live;
    std::map<TextureId, uint8_t> firstBytes;

private:
    TextureId _last = 0;
};

/// A picture of one shade, which counts its decodes.
TexturePtr Picture(int width, int height, uint8_t shade, int& decodes) {
    return Texture::Create(width, height, [shade, &decodes](int w, int h) {
        ++decodes;
        Bitmap pixels(w, h);
        std::ranges::fill(pixels.bytes, shade);
        return pixels;
    });
}

// A view that closed leaves its pictures undrawn: after ten seconds they give their room back, and when the view opens
// again they are decoded and put on the device anew, with their own pixels.
TEST(TextureCache, APictureGivenBackIsDecodedAgainWhenItIsNextDrawn) {
    constexpr int kIdleFrames = 601;
    CountingGraphics device;
    TextureCache cache(device);
    int smallDecodes = 0;
    int largeDecodes = 0;
    const TexturePtr small = Picture(64, 64, 40, smallDecodes);
    const TexturePtr large = Picture(1080, 1920, 90, largeDecodes);
    const TextureId page = cache.Use(small).id;
    const TextureId own = cache.Use(large).id;
    EXPECT_NE(page, own);
    EXPECT_EQ(cache.DeviceTextureCount(), 2);

    for (int frame = 0; frame < kIdleFrames; ++frame) {
        cache.Collect(kFrame);
    }
    EXPECT_TRUE(device.live.empty());
    EXPECT_EQ(cache.DeviceTextureCount(), 0);

    const TextureCache::Placement again = cache.Use(large);
    const TextureCache::Placement onPage = cache.Use(small);
    EXPECT_EQ(smallDecodes, 2);
    EXPECT_EQ(largeDecodes, 2);
    EXPECT_EQ(device.live.size(), 2u);
    EXPECT_EQ(device.firstBytes.at(again.id), 90);
    EXPECT_TRUE(device.live.contains(onPage.id));
    // Drawn on the next frames, they stay and are not decoded again.
    cache.Collect(kFrame);
    cache.Use(large);
    cache.Use(small);
    EXPECT_EQ(largeDecodes, 2);
    EXPECT_EQ(device.live.size(), 2u);
}

// The idle time is counted in seconds: on a busy device, at a third of the frames, a picture goes after as long.
TEST(TextureCache, APictureIdleForTenSecondsGoesAtAnyRateOfFrames) {
    CountingGraphics device;
    TextureCache cache(device);
    int decodes = 0;
    const TexturePtr backdrop = Picture(1080, 1920, 90, decodes);
    cache.Use(backdrop);
    for (int frame = 0; frame < 199; ++frame) {
        cache.Collect(3 * kFrame);
    }
    EXPECT_EQ(device.live.size(), 1u) << "given back before ten seconds";
    cache.Collect(3 * kFrame);
    cache.Collect(3 * kFrame);
    EXPECT_TRUE(device.live.empty());
}

TEST(TextureCache, ReleasingAllGivesBackEveryTextureAndPage) {
    CountingGraphics device;
    int decodes = 0;
    {
        TextureCache cache(device);
        std::vector<TexturePtr> pictures;
        for (int i = 0; i < 40; ++i) {
            pictures.push_back(Picture(300, 300, 10, decodes));
            cache.Use(pictures.back());
        }
        pictures.push_back(Picture(2000, 100, 10, decodes));
        cache.Use(pictures.back());
        EXPECT_GT(device.live.size(), 2u);
        cache.ReleaseAll();
        EXPECT_TRUE(device.live.empty());
        // What is drawn after it comes back.
        cache.Use(pictures.front());
        EXPECT_EQ(device.live.size(), 1u);
        cache.ReleaseAll();
    }
    EXPECT_TRUE(device.live.empty());
}

// Going from one scene to the next, the pictures that the new scene does not draw on its first frame give their room
// back after it, rather than after ten seconds beside the new scene's. Once: a popup of the new scene that closes
// keeps its pictures for the usual time, and what both scenes draw stays on the device.
TEST(TextureCache, AChangeOfSceneGivesBackWhatTheNewSceneDoesNotDraw) {
    CountingGraphics device;
    TextureCache cache(device);
    int decodes = 0;
    const TexturePtr oldBackdrop = Picture(1080, 1920, 10, decodes);
    const TexturePtr oldIcon = Picture(64, 64, 20, decodes);
    const TexturePtr sharedIcon = Picture(48, 48, 30, decodes);
    const TexturePtr newBackdrop = Picture(1480, 2560, 40, decodes);
    const TexturePtr popup = Picture(600, 400, 50, decodes);
    cache.Collect(kFrame);
    for (const TexturePtr& picture : {oldBackdrop, oldIcon, sharedIcon}) {
        cache.Use(picture);
    }
    const TextureId oldBackdropId = cache.Use(oldBackdrop).id;

    cache.ChangeScene();
    cache.Collect(kFrame);
    const TextureId newBackdropId = cache.Use(newBackdrop).id;
    cache.Use(sharedIcon);
    EXPECT_TRUE(device.live.contains(oldBackdropId)) << "given back before the new scene drew its first frame";

    cache.Collect(kFrame);
    EXPECT_FALSE(device.live.contains(oldBackdropId));
    EXPECT_TRUE(device.live.contains(newBackdropId));
    EXPECT_EQ(cache.DeviceTextureCount(), 2) << "the new backdrop and the page of the icon that both scenes draw";
    cache.Use(newBackdrop);
    const TextureId popupId = cache.Use(popup).id;

    // The popup closes; a few frames later it is still there, and so are the new scene's pictures.
    for (int frame = 0; frame < 30; ++frame) {
        cache.Collect(kFrame);
        cache.Use(newBackdrop);
        cache.Use(sharedIcon);
    }
    EXPECT_TRUE(device.live.contains(popupId));
    EXPECT_EQ(decodes, 5) << "a picture that stayed was decoded again";
}

// A change of scene goes through an empty scene, drawn once, and the next scene can come on the very next frame: the
// pictures of the scene left behind give their room back before the next scene's first frame puts its own on the
// device, not beside them.
TEST(TextureCache, TheSceneLeftBehindGivesItsRoomBackBeforeTheSceneAfterTheEmptyOneIsDrawn) {
    for (const int framesOfTheEmptyScene : {1, 2}) {
        SCOPED_TRACE(framesOfTheEmptyScene);
        CountingGraphics device;
        TextureCache cache(device);
        int decodes = 0;
        const TexturePtr oldBackdrop = Picture(1080, 1920, 10, decodes);
        const TexturePtr newBackdrop = Picture(1480, 2560, 40, decodes);
        cache.Collect(kFrame);
        const TextureId oldBackdropId = cache.Use(oldBackdrop).id;

        cache.ChangeScene();
        for (int frame = 0; frame < framesOfTheEmptyScene; ++frame) {
            cache.Collect(kFrame);
        }
        cache.ChangeScene();
        cache.Collect(kFrame);
        EXPECT_FALSE(device.live.contains(oldBackdropId)) << "held beside the next scene's pictures";
        const TextureId newBackdropId = cache.Use(newBackdrop).id;
        cache.Collect(kFrame);
        cache.Use(newBackdrop);
        EXPECT_TRUE(device.live.contains(newBackdropId)) << "the next scene's own given back";
        EXPECT_EQ(cache.DeviceTextureCount(), 1);
    }
}

}  // namespace
}  // namespace Engine
