#include "match3/view/machines/ElementTeslaMachineNode.h"

#include "engine/text/TextMesh.h"
#include "match3/model/elements/MachineElements.h"

namespace Game {

ElementTeslaMachine& ElementTeslaMachineNode::Machine() const {
    return *Data().As<ElementTeslaMachine>();
}

void ElementTeslaMachineNode::InitElementNode() {
    ElementMachineNode::InitElementNode();
    UpdateGoalNum();
}

void ElementTeslaMachineNode::UpdateGoalNum() {
    Part("Cap/GoalNum")->Get<TextMesh>()->SetText(std::to_string(Machine().GoalNum - _displayGoalNum));
}

void ElementTeslaMachineNode::CollectGoal() {
    Machine().GoalCollect(1);
}

void ElementTeslaMachineNode::DisplayGoalNum() {
    ++_displayGoalNum;
    UpdateGoalNum();
    RunBreakAction();
}

bool ElementTeslaMachineNode::IsCollectFinished() const {
    return _displayGoalNum >= Machine().GoalNum;
}

void ElementTeslaMachineNode::PlayDestoryCap() {
    Machine().DestoryDoor();
    Part("Cap")->SetActive(false);
}

void ElementTeslaMachineNode::DoExplode(float delayTime) {
    constexpr float kDischargeSeconds = 1.25f;
    ElementNode::DoExplode(Data().Level == ElementLevel::Lv1 ? kDischargeSeconds : delayTime);
    Part(fmt::format("Ring{}", ElementLevel::Lv4 - Data().Level))->SetActive(true);
    _animation->Play(IsExplodeFinish() ? "Ani_TeslaCoil_Discharge" : "Hit");
}

}  // namespace Game
