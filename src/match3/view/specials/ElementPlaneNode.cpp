/*
 * Flies the plane. Launch picks its rig and its nose, FlyTo fixes the moment of arrival and sets
 * off along a curve, and Follow bends that curve toward a target that has moved without changing
 * the moment. Both go through Travel, which drops the former tweens, calls Steer on each update
 * and ends in Arrive. Flight must be set before FlyTo, and Launch must have run, since Steer turns
 * the heading that it found. OnRecycle gives back the rig and the drawing order.
 */
#include "match3/view/specials/ElementPlaneNode.h"

#include "app/util/LogHelp.h"
#include "framework/widgets/animation/AnimationCurvePools.h"
#include "match3/view/board/BoardFeedback.h"
#include "match3/view/effects/NodePoolManager.h"
#include "match3/view/elements/ElementPools.h"

namespace Game {
namespace {

struct Pace {
    float LaunchTime;
    float LandingTime;
    float FlyTime;
};

constexpr Pace kAlone{0.183f, 0.167f, 0.75f};
constexpr Pace kLoaded{0.167f, 0.1f, 1.334f};
// In degrees, with 0 pointing up and positive angles turning left, so the nose rests up and to the
// right.
constexpr float kRestHeading = -45;

/// Planes that took off earlier are drawn over later ones.
struct Airspace {
    // Launch takes the number and counts down, so the first plane gets 1000 and the next 999;
    // recycling counts up again.
    int AutoSortingId = 1000;
};

}  // namespace

struct ElementPlaneNode::Cargo {
    EffectType Effect;
    NodeType Rig;
    const char* Start;
    const char* Loop;
    const char* End;
};

// Answers null for a plane that flies alone. The cargo is looked up anew at each call, so the
// attached effect has to stay the same from launch to recycling.
const ElementPlaneNode::Cargo* ElementPlaneNode::FindCargo() const {
    static constexpr Cargo kCargos[] = {
        {EffectType::Row, NodeType::EffectPlaneRow, "Ani_Top_Screw_Hori_Start", "Ani_Top_Screw_Hori_Loop",
         "Ani_Top_Screw_Hori_End"},
        {EffectType::Col, NodeType::EffectPlaneCol, "Ani_Top_Screw_Ver_Start", "Ani_Top_Screw_Ver_Loop",
         "Ani_Top_Screw_Ver_End"},
        {EffectType::Bomb, NodeType::EffectPlaneBomb, "Ani_Top_TNT_Start", "Ani_Top_TNT_Loop", "Ani_Top_TNT_End"},
    };
    const Cargo* cargo = std::ranges::find(kCargos, GetEffectType(), &Cargo::Effect);
    return cargo == std::end(kCargos) ? nullptr : cargo;
}

float ElementPlaneNode::GetLaunchTime() const {
    return (FindCargo() ? kLoaded : kAlone).LaunchTime;
}

float ElementPlaneNode::GetLandingTime() const {
    return (FindCargo() ? kLoaded : kAlone).LandingTime;
}

float ElementPlaneNode::GetFlyTime() const {
    return (FindCargo() ? kLoaded : kAlone).FlyTime;
}

void ElementPlaneNode::Launch() {
    SetOrder(Global<Airspace>().AutoSortingId--);
    if (const Cargo* cargo = FindCargo()) {
        _mixNodeType = cargo->Rig;
        _mixNode = NodePoolManager::Instance().GetNode(_mixNodeType);
    }
    // Without a rig, whether for want of cargo or because the pool gave none, the plane uses its
    // own animation. Its pace still goes by the cargo.
    if (_mixNode) {
        _mixNode->SetParent(Container());
        ShowOnly(*_mixNode);
        _mixNode->Get<Animation>()->Play(FindCargo()->Start);
    } else {
        PlayAnimation("Ani_Top_Launch");
    }
    _heading = (_mixNode ? *_mixNode : _animation->Node()).Child("Pivot/Heading");
}

void ElementPlaneNode::OnApperEnd() {
    if (Match().IsRainbowCreate) {
        WaitExplode();
    } else {
        // Stays on the animated child, where the base class would go back to the still picture.
        ShowOnly(_animation->Node());
    }
}

void ElementPlaneNode::OnChangeSimpleSprite() {
    ShowOnly(_animation->Node());
}

float ElementPlaneNode::FlyWaiting() {
    constexpr float kSeconds = 1;
    Tween::LocalMoveY(this, LevelConstant::TileSize, kSeconds).Relative();
    return kSeconds;
}

float ElementPlaneNode::FlyTo() {
    constexpr float kShortestFlight = 0.4f;
    constexpr float kDiveSeconds = 0.08f;
    const float distance = glm::distance(Position2D(), Flight->TargetPos);
    // A plane alone takes 0.4 + 0.075 * 5 = 0.775 seconds for five units; a loaded one takes 0.4 +
    // 0.1334 * 5, about 1.07.
    const float seconds = kShortestFlight + GetFlyTime() / 10 * distance;
    _flyEndTime = Time::Now() + seconds;
    Travel(seconds);
    _flySequence.Insert(seconds - kDiveSeconds, Tween::Scale(this, 0.75f, kDiveSeconds));
    return seconds;
}

void ElementPlaneNode::Follow() {
    const auto remaining = static_cast<float>(_flyEndTime - Time::Now());
    if (!_flySequence) {
        return;
    }
    if (remaining < kLastMoment) {
        LogHelp::Debug(fmt::format("UFO Follow -->: {} {} 不足10帧, 不跟随", Cell().Row, Cell().Col));
        return;
    }
    LogHelp::Debug(fmt::format("UFO Follow -->: {} {}", Cell().Row, Cell().Col));
    // The new path gets only the time that is left, so the plane still arrives when FlyTo said it
    // would.
    Travel(remaining);
}

void ElementPlaneNode::Travel(float seconds) {
    constexpr float kMidlen = 3;
    // Two tweens must not move the plane at once, so the old path or the waiting climb ends here.
    Hover();
    _lastPosition = Position2D();
    const Vec2 bend = ReturnControllPos(_lastPosition, Flight->TargetPos, kMidlen);
    // The goal comes first, then the two control points. The first of these is the start itself,
    // so the curve gets its bend from the other.
    std::vector path{Vec3(Flight->TargetPos, 0), Vec3(_lastPosition, 0), Vec3(bend, 0)};
    _flySequence = Tween::Sequence(this)
                       .Append(Tween::LocalPath(this, std::move(path), seconds, PathType::CubicBezier)
                                   .Ease(AnimationCurvePools::Instance().TopCurve))
                       .OnUpdate(Bind(this, &ElementPlaneNode::Steer))
                       .OnComplete(Bind(this, [this] { Arrive(); }));
    if (_mixNode) {
        const Ref<Animation> rig = _mixNode->Get<Animation>();
        rig->Play(FindCargo()->Loop);
        // The end clip starts early enough to be under way at the arrival: 0.1 seconds before it
        // for a loaded plane.
        _flySequence.InsertCallback(seconds - GetLandingTime(),
                                    SelfContained([rig, clip = FindCargo()->End] { rig->Play(clip); }));
    }
}

/// Turns the nose toward the way that the plane is going.
void ElementPlaneNode::Steer() {
    constexpr float kAgility = 18;
    const Vec2 way = Position2D() - std::exchange(_lastPosition, Position2D());
    // Without movement atan2 would give 0 and pull the nose upward.
    if (way == Vec2(0)) {
        return;
    }
    const float angle = _heading->LocalRotation().z;
    // The remainder picks the shorter way round: from 170 to -170 degrees the difference of -340
    // becomes a turn of 20.
    const float turn = std::remainder(std::atan2(-way.x, way.y) / kRadiansPerDegree - angle, 360.f);
    // Each frame covers a share of the turn, 0.36 of it at 0.02 seconds. The clamp keeps a frame
    // longer than 1/18 second from turning too far.
    _heading->SetLocalRotation(angle + turn * Clamp01(kAgility * Time::Delta()));
}

void ElementPlaneNode::Hover() {
    Tween::KillOf(this);
}

void ElementPlaneNode::Explode() {
    SetActive(false);
    BoardFeedback::Pulse();
    // The view is hidden at once, but goes back to its pool 0.167 seconds later, loaded or not.
    ElementPools::Instance().DelayRecycle(this, kAlone.LandingTime);
}

void ElementPlaneNode::OnRecycle() {
    ElementEffectNode::OnRecycle();
    // Launch is what sets the heading, so a plane that never took off leaves the count alone. The
    // nose is straightened before the rig goes back, or its next user would start with it turned.
    if (const Ref<GameObject> heading = std::exchange(_heading, {})) {
        heading->SetLocalRotation(kRestHeading);
        ++Global<Airspace>().AutoSortingId;
    }
    // The type keeps its last value; it is the emptied _mixNode that tells the next Launch that no
    // rig is held.
    NodePoolManager::Instance().Recycle(_mixNodeType, std::exchange(_mixNode, {}));
    Flight.reset();
    OnUFOExplode.Clear();
}

// Moves a base point sideways by half the distance. A midlen of 2 or 0 makes the base the true
// midpoint; 3 draws it a third of the way toward the origin. From (0, 0) to (2, 4) with 3, the
// base is (0.67, 1.33), the bend goes left by (-2, 1), and the result is (-1.33, 2.33).
Vec2 ElementPlaneNode::ReturnControllPos(Vec2 from, Vec2 to, float midlen) {
    // Left is meant as seen along the flight. A level flight always bends right, since both
    // comparisons are strict.
    const bool bendsLeft = from.x <= to.x && to.x >= 0 ? from.y < to.y : from.y > to.y;
    const Vec2 half = (to - from) / 2.f;
    return (from + to) / (midlen == 0 ? 2 : midlen) + (bendsLeft ? Vec2(-half.y, half.x) : Vec2(half.y, -half.x));
}

}  // namespace Game
