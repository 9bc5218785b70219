#pragma once

#include "engine/render/shapes/LineRenderer.h"
#include "match3/model/elements/LineElements.h"
#include "match3/view/machines/ElectricCurrentNode.h"

namespace Game {

/// One current: its cells from head to tail, and the arc that crackles through them.
class ElectricCurrent final : public ZDNode {
public:
    static constexpr int kEnds = 2;

    /// The two ends have met, at this place on the board.
    Action<Vec2> OnPlayClearAnimation;

    /// Takes the views of a line's cells in order, and tells each which sides it joins.
    void Init(const std::vector<Ref<ElectricCurrentNode>>& cells);

    /// Without the cells that are being eaten.
    const std::vector<Ref<ElectricCurrentNode>>& ElementNodes() const { return _elementNodes; }
    int Length() const { return static_cast<int>(_elementNodes.size()); }

    /// Takes the cell next to an end out of the line, for that end to eat. There is none between two ends.
    Ref<ElectricCurrentNode> RemoveFromHead() { return RemoveAt(1); }
    Ref<ElectricCurrentNode> RemoveFromTail() { return RemoveAt(Length() - 2); }
    /// An end stands on the cell that it has eaten. The last such step discharges the current.
    void DidEat(const Ref<ElectricCurrentNode>& eaten);

private:
    void Update() override;
    void AddElementNode(const Ref<ElectricCurrentNode>& node);
    Ref<ElectricCurrentNode> RemoveAt(int index);
    void Reload() const;
    void PlayExplodeEnd();

    std::vector<Ref<ElectricCurrentNode>> _elementNodes;
    /// What the arc runs through, which includes the cells that are being eaten.
    std::vector<Ref<ElectricCurrentNode>> _wire;
    std::shared_ptr<ElectricCurrentData> _electricCurrentData = std::make_shared<ElectricCurrentData>();
    Ref<GameObject> _lineNode;
    std::vector<Ref<LineRenderer>> _arcs;
    float _untilFlicker = 0;
};

}  // namespace Game
