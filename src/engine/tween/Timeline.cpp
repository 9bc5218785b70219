/*
 * Turns a moment in time into the state of a tween or of a whole sequence. Advance scales the
 * frame's seconds by the speed and hands the new time to Seek, which sorts out delay, loop pass
 * and ending and calls Show with the place within one pass. There a value timeline writes its
 * value, while a sequence seeks its children, so nested time takes the same path. Callbacks may
 * kill a timeline on the way, which is why IsAlive is asked so often.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

namespace Engine {
namespace {

/// Lets a time of whole frames end on its frame, although neither is exact in binary.
constexpr double kSlack = 1e-5;

}  // namespace

double Timeline::TotalSeconds() const {
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + static_cast<double>(duration) * loops;
}

float Timeline::Progress(double seconds) const {
    return ease.Evaluate(duration > 0 ? static_cast<float>(seconds / duration) : 1);
}

double Timeline::Oriented(int pass, double seconds) const {
    // With a duration of 2, the second yoyo pass (pass 1) shows 1.5 s when 0.5 s of it have gone
    // by.
    return loopType == LoopType::Yoyo && pass % 2 == 1 ? duration - seconds : seconds;
}

void Timeline::Seek(double time) {
    _elapsed = time;
    if (time + kSlack < delay) {
        Reset();
        return;
    }
    _isRunning = true;
    // Reset leaves this flag set, so a replay neither calls onStart again nor lets Begin add a
    // relative goal twice.
    if (!std::exchange(_hasBegun, true)) {
        onStart();
        if (!IsAlive()) {
            return;
        }
        Begin();
    }

    const auto isOver = [&] { return time + kSlack >= TotalSeconds(); };
    int pass = 0;
    double seconds = std::max(time - delay, 0.0);
    if (isOver()) {
        pass = loops - 1;
        seconds = duration;
    } else if (seconds >= duration && duration > 0) {
        // With duration 2, delay 1 and time 6, 5 s have gone by: pass 2, 1 s into it.
        pass = static_cast<int>(seconds / duration);
        seconds -= static_cast<double>(duration) * pass;
    }
    CompletePassesUpTo(pass);
    if (IsAlive()) {
        Show(Oriented(pass, seconds));
    }
    if (IsAlive()) {
        onUpdate();
    }

    // Asked again, since a callback may have appended to this very sequence.
    const bool wasFinished = std::exchange(_isFinished, isOver());
    if (_isFinished && !wasFinished && IsAlive()) {
        onLoop();
        onComplete();
    }
}

void Timeline::CompletePassesUpTo(int pass) {
    for (; _pass < pass && IsAlive(); ++_pass) {
        Show(Oriented(_pass, duration));
        if (!IsAlive()) {
            return;
        }
        // For a sequence this resets the children; finished ones would be skipped in the next
        // pass.
        if (loopType == LoopType::Restart) {
            Rewind();
        }
        onLoop();
    }
    _pass = pass;
}

void Timeline::Reset() {
    // A timeline that never ran has not read its start value, and rewinding it would write a
    // meaningless one.
    if (std::exchange(_isRunning, false) && IsAlive()) {
        Rewind();
    }
    _pass = 0;
    _isFinished = false;
}

void Timeline::Advance(float seconds) {
    if (IsAlive() && !isPaused) {
        Seek(_elapsed + seconds * speed);
    }
    if (_isFinished || !IsAlive()) {
        Kill();
    }
}

void Timeline::Kill() {
    // The flag is set first, so a Kill from within the callbacks does nothing.
    if (!std::exchange(_isKilled, true)) {
        OnKilled();
        onKill();
    }
}

void ValueTimeline::Begin() {
    _from = get();
    if (isRelative) {
        end += _from;
    }
    if (router) {
        _route = router(_from, end);
    }
}

void ValueTimeline::Show(double seconds) {
    const float progress = Progress(seconds);
    if (_route) {
        set(_route(progress));
    } else {
        set(progress == 1 ? end : _from + (end - _from) * progress);
    }
}

SequenceTimeline::SequenceTimeline() : Timeline(0) {
    ease = Ease::Linear;
}

void SequenceTimeline::Insert(float at, std::shared_ptr<Timeline> child) {
    child->isNested = true;
    // The child is measured only here, and an endless one makes the sequence endless.
    duration = std::max(duration, static_cast<float>(at + child->TotalSeconds()));
    _entries.insert(std::ranges::upper_bound(_entries, at, {}, &Entry::at), {at, std::move(child)});
}

void SequenceTimeline::Show(double seconds) {
    const bool isEased = !ease.IsLinear() && std::isfinite(duration);
    const double time = isEased ? std::clamp(Progress(seconds), 0.f, 1.f) * duration : seconds;
    if (time < std::exchange(_time, time)) {
        RunBackward(time);
    } else {
        RunForward(time);
    }
}

void SequenceTimeline::RunForward(double time) {
    // By index and on a copy: a callback may add entries.
    for (size_t i = 0; i < _entries.size() && _entries[i].at <= time + kSlack && IsAlive(); ++i) {
        const auto [at, child] = _entries[i];
        if (child->IsAlive() && !child->IsFinished()) {
            child->Seek(time - at);
        }
    }
}

void SequenceTimeline::RunBackward(double time) {
    for (size_t i = _entries.size(); i-- > 0 && IsAlive();) {
        const auto [at, child] = _entries[i];
        if (child->IsAlive() && time < at + child->TotalSeconds()) {
            child->Seek(time - at);
        }
    }
}

void SequenceTimeline::Rewind() {
    _time = 0;
    for (const Entry& entry : _entries | std::views::reverse) {
        entry.timeline->Reset();
    }
}

void SequenceTimeline::OnKilled() {
    for (const Entry& entry : _entries) {
        entry.timeline->Kill();
    }
}

}  // namespace Engine
