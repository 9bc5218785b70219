/*
 * Sizes and draws a rectangle from the UvRect share of its texture.
 */
#include "engine/ui/RawImage.h"

namespace Engine {

void RawImage::SetNativeSize() {
    if (_texture) {
        RectTransform& rect = GetRectTransform();
        // Joined anchors make the size delta the full size: a 200 x 100 texture with a UvRect 0.5
        // wide gives 100 x 100.
        rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin());
        rect.SetSizeDelta(Vec2(_texture->Width(), _texture->Height()) * UvRect.Size());
    }
}

void RawImage::FillMesh(Mesh& mesh, Rect area) {
    mesh.texture = _texture;
    mesh.AddRect(area, UvRect, GetColor());
}

void RawImage::Expose(Fields& fields) {
    Graphic::Expose(fields);
    fields("texture", _texture);
    fields("uvMin", UvRect.min);
    fields("uvMax", UvRect.max);
}

}  // namespace Engine
