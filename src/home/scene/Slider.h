#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Game {

/// Parts of a screen that slide out of view together, each by its own offset from where it rests.
class Slider {
public:
    /// Takes the part's present place as its rest.
    void Add(const Ref<GameObject>& part, Vec2 offset) {
        _parts.push_back({part, part->GetRectTransform()->AnchoredPosition(), offset});
    }

    bool IsMovingOut() const { return _motion && _isOut; }
    bool IsMovingIn() const { return _motion && !_isOut; }
    bool IsMoving() const { return _motion.IsActive(); }
    /// Also true on the way there.
    bool IsOut() const { return _isOut; }

    /// A slide that is cut short by another still calls back, so that no flow is left waiting.
    void Move(bool out, float seconds, Ease ease, Action<> done = {});
    void Put(bool out);
    /// Ends the slide under way where it is, and counts the parts as in or out.
    void Halt(bool out) {
        Stop();
        _isOut = out;
    }

private:
    struct Part {
        Ref<GameObject> Node;
        Vec2 Rest;
        Vec2 Offset;

        Vec2 Place(bool out) const { return out ? Rest + Offset : Rest; }
    };

    void Stop();

    std::vector<Part> _parts;
    Tween _motion;
    /// What the slide under way calls back, until it has.
    std::shared_ptr<Action<>> _done;
    bool _isOut = false;
};

}  // namespace Game
