#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace Engine {

/// Owns the tweens that are not part of a sequence and advances them once a frame, in the order they were made.
class TweenRunner : public Trackable {
public:
    TweenRunner();
    static TweenRunner& Instance();

    Tween Add(std::shared_ptr<Timeline> timeline);
    /// Handles to the live tweens that pass the test.
    std::vector<Tween> Select(const std::function<bool(const Timeline&)>& test) const;

private:
    void Update();

    std::vector<std::shared_ptr<Timeline>> _timelines;
};

}  // namespace Engine
