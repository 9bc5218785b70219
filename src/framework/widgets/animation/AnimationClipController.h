#pragma once

#include "framework/widgets/animation/ClipWatcher.h"

namespace Zendal3D {

/// Plays a clip and calls back once when it ends, even if it was cut short.
class AnimationClipController final : public ClipWatcher {
public:
    using ClipWatcher::Play;
    /// Does nothing on an inactive object.
    void Play(std::string_view clipName, Action<> callback = {});
    /// Waits for the end of a clip that the caller plays.
    void AddEndEvent(std::string_view clipName, Action<> callback);
    /// An armed callback still comes, by its time-out.
    void Stop();
    void AnimationFinished() override;
};

}  // namespace Zendal3D
