#pragma once

#include <map>

#include "framework/widgets/ZDNode.h"
#include "framework/widgets/input/ZDTouch.h"

namespace Zendal3D {

/// Turns the touches of a frame into began, moved, ended and cancelled calls for each finger. It never polls by
/// itself: its owner calls UpdateInput.
class ZDTouchHandler : public ZDNode {
public:
    /// Ignores a finger while it is over the interface.
    bool SwallowTouch = true;

    void UpdateInput();
    void BeginTouch(const ZDTouchPtr& touch);
    ZDTouchPtr GetTouch(const Touch& touch) const;
    void EndTouch(const ZDTouchPtr& touch);
    void CancelAllTouches();

    /// Answers whether to follow the finger.
    virtual bool OnTouchBegan(const ZDTouchPtr&) { return true; }
    virtual void OnTouchMoved(const ZDTouchPtr&) {}
    virtual void OnTouchEnded(const ZDTouchPtr&) {}
    virtual void onTouchCancelled(const ZDTouchPtr&) {}

private:
    void Deliver(const Touch& touch);

    std::map<int, ZDTouchPtr> _touches;
    ZDTouchPtr _mouseTouch;
};

}  // namespace Zendal3D
