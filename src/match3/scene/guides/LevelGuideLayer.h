#pragma once

#include "economy/wallet/PropID.h"
#include "home/guides/widgets/GuideLayer.h"
#include "match3/model/levelfile/GuideCfg.h"
#include "match3/model/matching/MatchInfo.h"

namespace Game {

class BoosterButton;
class GameScene;

/// Plays a level's tutorial over the board. While it runs, the board hears only the touches that it passes on.
class LevelGuideLayer final : public GuideLayer {
public:
    static Ref<LevelGuideLayer> Create(GuideCfg guideCfg, GameScene& scene, const Ref<GameObject>& parent);

    void StartGuide() override;
    void EndGuide() override;
    /// The step on show; none while the board is settling between two.
    const GuideStepCfg* ShownStep() const { return _repairDoneToNextStep ? nullptr : CurrentStep(); }
    /// The cells that the step on show lets the player touch.
    const std::vector<TilePos>& TouchTiles() const { return _touchTiles; }

    // What the player has done, as the scene reports it.
    void DidSelectedBoosterButton(PropID booster);
    void DidUseBooster(PropID booster);
    void DidExchangeElements();
    void DidRepairElements();
    /// A match has made a special piece.
    void DidMakeEffect(const ElementPtr& special);

    bool OnTouchBegan(const ZDTouchPtr& touch) override;
    void OnTouchMoved(const ZDTouchPtr& touch) override;
    void OnTouchEnded(const ZDTouchPtr& touch) override;
    void onTouchCancelled(const ZDTouchPtr& touch) override { OnTouchEnded(touch); }

protected:
    void Update() override;
    std::string LostWay() const override;

private:
    const GuideStepCfg* CurrentStep() const { return _guideCfg.GetGuideStepCfg(_step); }
    void ShowCurrentStep(bool immediately);
    void NextStepNow();
    void NextStepWhenSettled();

    bool CanTouchAt(TilePos cell) const;
    bool LetsThrough(const ZDTouchPtr& touch) const;
    void SetTouchTiles(std::vector<TilePos> cells);
    /// In the layer's own space.
    Vec2 GetTilePosition(TilePos cell) const;

    void AddMaskTiles(const std::vector<TilePos>& cells);
    void MaskGoals();
    void MaskBooster(PropID booster);
    void MaskTilePageLayer();
    /// Puts back what was lifted over the shadow.
    void ClearMaskGoals();
    void ClearMaskBooster();
    void ClearMaskTilePageLayer();

    GuideCfg _guideCfg;
    Ref<GameScene> _scene;
    int _step = 1;
    bool _repairDoneToNextStep = false;
    bool _touchToNextStep = false;
    PropID _selectedBoosterType = PropID::None;
    bool _maskTilePageLayer = false;
    std::vector<TilePos> _touchTiles;
    /// The first special piece made since the move that ended a step, and the cell where it was made.
    ElementPtr _madeEffect;
    TilePos _madeEffectAt;

    Ref<GameObject> _maskUILayer;
    Ref<GameObject> _selectedEff;
    Ref<BoosterButton> _maskBoosterButton;
};

}  // namespace Game
