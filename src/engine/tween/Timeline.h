#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

/// What a Tween handle stands for: a stretch of time that can be delayed, eased and looped. By itself it only waits
/// and calls back; its subclasses give one pass through it a meaning.
class Timeline {
public:
    explicit Timeline(float seconds) : duration(seconds) {}
    virtual ~Timeline() = default;

    float duration;
    float delay = 0;
    /// Negative for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    AnimationCurve ease = Ease::OutQuad;
    float speed = 1;
    bool isUnscaled = false;
    bool isPaused = false;
    /// A sequence has taken it over from the runner.
    bool isNested = false;
    std::string id;
    TweenTarget target;
    Action<> onStart;
    Action<> onUpdate;
    Action<> onLoop;
    Action<> onComplete;
    Action<> onKill;

    bool IsAlive() const { return !_isKilled && !target.IsLost(); }
    bool IsKilled() const { return _isKilled; }
    bool IsFinished() const { return _isFinished; }
    float Elapsed() const { return static_cast<float>(_elapsed); }
    /// With its delay and all its loops.
    double TotalSeconds() const;

    /// Moves to a time counted from before the delay. Callbacks run only on the way forward.
    void Seek(double time);
    /// Moves on by one frame, and ends when the time is up or the target is gone.
    void Advance(float seconds);
    void Kill();

protected:
    /// Runs once, when the delay is over.
    virtual void Begin() {}
    /// Shows the state after `seconds` of one pass.
    virtual void Show(double /*seconds*/) {}
    /// Takes back what a pass has done, before the next one or because an enclosing sequence runs backwards.
    virtual void Rewind() { Show(0); }
    virtual void OnKilled() {}

    /// The eased share of a pass that has gone by.
    float Progress(double seconds) const;

private:
    friend class SequenceTimeline;

    void Reset();
    void CompletePassesUpTo(int pass);
    double Oriented(int pass, double seconds) const;

    double _elapsed = 0;
    int _pass = 0;
    bool _hasBegun = false;
    bool _isRunning = false;
    bool _isFinished = false;
    bool _isKilled = false;
};

/// Moves one value from where it is when the tween begins.
class ValueTimeline final : public Timeline {
public:
    using Route = std::function<Vec4(float progress)>;
    using Router = std::function<Route(Vec4 from, Vec4 to)>;

    using Timeline::Timeline;

    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 end{};
    bool isRelative = false;
    /// Plans the way; without one it is a straight line.
    Router router;

protected:
    void Begin() override;
    void Show(double seconds) override;

private:
    Vec4 _from{};
    Route _route;
};

/// Plays other timelines, each from its own moment.
class SequenceTimeline final : public Timeline {
public:
    SequenceTimeline();

    /// Where the last appended timeline starts.
    float joinAt = 0;

    void Insert(float at, std::shared_ptr<Timeline> child);

protected:
    void Show(double seconds) override;
    void Rewind() override;
    void OnKilled() override;

private:
    struct Entry {
        float at;
        std::shared_ptr<Timeline> timeline;
    };

    void RunForward(double time);
    void RunBackward(double time);

    /// By starting time, then in the order added.
    std::vector<Entry> _entries;
    double _time = 0;
};

}  // namespace Engine
