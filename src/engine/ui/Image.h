#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutSource.h"

namespace Engine {

NAMED_ENUM(ImageType, Simple = 0, Sliced, Tiled, Filled);
NAMED_ENUM(FillMethod, Horizontal = 0, Vertical, Radial360);

/// Shows a sprite in a rectangle, or without one a plain colour.
class Image : public Graphic, public LayoutSource {
public:
    ImageType Type = ImageType::Simple;
    bool PreserveAspect = false;
    /// Enlarges the sprite's border and tiles.
    float BorderScale = 1;
    /// The share of a filled image that shows.
    float FillAmount = 1;
    FillMethod Fill = FillMethod::Horizontal;
    /// Where filling starts: 0 left or bottom, 1 right or top; around the circle 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin = 0;
    bool FillClockwise = true;

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    /// The sprite's size in the units of a canvas; zero without one.
    Vec2 NativeSize() const;
    /// Gives the rectangle the size of the sprite.
    void SetNativeSize();

    float PreferredSize(Axis axis) override { return NativeSize()[axis]; }
    void Expose(Fields& fields) override;

protected:
    void FillMesh(Mesh& mesh, Rect area) override;

private:
    Rect KeepingAspect(Rect area) const;
    void CutLinear(Mesh& mesh, Rect area) const;
    void CutRadial(Mesh& mesh, Rect area) const;

    SpritePtr _sprite;
};

}  // namespace Engine
