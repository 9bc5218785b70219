#pragma once

#include "match3/view/board/BoardFamily.h"
#include "match3/view/obstacles/blocks/ElementBarNode.h"
#include "match3/view/obstacles/blocks/ElementRefrigeratorNode.h"
#include "match3/view/obstacles/puppets/ElementCarpetRollNode.h"

namespace Game {

/// The rules of the obstacles that are worn down hit by hit, each on its own.
class LayeredObstacles final : public BoardFamily {
public:
    void Init() override;

private:
    void ClearCoin(const Ref<ElementNode>& node);
    void ClearCandy(const Ref<ElementNode>& node);

    void ClearRefrigerator(const Ref<ElementRefrigeratorNode>& node);
    void TakeCans(const Ref<ElementRefrigeratorNode>& node, const std::vector<Ref<GameObject>>& cans);

    void ClearCarpetRoll(const Ref<ElementCarpetRollNode>& node);
    void ExplodeCarpetRoll(TilePos cell, bool isUpright);

    /// Serves columns and candy bars.
    void ClearBar(const Ref<ElementBarNode>& node);
    void FreeBarCell(const Ref<ElementBarNode>& node, TilePos cell);
    void FinishBar(const Ref<ElementBarNode>& node);
};

}  // namespace Game
