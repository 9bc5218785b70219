#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "host/desktop/OffscreenGraphics.h"
#include "support/SaveTest.h"

namespace Game {

/// A world with the baked catalogue and a camera on a screen of 200 by 200 pixels, 100 to the unit, drawn off screen.
class DrawingTest : public SaveTest {
protected:
    static constexpr int kSide = 200;

    DrawingTest() {
        Catalogue::Open([](const std::string& path) -> std::optional<std::string> {
            const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "catalogue";
            std::ifstream file(folder / path, std::ios::binary);
            return (std::ostringstream() << file.rdbuf()).str();
        });
        Screen::Resize(kSide, kSide);
        Global<FrameRenderer>().Attach(_graphics);
        _camera->OrthographicSize = 1;
    }

    static Bitmap Shoot() { return Global<FrameRenderer>().Capture(Screen::Width(), Screen::Height()); }

    /// The colour, as 0xRRGGBB, that shows at a point of the world.
    uint32_t ColorAt(const Bitmap& frame, Vec2 point) const {
        const Vec2i place(_camera->WorldToScreenPoint({point, 0}));
        const uint8_t* pixel = frame.At(place.x, place.y);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    Host::OffscreenGraphics _graphics;
    Ref<Camera> _camera = GameObject::Create("Camera")->Add<Camera>();
};

}  // namespace Game
