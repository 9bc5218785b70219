/*
 * Arms a clip so that its end is reported by an event placed at the clip's length or by a
 * coroutine that waits slightly longer. Play goes through ArmDefault, which finds the player,
 * watches its default clip and stores the callback, all before playback starts. Both reports lead
 * to AnimationFinished, which the derived class supplies.
 */
#include "framework/widgets/animation/ClipWatcher.h"

namespace Zendal3D {
namespace {

constexpr std::string_view kEndEvent = "AnimationFinished";

}  // namespace

int ClipWatcher::FindClipEvent(const AnimationClip* clip, std::string_view name) {
    if (!clip) {
        return -1;
    }
    const auto found = std::ranges::find(clip->events, name, &ClipEvent::method);
    return found == clip->events.end() ? -1 : static_cast<int>(found - clip->events.begin());
}

Animation* ClipWatcher::Init(std::string_view clipName) {
    if (!_animation) {
        _animation = Get<Animation>();
    }
    if (!_animation) {
        Log::Error("PlayAndEvent {} but not Animation!", clipName);
    }
    return _animation.Get();
}

bool ClipWatcher::Watch(AnimationClip* clip, float grace) {
    if (!clip) {
        return false;
    }
    // The added event stays in the clip's list, so watching the same clip again adds no second
    // one.
    if (FindClipEvent(clip, kEndEvent) < 0) {
        clip->events.push_back({clip->length, std::string(kEndEvent)});
    }
    // The time-out of an earlier clip would report this one's end too soon.
    _timeOutCoroutine.Stop();
    _timeOutCoroutine = StartRoutine(TimeOut(clip->length + grace));
    return true;
}

bool ClipWatcher::ArmDefault(Action<> callback) {
    if (!Init("")) {
        return false;
    }
    if (!Watch(_animation->DefaultClip(), kLongGrace)) {
        Log::Error("PlayAndEvent  but not Clip!");
        return false;
    }
    OnCompleted = std::move(callback);
    return true;
}

void ClipWatcher::Play(Action<> callback) {
    if (ArmDefault(std::move(callback))) {
        _animation->Play();
    }
}

Routine ClipWatcher::TimeOut(float seconds) {
    co_await Seconds(seconds);
    // Lets go of the handle first: AnimationFinished may watch another clip, and clearing
    // afterwards would lose the new time-out.
    _timeOutCoroutine = {};
    AnimationFinished();
}

void ClipWatcher::Expose(Fields& fields) {
    fields.Method(kEndEvent, Bind(this, &ClipWatcher::AnimationFinished));
}

}  // namespace Zendal3D
