#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Pose.h"
#include "engine/core/Event.h"
#include "engine/core/JsonData.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one of its clips at a time on the objects below it: what Animation and the skeletons have in common.
class ClipPlayer : public Component {
public:
    float Speed = 1;
    /// Runs on real time.
    bool IsUnscaled = false;
    /// Raised with a clip's name when it reaches its end; for a looping clip, each time round.
    Event<const std::string&> Completed;

    /// None when there is no clip of that name.
    AnimationClip* GetClip(std::string_view name);
    /// The clip that the template names, or else the first; none without clips.
    AnimationClip* DefaultClip();
    std::vector<std::string> ClipNames() const;
    /// Zero for a clip that does not exist.
    float Length(std::string_view name);

    bool IsPlaying() const { return _playback.has_value(); }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && CurrentName() == name; }
    /// Empty while nothing plays.
    std::string_view CurrentName() const;
    /// Seconds into the current clip.
    float CurrentTime() const { return _playback ? _playback->time : 0; }

    /// Ends the clip and the queue, and leaves everything as it stands.
    void Stop();
    /// Moves on by `seconds` at once, raising the events on the way.
    void Advance(float seconds);
    /// Shows one moment of a clip without playing it.
    void Sample(std::string_view name, float time);

    void Expose(Fields& fields) override;

protected:
    /// A clip that waits for its turn.
    struct Cue {
        std::string name;
        /// None leaves it to the clip.
        std::optional<bool> loop;
        /// Seconds after the start of the clip before; none for its end.
        std::optional<float> after;
        Action<> onEnd;
    };

    /// The objects that a track's path names.
    virtual std::vector<GameObject*> FindNodes(std::string_view path);
    /// Runs before a clip takes over from another.
    virtual void OnClipStarting() {}

    /// Starts at once and shows the first frame. A missing clip is a content error.
    bool Begin(Cue cue);
    void Enqueue(Cue cue);
    void RestorePose() { _pose.Restore(); }

    std::string _defaultName;

private:
    struct BoundClip {
        AnimationClip clip;
        std::optional<std::vector<Pose::Link>> links;
    };

    struct Playback {
        BoundClip* bound;
        bool loop;
        Action<> onEnd;
        float time = 0;
        /// Across all loops.
        float total = 0;
        bool hasAdvanced = false;
        bool hasEnded = false;
    };

    void Update() override;
    BoundClip* Lookup(std::string_view name);
    BoundClip* Require(std::string_view name);
    void Show(BoundClip& bound, float time, bool loop);
    /// False when an event has stopped the clip or started another.
    bool RaiseEvents(float after, float upTo);
    void Finish();
    void BeginNextCue();

    JsonData _source;
    /// Read from the source when first asked for. A deque, since tracks are pointed to.
    std::deque<BoundClip> _clips;
    Pose _pose;
    std::optional<Playback> _playback;
    std::vector<Cue> _queue;
    /// Changes with every start and stop, so that a step can tell that a callback has taken over.
    unsigned _turn = 0;
};

}  // namespace Engine
