/*
 * Runs the clips of the bear and the octopus, and the idle fidgets that they share through the
 * FidgetNode on their container. Init starts the fidgets, and recycling or leaving the board stops
 * them. The octopus also remembers its row from the start of a round, which decides whether it may
 * climb.
 */
#include "match3/view/producers/ElementTravellerNode.h"

#include "match3/view/board/BoardFeedback.h"
#include "match3/view/producers/FidgetNode.h"

namespace Game {

void ElementTravellerNode::InitElementNode() {
    UpdateElementSprite();
    const Ref<FidgetNode> fidget = Container().Get<FidgetNode>();
    // A reused view must be given its new element here, or its fidgets would heed the cover of the
    // former one.
    fidget->SetElementData(SharedData());
    fidget->PlayIdle();
}

void ElementTravellerNode::OnRecycle() {
    ElementWobblingNode::OnRecycle();
    // The idle loop starts a new pause after each one and has no end of its own, so it has to be
    // stopped.
    StopIdle();
}

void ElementTravellerNode::StopIdle() const {
    Container().Get<FidgetNode>()->StopIdle();
}

void ElementBearNode::OnEnterMoving() {
    PlayDefault();
    QueueAnimation(BearLaunchClip);
    QueueAnimation(BearFallingClip);
}

void ElementBearNode::PlayLanding01() const {
    PlayAnimation(BearDropClip01);
    QueueAnimation(BearDefaultClip);
}

void ElementBearNode::PlayJumpOut() {
    StopIdle();
    PlayAnimation(BearJumpOutClip);
}

void ElementOctopusNode::OnEnterMoving() {
    PlayAnimation(Ani_Octopus_Default);
    QueueAnimation(Ani_Octopus_Fall_Start);
    QueueAnimation(Ani_Octopus_Fall_Loop);
}

void ElementOctopusNode::InitElementNode() {
    ElementTravellerNode::InitElementNode();
    // An empty row equals no cell's row, so IsJump stays false until OnRoundStart has stored one.
    _lastRow.reset();
    _isChangeElement = false;
}

bool ElementOctopusNode::IsCanJumpToUp(const ElementData& above) const {
    // The piece above must fill a single cell: one of 1 by 2 gives 2 and is refused, and so is
    // another traveller.
    return IsJump() && above.IsMoveable() && above.IsExchangeable() && above.Width * above.Height == 1 &&
           !above.IsTraveller();
}

void ElementOctopusNode::PlayJumpOut() {
    BoardFeedback::Play(SoundEffect::OctopusUp);
    PlayAnimation("Ani_Octopus_Jump");
}

float ElementOctopusNode::PlayCollectAnimation() {
    constexpr float kSecondsPerRow = 0.02f;
    constexpr float kStartSeconds = 0.2f;
    constexpr float kEndSeconds = 1 / 3.f;
    const float swimSeconds = kStartSeconds + kSecondsPerRow * static_cast<float>(Cell().Row);
    StopIdle();
    PlayAnimation(Ani_Octopus_Collect_Start);
    QueueAnimation(Ani_Octopus_Collect_Up);
    After(kStartSeconds + swimSeconds, [this] { PlayAnimation(Ani_Octopus_Collect_End); });
    return swimSeconds + kEndSeconds;
}

}  // namespace Game
