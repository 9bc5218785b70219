/*
 * Shows a shelf of bulbs and keeps its colour in step with the rounds. A round start or end leads
 * to PlayChangeAction, which starts the fade and a routine that first changes the element's colour
 * and then the lower glass. Hits go through TakeHit, and the level left by the hit picks the bulb
 * that goes out.
 */
#include "match3/view/machines/ElementLightBulbNode.h"

#include "engine/render/Pictures.h"
#include "match3/model/elements/ColorKeyedElements.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {
namespace {

constexpr int kBulbs = 9;
constexpr NodeType kBursts[] = {NodeType::ExplodeLightBulbHit_Red, NodeType::ExplodeLightBulbHit_Green,
                                NodeType::ExplodeLightBulbHit_Yellow, NodeType::ExplodeLightBulbHit_Blue,
                                NodeType::ExplodeLightBulbHit_Purple};

}  // namespace

void ElementLightBulbNode::InitElementNode() {
    ElementMachineNode::InitElementNode();
    ChangeCurrentColor();
}

void ElementLightBulbNode::UpdateSpriteByColor(std::string_view glass, ElementColor color) const {
    const SpritePtr picture = Pictures::Get(fmt::format("LightBulb-{}", DyeNumber(color)));
    for (int index = 0; index < kBulbs; ++index) {
        Bulb(index)->Child<SpriteRenderer>(glass)->SetSprite(picture);
    }
}

void ElementLightBulbNode::OnRoundStart(const RoundParams& round) {
    _isWaitChange = round.Type == MatchType::SuperEffect;
    if (!_isWaitChange) {
        PlayChangeAction();
    }
}

void ElementLightBulbNode::OnRoundEnd(int) {
    // The exchange clears the flag, so an ordinary round, which has already changed its colour at
    // the start, does not change it again here.
    if (std::exchange(_isWaitChange, false)) {
        PlayChangeAction();
    }
}

void ElementLightBulbNode::PlayChangeAction() {
    if (Data().IsCovered() || IsExplodeFinish()) {
        return;
    }
    // The upper glass needs the next colour before the clip starts. Data().Color is still the old
    // one here.
    UpdateSpriteByColor("Bulb02", Data().As<ElementLightBulb>()->GetNextColor());
    Child<Animation>("Container/Animation/Pivot")->Play("Change");
    StartRoutine(DelayChangeFinished());
}

Routine ElementLightBulbNode::DelayChangeFinished() {
    constexpr float kFadeSeconds = 11 / 60.f;
    // A frame later, so that the move which starts the round still meets the old colour.
    co_await Seconds(1 / 60.f);
    Data().Color = Data().As<ElementLightBulb>()->GetNextColor();
    co_await Seconds(kFadeSeconds);
    // The lower glass takes the new colour after the fade, 12 frames of a sixtieth of a second
    // after the start.
    ChangeCurrentColor();
}

void ElementLightBulbNode::DoExplode(float delayTime) {
    if (!TakeHit()) {
        return;
    }
    if (IsExplodeFinish()) {
        BoardFeedback::Play(SoundEffect::PotionBottleExplode);
        PlayExplode();
    } else {
        RunBreakAction();
    }
    // Uses the level after the hit: 8 left puts out index 0, and 0 left puts out index 8.
    const int index = kBulbs - 1 - Data().Level;
    HideLightBulb(index);
    OnPlayLightBulbExplode.Run(Vec2(Bulb(index)->LocalPosition()), kBursts[DyeNumber(Data().Color) - 1]);
    FinishHitAfter(delayTime);
}

}  // namespace Game
