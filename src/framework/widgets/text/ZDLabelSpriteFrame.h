#pragma once

#include <string>

#include "framework/widgets/ZDNode.h"

namespace Zendal3D {

/// A sprite label that only fills its child images in order, and leaves their places to its layout group.
class ZDLabelSpriteFrame final : public ZDNode {
public:
    /// The next update uses it.
    std::string PrefixString;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    bool IgnoreSpaceCharacter() const { return _ignoreSpaceCharacter; }
    void SetIgnoreSpaceCharacter(bool ignore);
    float SpaceCharacterWidth() const { return _spaceCharacterWidth; }
    void SetSpaceCharacterWidth(float width);
    void UpdateText();

    void Expose(Fields& fields) override;

protected:
    void Start() override { UpdateText(); }

private:
    std::string _text;
    bool _ignoreSpaceCharacter = false;
    float _spaceCharacterWidth = 0;
};

}  // namespace Zendal3D
