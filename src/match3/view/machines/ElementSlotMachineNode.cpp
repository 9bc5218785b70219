/*
 * Runs a slot machine from its cap to its payout. The first stage takes the cap off, and later
 * hits open the reel that belongs to the level left. The last hit hands over to BreakReady, which
 * waits for the reel, shakes until TryLockCreatableTile agrees or the tries run out, and then
 * bursts. OnRoundEnd closes open reels if the machine was not hit in that round.
 */
#include "match3/view/machines/ElementSlotMachineNode.h"

#include "match3/model/elements/MachineElements.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {
namespace {

constexpr const char* kReelParts[] = {"Icons/Left", "Icons/Middle", "Icons/Right"};

struct RewardClips {
    EffectType Reward;
    const char* Open;
    const char* Close;
};

constexpr RewardClips kRewardClips[] = {
    {EffectType::Single, "Ani_SlotMachine_Top", "Ani_SlotMachine_TopClose"},
    {EffectType::Row, "Ani_SlotMachine_Rocket", "Ani_SlotMachine_RocketClose"},
    {EffectType::Bomb, "Ani_SlotMachine_Bomb", "Ani_SlotMachine_BombClose"},
    {EffectType::Rainbow, "Ani_SlotMachine_LightBall", "Ani_SlotMachine_LightBallClose"},
};

/// The reel that shows once a hit has left this level.
int ReelOf(int level) {
    // Lv2 gives 0, the left reel, and Lv1 gives 1, the middle one.
    return ElementLevel::Lv2 - level;
}

const RewardClips& ClipsOf(EffectType reward) {
    const RewardClips* clips = std::ranges::find(kRewardClips, reward, &RewardClips::Reward);
    // A reward that is not in the table gets the clips of the first entry.
    return clips == std::end(kRewardClips) ? kRewardClips[0] : *clips;
}

}  // namespace

Vec2 ElementSlotMachineNode::GetProducePos(int index) const {
    return PartPosition(kReelParts[index]);
}

bool ElementSlotMachineNode::InRestore() const {
    return SlotMachine().InRestore;
}

ElementSlotMachine& ElementSlotMachineNode::SlotMachine() const {
    return *Data().As<ElementSlotMachine>();
}

EffectType ElementSlotMachineNode::GetCreateEffectType() const {
    const EffectType drawn = SlotMachine().LotteryEffectType;
    // The direction matters just for the piece that is made. The reels read LotteryEffectType
    // itself, so a column shows the same rocket clip as a row.
    return drawn == EffectType::Row && SlotMachine().IsCol ? EffectType::Col : drawn;
}

void ElementSlotMachineNode::DoExplode(float delayTime) {
    if (!TakeHit()) {
        return;
    }
    PlayClip("Ani_SlotMachine_Hit01");
    // Reaching Lv3 removes the cap and turns no reel.
    if (Data().Level == ElementLevel::Lv3) {
        ShowPart("Cap", false);
        PlayExplode();
    } else {
        PlayLottery();
    }
    if (IsExplodeFinish()) {
        // The last hit is not finished after delayTime like the others. BreakReady finishes it
        // after the burst, so it stays in progress through the whole payout.
        StartRoutine(BreakReady(delayTime));
    } else {
        FinishHitAfter(delayTime);
    }
}

void ElementSlotMachineNode::PlayLottery() const {
    PlayPartClip(kReelParts[ReelOf(Data().Level)], ClipsOf(SlotMachine().LotteryEffectType).Open);
}

void ElementSlotMachineNode::PlayLotteryClose(int closeLevel) const {
    PlayPartClip(kReelParts[ReelOf(closeLevel)], ClipsOf(SlotMachine().LotteryEffectType).Close);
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
    PlayClip("Ani_SlotMachine_Break_Start");
    co_await Seconds(kWindUpSeconds);
    // Asks once before any shaking, so the loop clip is skipped if there is room at once. Sixty
    // tries with 4/60 of a second between them last about 4 seconds, after which the machine
    // bursts even without a yes.
    for (int tries = 0; tries < kTries && !TryLockCreatableTile(); ++tries) {
        if (tries == 0) {
            PlayClip("Ani_SlotMachine_Break_Loop");
        }
        co_await Seconds(kBeatSeconds);
    }
    PlayClip("Ani_SlotMachine_Break_End");
    co_await Seconds(kBeatSeconds);
    BoardFeedback::Play(SoundEffect::SlotMachineExplode);
    PlayExplode();
    // Drops this node's references to the payout pieces before the hit finishes.
    NewElementList.clear();
    FinishHitAfter(kBurstSeconds);
}

void ElementSlotMachineNode::OnRoundEnd(int round) {
    // At these two levels one or two reels are open. At Lv3 the cap is off but there is nothing to
    // close.
    const bool showsReels = Data().Level == ElementLevel::Lv1 || Data().Level == ElementLevel::Lv2;
    const bool isLeftAlone = Status() == MatchStatus::None && Data().GetLockUFOCount() == 0;
    // A hit marked with round 5 keeps the reels open at the end of round 5, and they may close at
    // the end of round 6.
    if (showsReels && isLeftAlone && _explodeRound < round) {
        OnRestore();
    }
}

void ElementSlotMachineNode::OnRestore() {
    constexpr float kCloseSeconds = 1 / 6.f;
    // Must run before Restore, as it reads the level at which the reels stand. At Lv1 it closes
    // the left reel and then the middle one.
    for (int level = ElementLevel::Lv2; level >= Data().Level; --level) {
        PlayLotteryClose(level);
    }
    SlotMachine().InRestore = true;
    SlotMachine().Restore();
    ExplodingLevel = ElementLevel::None;
    BoardFeedback::Play(SoundEffect::SlotMachineNoMatch);
    // InRestore stays set for the sixth of a second that the closing is given.
    After(kCloseSeconds, [this] { SlotMachine().InRestore = false; });
}

}  // namespace Game
