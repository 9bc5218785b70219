#pragma once

#include <optional>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/LayoutSource.h"

namespace Engine {

NAMED_ENUM(MovementType, Unrestricted = 0, Elastic, Clamped);

/// Lets a finger move a content rectangle behind a viewport, with inertia and elastic ends.
class ScrollRect : public UiComponent,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> Content;
    /// None means this object's own rectangle.
    Ref<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    /// Roughly the seconds that the content takes to spring back.
    float Elasticity = 0.1f;
    bool Inertia = true;
    /// The share of the speed that is left after a second.
    float DecelerationRate = 0.135f;
    Vec2 Velocity{};
    /// Raised with the normalised position in a frame in which the content moved.
    Event<Vec2> OnValueChanged;

    RectTransform& ViewRect() const { return Viewport ? *Viewport : GetRectTransform(); }
    /// (0, 0) shows the content's lower left corner, (1, 1) its upper right one.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(kHorizontal, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(kVertical, position); }
    void StopMovement() { Velocity = {}; }

    void OnInitializePotentialDrag(const PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData&) override { _grip.reset(); }
    void Expose(Fields& fields) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// Where the finger and the content were when a drag began.
    struct Grip {
        Vec2 finger;
        Vec2 content;
    };

    /// The content's box in the viewport, grown about its pivot to at least the viewport's size.
    Rect ContentBounds() const;
    /// What would bring the content back within its ends after it moved by `shift`.
    Vec2 Correction(Vec2 shift) const;
    void Coast(float seconds);
    void MoveContent(Vec2 position);

    std::optional<Grip> _grip;
    std::optional<Vec2> _lastPosition;
};

}  // namespace Engine
