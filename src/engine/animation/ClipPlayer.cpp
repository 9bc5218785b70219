/*
 * Plays named clips one at a time on a node and its descendants, with a queue behind the current
 * one. Begin sets up the playback and shows the first frame; Update then feeds Advance, which
 * moves the time, shows the pose, raises events and last starts the next cue or finishes. Events
 * and callbacks may stop or replace the clip meanwhile, so Stop and Begin raise _turn, by which
 * the code further up the stack sees that its playback is gone.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

/// Lets a time of whole frames fall on its frame, although neither is exact in binary.
constexpr float kSlack = 1e-4f;

}  // namespace

// Parses a clip when it is first asked for and keeps it. The playback holds a pointer to the
// result, so entries of _clips must stay where they are while others are added.
ClipPlayer::BoundClip* ClipPlayer::Lookup(std::string_view name) {
    const auto known = std::ranges::find_if(_clips, [name](const BoundClip& bound) { return bound.clip.name == name; });
    if (known != _clips.end()) {
        return &*known;
    }
    return _source.Has(name) ? &_clips.emplace_back(AnimationClip::Parse(name, _source[name])) : nullptr;
}

ClipPlayer::BoundClip* ClipPlayer::Require(std::string_view name) {
    BoundClip* bound = Lookup(name);
    if (!bound) {
        Log::ContentError("{} has no clip \"{}\"", Node().Path(), name);
    }
    return bound;
}

AnimationClip* ClipPlayer::GetClip(std::string_view name) {
    BoundClip* bound = Lookup(name);
    return bound ? &bound->clip : nullptr;
}

AnimationClip* ClipPlayer::DefaultClip() {
    const bool takesFirst = _defaultName.empty() && !_source.AsObject().empty();
    return GetClip(takesFirst ? _source.AsObject().front().key : _defaultName);
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    for (const JsonData::Member& clip : _source.AsObject()) {
        names.push_back(clip.key);
    }
    return names;
}

float ClipPlayer::Length(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    return clip ? clip->length : 0;
}

std::string_view ClipPlayer::CurrentName() const {
    return _playback ? std::string_view(_playback->bound->clip.name) : std::string_view();
}

// Drops the playback together with its onEnd, which therefore does not run.
void ClipPlayer::Stop() {
    ++_turn;
    _playback.reset();
    _queue.clear();
}

bool ClipPlayer::Begin(Cue cue) {
    BoundClip* bound = Require(cue.name);
    // Failing here leaves the current playback and its _turn untouched.
    if (!bound || IsDestroyed()) {
        return false;
    }
    ++_turn;
    // The cue's own choice overrides the clip's. A clip of no length cannot loop, since wrapping
    // divides by the length.
    const bool loop = cue.loop.value_or(bound->clip.loop) && bound->clip.length > 0;
    _playback = Playback{bound, loop, std::move(cue.onEnd)};
    OnClipStarting();
    Show(*bound, 0, loop);
    return true;
}

void ClipPlayer::Enqueue(Cue cue) {
    if (_playback) {
        _queue.push_back(std::move(cue));
    } else {
        // With nothing playing the cue begins at once, even if it names a moment to wait for.
        Begin(std::move(cue));
    }
}

void ClipPlayer::BeginNextCue() {
    Cue cue = std::move(_queue.front());
    _queue.erase(_queue.begin());
    Begin(std::move(cue));
}

// Shows one moment of a clip without touching the playback or raising events.
void ClipPlayer::Sample(std::string_view name, float time) {
    if (BoundClip* bound = Require(name)) {
        Show(*bound, time, false);
    }
}

void ClipPlayer::Show(BoundClip& bound, float time, bool loop) {
    // Nodes are looked up when the clip is first shown, and the links are reused from then on.
    if (!bound.links) {
        bound.links = _pose.Bind(bound.clip, [this](std::string_view path) { return FindNodes(path); });
    }
    // The end finds every sibling of a staggered track at its last key, however late it began.
    const bool isOver = !loop && time >= bound.clip.length;
    for (const Pose::Link& link : *bound.links) {
        const float own = time - (isOver ? 0 : link.delay) + (time > 0 ? kSlack : 0);
        // In a loop, a sibling whose turn has not come shows the end of the round before: at time
        // 0.1 with delay 0.2 and length 1, its own time is about 0.9.
        _pose.Apply(link, loop && own < 0 ? own - std::floor(own / bound.clip.length) * bound.clip.length : own);
    }
}

std::vector<GameObject*> ClipPlayer::FindNodes(std::string_view path) {
    if (path.empty()) {
        return {&Node()};
    }
    std::vector<GameObject*> nodes;
    // "List/Item*" means the children of "List" whose names start with "Item"; without a slash,
    // the player's own children are searched. Finding none is no error, unlike a missing plain
    // path.
    if (path.ends_with('*')) {
        const size_t slash = path.rfind('/');
        const std::string_view prefix = path.substr(slash + 1, path.size() - slash - 2);
        if (const GameObject* parent = slash == std::string_view::npos ? &Node() : Find(path.substr(0, slash)).Get()) {
            for (const auto& child : parent->ChildList()) {
                if (child->Name().starts_with(prefix)) {
                    nodes.push_back(&*child);
                }
            }
        }
    } else if (GameObject* node = Find(path).Get()) {
        nodes.push_back(node);
    } else {
        Log::ContentError("a clip of {} drives the missing \"{}\"", Node().Path(), path);
    }
    return nodes;
}

void ClipPlayer::Update() {
    if (_playback) {
        Advance((IsUnscaled ? Time::RealDelta() : Time::Delta()) * Speed);
    }
}

void ClipPlayer::Advance(float seconds) {
    if (!_playback) {
        return;
    }
    const unsigned turn = _turn;
    BoundClip& bound = *_playback->bound;
    const float length = bound.clip.length;
    // The first step counts from -1, so that events at time 0 are raised too.
    const float before = std::exchange(_playback->hasAdvanced, true) ? _playback->time : -1;
    const float reached = _playback->time + seconds;
    const bool isAtEnd = reached + kSlack >= length;
    const bool wraps = isAtEnd && _playback->loop;
    // With length 1, a step of 0.3 from 0.9 wraps to 0.2 in a loop and stops at 1 otherwise. The
    // max keeps a time just short of the end from turning negative.
    const float time = wraps ? std::max(std::fmod(reached + kSlack, length) - kSlack, 0.f) : std::min(reached, length);
    _playback->time = time;
    // Not wrapped, so a cue that names its moment can wait through several rounds of a loop.
    _playback->total += seconds;

    Show(bound, isAtEnd && !wraps ? length : time, _playback->loop);
    // A wrapping step raises the events up to the end, then those from the start up to the new
    // time. Each call needs the playback to be still there, hence the stop at the first change of
    // turn.
    if (turn != _turn || !RaiseEvents(before, isAtEnd ? length : time) || (wraps && !RaiseEvents(-1, time))) {
        return;
    }
    if (!_queue.empty() && _queue.front().after && _playback->total + kSlack >= *_queue.front().after) {
        BeginNextCue();
    } else if (isAtEnd) {
        Finish();
    }
}

bool ClipPlayer::RaiseEvents(float after, float upTo) {
    const unsigned turn = _turn;
    const AnimationClip& clip = _playback->bound->clip;
    for (size_t i = 0; i < clip.events.size() && turn == _turn; ++i) {
        if (clip.events[i].time > after + kSlack && clip.events[i].time <= upTo + kSlack) {
            // Copied, because the method called may change the clip's events while this one is in
            // use.
            const ClipEvent event = clip.events[i];
            Node().Send(event.method, event.argument);
        }
    }
    return turn == _turn;
}

void ClipPlayer::Finish() {
    const AnimationClip& clip = _playback->bound->clip;
    // Taken out before the playback is replaced. On a loop it therefore runs after the first round
    // only, while Completed runs after each.
    const Action<> onEnd = std::exchange(_playback->onEnd, {});
    // A clip held at its last frame comes through here on every update, but reports its end once.
    const bool isNew = _playback->loop || !std::exchange(_playback->hasEnded, true);

    // With a cue that names its own moment, the last frame is held until then.
    if (!_queue.empty() && !_queue.front().after) {
        BeginNextCue();
    } else if (_queue.empty() && !_playback->loop) {
        // The clip belongs to _clips and not to the playback, so it can still be read after this.
        _playback.reset();
        if (!clip.next.empty()) {
            Begin({clip.next});
        }
    }
    // Comes last, so that a clip started by a callback is not overwritten by the queue or by the
    // clip's successor.
    if (isNew) {
        onEnd();
        Completed.Run(clip.name);
    }
}

void ClipPlayer::Expose(Fields& fields) {
    fields("clips", _source);
    fields("play", _defaultName);
    fields("speed", Speed);
    fields("unscaled", IsUnscaled);
}

}  // namespace Engine
