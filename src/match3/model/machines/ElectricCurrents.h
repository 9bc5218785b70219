#pragma once

#include "match3/view/board/BoardFamily.h"

namespace Game {

class ElectricCurrent;
class ElectricCurrentNode;

/// A current is a line of cells of which only the ends can be hit. Each hit makes an end crawl one cell along the
/// line, and when the two ends meet the current discharges.
class ElectricCurrents final : public BoardFamily {
public:
    void Init() override;

private:
    using Segment = Ref<ElectricCurrentNode>;

    void ClearElectricCurrent(const Segment& end);
    void PlayHits(const Segment& end, size_t hits);
    void OnMoveToNextNode(const Segment& end, const Segment& next);
    void OnEnterClearing(const ElectricCurrent& current);
    void OnPlayClearAnimation(const ElectricCurrent& current, Vec2 position);
};

}  // namespace Game
