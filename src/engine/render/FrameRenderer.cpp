/*
 * Turns the scene into one DrawList and hands it to the attached device. Draw and Capture share
 * Paint, which collects the render queue once, then runs through it for each camera and a last
 * time for the overlays. The device, the texture cache and the painter sit together in Output,
 * which exists only while a device is attached. Without it Draw does nothing, Capture gives an
 * empty bitmap and the counters give 0.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {

using RenderQueue::Entry;

void PushMasks(Painter& painter, const Entry& entry) {
    std::vector<Mesh> meshes;
    std::vector<Painter::MaskShape> shapes;
    // The shapes hold pointers to the meshes, so the meshes must not move while the list grows.
    // Both lists need to live only until PushMask returns.
    meshes.reserve(entry.masks.size());
    shapes.reserve(entry.masks.size());
    for (const SpriteMask* mask : entry.masks) {
        shapes.push_back({&meshes.emplace_back(mask->Shape()), mask->Node().LocalToWorld()});
    }
    painter.PushMask(shapes, entry.renderer->MaskInteraction == SpriteMaskInteraction::VisibleOutsideMask);
}

/// Neighbours in the queue that heed the same masks in the same way share one writing of them.
template <class Filter>
void DrawEntries(Painter& painter, const std::vector<Entry>& queue, Filter isShown) {
    const Entry* masked = nullptr;
    for (const Entry& entry : queue) {
        const SpriteMaskInteraction interaction = entry.renderer->MaskInteraction;
        // A renderer that shows only inside masks has nothing to show through when it has none.
        // One that shows outside masks is drawn whole in that case.
        if (!isShown(*entry.renderer) ||
            (entry.masks.empty() && interaction == SpriteMaskInteraction::VisibleInsideMask)) {
            continue;
        }
        // For entries with masks A, A, B, the mask A is pushed once, popped before the third
        // entry, and B is pushed. Entries skipped above do not end the sharing.
        if (masked && (masked->masks != entry.masks || masked->renderer->MaskInteraction != interaction)) {
            painter.PopMask();
            masked = nullptr;
        }
        if (!masked && !entry.masks.empty()) {
            PushMasks(painter, entry);
            masked = &entry;
        }
        painter.SetOpacity(CanvasGroup::AlphaAt(entry.renderer->Node()));
        entry.renderer->Draw(painter);
    }
    // Closes the last mask, so that the next camera or the overlays start without one.
    if (masked) {
        painter.PopMask();
    }
}

}  // namespace

struct FrameRenderer::Output {
    explicit Output(Graphics& device) : graphics(device) {}

    // The order of the members matters: the cache is built on the device and the painter on the
    // cache, and they are destroyed in reverse.
    Graphics& graphics;
    TextureCache textures{graphics};
    Painter painter{textures};
    /// Of the last frame drawn.
    std::string scene;
};

FrameRenderer::FrameRenderer() = default;

// The destructor stands here because the unique_ptr can delete an Output only where that type is
// complete.
FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Attach(Graphics& graphics) {
    _output = std::make_unique<Output>(graphics);
}

void FrameRenderer::Detach() {
    if (_output) {
        // The textures are released first, while the cache that knows them still exists.
        _output->textures.ReleaseAll();
        _output.reset();
    }
}

void FrameRenderer::Draw(int width, int height) {
    if (_output) {
        _output->graphics.Draw(Paint(width, height));
    }
}

Bitmap FrameRenderer::Capture(int width, int height) {
    return _output ? _output->graphics.Capture(Paint(width, height)) : Bitmap();
}

int FrameRenderer::DrawCalls() const {
    return _output ? static_cast<int>(_output->painter.Frame().batches.size()) : 0;
}

int64_t FrameRenderer::TextureBytes() const {
    return _output ? _output->textures.DeviceBytes() : 0;
}

// Needs an attached device; Draw and Capture test for one before they call it.
const DrawList& FrameRenderer::Paint(int width, int height) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    const std::vector<Entry> queue = RenderQueue::Collect();
    const Vec2 frame(width, height);
    Painter& painter = _output->painter;
    // A change of scene is noticed at the next painted frame, and the cache hears of it once,
    // before it collects.
    if (_output->scene != World::SceneKey()) {
        _output->scene = World::SceneKey();
        _output->textures.ChangeScene();
    }
    _output->textures.Collect(Time::RealDelta());
    // The cameras come sorted by depth, so the front one is the lowest. Without cameras the frame
    // is opaque black.
    painter.BeginFrame(width, height, cameras.empty() ? Color{0, 0, 0, 1} : cameras.front()->BackgroundColor);
    for (const Ref<Camera>& camera : cameras) {
        const Rect& part = camera->Viewport;
        // The viewport is scaled by the frame asked for, not by the screen, so a capture may have
        // another size. Shares 0.5 to 1 of a frame 1080 wide cover pixels 540 to 1080.
        painter.SetView(camera->WorldRect(), {part.min * frame, part.max * frame});
        DrawEntries(painter, queue, [&](const Renderer& renderer) {
            return !renderer.IsOverlay() && camera->SeesLayer(renderer.Node().Layer);
        });
    }
    // Overlays are laid out in screen units and stretched over the frame. They come last, above
    // every camera's picture, and no culling mask applies to them.
    painter.SetView({Vec2(0), Screen::Size()}, {Vec2(0), frame});
    DrawEntries(painter, queue, [](const Renderer& renderer) { return renderer.IsOverlay(); });
    return painter.Frame();
}

}  // namespace Engine
