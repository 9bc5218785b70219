/*
 * Turns a sprite and a rectangle into a mesh. FillMesh first lays out the whole image as slices,
 * tiles or a single sprite, and a partly filled image is then cut down by clipping its triangles
 * against straight lines. Both the linear and the radial cut are built from the same half-plane
 * clip, so they work on any of these layouts.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), a.color};
}

/// Adds to `kept` the part of a mesh on the side of a line that `normal` points to.
void AddHalf(Mesh& kept, const Mesh& mesh, Vec2 point, Vec2 normal) {
    // Positive on the kept side. Only the sign and ratios of heights are used, so the normal's
    // length does not matter.
    const auto height = [&](const Vertex& vertex) {
        const Vec2 offset = vertex.position - point;
        return offset.x * normal.x + offset.y * normal.y;
    };
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        // One line cuts a triangle to at most four corners: two kept and two crossings.
        Vertex corners[4];
        int count = 0;
        for (size_t edge = 0; edge < 3; ++edge) {
            const Vertex& from = mesh.vertices[mesh.indices[first + edge]];
            const Vertex& to = mesh.vertices[mesh.indices[first + (edge + 1) % 3]];
            if (height(from) > 0) {
                corners[count++] = from;
            }
            if ((height(from) > 0) != (height(to) > 0)) {
                // Heights 3 and -1 put the crossing at 3 / 4 of the way. The signs differ, so the
                // divisor is never zero.
                corners[count++] = Between(from, to, height(from) / (height(from) - height(to)));
            }
        }
        // A fan from the first corner: three corners give one triangle, four give two, none gives
        // nothing.
        for (int last = 2; last < count; ++last) {
            kept.AddTriangle(corners[0], corners[last - 1], corners[last]);
        }
    }
}

Mesh Half(const Mesh& mesh, Vec2 point, Vec2 normal) {
    Mesh kept;
    kept.texture = mesh.texture;
    AddHalf(kept, mesh, point, normal);
    return kept;
}

}  // namespace

Vec2 Image::NativeSize() const {
    return _sprite ? _sprite->rect.Size() * (kPixelsPerUnit / _sprite->pixelsPerUnit) : Vec2(0);
}

void Image::SetNativeSize() {
    if (_sprite) {
        RectTransform& rect = GetRectTransform();
        // With both anchors at one point, the size delta is the whole size.
        rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
        rect.SetSizeDelta(NativeSize());
    }
}

Rect Image::KeepingAspect(Rect area) const {
    const Vec2 native = NativeSize();
    if (!PreserveAspect || native.x <= 0 || native.y <= 0) {
        return area;
    }
    // A 100 by 50 sprite in a 300 by 100 area is scaled by min(3, 2) to 200 by 100; a pivot of 0.5
    // puts half of the spare 100 on the left.
    const Vec2 size = native * std::min(area.Width() / native.x, area.Height() / native.y);
    const Vec2 corner = area.min + (area.Size() - size) * GetRectTransform().Pivot();
    return Rect::FromSize(corner, size);
}

void Image::FillMesh(Mesh& mesh, Rect area) {
    const Sprite& sprite = _sprite ? *_sprite : *Sprite::White();
    const bool isFilled = Type == ImageType::Filled;
    const bool isSliced = (Type == ImageType::Sliced || isFilled) && sprite.border != Border{};
    if (isSliced) {
        mesh.AddSliced(sprite, area, GetColor(), kPixelsPerUnit * BorderScale);
    } else if (Type == ImageType::Tiled && _sprite) {
        mesh.AddTiled(sprite, area, GetColor(), kPixelsPerUnit * BorderScale);
    } else {
        // The cuts below must measure the shrunken area, or the fill would be off.
        area = KeepingAspect(area);
        mesh.AddSprite(sprite, area, GetColor());
    }
    if (!isFilled || FillAmount >= 1) {
        return;
    }
    if (FillAmount <= 0) {
        mesh.Clear();
    } else if (Fill == FillMethod::Radial360) {
        CutRadial(mesh, area);
    } else {
        CutLinear(mesh, area);
    }
}

void Image::CutLinear(Mesh& mesh, Rect area) const {
    const bool fromEnd = FillOrigin != 0;
    const Vec2 along = Fill == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
    // Only the part along the fill direction counts. At 0.25 of a width of 200 the line is 50 from
    // the left, or 150 when filling from the right.
    const Vec2 edge = area.min + area.Size() * (fromEnd ? 1 - FillAmount : FillAmount);
    mesh = Half(mesh, edge, fromEnd ? along : -along);
}

void Image::CutRadial(Mesh& mesh, Rect area) const {
    const float sweep = 2 * kPi * FillAmount;
    // Angles run counterclockwise from the right, so origin 2 is a quarter turn, the top.
    // Clockwise at 0.25 the wedge then spans 0 to 90 degrees, the top right quarter.
    const float origin = static_cast<float>(FillOrigin - 1) * kPi / 2;
    const float from = FillClockwise ? origin - sweep : origin;
    const auto leftOf = [](float angle) { return Vec2(-std::sin(angle), std::cos(angle)); };

    const Mesh whole = std::move(mesh);
    mesh = Half(whole, area.Center(), leftOf(from));
    // Up to half a turn, the wedge is what lies within both half-planes.
    if (sweep <= kPi) {
        mesh = Half(mesh, area.Center(), -leftOf(from + sweep));
    } else {
        // Beyond that it is the first half plus a piece of the other half, so nothing is drawn
        // twice. At 0.75 from angle 0, that is the upper half and the lower left quarter.
        AddHalf(mesh, Half(whole, area.Center(), -leftOf(from)), area.Center(), -leftOf(from + sweep));
    }
}

void Image::Expose(Fields& fields) {
    Graphic::Expose(fields);
    fields("sprite", _sprite);
    fields("mode", Type);
    fields("keepAspect", PreserveAspect);
    fields("borderScale", BorderScale);
    fields("fill", FillAmount);
    fields("fillMethod", Fill);
    fields("fillOrigin", FillOrigin);
    fields("clockwise", FillClockwise);
}

}  // namespace Engine
