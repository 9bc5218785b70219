/*
 * Counts down the goal on the cap, then charges the coil with each hit. The model's count moves in
 * CollectGoal and the shown count in DisplayGoalNum, so the two may differ while sparks fly.
 */
#include "match3/view/machines/ElementTeslaMachineNode.h"

#include "app/util/LogHelp.h"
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
}

bool ElementTeslaMachineNode::IsCollectFinished() const {
    // Compares the shown count, so the goal is not finished until the last spark has been
    // displayed.
    return _displayGoalNum >= Machine().GoalNum;
}

void ElementTeslaMachineNode::PlayDestoryCap() {
    Machine().DestoryDoor();
    PlayHitAnimation();
    ShowPart("Cap", false);
}

void ElementTeslaMachineNode::DoExplode(float delayTime) {
    constexpr float kDischargeSeconds = 1.25f;
    // Reads the level before the hit: at Lv1 this is the last one, and it takes 1.25 seconds
    // whatever delayTime says.
    ElementNode::DoExplode(Data().Level == ElementLevel::Lv1 ? kDischargeSeconds : delayTime);
    if (!IsExplodeFinish()) {
        LogHelp::Debug(fmt::format("TeslaMachine DoExplode: {}", Data().Level));
    }
    // Uses the level after the hit, so Lv4 lights ring 1 and Lv1 ring 4.
    const int charge = ElementLevel::Lv5 - Data().Level;
    // Not left to the clip, which the next hit may cut short.
    ShowPart(fmt::format("GLOW/Ring{}", charge), true);
    PlayClip(fmt::format("Ani_TeslaCoil_Charge0{}", charge));
    if (IsExplodeFinish()) {
        QueueClip("Ani_TeslaCoil_Discharge");
    }
}

}  // namespace Game
