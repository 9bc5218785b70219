#include "match3/view/machines/ElectricCurrentNode.h"

#include "match3/model/matching/MatrixPoint.h"

namespace Game {

void ElectricCurrentNode::Reload(const std::vector<TilePos>& neighbours) {
    for (const TileDirection side : MatrixPoint::RoundingDirections) {
        const Ref<GameObject> cable = Part(EnumName(side));
        Tween::KillOf(cable);
        cable->SetLocalScale(1.f);
        cable->SetActive(std::ranges::count(neighbours, Cell().Step(side)) > 0);
    }
    Part("Plug")->SetActive(neighbours.size() <= 1);
    ReOrder();
}

void ElectricCurrentNode::PlayMoveNext(ElectricCurrentNode& next) {
    constexpr float kHalfway = kStepSeconds / 2;
    RunBreakAction();
    Tween::LocalMove(this, next.Position2D(), kStepSeconds).Ease(Ease::Linear);
    for (const Ref<GameObject>& cable : {CableToward(next.Cell()), next.CableToward(Cell())}) {
        Tween::ScaleY(cable, 0, kHalfway).Delay(kHalfway).Ease(Ease::Linear);
    }
}

}  // namespace Game
