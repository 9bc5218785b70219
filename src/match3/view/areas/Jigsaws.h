#pragma once

#include "match3/view/tiles/SurfaceFamily.h"

namespace Game {

/// Sends a piece from every broken jigsaw element to the first jigsaw that needs one, and lifts a finished jigsaw.
class Jigsaws final : public SurfaceFamily {
public:
    void Init() override { Handle(ElementType::Jigsaw, &Jigsaws::ClearJigsaw); }

    /// Bends a piece's flight below both of its ends, and aside when they lie in one column.
    static Vec2 GetControllPoint(Vec2 start, Vec2 target);

private:
    void ClearJigsaw(const Ref<ElementNode>& node);
    void ExplodeJigsaw(const ElementNode& source);
    void DidCollectJigsawPiece(const Ref<JigsawNode>& node, const Ref<JigsawPiece>& piece);
    void Complete(const Ref<JigsawNode>& node);
};

}  // namespace Game
