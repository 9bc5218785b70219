#pragma once

#include "match3/model/Vocabulary.h"

namespace Game {

/// One chip of a broken piece, which its object's body throws. A clip's event starts it.
class ElementFragment final : public Component {
public:
    ElementType Type = ElementType::None;
    ElementColor Color = ElementColor::None;
    float ExplodeForce = 3;

    void Play();
    void Expose(Fields& fields) override;

private:
    float _gravityScale = 2;
    float _gravityDrag = 0;
    float _angularVelocity = 360;
    float _angularDrag = 1;
    /// The range of its scale.
    Vec2 _startSize{1, 2};
};

}  // namespace Game
