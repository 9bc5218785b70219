/*
 * Fetches the album's pictures and puts pictures, colours and bar widths on view nodes. The
 * setters look up the component they need and change nothing when the node, the component or the
 * value is missing, so a view can pass in a failed lookup unchecked.
 */
#include "events/album/CardArt.h"

#include "assets/ResManager.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "assets/atlases/components/DynamicWebpImage.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/effects/ShadowEffects.h"

namespace Game::CardArt {

SpritePtr PageSprite(const std::string& spriteName) {
    return WebpAtlasManager::Instance().GetSprite(kPageAtlas, spriteName);
}

SpritePtr CardSprite(const std::string& atlasName, const std::string& name) {
    return WebpAtlasManager::Instance().GetSpriteByGroup(AtlasGroupType::Card, atlasName, atlasName + "-" + name);
}

void Show(const Ref<GameObject>& node, const SpritePtr& sprite) {
    if (!node || !sprite) {
        return;
    }
    if (const Ref<Image> image = node->Get<Image>()) {
        image->SetSprite(sprite);
    }
}

void ShowWebp(const Ref<GameObject>& node, const std::string& key) {
    const Ref<DynamicWebpImage> image = node ? node->Get<DynamicWebpImage>() : nullptr;
    if (!image) {
        return;
    }
    if (const DataAssetPtr asset = ResManager::Instance().TextAssetGroup.GetOrWait(key)) {
        image->SetWebpFile(asset, false, true);
    }
}

// Length and "#" are checked before parsing, so a form such as "#RRGGBBAA" gives no colour.
std::optional<Color> ParseColor(const std::string& html) {
    return html.size() == 7 && html[0] == '#' ? Color::Parse(html) : std::nullopt;
}

void SetOutline(const Ref<GameObject>& text, const std::string& html, bool shadowToo) {
    const Ref<MyOutline> outline = text ? text->Get<MyOutline>() : nullptr;
    const std::optional<Color> color = ParseColor(html);
    // The outline is required: without it the shadow keeps its colour too, even with `shadowToo`.
    if (!outline || !color) {
        return;
    }
    outline->EffectColor = *color;
    if (const Ref<MyShadow> shadow = shadowToo ? text->Get<MyShadow>() : nullptr) {
        shadow->EffectColor = *color;
    }
}

void SetFill(const Ref<GameObject>& handle, int count, int total, float width) {
    const Ref<RectTransform> rect = handle ? handle->Get<RectTransform>() : nullptr;
    if (!rect || total <= 0) {
        return;
    }
    // The offset is the empty part of the track, negated: 3 of 12 on a width of 200 gives -(200 -
    // 50) = -150, and a full bar gives 0.
    const float right = -(width - static_cast<float>(count) / static_cast<float>(total) * width);
    rect->SetOffsets(rect->OffsetMin(), {right, rect->OffsetMax().y});
}

int FontByLength(const std::string& text, std::initializer_list<std::pair<int, int>> sizes, int longer) {
    const int length = Strings::Utf16Length(text);
    // The first pair that fits wins, so the limits must rise: with {6, 30}, {10, 24} and `longer`
    // 20, a length of 8 gives 24 and 11 gives 20.
    for (const auto& [longest, size] : sizes) {
        if (length <= longest) {
            return size;
        }
    }
    return longer;
}

}  // namespace Game::CardArt
