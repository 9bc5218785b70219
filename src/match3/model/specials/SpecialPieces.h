#pragma once

#include "match3/view/board/BoardFamily.h"

namespace Game {

class ElementEffectNode;
class ElementRainbowNode;

/// Plays the special pieces as they go off, alone or in pairs. What they hit is in their group by then: see
/// `MatchMatrixEffect`. Planes are handed on to `FlyingEffects`.
class SpecialPieces final : public BoardFamily {
public:
    void Init() override;
    void OnSpecialPlayed(MatchingGroup& group, const Ref<ElementNode>& node, const Ref<ElementNode>& partner,
                         TileDirection direction, TileDirection partnerDirection) override;
    void OnExploding(MatchingGroup& group) override;
    void OnRainbowBombs(const std::vector<Ref<ElementNode>>& bombs) override;

private:
    /// Runs for each piece that a rainbow's beam is to reach, with the time of that beam. Answers whether the piece
    /// takes up a turn.
    using BeamStep = std::function<bool(const Ref<ElementNode>&, float)>;

    void ClearEffect(const Ref<ElementEffectNode>& node);
    void ClearEffectRowColBomb(const Ref<ElementEffectNode>& node);
    void BlastRocket(const Ref<ElementEffectNode>& rocket);
    void BlastBomb(const Ref<ElementEffectNode>& node);
    void LeaveBoard(const Ref<ElementNode>& node, float delay, float recycleDelay);

    void ClearMixEffect(const Ref<ElementEffectNode>& node);
    void ClearMixEffectRowWithCol(const Ref<ElementNode>& node);
    void ClearMixEffectRombWithRowCol(const Ref<ElementNode>& node);
    void ClearMixEffectBombWithBomb(const Ref<ElementNode>& node);

    void ClearEffectRainbow(const Ref<ElementRainbowNode>& rainbow);
    void ClearEffectSuperRainbow(const Ref<ElementRainbowNode>& rainbow);
    void ClearRainbowAlone(const Ref<ElementRainbowNode>& rainbow, bool isSuper);
    void ClearMixEffectRainbowWithRainbow(const Ref<ElementNode>& node);
    void ClearSuperRainbowWithRainbow(const Ref<ElementNode>& node);
    void ClearRainbowWithRainbow(const Ref<ElementNode>& node, bool isSuper);
    void ClearMixEffectRainbowWithEffect(const Ref<ElementRainbowNode>& rainbow);
    void ClearMixSuperRainbowWithEffect(const Ref<ElementRainbowNode>& rainbow);
    void ClearRainbowWithEffect(const Ref<ElementRainbowNode>& rainbow, bool isSuper);
    void ExplodeSecondDoubleSuperRainbow(TilePos cell);
    float SendBeams(const Ref<ElementRainbowNode>& rainbow, bool isSuper, const BeamStep& step);
    void BurstRainbow(const Ref<ElementRainbowNode>& rainbow);
    /// The pieces that a rainbow's beams reach.
    static int ReachedPieces(const ElementRainbowNode& rainbow, bool isSuper);
    void DidClearTintEffect(const Ref<ElementNode>& node, float fuse);
};

}  // namespace Game
