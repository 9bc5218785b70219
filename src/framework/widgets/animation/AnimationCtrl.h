#pragma once

#include "framework/widgets/animation/ClipWatcher.h"

namespace Zendal3D {

/// Plays a clip and calls back one frame after it ends.
class AnimationCtrl final : public ClipWatcher {
public:
    using ClipWatcher::Play;
    /// Without a callback, one that is armed already stays.
    void Play(std::string_view clipName, Action<> callback = {});
    /// Waits for the end of the default clip, and enables the player.
    void AddEndEvent(Action<> callback);
    void AnimationFinished() override;

private:
    Routine CallBackNextFrame(Action<> finished);
};

}  // namespace Zendal3D
