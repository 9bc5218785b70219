#pragma once

#include "match3/view/board/BoardFamily.h"

namespace Game {

/// The view of an element that acts once in every round.
class IRoundElements {
public:
    virtual void OnRoundStart(const RoundParams& round) {}
    virtual void OnRoundEnd(int round) {}

protected:
    ~IRoundElements() = default;
};

}  // namespace Game
