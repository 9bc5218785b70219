/*
 * Flies collected icons and elements along curved paths to their goals, and sends trails across
 * the board. An icon flight goes from TakeOff, which takes a pooled node and a goal order, through
 * FlyIcon to a landing that gives both back. Most landings also report the goal to the board, and
 * where no icon is available such flights report it at once, so the count does not depend on the
 * animation. Positions are compared in the goal layer's local space.
 */
#include "match3/view/effects/AnimationController.h"

#include "framework/util/ZDMath.h"
#include "framework/widgets/animation/AnimationCurvePools.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/elements/ElementPools.h"

namespace Game {
namespace {

/// How far below its start a flight swings before it rises.
constexpr float kDip = 4.58f;
constexpr float kShortestFlight = 0.4f;
constexpr float kShadowSeconds = 0.15f;
constexpr Vec2 kShadowAloft{0.05f, -1};
constexpr float kIconScale = 0.8f;

// A distance of 13 units takes 0.4 + 0.4 = 0.8 seconds, and even the shortest flight takes 0.4.
float FlightTime(float distance) {
    constexpr float kSecondsPerUnit = 0.4f / 13;
    return kShortestFlight + distance * kSecondsPerUnit;
}

// This is relative to the node's parent, so it can be compared with GoalPoint only for nodes that
// lie in the goal layer.
Vec2 PlaceOf(const Component& node) {
    return node.Node().LocalPosition();
}

Tween Curve(GameObject& node, Vec2 target, Vec2 control, float seconds,
            const AnimationCurve& ease = AnimationCurvePools::Instance().NodeFlyCurve) {
    // The list names the end first, then the two handles of the curve. The start serves as one
    // handle, so `control` alone bends the path. The start is read when the tween is built, not
    // when it begins to play.
    return Tween::LocalPath(node, {Vec3(target, 0), node.LocalPosition(), Vec3(control, 0)}, seconds,
                            PathType::CubicBezier)
        .Ease(ease);
}

Vec2 GetControllPoint(Vec2 start, Vec2 target) {
    constexpr float kBulge = 3 * LevelConstant::TileSize;
    // With nearly the same x at both ends, the way down and the way up would lie on one line, so
    // the control point is moved three tiles sideways. Starting at x = 2 and ending at x = 2.3
    // counts as straight; ending at x = 3 does not.
    const bool isStraightAbove = std::abs(start.x - target.x) < 0.6f;
    return {(start.x + target.x) / 2 + (isStraightAbove ? kBulge : 0), std::min(start.y, target.y) - kBulge};
}

}  // namespace

Vec2 AnimationController::GoalPoint(GoalType goal) const {
    return _board.Goals().Node().ToLocal(_board.GetGoalPosition(goal));
}

Ref<CollectNode> AnimationController::GetCollectNode() {
    return NodePoolManager::Instance().GetZDNode(NodeType::CollectGoal).As<CollectNode>();
}

// Returns null when the pool gives no node, and then no goal order is taken either. After a
// successful call the order must be given back exactly once, at landing.
Ref<CollectNode> AnimationController::TakeOff(GoalType goal, Vec2 position, float scale) {
    const Ref<CollectNode> icon = GetCollectNode();
    if (icon) {
        GoalLayer& layer = _board.Goals();
        layer.AddNodeInLayer(icon->Node(), AnimationOrder::CollectGoal, layer.Node().ToLocal(position));
        icon->SetGoalByType(goal);
        // With a goal scale of 0.9, a board scale of 1.2 and `scale` 1, the icon gets 0.9 / 1.2 *
        // 0.8 = 0.6.
        icon->SetGoalLayer(GetGoalOrder());
        icon->SetScale(_board.GetGoalScale() / _board.ScaleX() * scale * kIconScale);
    }
    return icon;
}

// The shadow moves away in the first 0.15 seconds and returns in the last 0.15, so a flight needs
// at least 0.3 seconds to keep the two apart. The caller has to attach the landing.
Tween AnimationController::FlyIcon(const Ref<CollectNode>& icon, Vec2 target, Vec2 control, float seconds) {
    return Tween::Sequence(_board)
        .Append(Curve(icon->Node(), target, control, seconds))
        .Insert(0, icon->PlayShadowMove(kShadowAloft, kShadowSeconds))
        .Insert(seconds - kShadowSeconds, icon->PlayShadowMove({}, kShadowSeconds));
}

// Returns an empty tween when there is no icon, which callers must test before adding to it. The
// delay does not postpone the start but stretches the flight: a distance of 6.5 with a delay of
// 0.1 takes 0.4 + 0.2 + 0.1 = 0.7 seconds.
Tween AnimationController::FlyIconToGoal(GoalType goal, const Ref<CollectNode>& icon, Vec2 offset, float delay) {
    if (!icon) {
        _board.DidCollectGoal(goal, 1, true);
        return {};
    }
    const Vec2 start = PlaceOf(*icon);
    const Vec2 target = GoalPoint(goal) - offset;
    return FlyIcon(icon, target, {target.x, start.y - kDip}, FlightTime(glm::distance(start, target)) + delay)
        .OnComplete(Bind(this, [=, this] { Land(goal, icon); }));
}

// Undoes what TakeOff or Swing took, then counts one piece for the goal.
void AnimationController::Land(GoalType goal, const Ref<CollectNode>& icon) {
    RecycleGoalOrder();
    NodePoolManager::Instance().Recycle(NodeType::CollectGoal, icon->Node());
    _board.DidCollectGoal(goal, 1, true);
}

void AnimationController::PlayCollectGoalAnimation(GoalType goal, Vec2 position, float delay, Vec2 offset,
                                                   float scale) {
    FlyIconToGoal(goal, TakeOff(goal, position, scale), offset, delay);
}

void AnimationController::PlayCollectGoalAnimation(GoalType goal, const Ref<AnimationNode>& goalNode, float delay,
                                                   Vec2 offset, float /*scale*/) {
    constexpr float kClipSeconds = 0.5f;
    if (!goalNode) {
        FlyIconToGoal(goal, nullptr, offset, delay);
        return;
    }
    // The icon starts from where the node is now, while the node itself plays on for half a second
    // before it returns to its pool.
    PlayCollectGoalAnimation(goal, Vec2(goalNode->Node().Position()), delay, offset);
    AnimationPools::Instance().DelayRecycle(goalNode, kClipSeconds);
}

void AnimationController::PlayCollectNormalGoal(GoalType goal, Vec2 position, const std::optional<CollectInfo>& info,
                                                float delay, Vec2 offset, float scale) {
    const Ref<CollectNode> icon = TakeOff(goal, position, scale);
    if (!icon || !info) {
        FlyIconToGoal(goal, icon, offset, delay);
        return;
    }
    const Vec2 start = PlaceOf(*icon);
    const Vec2 target = GoalPoint(goal) - offset;
    // The icon first swings half a tile to the right if it is on the left, and otherwise to the
    // left. The dip is measured from the collect point, so icons that share one reach the same
    // depth whatever their own start.
    const Vec2 control{start.x + (info->IsLeft ? 1 : -1) * LevelConstant::HalfTileSize, info->CollectPoint.y - kDip};
    // The delay counts twice here: a distance of 13 with a delay of 0.1 takes 0.8 + 0.2 = 1
    // second.
    FlyIcon(icon, target, control, FlightTime(glm::distance(start, target)) + 2 * delay)
        .OnComplete(Bind(this, [=, this] { Land(goal, icon); }));
}

void AnimationController::PlayCollectGoalTrail(GoalType goal, Vec2 position, float delay, Vec2 offset, float scale) {
    const Ref<CollectNode> icon = TakeOff(goal, position, scale);
    const Tween flight = FlyIconToGoal(goal, icon, offset, delay);
    if (!flight) {
        return;
    }
    const float half = flight.Duration() / 2;
    // The icon grows during the first half of the flight and shrinks during the second, so a 0.8
    // second flight turns at 0.4.
    flight.Insert(0, Tween::Scale(icon, 0.96f, half)).Insert(half, Tween::Scale(icon, kIconScale, half));
    if (const Ref<GameObject> trail = NodePoolManager::Instance().GetNode(NodeType::CollectTrail)) {
        constexpr float kTrailDelay = 0.2f;
        trail->SetParent(icon->Node());
        // The trail starts once the icon is clear of the board.
        trail->SetActive(false);
        flight.InsertCallback(kTrailDelay, Bind(trail, [trail] { trail->SetActive(true); }));
        // The trail hangs on a pooled icon, so it has to go back to its own pool when the icon is
        // recycled. Otherwise it would still be attached when the icon is used again.
        icon->OnRecyleEvent +=
            SelfContained([trail] { NodePoolManager::Instance().Recycle(NodeType::CollectTrail, trail); });
    }
}

// Returns the flight time so that the caller can act on the arrival, or 0 when there is no icon.
// Unlike Land, this landing does not report the goal. `target` is used as it is and must already
// be in the goal layer's space.
float AnimationController::PlayCollectGoalAnimation(GoalType goal, Vec2 position, Vec2 target,
                                                    const std::optional<CollectInfo>& info) {
    constexpr float kShrinkSeconds = 0.08f;
    const Ref<CollectNode> icon = TakeOff(goal, position, 1);
    if (!icon) {
        return 0;
    }
    const Vec2 start = PlaceOf(*icon);
    const Vec2 control = GetControllPoint(info ? info->CollectPoint : start, target);
    // The time follows the two legs by way of the control point, not the straight line. Legs of 5
    // and 8 units make 13 and take 0.8 seconds.
    const float seconds = FlightTime(glm::distance(target, control) + glm::distance(start, control));
    FlyIcon(icon, target, control, seconds)
        .Insert(seconds - kShrinkSeconds, Tween::Scale(icon, 0.5f, kShrinkSeconds))
        .OnComplete(Bind(this, [=, this] {
            RecycleGoalOrder();
            NodePoolManager::Instance().Recycle(NodeType::CollectGoal, icon->Node());
        }));
    return seconds;
}

// Lifts an icon supplied by the caller within its present parent, then passes it to Swing. No goal
// order is held during this first part.
void AnimationController::PlayCollectGoalNote(GoalType goal, const Ref<CollectNode>& icon, float delay) {
    constexpr float kSeconds = 0.15f;
    if (!icon) {
        _board.DidCollectGoal(goal, 1, true);
        return;
    }
    Tween::Sequence(_board)
        .AppendInterval(delay)
        .Append(Tween::LocalMoveY(icon, 0.835f, kSeconds).Ease(Ease::InSine))
        .Join(Tween::Scale(icon, 0.415f, kSeconds).Ease(Ease::InSine))
        .Join(icon->PlayShadowMove({0.05f, -0.5f}, kSeconds))
        .OnComplete(Bind(this, [=, this] { Swing(goal, icon); }));
}

void AnimationController::Swing(GoalType goal, const Ref<CollectNode>& icon) {
    if (!icon) {
        _board.DidCollectGoal(goal, 1, true);
        return;
    }
    GoalLayer& layer = _board.Goals();
    // The icon changes parent but keeps its place on the screen. This has to come before the
    // flight, which measures from the icon's local position to a point in the goal layer. The
    // order taken below is given back by Land.
    layer.AddNodeInLayer(icon->Node(), AnimationOrder::CollectGoal,
                         layer.Node().ToLocal(Vec2(icon->Node().Position())));
    icon->SetGoalByType(goal);
    icon->SetGoalLayer(GetGoalOrder());
    // The four turns end at 0.5 seconds, together with the rise, so the icon is upright again when
    // the flight to the goal begins.
    Tween::Sequence(_board)
        .Append(Tween::LocalMoveY(icon, 1.6f, 0.5f).Relative().Ease(AnimationCurvePools::Instance().NodeMoveYCurve))
        .Join(Tween::Scale(icon, 0.88f, 0.1f).Ease(Ease::InSine))
        .Join(icon->PlayShadowMove(kShadowAloft, kShadowSeconds))
        .Join(Tween::Rotate(icon, 8.f, 0.15f))
        .Insert(0.15f, Tween::Rotate(icon, -5.f, 0.15f))
        .Insert(0.3f, Tween::Rotate(icon, 4.f, 0.1f))
        .Insert(0.4f, Tween::Rotate(icon, 0.f, 0.1f))
        .OnComplete(Bind(this, [=, this] { FlyIconToGoal(goal, icon, {}, 0); }));
}

void AnimationController::PlayCollectBearNode(GoalType goal, const Ref<ElementNode>& bear) {
    constexpr float kJumpSeconds = 35 / 60.f;
    constexpr float kSecondsPerUnit = 0.15f / 13;
    const Vec2 start = PlaceOf(*bear);
    const Vec2 target = GoalPoint(goal) + Vec2(0, 1.2f);
    // The bear flies faster over distance than an icon: 13 units take 0.4 + 0.15 = 0.55 seconds.
    // With the jump before it, the landing is at about 1.13 seconds and the shadow starts to
    // return at 0.98.
    const float seconds = kShortestFlight + glm::distance(start, target) * kSecondsPerUnit;
    const float landing = kJumpSeconds + seconds - kShadowSeconds;
    const Ref<GameObject> shadow = bear->Find("Container/Animation/Pivot/Shadow");
    LandElementAfter(Tween::Sequence(_board)
                         .Insert(0, Tween::LocalMove(shadow, Vec2(0.05f, -0.5f), 2 / 60.f))
                         .Insert(kJumpSeconds, Curve(bear->Node(), target, {target.x, start.y - kDip}, seconds))
                         .Insert(landing, Tween::LocalMove(shadow, Vec2(0, 0.46f), kShadowSeconds))
                         .Insert(landing, Tween::Scale(bear->Find("Container/Animation"), 1.f, kShadowSeconds)),
                     goal, bear);
}

void AnimationController::PlayCollectOctopusNode(GoalType goal, const Ref<ElementNode>& octopus, float moveTime) {
    const Vec2 target = GoalPoint(goal);
    // The control point lies straight above or below the octopus and 1.5 over the goal, so it
    // moves mainly vertically first and comes down on the goal from above.
    const Vec2 control{PlaceOf(*octopus).x, target.y + 1.5f};
    const Tween flight =
        Curve(octopus->Node(), target, control, moveTime, AnimationCurvePools::Instance().OctopusMoveCurve);
    LandElementAfter(Tween::Sequence(_board).Append(flight), goal, octopus);
}

// Gives an element the same ending as an icon, except that it returns to the element pool. The
// goal order is taken here and released on completion, so each call needs a flight that runs to
// its end.
void AnimationController::LandElementAfter(const Tween& flight, GoalType goal, const Ref<ElementNode>& node) {
    constexpr int kTopOrder = 2000;
    node->SetOrder(kTopOrder - GetGoalOrder());
    flight.OnComplete(Bind(this, [=, this] {
        RecycleGoalOrder();
        ElementPools::Instance().Recycle(node);
        _board.DidCollectGoal(goal, 1, true);
    }));
}

float AnimationController::PlayFlyToElement(Vec2 start, Vec2 end, float moveTime) {
    constexpr float kAfterglow = 0.5f;
    GoalLayer& layer = _board.Goals();
    const Vec2 target = layer.Node().ToLocal(end);
    // `moveTime` is the extra time for ten units, not the whole duration: 0.3 over 10 units gives
    // 0.4 + 0.3 = 0.7 seconds. Only `end` is converted to the layer's space; `start` is used as
    // given. The result is returned even if no trail could be made.
    const float seconds = kShortestFlight + moveTime / 10 * glm::distance(start, target);
    const Ref<GameObject> trail =
        layer.PlayExplodeByPosition(start, NodeType::TeslaBallTrail, AnimationOrder::CollectGoal, seconds + kAfterglow);
    if (trail) {
        Curve(*trail, target, {start.x, target.y}, seconds);
    }
    return seconds;
}

void AnimationController::PlayBonusEffectTrail(Vec2 start, Vec2 end, float seconds) {
    constexpr float kBulge = 6.15f;
    constexpr float kAfterglow = 0.5f;
    const Ref<GameObject> trail = _board.Goals().PlayExplodeByPosition(
        start, NodeType::SparksTrail, AnimationOrder::CollectGoal, seconds + kAfterglow);
    if (!trail) {
        return;
    }
    const Vec2 way = end - start;
    const bool isUpright = ZDMath::NearlyEqual(way.x, 0.f);
    const bool isLevel = ZDMath::NearlyEqual(way.y, 0.f);
    // Upright and level ways use curve 2, slanted ones curve 0 or 1 at random. The trail must
    // therefore carry at least three curves, as `at` throws for a missing index.
    const int shape = isUpright || isLevel ? 2 : Random::Decor().Between(0, 1);
    const AnimationCurve curve = trail->Get<BonusEffectTrail>()->MoveCurves.at(shape);
    const auto place = [=](float progress) {
        const float bend = curve.Evaluate(progress);
        // One axis moves evenly while the curve drives the other. From (0, 0) to (4, 2), at
        // progress 0.5 with a curve value of 0.7, the trail is at (2, 1.4). On an upright or level
        // way that other axis has no distance to scale, so the fixed bulge takes its place.
        trail->SetLocalPosition(start + (isUpright ? Vec2(bend * kBulge, way.y * progress)
                                                   : Vec2(way.x * progress, bend * (isLevel ? kBulge : way.y))));
    };
    trail->Child("Glow")->SetActive(true);
    Tween::Value(trail, 0.f, 1, seconds, place).Ease(Ease::Linear).OnComplete(SelfContained([=] {
        // Puts the trail exactly on the end, whatever value the curve finishes with. The glow goes
        // out here, while the trail itself has another half second before its time is up.
        trail->SetLocalPosition(end);
        trail->Child("Glow")->SetActive(false);
    }));
}

}  // namespace Game
