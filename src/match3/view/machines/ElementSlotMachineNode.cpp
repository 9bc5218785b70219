#include "match3/view/machines/ElementSlotMachineNode.h"

#include "engine/render/Pictures.h"
#include "match3/model/elements/MachineElements.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {

ElementSlotMachine& ElementSlotMachineNode::SlotMachine() const {
    return *Data().As<ElementSlotMachine>();
}

EffectType ElementSlotMachineNode::GetCreateEffectType() const {
    const EffectType drawn = SlotMachine().LotteryEffectType;
    return drawn == EffectType::Row && SlotMachine().IsCol ? EffectType::Col : drawn;
}

void ElementSlotMachineNode::DoExplode(float delayTime) {
    if (!TakeHit()) {
        return;
    }
    RunBreakAction();
    if (Data().Level == ElementLevel::Lv3) {
        Part("Cap")->SetActive(false);
        PlayExplode();
    } else {
        PlayLottery(kReels - 1 - Data().Level);
    }
    if (IsExplodeFinish()) {
        StartRoutine(BreakReady(delayTime));
    } else {
        FinishHitAfter(delayTime);
    }
}

void ElementSlotMachineNode::PlayLottery(int reel) {
    Reel(reel)->Child<SpriteRenderer>("Prize")->SetSprite(
        Pictures::Get(ElementRes::GetEffectElementAlatsName(GetCreateEffectType())));
    Reel(reel)->Get<Animation>()->Play("Spin");
}

Routine ElementSlotMachineNode::BreakReady(float delayTime) {
    constexpr float kSpinSeconds = 46 / 60.f;
    constexpr float kWindUpSeconds = 43 / 60.f;
    constexpr float kBeatSeconds = 4 / 60.f;
    constexpr float kBurstSeconds = 0.3f;
    constexpr int kTries = 60;
    OnReadyExplode();
    co_await Seconds(delayTime + kSpinSeconds);
    HapticHelper::QueueVibrate(HapticHelper::DynamiteBoxParams);
    BoardFeedback::Play(SoundEffect::SlotMachineReady);
    _animation->Play("Ani_SlotMachine_Break_Start");
    co_await Seconds(kWindUpSeconds);
    for (int tries = 0; tries < kTries && !TryLockCreatableTile(); ++tries) {
        if (tries == 0) {
            _animation->Play("Ani_SlotMachine_Break_Loop");
        }
        co_await Seconds(kBeatSeconds);
    }
    _animation->Play("Ani_SlotMachine_Break_End");
    co_await Seconds(kBeatSeconds);
    BoardFeedback::Play(SoundEffect::SlotMachineExplode);
    PlayExplode();
    NewElementList.clear();
    FinishHitAfter(kBurstSeconds);
}

void ElementSlotMachineNode::OnRoundEnd(int round) {
    const bool showsReels = Data().Level == ElementLevel::Lv1 || Data().Level == ElementLevel::Lv2;
    const bool isLeftAlone = Status() == MatchStatus::None && Data().GetLockUFOCount() == 0;
    if (showsReels && isLeftAlone && _explodeRound < round) {
        OnRestore();
    }
}

void ElementSlotMachineNode::OnRestore() {
    constexpr float kCloseSeconds = 1 / 6.f;
    for (int reel = 0; reel < kReels - Data().Level; ++reel) {
        Reel(reel)->Get<Animation>()->Play("Close");
    }
    SlotMachine().InRestore = true;
    SlotMachine().Restore();
    ExplodingLevel = ElementLevel::None;
    BoardFeedback::Play(SoundEffect::SlotMachineNoMatch);
    After(kCloseSeconds, [this] { SlotMachine().InRestore = false; });
}

}  // namespace Game
