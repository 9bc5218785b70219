#pragma once

#include "match3/view/board/BoardFamily.h"

namespace Game {

/// Special pieces that no match has made: boosters brought along, a win streak's gifts, and the moves left after a win.
/// Where `delayTime` is passed, it says when the first may come and is left at the time after the last.
class GiftedEffects final : public BoardFamily {
public:
    /// How a win streak's gifts fly from the chest to their pieces.
    Ease MagicBoxEase = Ease::InOutQuad;
    PathType PathModeType = PathType::CubicBezier;

    /// These two answer false, with nothing changed, when the board has fewer free pieces than there are effects.
    bool CreatePreBoosterEffect(const std::vector<EffectType>& effects, float& delayTime);
    bool CreateWinStreakBoosterEffect(const Ref<GameObject>& magicBox, const std::vector<EffectType>& effects,
                                      float& delayTime);
    /// Sends a trail from a world position to the cell, whose piece becomes a rocket or a bomb.
    void CreateBonusEffect(TilePos cell, Vec2 startPosition);
    /// Does nothing unless a free plain piece rests on the cell.
    void CreateNewEffectAtElementNode(TilePos cell, EffectType effect, bool isBooster);
    /// Queues the special pieces to go off, the rainbows only once they are the last. False when there are none.
    bool ClearEffectElementNodes();

private:
    /// One piece for each effect, held busy until `Replace`. Pieces that the level file coloured are taken last.
    std::optional<std::vector<Ref<ElementNode>>> ReservePieces(const std::vector<EffectType>& effects);
    void Replace(const Ref<ElementNode>& piece, EffectType effect, bool isBooster);
    void Flash(TilePos cell, float delay);
    void Throw(const Ref<GameObject>& prop, TilePos cell);
};

}  // namespace Game
