/*
 * Drives the obstacles that are animated by a skeleton, choosing clips by level. Staged puppets
 * play the clip of the level just lost and queue the idle of the new one. The juicer counts
 * charges in _progressIndex apart from its level, and Reset spends a level and starts the count
 * again. The cat house returns the length of its changes so that callers can time what follows.
 */
#include "match3/view/obstacles/PuppetObstacleNodes.h"

#include "match3/view/board/BoardFeedback.h"
#include "match3/view/effects/AnimationConstant.h"

namespace Game {
namespace {

constexpr float kCatChangeSeconds = 0.4f;

}  // namespace

void ElementPuppetNode::InitElementNode() {
    SetElementOpacity(1);
    Idle();
}

void ElementStagedPuppetNode::Explode() {
    // Lowered first, since PlayLevelLost takes the lost level to be one above the present one.
    --Data().Level;
    PlayLevelLost();
}

void ElementStagedPuppetNode::PlayExplode() {
    PlayLevelLost();
    ElementNode::PlayExplode();
}

void ElementStagedPuppetNode::PlayLevelLost() const {
    // A puppet that has gone from 3 to 2 plays the clip for 3; levels without clips leave the
    // skeleton alone.
    if (const int before = Data().Level + 1; HasClips(before)) {
        Skeleton().SetAnimation(ExplodeClip(before), false);
        Skeleton().AddAnimation(GetIdleAnimationName(), false);
    }
}

SoundEffect ElementCarpetRollNode::GetSoundEffect() const {
    return IsExplodeFinish() ? SoundEffect::ElementCarpetRollExplode : SoundEffect::ElementCarpetRollMatch;
}

void ElementCarpetRollNode::DoExplode(float delayTime) {
    constexpr float kUnrollSeconds = 0.2f;
    // The level is read before the hit is passed on, so Lv1 here means the last hit, which waits
    // 0.2 seconds longer.
    ElementNode::DoExplode(delayTime + (Data().Level == ElementLevel::Lv1 ? kUnrollSeconds : 0));
}

std::string ElementCarpetRollNode::ExplodeClip(int level) const {
    const std::string clip = IsUpright() ? "Explode_col" : "Explode_row";
    // Level 1 has no number in its clip: "Explode_row", but "Explode_row_3" for level 3.
    return level == ElementLevel::Lv1 ? clip : fmt::format("{}_{}", clip, level);
}

std::string ElementRingBoxNode::IdleClip(int level) const {
    return level == ElementLevel::Lv1 ? fmt::format("Idle_1_{}", Ring()) : ElementStagedPuppetNode::IdleClip(level);
}

std::string ElementRingBoxNode::ExplodeClip(int level) const {
    // Losing Lv2 leads into the Lv1 idle, so these two clips both name the ring.
    return level == ElementLevel::Lv2 ? fmt::format("Explode_2_{}", Ring())
                                      : ElementStagedPuppetNode::ExplodeClip(level);
}

void ElementJuicerNode::InitElementNode() {
    // Set before the base starts idling, as the idle name is built from it.
    _progressIndex = 1;
    UpdateSkin();
    ElementPuppetNode::InitElementNode();
}

void ElementJuicerNode::OnRecycle() {
    TargetPointIdx = 1;
    TargetPoints.reset();
    ElementNode::OnRecycle();
}

std::string ElementJuicerNode::GetIdleAnimationName() const {
    return _progressIndex <= kLastStep ? fmt::format("Idle_{}", _progressIndex) : "";
}

void ElementJuicerNode::UpdateSkin() const {
    // Above Lv3 the skin stays as it was.
    if (const int level = Data().Level; level <= ElementLevel::Lv3) {
        Skeleton().SetSkin(level > ElementLevel::None ? fmt::format("Count_{}", level) : "default");
    }
}

void ElementJuicerNode::Charge() {
    if (_progressIndex <= kLastStep) {
        // The step goes up between the two names: short of the last step, a call at 1 plays
        // Charge_1 and queues Idle_2. Past the last step further charges do nothing until the
        // count is set back.
        Skeleton().SetAnimation(fmt::format("Charge_{}", _progressIndex++), false);
        Skeleton().AddAnimation(GetIdleAnimationName(), false);
    }
}

void ElementJuicerNode::Reset() {
    // While Idle runs the idle name is "Idle_0"; the count returns to 1 only if a level is left.
    _progressIndex = 0;
    --Data().Level;
    UpdateSkin();
    Idle();
    if (Data().Level > ElementLevel::None) {
        After(AnimationConstant::TimeJuicerIdle0Time, [this] { Skeleton().SetAnimation("Reset", false); });
        _progressIndex = 1;
        BoardFeedback::Play(SoundEffect::ElementJuicerReset);
    }
}

std::string ElementCatHouseNode::GetCatIdleName() const {
    return fmt::format("Cat_idle_{0}", Data().Level) + (Random::Decor().Range(0, 2) == 0 ? "" : "_2");
}

void ElementCatHouseNode::Idle() {
    // Above Lv4 the current animation is left running.
    if (Data().Level <= ElementLevel::Lv4) {
        Skeleton().SetAnimation(Data().Hide == HideType::None ? GetChestIdleName() : GetCatIdleName(), true);
    }
}

float ElementCatHouseNode::Change(std::string_view clip, int level, const std::string& idle) {
    // A level out of range plays nothing, but the caller still gets the same 0.4 seconds.
    if (level >= ElementLevel::Lv1 && level <= ElementLevel::Lv4) {
        Skeleton().SetAnimation(fmt::format("{}_{}", clip, level), false);
        Skeleton().AddAnimation(IsExplodeFinish() ? "" : idle, true);
    }
    return kCatChangeSeconds;
}

// A house that the hit has finished has no cat left to show.
float ElementCatHouseNode::BreakAndShow(std::string_view clip) {
    if (!IsExplodeFinish()) {
        // The clip belongs to the level before the hit, the idle to the one after: at level 2 it
        // plays clip 3 and then a "Cat_idle_2".
        Change(clip, Data().Level + 1, GetCatIdleName());
    }
    return 2 * kCatChangeSeconds;
}

}  // namespace Game
