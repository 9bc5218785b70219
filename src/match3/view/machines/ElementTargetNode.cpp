/*
 * Knocks targets down as the level falls and stands them up as it is restored. Both directions go
 * through PlayTarget, which turns a level into the part to move.
 */
#include "match3/view/machines/ElementTargetNode.h"

#include "match3/model/elements/StagedElements.h"

namespace Game {

void ElementTargetNode::InitElementNode() {
    ElementMachineNode::InitElementNode();
    // Replays the falls for levels already lost. A start at Lv2 lays down LeftUp and RightUp.
    for (int level = ElementLevel::Lv3; level >= Data().Level; --level) {
        ExplodeByLevel(level);
    }
}

void ElementTargetNode::PlayTarget(int level, std::string_view clip) const {
    constexpr const char* kTargets[] = {"LeftUp", "RightUp", "LeftDown"};
    // Lv4 maps to LeftUp and Lv2 to LeftDown. Other levels play nothing here.
    if (level >= ElementLevel::Lv2 && level <= ElementLevel::Lv4) {
        PlayPartClip(kTargets[ElementLevel::Lv4 - level], clip);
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
        ExplodeByLevel(Data().Level);
    }
    FinishHitAfter(delayTime);
}

bool ElementTargetNode::IsReadyRestore(int round) const {
    return !IsExplodeFinish() && Data().Level < ElementLevel::Lv4 && _explodeRound < round &&
           Status() == MatchStatus::None;
}

void ElementTargetNode::OnRestore() {
    Data().As<ElementTarget>()->Restore();
    // Set after Restore, so that it matches the raised level.
    ExplodingLevel = Data().Level;
    PlayRestoreByLevel(Data().Level);
}

}  // namespace Game
