#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Path.h"

namespace Engine {

class Timeline;

enum class LoopType { Restart, Yoyo };
/// Whether a turn takes the shorter way to its angle, or every degree that was asked for.
enum class RotateMode { Shortest, Beyond360 };

inline constexpr int kForever = -1;

/// What a tween acts on: an object or a component, given by `Ref`, pointer or reference.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(GameObject* node) : _node(node), _isSet(true) {}
    TweenTarget(Component* component)
        : _node(component ? &component->Node() : nullptr),
          _component(component),
          _isSet(true),
          _isComponent(component != nullptr) {}
    TweenTarget(GameObject& node) : TweenTarget(&node) {}
    TweenTarget(Component& component) : TweenTarget(&component) {}
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(target.Get()) {}

    /// It was given, and is empty or has been destroyed.
    bool IsLost() const { return _isSet && (!_node || (_isComponent && !_component)); }
    GameObject* Node() const { return _node.Get(); }
    Component* GetComponent() const { return _component.Get(); }

private:
    Ref<GameObject> _node;
    Ref<Component> _component;
    bool _isSet = false;
    bool _isComponent = false;
};

/// A place or a scale, written as one number for every axis, as x and y, or in full.
struct Goal3 {
    Goal3(float all) : value(all) {}
    Goal3(Vec2 xy) : value(xy, 0), hasZ(false) {}
    Goal3(float x, float y) : Goal3(Vec2(x, y)) {}
    Goal3(Vec3 xyz) : value(xyz) {}
    Goal3(float x, float y, float z) : value(x, y, z) {}

    Vec3 value;
    /// Without one, z is left alone.
    bool hasZ = true;
};

/// A handle to a change over time. It is a plain value; once the tween has ended it tests false and every call on it
/// does nothing, so it need never be checked or cleared.
///
///     Tween::Fade(_heart, 0, 0.3f).Ease(Ease::InSine).Unscaled();
///     _pop = Tween::Sequence(this)
///                .Append(Tween::Scale(_icon, 1.2f, 0.1f))
///                .Join(Tween::LocalMoveY(_icon, 40, 0.1f).Relative())
///                .AppendInterval(0.5f)
///                .OnComplete(Bind(this, &View::Close));
///
/// A tween starts with the next update, never inside the call, and reads its start value then (after its delay, or
/// when its sequence reaches it). The default ease is out-quad; a sequence's is linear. A tween whose target is
/// destroyed is killed; inside a sequence it is skipped and the sequence goes on. Set a tween up before nesting it.
class Tween {
public:
    Tween() = default;

    // Placement. A component stands for its object.
    static Tween Move(const TweenTarget& target, const Goal3& world, float seconds);
    static Tween MoveX(const TweenTarget& target, float x, float seconds);
    static Tween MoveY(const TweenTarget& target, float y, float seconds);
    static Tween LocalMove(const TweenTarget& target, const Goal3& local, float seconds);
    static Tween LocalMoveX(const TweenTarget& target, float x, float seconds);
    static Tween LocalMoveY(const TweenTarget& target, float y, float seconds);
    static Tween Scale(const TweenTarget& target, const Goal3& scale, float seconds);
    static Tween ScaleX(const TweenTarget& target, float x, float seconds);
    static Tween ScaleY(const TweenTarget& target, float y, float seconds);
    /// Turns the local angle about z, or all three.
    static Tween Rotate(const TweenTarget& target, float degrees, float seconds,
                        RotateMode mode = RotateMode::Shortest);
    static Tween Rotate(const TweenTarget& target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
    /// For a Bezier path the waypoints are (end, control 1, control 2) for each segment.
    static Tween Path(const TweenTarget& target, std::vector<Vec3> world, float seconds, PathType type);
    static Tween LocalPath(const TweenTarget& target, std::vector<Vec3> local, float seconds, PathType type);
    /// Moves evenly to the goal in `hops` arcs of the given height.
    static Tween Jump(const TweenTarget& target, Vec3 world, float height, int hops, float seconds);
    static Tween LocalJump(const TweenTarget& target, Vec3 local, float height, int hops, float seconds);
    /// Swings out by `punch` and dies away, `vibrato` times a second; `elasticity` is how far it swings the other way.
    static Tween PunchPosition(const TweenTarget& target, Vec3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(const TweenTarget& target, Vec3 punch, float seconds, int vibrato = 10,
                            float elasticity = 1);

    // Rectangles.
    static Tween AnchorMove(const TweenTarget& target, Vec2 anchoredPosition, float seconds);
    static Tween AnchorMoveX(const TweenTarget& target, float x, float seconds);
    static Tween AnchorMoveY(const TweenTarget& target, float y, float seconds);
    static Tween SizeDelta(const TweenTarget& target, Vec2 size, float seconds);

    /// Fades a canvas group or anything with a colour; for an object or another component, the first of these on it.
    static Tween Fade(const TweenTarget& target, float alpha, float seconds);
    static Tween Tint(const TweenTarget& target, Color color, float seconds);

    /// Reports each value on the way, for as long as `owner` lives.
    static Tween Value(TweenTarget owner, float from, float to, float seconds, std::function<void(float)> set);
    /// The same, from whatever `get` answers when the tween begins.
    static Tween Value(TweenTarget owner, std::function<float()> get, float to, float seconds,
                       std::function<void(float)> set);
    /// Reports ever longer beginnings of a text, in whole characters.
    static Tween Typewrite(TweenTarget owner, std::string text, float seconds,
                           std::function<void(std::string_view)> set);

    /// An empty sequence, which ends with `owner` if one is given.
    static Tween Sequence(TweenTarget owner = {});
    /// Calls back once after `seconds`.
    static Tween After(float seconds, Action<> callback);

    /// Kills the tweens of an object's placement and those that it owns; given a component, that one's own as well.
    /// What is nested in a sequence ends only with the sequence.
    static void KillOf(const TweenTarget& target, bool complete = false);
    static void KillById(std::string_view id);
    static void KillAll();
    static bool IsTweening(const TweenTarget& target);

    // Settings.
    Tween Ease(AnimationCurve ease) const;
    Tween Ease(Engine::Ease ease, float overshoot) const { return Ease(AnimationCurve(ease, overshoot)); }
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// The goal is added to the start value.
    Tween Relative() const;
    /// Runs on real time. Inside a sequence, the sequence decides.
    Tween Unscaled(bool unscaled = true) const;
    Tween Speed(float factor) const;
    Tween Id(std::string_view id) const;

    // Each replaces the callback set before.
    Tween OnStart(Action<> callback) const;
    Tween OnUpdate(Action<> callback) const;
    Tween OnLoop(Action<> callback) const;
    Tween OnComplete(Action<> callback) const;
    /// Runs however the tween ends: after OnComplete, or when it is killed.
    Tween OnKill(Action<> callback) const;

    // Sequences. They can be added to while they run, and an empty handle adds nothing.
    Tween Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Tween Join(const Tween& tween) const;
    Tween Insert(float at, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action<> callback) const;
    Tween InsertCallback(float at, Action<> callback) const;

    // Control.
    void Kill(bool complete = false) const;
    /// Jumps to the end, with every callback on the way. An endless tween is left as it is.
    void Complete() const;
    void Pause() const;
    void Play() const;
    bool IsActive() const { return Live() != nullptr; }
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    /// With its delay and all its loops.
    float Duration() const;
    float Elapsed() const;

private:
    friend class TweenRunner;

    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    std::shared_ptr<Timeline> Live() const;
    template <class Kind = Timeline, class Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> _timeline;
};

}  // namespace Engine
