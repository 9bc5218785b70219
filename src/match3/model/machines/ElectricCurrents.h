#pragma once

#include <deque>

#include "match3/view/board/BoardFamily.h"

namespace Game {

class ElectricCurrentNode;

/// A current is a line of cells of which only the ends can be hit. Each hit makes an end crawl one cell along the
/// line, and when the two ends meet the current discharges.
class ElectricCurrents final : public BoardFamily {
public:
    void Init() override;

private:
    using Segment = Ref<ElectricCurrentNode>;

    struct ElectricCurrent {
        /// From head to tail, without the cells that are being eaten.
        std::vector<Segment> ElementNodes;
        /// The ends that have steps to make, once for each step.
        std::vector<Segment> Steps;
    };

    void ClearElectricCurrent(const Segment& end);
    void PlayMoveNext(ElectricCurrent& current, const Segment& end);
    void OnMoveToNextNode(const Segment& end, const Segment& next);
    void CheckExplodeFinish(ElectricCurrent& current, const Segment& end);
    void PlayExplodeEnd(const ElectricCurrent& current);
    static void Reload(const ElectricCurrent& current, const Segment& segment);

    std::deque<ElectricCurrent> _currents;
};

}  // namespace Game
