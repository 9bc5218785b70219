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

void ElementLightBulbNode::ChangeCurrentColor() {
    const SpritePtr picture = Pictures::Get(fmt::format("light_bulb_{}", DyeNumber(Data().Color)));
    for (int index = 0; index < kBulbs; ++index) {
        Bulb(index)->Get<SpriteRenderer>()->SetSprite(picture);
    }
}

void ElementLightBulbNode::OnRoundStart(const RoundParams& round) {
    _isWaitChange = round.Type == MatchType::SuperEffect;
    if (!_isWaitChange) {
        PlayChangeAction();
    }
}

void ElementLightBulbNode::OnRoundEnd(int) {
    if (std::exchange(_isWaitChange, false)) {
        PlayChangeAction();
    }
}

void ElementLightBulbNode::PlayChangeAction() {
    if (Data().IsCovered() || IsExplodeFinish()) {
        return;
    }
    _animation->Child<Animation>("Pivot")->Play("Change");
    // A frame later, so that the move which starts the round still meets the old colour.
    After(1 / 60.f, [this] {
        Data().Color = Data().As<ElementLightBulb>()->GetNextColor();
        ChangeCurrentColor();
    });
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
    const Ref<GameObject> bulb = Bulb(kBulbs - 1 - Data().Level);
    bulb->SetActive(false);
    OnPlayLightBulbExplode.Run(Vec2(bulb->LocalPosition()), kBursts[DyeNumber(Data().Color) - 1]);
    FinishHitAfter(delayTime);
}

}  // namespace Game
