#pragma once

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PointerEventData.h"

namespace Engine {

/// Turns the touches of each frame into pointer, click and drag events. Disabling it locks the whole interface.
class EventSystem final : public Component {
public:
    /// The enabled event system; none while input is locked.
    static EventSystem* Current();
    /// The graphics of all canvases under a point of the screen, topmost first.
    static GraphicRaycaster::Hits RaycastAll(Vec2 screenPoint);
    /// The object that a tap at a point of the screen would click, if any.
    static GameObject* ClickTargetAt(Vec2 screenPoint);

    /// Whether a finger is over a graphic; by default, whether any is.
    bool IsPointerOverGameObject(int fingerId = kAnyFinger) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr int kAnyFinger = -1;

    /// A finger from its press to its release.
    struct Pointer : PointerEventData {
        Ref<GameObject> pressed;
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
        /// The object that is hit and its ancestors.
        std::vector<Ref<GameObject>> hovered;
    };

    void Process(const Touch& touch);
    static void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);
    static void Hover(Pointer& pointer, GameObject* target);

    /// Shared, since a handler may disable the system while its pointer is being processed.
    std::vector<std::shared_ptr<Pointer>> _pointers;
};

}  // namespace Engine
