#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Material.h"
#include "engine/render/Sortable.h"

namespace Engine {

class Painter;

NAMED_ENUM(SpriteMaskInteraction, None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2);

/// A component that draws while it is enabled and its object is active.
class Renderer : public Sortable {
public:
    SpriteMaskInteraction MaskInteraction = SpriteMaskInteraction::None;

    /// The material that it may share with others; none is the default one.
    const MaterialPtr& SharedMaterial() const { return _material; }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }
    /// A material of its own, copied from the shared one the first time, so that changes affect no other renderer.
    const MaterialPtr& GetMaterial();

    /// Called only for frames that are drawn, so it must not change the game.
    virtual void Draw(Painter& painter) = 0;
    /// What it covers in its object's space, for telling whether a camera sees it; empty when that is not known.
    virtual Rect LocalBounds() const { return {}; }
    /// An overlay is drawn after all cameras, in screen pixels.
    virtual bool IsOverlay() const { return false; }

    void Expose(Fields& fields) override;

private:
    MaterialPtr _material;
    MaterialPtr _ownMaterial;
};

}  // namespace Engine
