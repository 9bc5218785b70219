/*
 * Draws a string as a row of sprite images, centred on the node or, when left-aligned, starting at
 * its origin. Changes to the text or its spacing go through UpdateText, which hides the images,
 * has CreateContent place those it needs, and then fits the scale to the perfect width. The images
 * stay in _images for reuse, so the inactive ones are left from longer strings.
 */
#include "framework/widgets/text/ZDUILabel.h"

#include <algorithm>
#include <utility>

#include "engine/core/Strings.h"
#include "framework/widgets/pictures/ZDSpriteAtlasCache.h"

namespace Zendal3D {

void ZDUILabel::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        UpdateText();
    }
}

void ZDUILabel::SetIgnoreSpaceCharacter(bool ignore) {
    _ignoreSpaceCharacter = ignore;
    UpdateText();
}

void ZDUILabel::SetSpaceCharacterWidth(float width) {
    _spaceCharacterWidth = width;
    UpdateText();
}

void ZDUILabel::SetCharacterOffset(float offset) {
    _characterOffset = offset;
    UpdateText();
}

void ZDUILabel::SetPerfectWidth(float width) {
    _perfectWidth = width;
    UpdatePerfectWidth();
}

void ZDUILabel::Init() {
    // Clears the template's children once, before the first image is made. A later run would
    // remove the images that _images still refers to.
    if (!std::exchange(_didInit, true)) {
        RemoveAllChildren();
    }
}

void ZDUILabel::UpdateText() {
    Init();
    for (const Ref<ZDImage>& image : _images) {
        image->SetActive(false);
    }
    CreateContent();
    UpdatePerfectWidth();
}

void ZDUILabel::UpdatePerfectWidth() {
    if (_perfectWidth > 0 && Width() > 0) {
        // Only ever shrinks below the original scale. At an original scale of 1 and a perfect
        // width of 200, a label 400 wide gets 0.5 and one 100 wide stays at 1. The check above
        // also keeps an empty label from dividing by zero.
        SetScale(std::min(_originalScale, _perfectWidth / (Width() * _originalScale)));
    }
}

SpritePtr ZDUILabel::FindSprite(const std::string& name) const {
    return ZDSpriteAtlasCache::Instance().GetSpriteAtlas(name);
}

// `pen` is where the next glyph starts. Two sprites 10 wide with an offset of 2 get their centres
// at 5 and 17 and a total of 22; centring then moves them by 11, to -6 and 6.
void ZDUILabel::CreateContent() {
    float pen = 0;
    float total = 0;
    Vec2 largest{};
    size_t count = 0;
    for (const char32_t character : Strings::ToUtf32(_text)) {
        if (character == U'\n') {
            continue;
        }
        const SpritePtr sprite =
            character == U' ' ? nullptr : FindSprite(PrefixString + Strings::ToUtf8(std::u32string(1, character)));
        if (sprite) {
            ZDImage& image = ImageAt(count);
            image.SetSprite(sprite);
            image.SetPosition2D({pen + image.Width() / 2, 0});
            largest = glm::max(largest, image.ContentSize);
            pen += image.Width() + _characterOffset;
            total += image.Width() + (count > 0 ? _characterOffset : 0);
            ++count;
        } else if (!_ignoreSpaceCharacter) {
            // A character whose sprite is not found takes this path too and leaves a gap like a
            // space. Without a set width the gap is as wide as the widest sprite so far, and so
            // nothing at the start.
            const float advance = _spaceCharacterWidth > 0 ? _spaceCharacterWidth : largest.x;
            pen += advance;
            total += advance + _characterOffset;
        }
    }
    // A strongly negative offset can push the total below zero: two sprites 10 wide with an offset
    // of -30 give -10.
    const float width = std::max(total, 0.0f);
    SetWidth(width);
    SetHeight(largest.y);
    // Needs a second pass, because the width to centre by is known only after the last character.
    for (size_t i = 0; i < count; ++i) {
        _images[i]->SetPosition2D({_images[i]->PositionX() - (_isLeftAligned ? 0 : width / 2), 0});
    }
}

// The index may be at most the number of images, as only one is added at a time; CreateContent
// keeps to this by counting up from 0.
ZDImage& ZDUILabel::ImageAt(size_t index) {
    if (index == _images.size()) {
        ZDImage& image = *_images.emplace_back(ZDImage::Create());
        image.Node().SetParent(Node());
        image.GetImage().RaycastTarget = false;
    }
    _images[index]->SetActive(true);
    return *_images[index];
}

void ZDUILabel::Expose(Fields& fields) {
    fields("text", _text);
    fields("prefix", PrefixString);
    fields("space", _spaceCharacterWidth);
    fields("offset", _characterOffset);
    fields("perfectWidth", _perfectWidth);
    fields("scale", _originalScale);
}

}  // namespace Zendal3D
