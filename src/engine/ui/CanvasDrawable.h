#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Painter;

/// A component that a canvas draws in the order of the tree, under the masks and groups above it.
class CanvasDrawable {
public:
    virtual void DrawOnCanvas(Painter& painter, const Affine& toWorld, float alpha) = 0;

protected:
    ~CanvasDrawable() = default;
};

}  // namespace Engine
