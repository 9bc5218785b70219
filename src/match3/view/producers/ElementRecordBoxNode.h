#pragma once

#include "match3/view/machines/ElementMachineNode.h"
#include "match3/view/producers/IElementBuilder.h"

namespace Game {

class ElementRecordBox;

/// A jukebox that lights a lamp with every hit. Only the third raises `OnPlayExplode`, as the records fly.
class ElementRecordBoxNode final : public ElementMachineNode, public IElementBuilder {
public:
    int Progress() const;
    bool Finished() const;

    SoundEffect GetSoundEffect() const override { return SoundEffect::RecordBoxMatch; }
    void DoExplode(float delayTime) override;
    bool IsPlayExploding() const override { return _playProgress < Progress(); }
    void PlayExplodeFinish(int explodeNum) override;

    ElementType GetBuildElementType() const override { return ElementType::Record; }
    Vec2 GetBornPosition(int) const override { return Node().ToWorld(Vec2(0, 0.867f)); }
    float GetBornScale(int) const override { return 0.8f; }

    /// The last record of the level has been launched; a little later, the box shuts.
    void OnEmitterFinish();
    void OnEmitterClose();

    /// The launch, for when there is too little room on the board for three records.
    void PlayCreateRecord() { PlayAnimation(Ani_RecordBox_Launch); }
    /// The clip of the present step: a charge that settles into its glow, or the launch.
    void PlayAnimation();
    void PlayAnimation(std::string_view clipName);
    void PlayQueuedAnimation(std::string_view clipName) const { QueueClip(clipName); }

    static constexpr const char* Ani_RecordBox_1st = "Ani_RecordBox_1st";
    static constexpr const char* Ani_RecordBox_1st_Loop = "Ani_RecordBox_1st_Loop";
    static constexpr const char* Ani_RecordBox_1st_Close = "Ani_RecordBox_1st_Close";
    static constexpr const char* Ani_RecordBox_2nd = "Ani_RecordBox_2nd";
    static constexpr const char* Ani_RecordBox_2nd_Loop = "Ani_RecordBox_2nd_Loop";
    static constexpr const char* Ani_RecordBox_2nd_Close = "Ani_RecordBox_2nd_Close";
    static constexpr const char* Ani_RecordBox_Close = "Ani_RecordBox_Close";
    static constexpr const char* Ani_RecordBox_Launch = "Ani_RecordBox_Launch";

private:
    void InitElementNode() override;
    ElementRecordBox& RecordBox() const;

    /// The hits whose clips have ended.
    int _playProgress = 0;
    /// The glow that follows a charge, until another clip starts.
    Tween _sequenceLoop;
};

}  // namespace Game
