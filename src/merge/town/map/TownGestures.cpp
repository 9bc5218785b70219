/*
 * Turns touches on the town into taps, pans and pinches, and opens or closes building views. A
 * first finger starts as a tap and becomes a pan once it strays too far, while a second makes a
 * pinch; camera moves go to ZoomController. _isDraging outlives the gesture, so a pan interrupted
 * by a pinch still ends properly. A tap picks one building, hides the previous view and keeps the
 * new choice in _selectedNode until its view is dismissed.
 */
#include "merge/town/map/TownGestures.h"

#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "home/guides/GuideMainData.h"
#include "merge/config/MergeConstant.h"
#include "merge/town/map/BuildingNode.h"
#include "merge/town/map/Scenery.h"
#include "merge/town/map/TownManager.h"
#include "merge/town/map/ZoomController.h"

namespace Game {

ZoomController& TownGestures::Zoom() const {
    return *Get<ZoomController>();
}

bool TownGestures::IsTouchEnable() const {
    return !Zoom().IsCameraMoving() && !Get<TownManager>()->IsPresenting() &&
           !GuideMainData::Instance().HasMergeGuide() && !RewardsEffect::IsBusy();
}

void TownGestures::Update() {
    if (IsTouchEnable()) {
        UpdateInput();
    }
}

bool TownGestures::OnTouchBegan(const ZDTouchPtr& touch) {
    Zoom().StopInertial();
    // An old record of the same touch is dropped first, so it cannot count as a second finger. A
    // third finger is then refused.
    std::erase_if(_fingers, [&](const Finger& finger) { return finger.Touch->IsSameTouch(touch); });
    if (_fingers.size() > 1) {
        return false;
    }
    _fingers.push_back({touch, {}});
    for (Finger& finger : _fingers) {
        // Every finger starts afresh from where it is now, so the distance covered before a second
        // finger landed does not enter the pinch.
        finger.Start = finger.Touch->Position();
    }
    _gesture = _fingers.size() == 1 ? Gesture::Tap : Gesture::Pinch;
    Zoom().BeganScaleCamera();
    return true;
}

void TownGestures::OnTouchMoved(const ZDTouchPtr& touch) {
    constexpr float kTapSlack = 15;
    if (_fingers.empty() || GuideMainData::Instance().HasMergeGuide()) {
        return;
    }
    const Finger& first = _fingers.front();
    const Finger& last = _fingers.back();
    const Vec2 way = Vec2(touch->Position()) - first.Start;
    // A move of (9, 12) is exactly 15 and still a tap, while (10, 12) is about 15.6 and starts a
    // pan. That same event then moves the camera below.
    if (_gesture == Gesture::Tap && std::hypot(way.x, way.y) > kTapSlack) {
        StartDrag();
    }
    if (_gesture == Gesture::Pan) {
        Zoom().SetTargetPosition(way);
    } else if (_gesture == Gesture::Pinch) {
        Zoom().UpdateScaleCamera(first.Start, last.Start, first.Touch->Position(), last.Touch->Position());
    }
}

/// A pan goes on over the interface.
void TownGestures::StartDrag() {
    _gesture = Gesture::Pan;
    _isDraging = true;
    SwallowTouch = false;
    Zoom().BeganDragCamera();
}

void TownGestures::StopDrag() {
    // Clearing the flag as it is read means that EndDrag runs once for each drag, however often
    // this is called.
    if (std::exchange(_isDraging, false)) {
        SwallowTouch = true;
        Zoom().EndDrag();
    }
}

// A pinch that began during a pan leaves the pan going: it ends, and the camera coasts, when the last finger lifts.
void TownGestures::OnTouchEnded(const ZDTouchPtr& touch) {
    const Gesture gesture = Forget(touch);
    if (gesture == Gesture::Pinch) {
        return;
    }
    if (_isDraging) {
        StopDrag();
    } else if (gesture == Gesture::Tap) {
        Tap(touch->Location());
    }
}

void TownGestures::onTouchCancelled(const ZDTouchPtr& touch) {
    Forget(touch);
    StopDrag();
}

TownGestures::Gesture TownGestures::Forget(const ZDTouchPtr& touch) {
    std::erase_if(_fingers, [&](const Finger& finger) { return finger.Touch->IsSameTouch(touch); });
    // Lifting any finger spends the gesture, so a finger left over from a pinch neither pans nor
    // taps until a new touch begins.
    return std::exchange(_gesture, Gesture::Spent);
}

void TownGestures::Tap(Vec2 world) {
    Ref<BuildingNode> building;
    Ref<CloudNode> cloud;
    for (const Ref<Collider2D>& hit : Physics2D::OverlapPointAll(world, "Build")) {
        if (const Ref<BuildingNode> node = hit->Get<BuildingNode>(); !node) {
            // A locked building's collider is off, so a tap there can reach the cloud.
            cloud = hit->Get<CloudNode>();
        } else if (!building || node->SortOrder() > building->SortOrder()) {
            building = node;
        }
    }
    if (building && building == _selectedNode) {
        return;
    }
    if (!building && cloud) {
        cloud->OnClicked();
    }
    if (const Ref<BuildingNode> selected = _selectedNode) {
        // Empty ground dismisses the view with its animation and lets its listeners run. Another
        // building replaces it at once without them, so the interface does not come back between
        // the two views.
        selected->HideView(!building);
    }
    OnSelectedNode(building);
}

void TownGestures::OnSelectedNode(const Ref<BuildingNode>& node) {
    constexpr float kGlideSeconds = 0.5f;
    if (!node) {
        return;
    }
    node->OnBuildingClicked();
    node->OnDismissView += Bind(this, [this, node](bool isCloseButton) {
        // The selection may have moved on by the time this runs, and a newer one must be kept.
        if (_selectedNode == node) {
            _selectedNode = nullptr;
        }
        const Ref<TownManager> town = Get<TownManager>();
        if (isCloseButton && !town->PlayingBuildUpgrade() && !town->PlayingUnlockBuild()) {
            TownManager::RestoreInterface();
        }
    });
    _selectedNode = node;
    // Has to follow OnBuildingClicked, because the look position depends on the view that it
    // opens.
    if (Zoom().IsNeedMoveCamera(node->ViewLookPositon(), MergeConstant::TownViewShowSize)) {
        Zoom().CameraMoveTo(node->ViewLookPositon(), MergeConstant::TownViewShowSize, kGlideSeconds);
    }
}

}  // namespace Game
