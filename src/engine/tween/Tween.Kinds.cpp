/*
 * Builds the tweens of placement, colour, numbers and text as ValueTimelines and hands them to the
 * TweenRunner. Placement goes through Place, which combines a channel with the axes to write, and
 * colours go through Paint; both meet plain values in Start. The start value is read only when the
 * timeline begins. If there is a router, it then gets the start and the end and returns the route
 * that replaces the straight line.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/Tint.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {
namespace {

using Router = ValueTimeline::Router;

/// Three numbers of an object that can be tweened.
struct Channel {
    // Lambdas without captures turn into plain function pointers, so channels are constants that a
    // running tween may hold by reference.
    Vec3 (*get)(GameObject&);
    void (*set)(GameObject&, Vec3);
};

RectTransform& RectOf(GameObject& node) {
    return *node.GetOrAdd<RectTransform>();
}

constexpr Channel kPosition{[](GameObject& n) { return n.Position(); },
                            [](GameObject& n, Vec3 v) { n.SetPosition(v); }};
constexpr Channel kLocalPosition{[](GameObject& n) { return n.LocalPosition(); },
                                 [](GameObject& n, Vec3 v) { n.SetLocalPosition(v); }};
constexpr Channel kScale{[](GameObject& n) { return n.LocalScale(); },
                         [](GameObject& n, Vec3 v) { n.SetLocalScale(v); }};
constexpr Channel kAngles{[](GameObject& n) { return n.LocalRotation(); },
                          [](GameObject& n, Vec3 v) { n.SetLocalRotation(v); }};
// The third number is padding, read as 0 and dropped when written.
constexpr Channel kAnchored{[](GameObject& n) { return Vec3(RectOf(n).AnchoredPosition(), 0); },
                            [](GameObject& n, Vec3 v) { RectOf(n).SetAnchoredPosition(Vec2(v)); }};
constexpr Channel kSize{[](GameObject& n) { return Vec3(RectOf(n).SizeDelta(), 0); },
                        [](GameObject& n, Vec3 v) { RectOf(n).SetSizeDelta(Vec2(v)); }};

/// The axes that a tween writes. The others stay free for other tweens.
struct Axes {
    bool x, y, z;
};

constexpr Axes kX{true, false, false};
constexpr Axes kY{false, true, false};
constexpr Axes kZ{false, false, true};
constexpr Axes kXy{true, true, false};
constexpr Axes kXyz{true, true, true};

/// The accessors are called only while the target lives, so they may hold plain pointers to it.
Tween Start(TweenTarget target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end, float seconds,
            Router router = {}) {
    auto timeline = std::make_shared<ValueTimeline>(std::max(seconds, 0.f));
    timeline->target = std::move(target);
    timeline->get = std::move(get);
    timeline->set = std::move(set);
    timeline->end = end;
    timeline->router = std::move(router);
    return TweenRunner::Instance().Add(std::move(timeline));
}

Tween Place(const TweenTarget& target, const Channel& channel, Axes axes, Vec3 end, float seconds, Router router = {}) {
    // The tween is bound to the object even when a component was given, so it outlives that
    // component. Without an object the timeline is lost from the start and gets killed before an
    // accessor could use the null pointer.
    GameObject* node = target.Node();
    const auto set = [node, &channel, axes](Vec4 to) {
        // The other axes are read anew at each write, so tweens of x and y can run side by side.
        // MoveX to 5 from (1, 2, 3) gives (3, 2, 3) at an eased progress of 0.5.
        const Vec3 now = axes.x && axes.y && axes.z ? Vec3() : channel.get(*node);
        channel.set(*node, {axes.x ? to.x : now.x, axes.y ? to.y : now.y, axes.z ? to.z : now.z});
    };
    const auto get = [node, &channel] { return Vec4(channel.get(*node), 0); };
    return Start(node, get, set, Vec4(end, 0), seconds, std::move(router));
}

Tween Place(const TweenTarget& target, const Channel& channel, const Goal3& goal, float seconds) {
    return Place(target, channel, goal.hasZ ? kXyz : kXy, goal.value, seconds);
}

Router Turning(RotateMode mode) {
    // Without a router the line is straight, so 0 to 720 turns twice.
    if (mode == RotateMode::Beyond360) {
        return {};
    }
    return [](Vec4 from, Vec4 to) {
        Vec4 turn = to - from;
        for (int axis = 0; axis < 3; ++axis) {
            // The result lies between -180 and 180. From 350 to 10 the difference of -340 becomes
            // 20, so the turn ends at 370, which is the same angle.
            turn[axis] = std::remainder(turn[axis], 360.f);
        }
        return [=](float t) { return from + turn * t; };
    };
}

Router Along(std::vector<Vec3> waypoints, PathType type) {
    // The goal is left at zero, so it becomes the start only when the tween is made relative: the path's offset.
    return [waypoints = std::move(waypoints), type](Vec4 from, Vec4 offset) mutable {
        // This changes the stored points, which works because Begin asks a router only once. In a
        // relative tween from (1, 0, 0), the waypoint (2, 0, 0) becomes (3, 0, 0).
        for (Vec3& point : waypoints) {
            point += Vec3(offset);
        }
        return [path = Path(Vec3(from), waypoints, type)](float t) { return Vec4(path.At(t), 0); };
    };
}

Router Hopping(float height, int hops) {
    return [=](Vec4 from, Vec4 to) {
        return [=](float t) {
            // How far the current arc has come. The parabola 4 * hop * (1 - hop) is 0 at both ends
            // and 1 in the middle: with 2 hops of height 3, t = 0.25 is the top of the first arc,
            // 3 above the line.
            const float hop = t < 1 ? std::fmod(t * static_cast<float>(std::max(hops, 1)), 1.f) : 0;
            return from + (to - from) * t + Vec4(0, height * 4 * hop * (1 - hop), 0, 0);
        };
    };
}

/// Swings that grow longer and smaller, the first of them the whole punch and the last one back to the start.
Router Punching(float seconds, int vibrato, float elasticity) {
    // There is at least one swing out and one back, however short the punch.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    Keys keys(1);
    for (int swing = 1; swing <= swings; ++swing) {
        const float reach = swing == swings ? 0 : 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
        // Later swings take longer. A vibrato of 10 over 0.5 s gives 5 swings that end at 2/30,
        // 6/30, 12/30, 20/30 and 1, with reaches of 1, -0.8, 0.6, -0.4 and 0 at elasticity 1.
        const float time = static_cast<float>(swing * (swing + 1)) / static_cast<float>(swings * (swings + 1));
        keys.push_back({{}, Vec4(swing % 2 == 1 ? reach : -reach * elasticity), time, Ease::OutQuad});
    }
    // The end value serves as the size of the punch here, not as a place to arrive at.
    return [keys](Vec4 from, Vec4 punch) { return [=](float t) { return from + punch * ValueAt(keys, t); }; };
}

Tween Paint(const TweenTarget& target, Color end, bool onlyAlpha, float seconds) {
    const Tint tint = !target.Node() ? Tint() : Tint::Of(*target.Node(), target.GetComponent());
    if (target.Node() && !tint.Owner()) {
        Log::ContentError("{} has nothing to fade", target.Node()->Path());
    }
    const auto set = [tint, onlyAlpha](Vec4 to) {
        // Read at each write, so a fade keeps changes that others make to red, green and blue
        // meanwhile.
        const Color now = tint.Get();
        tint.Set(onlyAlpha ? now.WithAlpha(to.w) : ToColor(to));
    };
    // Bound to the component that holds the colour, since the accessors point into its fields. A
    // null owner makes the tween lost from the start.
    return Start(tint.Owner(), [tint] { return ToVec4(tint.Get()); }, set, ToVec4(end), seconds);
}

}  // namespace

Tween Tween::Move(const TweenTarget& target, const Goal3& world, float seconds) {
    return Place(target, kPosition, world, seconds);
}

Tween Tween::MoveX(const TweenTarget& target, float x, float seconds) {
    // The number fills all three axes, and kX lets only the first one through.
    return Place(target, kPosition, kX, Vec3(x), seconds);
}

Tween Tween::MoveY(const TweenTarget& target, float y, float seconds) {
    return Place(target, kPosition, kY, Vec3(y), seconds);
}

Tween Tween::LocalMove(const TweenTarget& target, const Goal3& local, float seconds) {
    return Place(target, kLocalPosition, local, seconds);
}

Tween Tween::LocalMoveX(const TweenTarget& target, float x, float seconds) {
    return Place(target, kLocalPosition, kX, Vec3(x), seconds);
}

Tween Tween::LocalMoveY(const TweenTarget& target, float y, float seconds) {
    return Place(target, kLocalPosition, kY, Vec3(y), seconds);
}

Tween Tween::Scale(const TweenTarget& target, const Goal3& scale, float seconds) {
    return Place(target, kScale, scale, seconds);
}

Tween Tween::ScaleX(const TweenTarget& target, float x, float seconds) {
    return Place(target, kScale, kX, Vec3(x), seconds);
}

Tween Tween::ScaleY(const TweenTarget& target, float y, float seconds) {
    return Place(target, kScale, kY, Vec3(y), seconds);
}

Tween Tween::Rotate(const TweenTarget& target, float degrees, float seconds, RotateMode mode) {
    return Place(target, kAngles, kZ, Vec3(degrees), seconds, Turning(mode));
}

Tween Tween::Rotate(const TweenTarget& target, Vec3 degrees, float seconds, RotateMode mode) {
    return Place(target, kAngles, kXyz, degrees, seconds, Turning(mode));
}

Tween Tween::Path(const TweenTarget& target, std::vector<Vec3> world, float seconds, PathType type) {
    return Place(target, kPosition, kXyz, {}, seconds, Along(std::move(world), type));
}

Tween Tween::LocalPath(const TweenTarget& target, std::vector<Vec3> local, float seconds, PathType type) {
    return Place(target, kLocalPosition, kXyz, {}, seconds, Along(std::move(local), type));
}

Tween Tween::Jump(const TweenTarget& target, Vec3 world, float height, int hops, float seconds) {
    // Linear time makes the arcs equally long, where the default ease would hurry the first ones.
    // The name is qualified because plain Ease means the member function here.
    return Place(target, kPosition, kXyz, world, seconds, Hopping(height, hops)).Ease(Engine::Ease::Linear);
}

Tween Tween::LocalJump(const TweenTarget& target, Vec3 local, float height, int hops, float seconds) {
    return Place(target, kLocalPosition, kXyz, local, seconds, Hopping(height, hops)).Ease(Engine::Ease::Linear);
}

Tween Tween::PunchPosition(const TweenTarget& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Place(target, kLocalPosition, kXyz, punch, seconds, Punching(seconds, vibrato, elasticity))
        .Ease(Engine::Ease::Linear);
}

Tween Tween::PunchScale(const TweenTarget& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Place(target, kScale, kXyz, punch, seconds, Punching(seconds, vibrato, elasticity))
        .Ease(Engine::Ease::Linear);
}

Tween Tween::AnchorMove(const TweenTarget& target, Vec2 anchoredPosition, float seconds) {
    // A Vec2 becomes a goal without z, so only x and y are written.
    return Place(target, kAnchored, anchoredPosition, seconds);
}

Tween Tween::AnchorMoveX(const TweenTarget& target, float x, float seconds) {
    return Place(target, kAnchored, kX, Vec3(x), seconds);
}

Tween Tween::AnchorMoveY(const TweenTarget& target, float y, float seconds) {
    return Place(target, kAnchored, kY, Vec3(y), seconds);
}

Tween Tween::SizeDelta(const TweenTarget& target, Vec2 size, float seconds) {
    return Place(target, kSize, size, seconds);
}

Tween Tween::Fade(const TweenTarget& target, float alpha, float seconds) {
    return Paint(target, Color(1, 1, 1, alpha), true, seconds);
}

Tween Tween::Tint(const TweenTarget& target, Color color, float seconds) {
    return Paint(target, color, false, seconds);
}

Tween Tween::Value(TweenTarget owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Value(std::move(owner), [from] { return from; }, to, seconds, std::move(set));
}

Tween Tween::Value(TweenTarget owner, std::function<float()> get, float to, float seconds,
                   std::function<void(float)> set) {
    // The number is spread over all four channels and only x is read back. An owner that was never
    // set cannot be lost, so such a tween runs until it ends or is killed.
    return Start(
        std::move(owner), [get = std::move(get)] { return Vec4(get()); },
        [set = std::move(set)](Vec4 value) { set(value.x); }, Vec4(to), seconds);
}

// The view passed to `set` points into the tween's own copy of the text, so a receiver must copy
// what it wants to keep.
Tween Tween::Typewrite(TweenTarget owner, std::string text, float seconds, std::function<void(std::string_view)> set) {
    const auto reveal = [text = std::move(text), set = std::move(set)](float share) {
        auto length = static_cast<size_t>(std::clamp(share, 0.f, 1.f) * static_cast<float>(text.size()));
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to that
        // character's first byte. In a text of a one-byte and a two-byte character, a share of 0.7
        // gives length 2, which is inside the second and becomes 1. At full length the index reads
        // the string's closing zero, and nothing is cut.
        const auto isInsideCharacter = [&] { return (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80; };
        while (length > 0 && isInsideCharacter()) {
            --length;
        }
        set(std::string_view(text).substr(0, length));
    };
    return Value(std::move(owner), 0.f, 1, seconds, reveal);
}

}  // namespace Engine
