/*
 * Shows a string through child images, one for each character, whose sprite name is the prefix
 * followed by the character. Each update hides all the images it finds, then switches them on
 * again in order as characters need them, and creates more only when they run out. SetText skips a
 * string that has not changed, whereas the two space setters always update.
 */
#include "framework/widgets/text/ZDLabelSpriteFrame.h"

#include "engine/core/Strings.h"
#include "framework/widgets/pictures/ZDImage.h"
#include "framework/widgets/pictures/ZDSpriteAtlasCache.h"

namespace Zendal3D {

void ZDLabelSpriteFrame::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        UpdateText();
    }
}

void ZDLabelSpriteFrame::SetIgnoreSpaceCharacter(bool ignore) {
    _ignoreSpaceCharacter = ignore;
    UpdateText();
}

void ZDLabelSpriteFrame::SetSpaceCharacterWidth(float width) {
    _spaceCharacterWidth = width;
    UpdateText();
}

void ZDLabelSpriteFrame::UpdateText() {
    auto images = Node().GetAllInChildren<ZDImage>(Search::All);
    for (const auto& image : images) {
        image->SetActive(false);
    }
    if (_text.empty()) {
        ContentSize = {};
    }
    Vec2 largest{};
    size_t count = 0;
    for (const char32_t character : Strings::ToUtf32(_text)) {
        const bool isSpace = character == U' ';
        if (character == U'\n' || (isSpace && _ignoreSpaceCharacter)) {
            continue;
        }
        if (count == images.size()) {
            images.emplace_back(ZDImage::Create().Get())->Node().SetParent(Node());
        }
        ZDImage& image = *images[count++];
        const std::string name = PrefixString + Strings::ToUtf8(std::u32string(1, character));
        image.SetActive(true);
        // A space keeps an active but transparent image, so that it still takes up room among the
        // others.
        image.SetOpacity(isSpace ? 0 : 1);
        image.SetSprite(isSpace ? nullptr : ZDSpriteAtlasCache::Instance().GetSpriteAtlas(name));
        if (image.GetSprite()) {
            largest = glm::max(largest, image.ContentSize);
        } else {
            // Without a sprite the image borrows the largest size met so far in this string. After
            // a glyph of 30 by 40, a space with no width of its own becomes 30 by 40; before the
            // first glyph it has no height.
            image.SetWidth(isSpace && _spaceCharacterWidth > 0 ? _spaceCharacterWidth : largest.x);
            image.SetHeight(largest.y);
        }
    }
}

void ZDLabelSpriteFrame::Expose(Fields& fields) {
    fields("text", _text);
    fields("prefix", PrefixString);
    fields("space", _spaceCharacterWidth);
}

}  // namespace Zendal3D
