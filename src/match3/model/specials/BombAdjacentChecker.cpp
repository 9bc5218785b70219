/*
 * Walks the bombs in cell order and tests each one against the full bombs accepted so far, never
 * against the duds.
 */
#include "match3/model/specials/BombAdjacentChecker.h"

#include "match3/view/specials/ElementEffectNode.h"

namespace Game::BombAdjacentChecker {

void CheckAdjacentBombs(std::vector<Ref<ElementNode>>& bombs) {
    std::ranges::stable_sort(bombs, {}, [](const Ref<ElementNode>& bomb) { return bomb->Cell(); });
    std::vector<TilePos> fullBombs;
    for (const Ref<ElementNode>& bomb : bombs) {
        // Of three bombs A, B and C where only A-B and B-C are near, B becomes the dud and C stays
        // full.
        if (std::ranges::any_of(fullBombs, [&](TilePos full) { return full.IsNearBy(bomb->Cell()); })) {
            bomb.As<ElementBombNode>()->SetDumbBomb(true);
        } else {
            fullBombs.push_back(bomb->Cell());
        }
    }
}

}  // namespace Game::BombAdjacentChecker
