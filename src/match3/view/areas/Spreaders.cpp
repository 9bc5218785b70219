/*
 * Sows covers around a bush or hydrangea that has taken its last hit, and lowers the goal by the
 * cells where nothing new was laid. `Sow` asks `Accepts`, writes the cover into the tile data and
 * hands it to `Grow`, which has it drawn later. `_growing` counts the covers still waiting to be
 * drawn, and keeps the family busy until none is left.
 */
#include "match3/view/areas/Spreaders.h"

#include "match3/view/covers/CoverClearing.h"

namespace Game {

void Spreaders::Init() {
    Handle(ElementType::Bush, &Spreaders::ClearBush);
    Handle(ElementType::Hydrangea, &Spreaders::ClearHydrangea);
}

void Spreaders::ClearBush(const Ref<ElementNode>& node) {
    const auto onHit = [this, node] {
        Animations().PlayBushExplode(node->Cell(), node->GetNodeType());
        if (node->IsExplodeFinish()) {
            node->Hide();
            Tiles().PlayAnimationBushCreateGrass(node->Cell());
        }
    };
    const auto onFinish = [this, node] {
        if (node->IsExplodeFinish()) {
            // Sowing comes before `FinishElement`, so new grass already counts in `_growing` when
            // the bush finishes.
            ExplodeBush(node->Cell());
        }
        Clearing().FinishElement(node);
    };
    Clearing().ClearLayered(node, {.OnHit = Bind(this, onHit), .OnFinish = Bind(this, onFinish)});
}

void Spreaders::ClearHydrangea(const Ref<ElementNode>& node) {
    // Petals enter the tile data at the hit, but are drawn only after this delay and the growing
    // time.
    const float delay = node->Match().ClearDelayTime + AnimationConstant::TimeElementClear;
    Clearing().ClearLayered(node, {.OnHit = Bind(this, [this, node, delay] {
                                       Clearing().PlayBreakEffect(node);
                                       if (node->IsExplodeFinish()) {
                                           Tiles().PlayAnimationCreatePetal(node->Cell());
                                           ExplodeHydrangea(node->Cell(), delay);
                                       }
                                   })});
}

void Spreaders::ExplodeBush(TilePos pivot) {
    int unsown = 0;
    for (const TilePos cell : TileLayer::BushReach(pivot)) {
        if (Accepts(cell, TileCoverType::Grass)) {
            // Existing grass goes back to `Lv2`, but still counts as unsown below, because no new
            // cover is laid. With 2 such cells and 1 that refuses grass, the goal is corrected by
            // 3.
            Regrow(Tiles().GetTileCoverNode(cell));
        }
        unsown += !Sow(cell, TileCoverType::Grass, TileCoverLevel::Lv2, 0);
    }
    CorrectGoal(GoalType::Grassland, unsown);
}

void Spreaders::ExplodeHydrangea(TilePos centre, float delay) {
    int unsown = 0;
    for (const TilePos cell : TileRange::Around(centre, 1)) {
        unsown += !Sow(cell, TileCoverType::Petal, TileCoverLevel::Lv1, delay);
    }
    CorrectGoal(GoalType::Petal, unsown);
}

bool Spreaders::Accepts(TilePos cell, TileCoverType type) const {
    const TileData* tile = Page().GetTileAt(cell);
    const ElementPtr& element = Page().GetElementAt(cell);
    return tile && !tile->IsEmpty() && !Page().GetTilePageCfg().IsConveyor(cell) && !Page().IsCoveredImmovable(cell) &&
           (!element || element->CanSpreadTileCover(type));
}

bool Spreaders::Sow(TilePos cell, TileCoverType type, int level, float delay) {
    TileData* tile = Page().GetTileAt(cell);
    // `Accepts` is false when there is no tile, so it must be asked before `tile` is dereferenced.
    if (!Accepts(cell, type) || tile->Cover) {
        return false;
    }
    tile->SpreadTileCover(type, level);
    tile->IsCoveredPetal = true;
    Grow(tile->Cover, delay);
    return true;
}

void Spreaders::Regrow(const Ref<CoverNode>& grass) {
    if (!grass || grass->Cover->CoverType != TileCoverType::Grass || grass->Cover->Creating) {
        return;
    }
    // The list is emptied before the hits are killed, so nothing that a kill sets off can change
    // the list being walked.
    for (const Tween& hit : std::exchange(grass->ClearSequences, {})) {
        hit.Kill();
    }
    Board().Family<CoverClearing>().RemoveActioningTileCover(grass);
    grass->Cover->GetMatchingCoverQueue().Reset(TileCoverLevel::Lv2);
    grass->Cover->UpdateCoverLevel(TileCoverLevel::Lv2);
    Grow(grass->Cover, 0);
}

void Spreaders::Grow(const std::shared_ptr<TileCover>& cover, float delay) {
    constexpr float kGrowSeconds = 0.15f;
    cover->Creating = true;
    ++_growing;
    After(delay + kGrowSeconds, [this, cover] {
        cover->Creating = false;
        Tiles().CreateTileCover(cover->Pos);
        // Lowered before the check, so that the last cover to be drawn leaves `IsBusy` false by
        // then. It is a counter because the covers of a block grow together.
        --_growing;
        Board().CheckDidRepairElements();
    });
}

}  // namespace Game
