#pragma once

#include "engine/animation/Animation.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// Learns when a clip has ended: from an event at its end or, should that never come, from a time-out.
class ClipWatcher : public Component {
public:
    /// Of the current playback; empty when nothing waits.
    Action<> OnCompleted;

    /// Plays the default clip.
    void Play(Action<> callback);
    /// The end event calls this by name.
    virtual void AnimationFinished() = 0;
    /// The index of the clip's first event that calls `name`, or -1.
    static int FindClipEvent(const AnimationClip* clip, std::string_view name);

    void Expose(Fields& fields) override;

protected:
    static constexpr float kLongGrace = 0.2f;

    /// The object's player, or none after logging that it is missing.
    Animation* Init(std::string_view clipName);
    /// Makes sure that the clip's end is reported, at the latest `grace` seconds late. False without a clip.
    bool Watch(AnimationClip* clip, float grace);
    /// Watches the default clip for `callback`.
    bool ArmDefault(Action<> callback);

    Ref<Animation> _animation;
    RoutineHandle _timeOutCoroutine;

private:
    Routine TimeOut(float seconds);
};

}  // namespace Zendal3D
