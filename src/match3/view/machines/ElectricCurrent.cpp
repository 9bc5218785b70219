/*
 * Runs one current on the board, from laying out its cells to the final discharge. Two lists carry
 * the state: _elementNodes holds the cells that can still be claimed, and _wire also holds those
 * being eaten. A step takes a cell from the first list through RemoveAt when it starts and from
 * the second through DidEat when it ends, while Update redraws the arc along _wire.
 */
#include "match3/view/machines/ElectricCurrent.h"

#include "match3/view/board/BoardFeedback.h"
#include "match3/view/effects/NodePoolManager.h"

namespace Game {

void ElectricCurrent::Init(const std::vector<Ref<ElectricCurrentNode>>& cells) {
    for (const Ref<ElectricCurrentNode>& cell : cells) {
        AddElementNode(cell);
    }
    _wire = _elementNodes;
    SetOrder(ToInt(ElementSubOrder::Actioning2));
    _lineNode = NodePoolManager::Instance().GetNode(NodeType::ElectricCurrentLine);
    if (_lineNode) {
        _lineNode->SetParent(Node());
        _arcs = _lineNode->GetAllInChildren<LineRenderer>();
    }
    Reload();
}

void ElectricCurrent::AddElementNode(const Ref<ElectricCurrentNode>& node) {
    // The cast is unchecked, so every view passed to Init must show an ElementElectricCurrent.
    const auto piece = std::static_pointer_cast<ElementElectricCurrent>(node->SharedData());
    piece->Current = _electricCurrentData;
    _electricCurrentData->AddElectricCurrent(piece);
    node->SetElectricCurrent(this);
    _elementNodes.push_back(node);
}

Ref<ElectricCurrentNode> ElectricCurrent::RemoveAt(int index) {
    if (Length() <= kEnds) {
        return nullptr;
    }
    // A copy of the reference, not an alias into the vector, since the erase below shifts the
    // elements. With five cells the head claims index 1 and the tail index 3; with three, both
    // would claim index 1, and whoever asks second gets null.
    const Ref<ElectricCurrentNode> eaten = _elementNodes[index];
    std::erase(_elementNodes, eaten);
    _electricCurrentData->RemoveElectricCurrent(eaten->Key());
    return eaten;
}

void ElectricCurrent::DidEat(const Ref<ElectricCurrentNode>& eaten) {
    std::erase(_wire, eaten);
    eaten->Node().Destroy();
    Reload();
    // Tests _wire because both ends may be eating at once. With four cells and two steps under
    // way, _elementNodes already has 2 entries but _wire has 4; the first arrival leaves 3 and the
    // second leaves 2, which sets off the discharge.
    if (_wire.size() == kEnds) {
        PlayExplodeEnd();
    }
}

void ElectricCurrent::Reload() const {
    for (size_t index = 0; index < _wire.size(); ++index) {
        std::vector<TilePos> neighbours;
        // For index 0 the subtraction wraps to the largest size_t, which the bounds test rejects
        // just like the index past the tail.
        for (const size_t beside : {index - 1, index + 1}) {
            if (beside < _wire.size()) {
                neighbours.push_back(_wire[beside]->Cell());
            }
        }
        // A crawling end is animating its own ducts; it is brought up to date by the DidEat call
        // that closes its step.
        if (!_wire[index]->IsCrawling()) {
            _wire[index]->Reload(neighbours);
        }
    }
}

void ElectricCurrent::PlayExplodeEnd() {
    // Dropped before the line node goes back to its pool, so Update no longer writes to renderers
    // that another user may receive.
    _arcs.clear();
    NodePoolManager::Instance().Recycle(NodeType::ElectricCurrentLine, std::exchange(_lineNode, {}));
    BoardFeedback::Play(SoundEffect::ElectricCurrentExplode);
    for (const Ref<ElectricCurrentNode>& end : _elementNodes) {
        end->PlayAnimation();
    }
    OnPlayClearAnimation((_elementNodes.front()->Position2D() + _elementNodes.back()->Position2D()) / 2.f);
}

void ElectricCurrent::Update() {
    constexpr float kFlickerSeconds = 0.06f;
    constexpr int kBendsPerCell = 4;
    constexpr float kJag = 0.11f;
    if ((_untilFlicker -= Time::Delta()) > 0 || _wire.empty()) {
        return;
    }
    _untilFlicker = kFlickerSeconds;
    for (const Ref<LineRenderer>& arc : _arcs) {
        arc->Positions = {Vec3(_wire.front()->Position2D(), 0)};
        // Each gap between cells adds four points, so five cells give 17 with the starting one.
        // Positions are read afresh at each flicker, which keeps the arc attached to an end as it
        // crawls.
        for (size_t index = 1; index < _wire.size(); ++index) {
            for (int bend = 1; bend <= kBendsPerCell; ++bend) {
                const float share = static_cast<float>(bend) / kBendsPerCell;
                const Vec2 point = glm::mix(_wire[index - 1]->Position2D(), _wire[index]->Position2D(), share);
                arc->Positions.emplace_back(point + Random::Decor().InsideUnitCircle<Vec2>() * kJag, 0);
            }
        }
    }
}

}  // namespace Game
