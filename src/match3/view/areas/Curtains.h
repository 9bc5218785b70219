#pragma once

#include "match3/view/tiles/SurfaceFamily.h"

namespace Game {

/// Flies pieces to the curtains that count them, and opens a curtain when its last piece has arrived.
class Curtains final : public SurfaceFamily {
public:
    void OnCurtainPiece(const std::shared_ptr<CurtainData>& curtain, Vec2 from, const std::optional<CollectInfo>& info,
                        float delay) override;

private:
    void OnPieceArrived(const Ref<CurtainNode>& node);
    void ClearCurtain(const Ref<CurtainNode>& node);
    void Burst(const Ref<CurtainNode>& node);
    void PlayEdgeEffects(TilePos cell, TileDirection side, int height);
    void FreeCells(const Ref<CurtainNode>& node);
};

}  // namespace Game
