#pragma once

#include "match3/model/rounds/IRoundElements.h"
#include "match3/view/machines/ElementMachineNode.h"

namespace Game {

class ElementSlotMachine;

/// A slot machine. Once its cap is off every hit turns a reel, and the third pays out three special pieces. A round
/// without a hit closes the reels again.
class ElementSlotMachineNode final : public ElementMachineNode, public IRoundElements {
public:
    static constexpr int kReels = 3;

    /// The last reel has been hit.
    Action<> OnReadyExplode;
    /// Asked again and again while the machine shakes: answers whether there was room for the payout.
    Callback<bool()> TryLockCreatableTile;
    /// The pieces of the payout, which wait on the reels.
    std::vector<Ref<ElementNode>> NewElementList;

    SoundEffect GetSoundEffect() const override {
        return Data().Level < ElementLevel::Lv3 ? SoundEffect::SlotMachineMatch : SoundEffect::SlotMachineDoor;
    }
    GoalType GetGoalType() const override { return GoalType::SlotMachine; }
    NodeType GetNodeType() const override {
        return IsExplodeFinish() ? NodeType::ExplodeSlotMachine : NodeType::ExplodeSlotMachineCap;
    }
    void DoExplode(float delayTime) override;
    void OnRoundEnd(int round) override;

    ElementSlotMachine& SlotMachine() const;
    /// While its reels close, it takes no hits.
    bool InRestore() const;
    void SetExplodeRound(int round) { _explodeRound = round; }
    EffectType GetCreateEffectType() const;
    /// The place of a reel in the world.
    Vec2 GetProducePos(int index) const;

private:
    void PlayLottery() const;
    void PlayLotteryClose(int closeLevel) const;
    void OnRestore();
    Routine BreakReady(float delayTime);

    int _explodeRound = 0;
};

}  // namespace Game
