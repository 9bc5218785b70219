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

private:
    void InitElementNode() override;
    ElementRecordBox& RecordBox() const;

    /// The hits whose clips have ended.
    int _playProgress = 0;
};

}  // namespace Game
