#pragma once

#include "merge/town/tasks/TownViewBase.h"

namespace Game {

/// Shows who keeps a finished building, and leads to its story.
class MergeTaskFinishView final : public TownViewBase {
public:
    void Init(int buildId, int buildLevel) override;

private:
    void Awake() override;
};

}  // namespace Game
