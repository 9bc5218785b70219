/*
 * Carries out the calls on a Tween handle by locking its weak pointer and working on the timeline
 * behind it. Settings go through With, which skips a timeline of the wrong type but still reaches
 * a lost one while it exists. Questions go through Live, which answers null for a killed or lost
 * timeline. Sequence calls keep two marks: joinAt, where the last appended part starts, and the
 * duration, where the next one will.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/Timeline.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {
namespace {

std::vector<Tween> TweensOf(const TweenTarget& target) {
    return TweenRunner::Instance().Select([&](const Timeline& timeline) {
        // Placement tweens carry no component, so any component of the object finds them. A fade
        // is bound to the component with the colour and is found only through that one.
        const Component* component = timeline.target.GetComponent();
        return target.Node() && timeline.target.Node() == target.Node() &&
               (!component || component == target.GetComponent());
    });
}

}  // namespace

std::shared_ptr<Timeline> Tween::Live() const {
    auto timeline = _timeline.lock();
    return timeline && timeline->IsAlive() ? timeline : nullptr;
}

template <class Kind, class Change>
Tween Tween::With(Change change) const {
    // Also for one whose target is lost already: its OnKill is still owed.
    if (const auto timeline = std::dynamic_pointer_cast<Kind>(_timeline.lock())) {
        change(*timeline);
    }
    return *this;
}

Tween Tween::Sequence(TweenTarget owner) {
    auto sequence = std::make_shared<SequenceTimeline>();
    sequence->target = std::move(owner);
    return TweenRunner::Instance().Add(std::move(sequence));
}

Tween Tween::After(float seconds, Action<> callback) {
    return TweenRunner::Instance().Add(std::make_shared<Timeline>(seconds)).OnComplete(std::move(callback));
}

void Tween::KillOf(const TweenTarget& target, bool complete) {
    // The handles are collected beforehand, so callbacks of a killed tween may start or kill
    // others during the loop.
    for (const Tween& tween : TweensOf(target)) {
        tween.Kill(complete);
    }
}

void Tween::KillById(std::string_view id) {
    for (const Tween& tween : TweenRunner::Instance().Select([id](const Timeline& t) { return t.id == id; })) {
        tween.Kill();
    }
}

void Tween::KillAll() {
    for (const Tween& tween : TweenRunner::Instance().Select([](const Timeline&) { return true; })) {
        tween.Kill();
    }
}

bool Tween::IsTweening(const TweenTarget& target) {
    return !TweensOf(target).empty();
}

Tween Tween::Ease(AnimationCurve ease) const {
    return With([&](Timeline& t) { t.ease = std::move(ease); });
}

Tween Tween::Delay(float seconds) const {
    // A sequence measures its children when they are inserted, so a delay set later does not
    // lengthen it.
    return With([&](Timeline& t) { t.delay = seconds; });
}

Tween Tween::Loops(int count, LoopType type) const {
    return With([&](Timeline& t) {
        // With a count of zero, Seek would end on pass -1. A negative count is kept and means for
        // ever.
        t.loops = count == 0 ? 1 : count;
        t.loopType = type;
    });
}

Tween Tween::Relative() const {
    return With<ValueTimeline>([](ValueTimeline& t) { t.isRelative = true; });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([&](Timeline& t) { t.isUnscaled = unscaled; });
}

Tween Tween::Speed(float factor) const {
    return With([&](Timeline& t) { t.speed = factor; });
}

Tween Tween::Id(std::string_view id) const {
    return With([&](Timeline& t) { t.id = id; });
}

Tween Tween::OnStart(Action<> callback) const {
    return With([&](Timeline& t) { t.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action<> callback) const {
    return With([&](Timeline& t) { t.onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Action<> callback) const {
    return With([&](Timeline& t) { t.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(Action<> callback) const {
    return With([&](Timeline& t) { t.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Action<> callback) const {
    return With([&](Timeline& t) { t.onKill = std::move(callback); });
}

Tween Tween::Append(const Tween& tween) const {
    // An empty handle must leave joinAt alone, so that a following Join still meets the last real
    // part.
    if (tween._timeline.expired()) {
        return *this;
    }
    return With<SequenceTimeline>([](SequenceTimeline& s) { s.joinAt = s.duration; }).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    // This does not move joinAt. After appending 0.1 s and joining 0.3 s, both start at 0 and the
    // next Append starts at 0.3.
    return With<SequenceTimeline>([&](SequenceTimeline& s) { Insert(s.joinAt, tween); });
}

Tween Tween::Insert(float at, const Tween& tween) const {
    return With<SequenceTimeline>([&](SequenceTimeline& s) {
        // A child has one parent, since two sequences would seek it to conflicting times.
        if (auto child = tween._timeline.lock(); child && !child->isNested && child.get() != &s) {
            s.Insert(at, std::move(child));
        }
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With<SequenceTimeline>([&](SequenceTimeline& s) {
        // A following Join starts together with the pause, not after it.
        s.joinAt = s.duration;
        s.duration += seconds;
    });
}

Tween Tween::AppendCallback(Action<> callback) const {
    return With<SequenceTimeline>([&](SequenceTimeline& s) {
        s.joinAt = s.duration;
        InsertCallback(s.duration, std::move(callback));
    });
}

Tween Tween::InsertCallback(float at, Action<> callback) const {
    return With<SequenceTimeline>([&](SequenceTimeline& s) {
        // A timeline of no length finishes as soon as it is reached, so its onComplete serves as
        // the callback. When the sequence restarts, the reset lets it run again.
        auto moment = std::make_shared<Timeline>(0);
        moment->onComplete = std::move(callback);
        s.Insert(at, std::move(moment));
    });
}

void Tween::Kill(bool complete) const {
    if (complete) {
        Complete();
    }
    // After a successful Complete this does nothing; it ends the endless and lost tweens that
    // Complete leaves alone.
    With([](Timeline& t) { t.Kill(); });
}

void Tween::Complete() const {
    const auto timeline = Live();
    if (!timeline || !std::isfinite(timeline->TotalSeconds())) {
        return;
    }
    // A callback on the way may append to the very sequence, which then ends later: it is sought until its end holds.
    for (double end = -1; timeline->IsAlive() && timeline->TotalSeconds() != end;) {
        end = timeline->TotalSeconds();
        // A sequence of 2 s that gains 1 s on the way is sought to 2 and then to 3, where the
        // total no longer changes.
        timeline->Seek(end);
    }
    // Seek only marks the timeline as finished; onKill is called from here.
    timeline->Kill();
}

void Tween::Pause() const {
    // Seek does not look at this flag, so a nested tween moves on with its sequence.
    With([](Timeline& t) { t.isPaused = true; });
}

void Tween::Play() const {
    With([](Timeline& t) { t.isPaused = false; });
}

bool Tween::IsPlaying() const {
    const auto timeline = Live();
    return timeline && !timeline->isPaused && !timeline->IsFinished();
}

float Tween::Duration() const {
    const auto timeline = Live();
    // Infinite for an endless tween, and not adjusted for speed.
    return timeline ? static_cast<float>(timeline->TotalSeconds()) : 0;
}

float Tween::Elapsed() const {
    const auto timeline = Live();
    return timeline ? timeline->Elapsed() : 0;
}

}  // namespace Engine
