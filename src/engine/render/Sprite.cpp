/*
 * Makes sprites from textures and reads their borders. Whole builds on Create, White on Whole, and
 * Load leaves the lookup to Pictures.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Pictures.h"
#include "engine/scene/Fields.h"

namespace Engine {

void ReadField(const JsonData& json, Border& value, const FieldContext& context) {
    Vec4 sides;
    ReadField(json, sides, context);
    value = {sides[0], sides[1], sides[2], sides[3]};
}

SpritePtr Sprite::Load(std::string_view name) {
    return Pictures::Get(name);
}

SpritePtr Sprite::Create(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit, Border border) {
    // The fields go in the order of their declaration, with an empty name and the border before
    // the scale.
    return std::make_shared<Sprite>(Sprite{{}, std::move(texture), rect, pivot, border, pixelsPerUnit});
}

SpritePtr Sprite::Whole(const TexturePtr& texture, Vec2 pivot, float pixelsPerUnit, Border border) {
    if (!texture) {
        return nullptr;
    }
    SpritePtr sprite = Create(texture, {Vec2(0), texture->Size()}, pivot, pixelsPerUnit, border);
    sprite->name = texture->Name;
    return sprite;
}

const SpritePtr& Sprite::White() {
    static const SpritePtr white = Whole(Texture::White());
    return white;
}

Rect Sprite::Uv() const {
    // Without a texture the rectangle passes unchanged. In a texture 256 wide, pixels 64 to 128
    // give 0.25 to 0.5.
    const Vec2 size = texture ? texture->Size() : Vec2(1);
    return {rect.min / size, rect.max / size};
}

}  // namespace Engine
