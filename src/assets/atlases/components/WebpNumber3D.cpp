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

void WebpNumber3D::Reload() {
    _defaultScale = _defaultScale.value_or(Node().LocalScale());
    for (const Ref<GameObject>& child : Node().Children()) {
        child->DestroyNow();
    }
    DynamicAtlas& atlas = DynamicAtlasMgr::Instance().GetDynamicAtlasByType(_dynamicAtlasType);
    float pen = 0;
    for (const char character : Text) {
        const SpritePtr sprite = atlas.GetSprite(_prefixString + character);
        if (!sprite) {
            return;
        }
        const Ref<GameObject> letter = GameObject::Create(sprite->name, Node());
        WebpUtil::SetRendererSprite(*letter->Add<SpriteRenderer>(), sprite, sprite->rect.Size() / kPixelsPerUnit);
        letter->SetLocalX((pen + sprite->rect.Width() / 2) / kPixelsPerUnit);
        pen += sprite->rect.Width() + Padding;
    }
    Node().SetLocalScale(*_defaultScale / Device::GetWebpScale());
}

void WebpNumber3D::MiddleAlign() {
    const auto& letters = Node().ChildList();
    const float middle =
        letters.empty() ? 0 : (letters.front()->LocalPosition().x + letters.back()->LocalPosition().x) / 2;
    Node().SetLocalPosition(Vec3(-middle, 0, 0));
}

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
