#pragma once

#include "match3/view/tiles/PageLayer.h"

namespace Game {

/// A piece on its way to a cell of a jigsaw.
class JigsawPiece final : public ZDNode {
public:
    TilePos Target;

    static Ref<JigsawPiece> Create(TilePos target);
};

/// The tray of a jigsaw over its cells, and the pieces that have fallen into it.
class JigsawNode final : public ZDNode {
public:
    std::shared_ptr<JigsawData> Jigsaw;
    /// These run one after the other when the last piece has settled.
    Action<> OnPlayFinsihStarAnimation;
    Action<> OnPlayExplodeAnimation;

    static Ref<JigsawNode> Create(std::shared_ptr<JigsawData> jigsaw);
    static Vec2 GetPieceOffset(int pieceId);

    void DidCollect(const JigsawPiece& piece) { Jigsaw->DidCollect(piece.Target); }
    void PlayPieceCollectAnimation(TilePos cell);

private:
    void OnPieceSettled();

    Ref<ZDNode> _pieceContainer;
    size_t _finishCount = 0;
};

}  // namespace Game
