#pragma once

#include "framework/widgets/input/ZDTouchHandler.h"

namespace Game {

class BuildingNode;
class ZoomController;

/// Turns the touches on the town into pans, pinches and taps, and keeps the building whose view is open.
class TownGestures final : public ZDTouchHandler {
public:
    /// False while the town presents something or the player is being guided.
    bool IsTouchEnable() const;
    void OnSelectedNode(const Ref<BuildingNode>& node);

    bool OnTouchBegan(const ZDTouchPtr& touch) override;
    void OnTouchMoved(const ZDTouchPtr& touch) override;
    void OnTouchEnded(const ZDTouchPtr& touch) override;
    void onTouchCancelled(const ZDTouchPtr& touch) override;

private:
    struct Finger {
        ZDTouchPtr Touch;
        /// Where it was when the gesture began.
        Vec2 Start;
    };
    /// What is left of a pinch when one finger has gone is `Spent`.
    enum class Gesture { Tap, Pan, Pinch, Spent };

    void Update() override;
    ZoomController& Zoom() const;
    void StartDrag();
    void StopDrag();
    /// Stops following the finger, and answers the gesture that it was part of.
    Gesture Forget(const ZDTouchPtr& touch);
    void Tap(Vec2 world);

    std::vector<Finger> _fingers;
    Gesture _gesture = Gesture::Spent;
    /// A pan is in progress, also under a pinch.
    bool _isDraging = false;
    Ref<BuildingNode> _selectedNode;
};

}  // namespace Game
