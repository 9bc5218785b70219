/*
 * Animates a piggy bank on its pivot and picks its burst and sound by the level left. A hit either
 * hides the bank or makes the pivot hop, and the pivot returns to rest at setup and on recycling.
 */
#include "match3/view/producers/ElementPiggyNode.h"

#include "framework/widgets/MonoHelper.h"

namespace Game {

void ElementPiggyNode::InitElementNode() {
    // The pivot is looked up once and kept when the node is reused.
    if (!_pivotTF) {
        _pivotTF = Container().Child("Pivot");
    }
    ElementNode::InitElementNode();
    ResetPivot();
}

void ElementPiggyNode::OnRecycle() {
    ElementNode::OnRecycle();
    ResetPivot();
}

void ElementPiggyNode::PlayExplode() {
    IsExplodeFinish() ? Hide() : PlayExplodeAction();
    ElementNode::PlayExplode();
}

void ElementPiggyNode::PlayExplodeAction() {
    _sequence.Kill();
    _sequence = MonoHelper::PlayElementExplodeJump(*_pivotTF);
}

void ElementPiggyNode::ResetPivot() {
    // The hop must stop first, or it would go on moving the pivot away from the rest pose set
    // here.
    _sequence.Kill();
    _pivotTF->SetLocalPosition(Vec3(0, kPivotRestY, 0));
    _pivotTF->SetLocalRotation(0.f);
}

NodeType ElementPiggyNode::GetNodeType() const {
    // The level is the one left, so a hit that leaves 1 bursts as ExplodePiggy_2.
    switch (Data().Level) {
        case ElementLevel::None: return NodeType::ExplodePiggy;
        case ElementLevel::Lv1: return NodeType::ExplodePiggy_2;
        case ElementLevel::Lv2: return NodeType::ExplodePiggy_3;
        default: return NodeType::None;
    }
}

SoundEffect ElementPiggyNode::GetSoundEffect() const {
    const bool isStanding = Data().Level == ElementLevel::Lv1 || Data().Level == ElementLevel::Lv2;
    return isStanding ? SoundEffect::PiggyMatch1 : SoundEffect::PiggyDown;
}

}  // namespace Game
