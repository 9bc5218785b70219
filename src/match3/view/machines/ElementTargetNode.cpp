#include "match3/view/machines/ElementTargetNode.h"

#include "match3/model/elements/StagedElements.h"

namespace Game {

void ElementTargetNode::InitElementNode() {
    ElementMachineNode::InitElementNode();
    for (int level = ElementLevel::Lv4; level > std::max<int>(Data().Level, ElementLevel::Lv1); --level) {
        PlayTarget(level, "Ani_Target_Down");
    }
}

void ElementTargetNode::PlayTarget(int level, std::string_view clip) {
    if (level <= ElementLevel::Lv4) {
        Part(fmt::format("Target{}", ElementLevel::Lv4 - level))->Get<Animation>()->Play(clip);
    }
}

void ElementTargetNode::DoExplode(float delayTime) {
    if (!TakeHit()) {
        return;
    }
    if (IsExplodeFinish()) {
        PlayExplode();
    } else {
        RunBreakAction();
        PlayTarget(Data().Level + 1, "Ani_Target_Down");
    }
    FinishHitAfter(delayTime);
}

bool ElementTargetNode::IsReadyRestore(int round) const {
    return !IsExplodeFinish() && Data().Level < ElementLevel::Lv4 && _explodeRound < round &&
           Status() == MatchStatus::None;
}

void ElementTargetNode::OnRestore() {
    Data().As<ElementTarget>()->Restore();
    ExplodingLevel = Data().Level;
    PlayTarget(Data().Level, "Ani_Target_Up");
}

}  // namespace Game
