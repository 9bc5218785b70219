/*
 * Plays clips by name on top of ClipPlayer: Play drops what runs and begins at once, while
 * PlayQueued waits its turn.
 */
#include "engine/animation/Animation.h"

#include "engine/scene/Fields.h"

namespace Engine {

bool Animation::Play() {
    const AnimationClip* clip = DefaultClip();
    return clip && Play(clip->name);
}

bool Animation::Play(std::string_view name, Action<> onEnd) {
    Stop();
    return Begin({.name = std::string(name), .onEnd = std::move(onEnd)});
}

void Animation::PlayQueued(std::string_view name, Action<> onEnd) {
    Enqueue({.name = std::string(name), .onEnd = std::move(onEnd)});
}

void Animation::OnEnable() {
    // A clip begun while the object was inactive goes on instead of giving way to the default.
    if (PlayAutomatically && !_defaultName.empty() && !IsPlaying()) {
        Play(_defaultName);
    }
}

void Animation::OnDisable() {
    Stop();
    _wasDisabled = true;
}

void Animation::OnClipStarting() {
    // Begin calls this before it shows the first frame, so the clip is laid over the restored
    // pose. The exchange limits that to one restoring per disabling.
    if (std::exchange(_wasDisabled, false)) {
        RestorePose();
    }
}

void Animation::Expose(Fields& fields) {
    ClipPlayer::Expose(fields);
    fields("auto", PlayAutomatically);
}

}  // namespace Engine
