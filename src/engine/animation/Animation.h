#pragma once

#include "engine/animation/ClipPlayer.h"

namespace Engine {

/// Plays clips by name. Being disabled stops it, and the first clip after that starts from the rest pose, so that a
/// pooled object comes back clean.
class Animation final : public ClipPlayer {
public:
    /// Whether the clip that the template names plays on every enable.
    bool PlayAutomatically = true;

    /// Plays the default clip from its start.
    bool Play();
    /// Plays a clip from its start, dropping the queue. `onEnd` runs when it ends, unless it is cut short. On an
    /// inactive object the clip waits at its first frame.
    bool Play(std::string_view name, Action<> onEnd = {});
    /// Plays a clip when all before it have ended.
    void PlayQueued(std::string_view name, Action<> onEnd = {});

    void Expose(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnClipStarting() override;

private:
    bool _wasDisabled = false;
};

/// States are clips, and a clip's `next` is its transition.
using Animator = Animation;

}  // namespace Engine
