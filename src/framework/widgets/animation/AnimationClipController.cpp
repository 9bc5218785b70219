/*
 * Plays a named clip, or waits on one played elsewhere, and runs the stored callback when the clip
 * ends or its time-out comes.
 */
#include "framework/widgets/animation/AnimationClipController.h"

namespace Zendal3D {

void AnimationClipController::Play(std::string_view clipName, Action<> callback) {
    constexpr float kGrace = 0.05f;
    // Init must come first, because the last test uses the animation. On this return the callback
    // is not stored.
    if (!Init(clipName) || !Node().IsActive() || !_animation->IsEnabled()) {
        return;
    }
    _timeOutCoroutine.Stop();
    if (callback && !Watch(_animation->GetClip(clipName), kGrace)) {
        Log::ContentError("PlayAndEvent {} but not Clip!", clipName);
        return;
    }
    // Replaces the earlier callback even when the new one is empty.
    OnCompleted = std::move(callback);
    _animation->Play(clipName);
}

void AnimationClipController::AddEndEvent(std::string_view clipName, Action<> callback) {
    constexpr float kGrace = 1 / 60.f;
    if (!Init("")) {
        return;
    }
    if (!Watch(_animation->GetClip(clipName), kGrace)) {
        Log::ContentError("PlayAndEvent  but not Clip {}!", clipName);
        return;
    }
    OnCompleted = std::move(callback);
}

void AnimationClipController::Stop() {
    // Looks the animation up afresh, so Stop works before any Init.
    if (const Ref<Animation> animation = Get<Animation>()) {
        animation->Stop();
    }
}

void AnimationClipController::AnimationFinished() {
    // Stopped first, so that the time-out cannot report the same end again.
    _timeOutCoroutine.Stop();
    RunOnce(OnCompleted);
}

}  // namespace Zendal3D
