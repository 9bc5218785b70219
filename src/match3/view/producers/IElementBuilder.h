#pragma once

#include "match3/model/Vocabulary.h"

namespace Game {

/// The view of an obstacle out of which new elements jump.
class IElementBuilder {
public:
    virtual ElementType GetBuildElementType() const = 0;
    /// Where in the world a piece of a batch starts, and how large.
    virtual Vec2 GetBornPosition(int index) const = 0;
    virtual float GetBornScale(int index) const = 0;

protected:
    ~IElementBuilder() = default;
};

}  // namespace Game
