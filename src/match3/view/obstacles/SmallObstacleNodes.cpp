/*
 * Gives each small obstacle the few steps in which it departs from ElementObstacleNode: its sound,
 * its picture, its break effect or the way it moves when hit. Most of these choices are read from
 * the element's level at the moment of the call, so it matters whether a caller lowers the level
 * before or after. The pivoted obstacles share one cycle: the pivot's rest position is stored at
 * the first set-up, and it is restored before each new movement and on recycling.
 */
#include "match3/view/obstacles/SmallObstacleNodes.h"

#include "framework/widgets/MonoHelper.h"

namespace Game {

NodeType ElementColoredBoxNode::GetNodeType() const {
    // At Lv3 the difference is 0, which is raised to 1, so no name is built with stage 0. A name
    // that matches no NodeType yields None.
    const int stage = std::max(1, ElementLevel::Lv3 - Data().Level);
    return ParseEnum<NodeType>(fmt::format("ExplodeColorBox_{}_{}", EnumName(Data().Color), stage))
        .value_or(NodeType::None);
}

SoundEffect ElementSafeNode::GetSoundEffect() const {
    switch (Data().Level) {
        case ElementLevel::None: return SoundEffect::ElementSafeExplode;
        case ElementLevel::Lv4: return SoundEffect::ElementSafeDoor;
        default: return Data().Level < ElementLevel::Lv4 ? SoundEffect::ElementSafeMatch : SoundEffect::None;
    }
}

void ElementStatueNode::RunBreakAction(bool isGoalType, bool clearAll) {
    constexpr float kRedrawDelay = 0.07f;
    // The level changes at once but the picture follows 0.07 seconds later, so the clip starts on
    // the old one. A goal statue that drops to None gets neither clip nor redraw.
    Data().Level = clearAll ? ElementLevel::Lv1 : Data().Level - 1;
    if (!isGoalType || Data().Level > ElementLevel::None) {
        PlayClip("Break");
    }
    After(kRedrawDelay, [this] {
        if (Data().Level > ElementLevel::None) {
            UpdateElementSprite();
        }
    });
}

void ElementPivotedNode::InitElementNode() {
    // The rest position is taken only once, because a later reading could catch the pivot away
    // from it.
    if (!_pivot) {
        _pivot = Container().Child("Pivot");
        _pivotRest = _pivot->LocalPosition();
    }
    ElementObstacleNode::InitElementNode();
}

void ElementPivotedNode::OnRecycle() {
    ElementObstacleNode::OnRecycle();
    ResetPivot();
}

void ElementPivotedNode::PlayExplodeAction() {
    ResetPivot();
    _sequence = MovePivot(*_pivot);
}

void ElementPivotedNode::ResetPivot() {
    // The tween is stopped first, or it could move the pivot again after the reset. The pivot must
    // already have been found by InitElementNode.
    _sequence.Kill();
    _pivot->SetLocalPosition(_pivotRest);
    _pivot->SetLocalRotation(0.f);
    _pivot->SetLocalScale(1.f);
}

Tween ElementWalnutNode::MovePivot(GameObject& pivot) const {
    return MonoHelper::PlayElementExplodeJump(pivot);
}

Tween ElementJigsawNode::MovePivot(GameObject& pivot) const {
    return MonoHelper::PlayElementExplodeAction(pivot);
}

void ElementGemBoxNode::UpdateElementSprite() {
    ShowPicture(ElementRes::GetNormalAtlasName(std::min<int>(Data().Level, ElementLevel::Lv3), "Elements-GemBox"));
}

void ElementCandleNode::Explode() {
    if (!IsLit()) {
        ++Data().Level;
        UpdateElementSprite();
        PlayExplodeAction();
    }
}

SoundEffect ElementBushNode::GetSoundEffect() const {
    return IsExplodeFinish() ? SoundEffect::ElementBushBreak : SoundEffect::ElementBushMatch;
}

void ElementBushNode::DoExplode(float delayTime) {
    constexpr float kSowingSeconds = 0.25f;
    // The level is read before the base call, so Lv1 here means that the last hit is about to
    // land.
    ElementNode::DoExplode(delayTime + (Data().Level == ElementLevel::Lv1 ? kSowingSeconds : 0));
}

void ElementHydrangeaNode::UpdateElementSprite() {
    ShowPicture(Data().Level > ElementLevel::Lv1 ? "hydrangea_bud" : "Elements-Hydrangea");
}

}  // namespace Game
