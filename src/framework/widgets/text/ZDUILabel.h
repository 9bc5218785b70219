#pragma once

#include <string>
#include <vector>

#include "framework/widgets/pictures/ZDImage.h"

namespace Zendal3D {

/// A label that draws each character as the sprite named prefix + character, centred on its origin.
class ZDUILabel : public ZDNode {
public:
    /// The next update uses it.
    std::string PrefixString;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    bool IgnoreSpaceCharacter() const { return _ignoreSpaceCharacter; }
    void SetIgnoreSpaceCharacter(bool ignore);
    float SpaceCharacterWidth() const { return _spaceCharacterWidth; }
    /// 0 or less means the widest character so far.
    void SetSpaceCharacterWidth(float width);
    float CharacterOffset() const { return _characterOffset; }
    void SetCharacterOffset(float offset);
    float PerfectWidth() const { return _perfectWidth; }
    /// A wider label is scaled down to this; 0 or less means no limit.
    void SetPerfectWidth(float width);

    /// Removes the template's sample characters, once.
    void Init();
    void UpdateText();
    void UpdatePerfectWidth();

    void Expose(Fields& fields) override;

protected:
    virtual SpritePtr FindSprite(const std::string& name) const;

    bool _isLeftAligned = false;

private:
    void CreateContent();
    ZDImage& ImageAt(size_t index);

    std::string _text;
    bool _ignoreSpaceCharacter = false;
    float _spaceCharacterWidth = 0;
    float _characterOffset = 0;
    float _perfectWidth = 0;
    float _originalScale = 1;
    bool _didInit = false;
    std::vector<Ref<ZDImage>> _images;
};

}  // namespace Zendal3D
