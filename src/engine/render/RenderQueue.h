#pragma once

#include <vector>

namespace Engine {

class Renderer;
class SpriteMask;

/// Puts the enabled renderers of all active objects in drawing order.
namespace RenderQueue {

struct Entry {
    Renderer* renderer;
    /// The masks that reach it, when it heeds masks.
    std::vector<const SpriteMask*> masks;
};

/// Back to front, overlays last. The pointers are good only until the game runs on.
std::vector<Entry> Collect();
/// The same without the masks.
std::vector<Renderer*> Sorted();

}  // namespace RenderQueue
}  // namespace Engine
