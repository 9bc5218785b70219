/*
 * Takes hits from the queues of covers and walls, and from scarves directly, and plays them out
 * over time. A hit is claimed at once, which marks its target as actioning; the visible break
 * waits for the hit's delay, and a closing step then releases the target, removes it if it is used
 * up, and lets the board repair itself. Tile covers and walls can have several hits running
 * together, so their closing step acts only when the queue's reference check passes. Carpet takes
 * a separate path, with its waiting cells keeping this family busy until they are handled.
 */
#include "match3/view/covers/CoverClearing.h"

#include "match3/view/covers/JamSpreading.h"

namespace Game {
namespace {

using AnimationConstant::TimeElementClear;

}  // namespace

void CoverClearing::OnGroupCleared(MatchingGroup& group) {
    for (const auto& cover : group.MatchedTileCovers) {
        // The group holds model data, so the node is looked up by position, and a cover whose node
        // has already gone is skipped.
        if (const Ref<CoverNode> node = Tiles().GetTileCoverNode(cover->Pos)) {
            cover->CoverType == TileCoverType::Jam ? ClearTileCoverJam(node) : ClearTileCover(node);
        }
    }
    for (const auto& cover : group.MatchedTopCovers) {
        ClearTopCover(Covers().GetTopCoverNode(cover->Pos));
    }
    for (const auto& wall : group.MatchedTileWalls) {
        ClearTileWall(Covers().GetTileWallNode(wall->Pos, wall->Direction));
    }
    for (const auto& scarf : group.MatchedScarfs) {
        ClearScarf(Covers().GetScarfNode(scarf->StartPos));
    }
}

void CoverClearing::OnElementSpawned(const Ref<ElementNode>& node) {
    if (const Ref<TileGeneratorNode> generator = Covers().GetTileGeneratorNode(node->Cell())) {
        generator->RunSpawnAction();
    }
}

void CoverClearing::OnPortalEntered(TilePos entrance, TilePos exit) {
    // Either mouth may have no node, and the other one still plays its part.
    for (const Ref<PortalNode>& mouth : {Covers().GetPortalEnterNode(entrance), Covers().GetPortalExitNode(exit)}) {
        if (mouth) {
            mouth->Transport();
        }
    }
}

void CoverClearing::SpreadCarpetTiles(const std::vector<SpreadTilePos>& tiles) {
    for (const auto& [cell, delay] : tiles) {
        const TileData* tile = Page().GetTileAt(cell);
        if (tile && !tile->IsCoveredCarpet && tile->CanCoverCarpet) {
            // The cell is entered before the delay starts, so IsBusy already answers true while
            // the carpet is on its way.
            Clearing().WaitingSpreadTiles.insert(cell);
            After(delay, [this, cell] { LayCarpet(cell); });
        }
    }
}

void CoverClearing::LayCarpet(TilePos cell) {
    constexpr float kFrame = 1.f / 60;
    // Erased before the checks, so a cell that turns out to be unusable does not keep the family
    // busy.
    Clearing().WaitingSpreadTiles.erase(cell);
    TileData& tile = *Page().GetTileAt(cell);
    // The cell may have changed during the delay, so the conditions are tested again, and a cover
    // already lying there now also stops the carpet.
    if (tile.IsCoveredCarpet || !tile.CanCoverCarpet || tile.Cover) {
        return;
    }
    Clearing().CollectGoal(GoalType::Carpet);
    tile.SpreadCarpet();
    // The carpet exists in the model at once but gets its node a frame later. Until then its cover
    // is marked Actioning.
    tile.Cover->Status = MatchStatus::Actioning;
    After(kFrame, [this, cell, cover = tile.Cover] {
        cover->Status = MatchStatus::None;
        Animations().PlayExplode(cell, NodeType::ExplodeJam, AnimationOrder::ElementParticles);
        BoardFeedback::Play(SoundEffect::JamMatch);
        Tiles().CreateTileCover(cell);
        for (const TilePos near : TileRange::Around(cell, 1)) {
            Tiles().UpdateCoverCarpet(near);
        }
    });
}

// Claims the oldest hit, or answers nothing and changes nothing when the queue is empty. The hit
// is copied out before it is removed, because its delay is still needed. Only the queue's own
// level drops here; the cover's level is lowered by the caller, at a moment that differs between
// kinds of cover.
std::optional<float> CoverClearing::ClaimHit(const Ref<CoverNode>& node) {
    MatchingCoverQueue& queue = node->Cover->GetMatchingCoverQueue();
    const std::optional<MatchingData> hit = queue.GetFirstMatchData();
    if (!hit) {
        return std::nullopt;
    }
    node->Cover->Status = MatchStatus::Actioning;
    Clearing().AddActioningElements(node);
    queue.AddActioningRef();
    queue.ReduceCoverLevel();
    queue.RemoveMatchingData();
    return hit->DelayTime;
}

void CoverClearing::RemoveActioningTileCover(const Ref<CoverNode>& node) {
    node->Cover->Status = MatchStatus::None;
    Clearing().RemoveActioningElements(node);
}

void CoverClearing::ClearTileCover(const Ref<CoverNode>& node) {
    // A cover still being created claims nothing, so its hit stays in the queue.
    if (const std::optional<float> delay = node->Cover->Creating ? std::nullopt : ClaimHit(node)) {
        // Drops the sequences that have ended, so the list does not grow with every hit.
        std::erase_if(node->ClearSequences, [](const Tween& hit) { return !hit; });
        node->ClearSequences.push_back(After(*delay, [this, node] { BreakTileCover(*node); })
                                           .AppendInterval(TimeElementClear)
                                           .AppendCallback(Bind(this, [this, node] { EndTileCoverHit(node); })));
    }
}

void CoverClearing::BreakTileCover(CoverNode& node) {
    TileCover& cover = *node.Cover;
    // The explosion is chosen by the level that was broken, so it has to be read before the
    // reduction.
    const int levelBefore = cover.CoverLevel;
    cover.ReduceCoverLevel();
    node.UpdateCoverSprite();
    node.ReOrder();
    if (cover.CoverType == TileCoverType::Grass) {
        Animations().PlayAnimationGrassExplode(cover.Pos, levelBefore);
    } else if (cover.CoverType == TileCoverType::Petal) {
        Animations().PlayAnimationHydrangeaExplode(cover.Pos, levelBefore);
    } else {
        return;
    }
    BoardFeedback::Play(SoundEffect::ElementGrass);
}

// Unlike other tile covers, jam loses its level at once and only the picture waits for the delay.
// The broken-jam flag is also set immediately, so the spreading family can see it before the
// animation runs.
void CoverClearing::ClearTileCoverJam(const Ref<CoverNode>& node) {
    const std::optional<float> delay = ClaimHit(node);
    if (!delay) {
        return;
    }
    node->Cover->ReduceCoverLevel();
    Board().Family<JamSpreading>().DidBreakJam = true;
    After(*delay,
          [this, node] {
              Tiles().CreateJamExplodeAnimation(node->Cover->Pos);
              // The level may already include later hits whose own delays are still running.
              if (node->Cover->CoverLevel < TileCoverLevel::Lv1) {
                  node->Reload(Page());
                  Tiles().UpdateCoverJamAround(node->Cover->Pos);
              }
              // Jam counts toward its goal with every hit, while grass and petals count once, when
              // the cover is removed.
              Clearing().CollectGoal(GoalType::Jam);
          })
        .AppendInterval(TimeElementClear)
        .AppendCallback(Bind(this, [this, node] { EndTileCoverHit(node); }));
}

// Each claimed hit added a reference, and each ending drops one. If two hits overlap, the first to
// end returns early and the cover stays busy; the last one releases it and decides between removal
// and redrawing.
void CoverClearing::EndTileCoverHit(const Ref<CoverNode>& node) {
    TileCover& cover = *node->Cover;
    cover.GetMatchingCoverQueue().SubActioningRef();
    if (!cover.GetMatchingCoverQueue().CheckActioningRef()) {
        return;
    }
    RemoveActioningTileCover(node);
    if (cover.CoverLevel < TileCoverLevel::Lv1) {
        Tiles().RemoveTileCoverNode(node);
        Page().RemoveTileCover(cover.Pos);
        if (cover.CoverType == TileCoverType::Grass || cover.CoverType == TileCoverType::Petal) {
            Clearing().CollectGoal(cover.CoverType == TileCoverType::Grass ? GoalType::Grassland : GoalType::Petal);
        }
        node->Destory();
        // This has to follow the removal of the node, since the stash check looks for petals among
        // the cover nodes and would still find this one.
        CheckTileStashNode(cover.Pos);
    } else {
        Tiles().UpdateCoverJamAround(cover.Pos);
    }
    Board().CheckDidRepairElements();
}

// A stash can lie under several cells, and a petal on any of its points holds it back. With petals
// on two points, clearing the first does nothing here and clearing the second frees the envelope.
void CoverClearing::CheckTileStashNode(TilePos cell) {
    const Ref<TileStashNode> node = Tiles().GetTileStashNode(cell);
    const auto hasPetal = [this](TilePos under) {
        const Ref<CoverNode> cover = Tiles().GetTileCoverNode(under);
        return cover && cover->Cover->CoverType == TileCoverType::Petal;
    };
    if (!node || std::ranges::any_of(node->Stash.Points(), hasPetal)) {
        return;
    }
    // The stash is dropped from its whole area, so none of its tiles still refers to it.
    for (const TilePos under : node->Stash.Area()) {
        if (TileData* tile = Page().GetTileAt(under)) {
            tile->RemoveTileStash();
        }
    }
    Tiles().RemoveTileStashNode(node);
    // When the goal does not count this envelope, the node goes without a flight.
    if (!Clearing().CountGoal(GoalType::Envelope)) {
        node->Destory();
        return;
    }
    constexpr float kEnvelopeDelay = 1;
    float goalScale = 1;
    const Vec2 from = Animations().Node().ToLocal(Vec2(node->Node().Position()));
    const Ref<AnimationNode> envelope =
        Animations().PlayAnimationElementEnvelope(from, node->Stash.Direction, node->Stash.Envelope, goalScale);
    if (envelope) {
        Board().Flights().PlayCollectGoalAnimation(GoalType::Envelope, envelope, kEnvelopeDelay, {}, goalScale);
    } else {
        // Without an envelope animation, the flight starts from the stash's own position, which is
        // why the node is destroyed only afterwards.
        Board().Flights().PlayCollectGoalAnimation(GoalType::Envelope, Vec2(node->Node().Position()), kEnvelopeDelay);
    }
    node->Destory();
}

// One hit takes a top cover off, whatever its level.
void CoverClearing::ClearTopCover(const Ref<CoverNode>& node) {
    const std::optional<float> delay = node && node->Cover->CoverLevel > 0 ? ClaimHit(node) : std::nullopt;
    if (!delay) {
        return;
    }
    // Set before the delay begins, so a second hit arriving meanwhile fails the level test above
    // and cannot claim the cover again.
    node->Cover->UpdateCoverLevel(TileCoverLevel::None);
    const GoalType goal = node->Cover->CoverType == TileCoverType::Wall ? GoalType::Wall : GoalType::Hay;
    // The capture settles the goal's count now, while the board is told only when the cover
    // breaks.
    After(*delay, [this, node, goal, isCounted = Clearing().CountGoal(goal)] {
        if (isCounted) {
            Board().DidCollectGoal(goal, 1, false);
        }
        BreakTopCover(node);
    });
}

void CoverClearing::BreakTopCover(const Ref<CoverNode>& node) {
    const TilePos cell = node->Cover->Pos;
    const bool isWall = node->Cover->CoverType == TileCoverType::Wall;
    BoardFeedback::Play(SoundEffect::ElementIce);
    Animations().PlayAnimation(node->Position2D(), isWall ? AnimationType::Wall : AnimationType::Ice,
                               isWall ? AnimationOrder::Wall : AnimationOrder::Hay);
    Covers().RemoveTopCoverNode(node);
    Page().RemoveTopCover(cell);
    // The neighbours are refreshed after the cover has left both the layer and the page, so they
    // are redrawn without it.
    for (const TilePos near : TileRange::Around(cell, 1)) {
        Covers().UpdateTopCover(near);
    }
    if (const Ref<ElementNode> freed = Elements().GetElementNodeAt(cell)) {
        freed->Data().ClearCovered(isWall ? ElementCoveredType::Wall : ElementCoveredType::Ice);
        // The freed piece is first offered to the other families as one at rest; only if none of
        // them takes it is it checked for a match.
        if (!Board().Ask(&BoardFamily::OnElementAtRest, freed)) {
            Board().CheckMatchingByRepaired(freed);
        }
    }
    // Released before the repair below, so this cover no longer counts as actioning when the cell
    // is repaired.
    Clearing().RemoveActioningElements(node);
    node->Destory();
    Clearing().RepairElementAt(cell);
}

void CoverClearing::ClearTileWall(const Ref<TileWallNode>& node) {
    const auto hit = node ? node->Wall->GetMatchingWallQueue().GetFirstMatchData() : std::nullopt;
    if (!hit) {
        return;
    }
    MatchingWallQueue& queue = node->Wall->GetMatchingWallQueue();
    Clearing().AddActioningElements(node);
    queue.AddActioningRef();
    queue.ReduceWallLevel();
    queue.RemoveMatchingData();
    After(hit->DelayTime,
          [this, node] {
              BoardFeedback::Play(SoundEffect::ElementWall);
              // The queue's level fell when the hit was claimed; the wall's own level follows only
              // now and stops at 0.
              node->Wall->WallLevel = std::max(0, node->Wall->WallLevel - 1);
              node->UpdateWallSprite();
              Animations().PlayAnimationElementWall(node->Wall->Pos, node->Wall->Direction);
          })
        .AppendInterval(TimeElementClear)
        .AppendCallback(Bind(this, [this, node] { EndWallHit(node); }));
}

void CoverClearing::EndWallHit(const Ref<TileWallNode>& node) {
    TileWall& wall = *node->Wall;
    wall.GetMatchingWallQueue().SubActioningRef();
    if (!wall.GetMatchingWallQueue().CheckActioningRef()) {
        return;
    }
    Clearing().RemoveActioningElements(node);
    if (!wall.IsActive()) {
        Page().RemoveTileWall(wall);
        Covers().RemoveTileWallNode(node);
        // A wall stands between two cells, so both sides are repaired, and only after the wall has
        // left the page and the layer.
        Board().Repair().RepairElementAt(wall.Pos);
        Board().Repair().RepairElementAt(wall.Pos.Step(wall.Direction));
        node->Destory();
    }
    Board().CheckDidRepairElements();
}

void CoverClearing::ClearScarf(const Ref<ScarfNode>& node) {
    // A scarf takes one hit at a time: one that arrives while it is busy is dropped, not queued.
    if (!node || node->Scarf->Status == MatchStatus::Actioning) {
        return;
    }
    node->Scarf->Status = MatchStatus::Actioning;
    Clearing().AddActioningElements(node);
    After(node->Scarf->MatchDelayTime,
          [this, node] {
              // Each hit frees the last cell of the scarf, and the goal is counted in the closing
              // step once no length is left.
              const TilePos freed = node->Scarf->TilePoints.back();
              Page().RemoveScarfData(freed);
              Covers().RemoveScarfNode(freed);
              node->Explode();
              BoardFeedback::Play(SoundEffect::ElementRope);
          })
        .AppendInterval(TimeElementClear)
        .AppendCallback(Bind(this, [this, node] {
            node->Scarf->Status = MatchStatus::None;
            Clearing().RemoveActioningElements(node);
            if (node->Scarf->Length() == 0) {
                Page().RemoveScarfData(node->Scarf);
                Clearing().CollectGoal(GoalType::Scarf);
            }
            Board().CheckDidRepairElements();
        }));
}

}  // namespace Game
