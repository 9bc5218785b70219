/*
 * Plays clips and passes their end on through a routine, so the callback runs in a later frame
 * than the one in which the clip finished.
 */
#include "framework/widgets/animation/AnimationCtrl.h"

namespace Zendal3D {

void AnimationCtrl::Play(std::string_view clipName, Action<> callback) {
    if (!Init(clipName)) {
        return;
    }
    if (callback) {
        // Armed before playing; if the clip cannot be watched, it is not played either.
        if (!Watch(_animation->GetClip(clipName), kLongGrace)) {
            Log::ContentError("PlayAndEvent {} but not Clip!", clipName);
            return;
        }
        OnCompleted = std::move(callback);
    }
    _animation->Play(clipName);
}

void AnimationCtrl::AddEndEvent(Action<> callback) {
    if (ArmDefault(std::move(callback))) {
        _animation->Enable(true);
    }
}

void AnimationCtrl::AnimationFinished() {
    _timeOutCoroutine.Stop();
    // The exchange empties OnCompleted at once, so a callback armed during the wait is not
    // overwritten or run early.
    StartRoutine(CallBackNextFrame(std::exchange(OnCompleted, nullptr)));
}

Routine AnimationCtrl::CallBackNextFrame(Action<> finished) {
    // Clips end before routines resume, so the first wait may be over within the same frame.
    co_await Until([frame = Time::Frame()] { return Time::Frame() > frame; });
    finished();
}

}  // namespace Zendal3D
