/*
 * Lays out one child object per character, with the sprites that a dynamic atlas holds under the
 * prefix plus that character. SetNumber and SetString store the text and call Reload, which reuses
 * the children in order, adds those it lacks and destroys the rest. MiddleAlign and SetAlpha work
 * on the children as they stand, so they belong after it.
 */
#include "assets/atlases/components/WebpNumber3D.h"

#include "assets/Device.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

void WebpNumber3D::SetNumber(int number) {
    Number = number;
    Text = std::to_string(number);
    Reload();
}

void WebpNumber3D::SetString(const std::string& text) {
    if (std::exchange(Text, text) != text) {
        Reload();
    }
}

// The letters that are there already are spelled again, as new ones would be: a counter that counts up respells
// itself on most frames.
void WebpNumber3D::Reload() {
    // Kept from the first call, because the last line divides it by the device's scale: at 0.5, a
    // scale of 1 gives 2 each time, where starting from the node's present scale would give 2,
    // then 4.
    _defaultScale = _defaultScale.value_or(Node().LocalScale());
    const std::vector<Ref<GameObject>> letters = Node().Children();
    size_t spelled = 0;
    const auto dropUnspelled = [&] {
        for (size_t at = spelled; at < letters.size(); ++at) {
            letters[at]->DestroyNow();
        }
    };
    DynamicAtlas& atlas = DynamicAtlasMgr::Instance().GetDynamicAtlasByType(_dynamicAtlasType);
    float pen = 0;
    for (const char character : Text) {
        const SpritePtr sprite = atlas.GetSprite(_prefixString + character);
        if (!sprite) {
            // A character without a sprite ends the word here; the letters before it stay and the
            // node's scale is not touched.
            dropUnspelled();
            return;
        }
        const Ref<GameObject> letter =
            spelled < letters.size() ? letters[spelled] : GameObject::Create(sprite->name, Node());
        letter->SetName(sprite->name);
        Ref<SpriteRenderer> renderer = letter->Get<SpriteRenderer>();
        if (!renderer) {
            renderer = letter->Add<SpriteRenderer>();
        }
        renderer->SetColor(Color::White());
        WebpUtil::SetRendererSprite(*renderer, sprite, sprite->rect.Size() / kPixelsPerUnit);
        // Letters are placed by their centres: with widths of 20 and 30 and a Padding of 2, they
        // lie at 10 and 22 + 15 = 37 pixels.
        letter->SetLocalX((pen + sprite->rect.Width() / 2) / kPixelsPerUnit);
        pen += sprite->rect.Width() + Padding;
        ++spelled;
    }
    dropUnspelled();
    Node().SetLocalScale(*_defaultScale / Device::GetWebpScale());
}

void WebpNumber3D::MiddleAlign() {
    const auto& letters = Node().ChildList();
    const float middle =
        letters.empty() ? 0 : (letters.front()->LocalPosition().x + letters.back()->LocalPosition().x) / 2;
    Node().SetLocalPosition(Vec3(-middle, 0, 0));
}

// Reload paints the letters opaque white, so the alpha has to be set again after it.
void WebpNumber3D::SetAlpha(float alpha) {
    for (const Ref<SpriteRenderer>& letter : Node().GetAllInChildren<SpriteRenderer>(Search::All)) {
        letter->SetColor(Color::White().WithAlpha(alpha));
    }
}

void WebpNumber3D::Expose(Fields& fields) {
    fields("dynamicAtlasType", _dynamicAtlasType);
    fields("prefixString", _prefixString);
    fields("padding", Padding);
}

}  // namespace Game
