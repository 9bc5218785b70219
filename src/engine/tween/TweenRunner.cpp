/*
 * Holds timelines in one vector and moves them on by the frame's time. The constructor hooks
 * Update into the Tweens phase; Add appends to the vector and Select reads it between sweeps.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Timeline.h"

namespace Engine {

TweenRunner::TweenRunner() {
    World::AddSystem(FramePhase::Tweens, Bind(this, &TweenRunner::Update));
}

TweenRunner& TweenRunner::Instance() {
    return Global<TweenRunner>();
}

Tween TweenRunner::Add(std::shared_ptr<Timeline> timeline) {
    return Tween(_timelines.emplace_back(std::move(timeline)));
}

std::vector<Tween> TweenRunner::Select(const std::function<bool(const Timeline&)>& test) const {
    std::vector<Tween> selected;
    for (const std::shared_ptr<Timeline>& timeline : _timelines) {
        if (!timeline->isNested && timeline->IsAlive() && test(*timeline)) {
            selected.push_back(Tween(timeline));
        }
    }
    return selected;
}

void TweenRunner::Update() {
    // Those that callbacks make meanwhile start with the next frame.
    for (size_t i = 0, count = _timelines.size(); i < count; ++i) {
        // The reference is to the timeline itself, not to the vector's element, so it survives a
        // reallocation when a callback adds a tween.
        Timeline& timeline = *_timelines[i];
        if (timeline.isNested) {
            continue;
        }
        try {
            timeline.Advance(timeline.isUnscaled ? Time::RealDelta() : Time::Delta());
        } catch (const std::exception& exception) {
            Log::Exception(exception, "a tween");
            // Killing it lets the sweep below drop it, and the loop goes on with the next one.
            Log::Guard("a tween", [&] { timeline.Kill(); });
        }
    }
    // Erasing inside the loop would shift the indices.
    std::erase_if(_timelines, [](const auto& timeline) { return timeline->isNested || timeline->IsKilled(); });
}

}  // namespace Engine
