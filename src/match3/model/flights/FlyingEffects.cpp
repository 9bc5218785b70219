/*
 * Steers flights to their targets, deals their hits and cleans up after them. Fly picks a cell,
 * SelectedTarget locks what is there, and OnArrived hits it and ends the flight. If the target
 * goes away first, Refly lets go of it and searches again under the same flight ID. A claim lives
 * in three places that must agree: the flight's own target fields, the lock on the element or
 * cover, and the flight manager. Unreserve and RemoveExplodeUFO undo it.
 */
#include "match3/model/flights/FlyingEffects.h"

#include "match3/model/specials/MatchMatrixEffect.h"
#include "match3/view/board/TilePageLayer.h"

namespace Game {
namespace {

/// Flights at long elements steer for the cell that they chose; at others, for the middle.
bool IsAimedAtByCell(const ElementData& element) {
    return element.Type == ElementType::CandyBar || element.Type == ElementType::Column ||
           element.Type == ElementType::LightBulb;
}

}  // namespace

// The answer depends on the goals, the page and the flights already in the air, so each attempt
// has to search afresh.
SearchTarget::Cells FlyingEffects::TrySearchTarget(const UFOData& ufo) const {
    return SearchTarget(Play().Goals, Page(), _ufoManager, ufo.IsSpreadCarpet)
        .TrySearchTarget(ufo.FlyingObject->GetEffectType());
}

void FlyingEffects::Fly(const SearchTarget::Cells& targets, const Flight& ufo) {
    if (targets.empty()) {
        Log::Info("Waiting End Try Again 原地爆炸");
        UFOExplode(ufo);
        return;
    }
    SelectedTarget(Random::Rules().Pick(targets), *ufo);
    // Only the first launch registers the flight and subscribes to its arrival. A flight sent
    // elsewhere is still registered; subscribing again would run OnArrived twice.
    if (!_ufoManager.GetUFO(ufo->ID)) {
        _ufoManager.AddUFO(ufo);
        ufo->FlyingObject->OnUFOExplode += Bind(this, [this, ufo] { OnArrived(ufo); });
    }
    ufo->FlyingObject->FlyTo();
}

/// Claims what will take the hit. An element stays on its cell until then.
void FlyingEffects::SelectedTarget(TilePos cell, UFOData& ufo) {
    ufo.TargetTilePos = cell;
    ufo.TargetPos = Board().GetTilePosition(cell);
    const Ref<ElementNode> node = Elements().GetElementNodeAt(cell);
    // At most one thing is locked: the top cover if it can be, else the element, else the tile
    // cover. With none of them the flight still goes to the cell, but holds no claim.
    if (const auto top = Page().GetTopCover(cell); top && top->IsCanLocked()) {
        top->UFOLockElement(ufo.ID);
    } else if (node && node->Data().IsCanLocked()) {
        ElementData& element = node->Data();
        // One that is being hit already is held by that, and has to stay its handler's.
        if (element.Status == MatchStatus::None || element.Status == MatchStatus::Waiting) {
            Clearing().TakeUp(node, MatchStatus::WaitingAction);
        }
        // For these two kinds the manager also books the flight under the element type; Unreserve
        // takes that entry out again.
        if (element.Type == ElementType::Speaker || element.Type == ElementType::CookieTube) {
            _ufoManager.AddUFO(ufo.ID, element.Type);
        }
        element.UFOLockElement(ufo.ID);
        // Replaces the position of the chosen cell with the one worked out from the element's full
        // width and height.
        if (!IsAimedAtByCell(element)) {
            ufo.TargetPos = Board().GetTilePosition(element.Pos, element.Width, element.Height);
        }
        // Set only for elements. A lock on a cover is found again through TargetTilePos, in
        // RemoveExplodeUFO.
        ufo.TargetElementNode = node;
    } else if (const auto cover = Page().GetTileCover(cell)) {
        cover->UFOLockElement(ufo.ID);
    }
}

/// Lets go of the target element, wherever that is by now.
void FlyingEffects::Unreserve(UFOData& ufo) {
    _ufoManager.Remove(ufo.ID, ElementType::Speaker);
    _ufoManager.Remove(ufo.ID, ElementType::CookieTube);
    // Emptying the field first makes a second call stop at the check below, as when a flight is
    // sent elsewhere and then ends without a new element.
    const Ref<ElementNode> node = std::exchange(ufo.TargetElementNode, {});
    if (!node) {
        return;
    }
    node->Data().RemoveUFO(ufo.ID);
    // The last lock to go frees the element. With two flights under way, the first to let go
    // leaves a count of 1 and the element goes on waiting.
    if (node->Status() == MatchStatus::WaitingAction && node->Data().GetLockUFOCount() == 0) {
        Clearing().ActionDidDoneWithElements({node});
    }
}

void FlyingEffects::OnTargetGone(const Ref<ElementNode>& node) {
    // Works on a copy, so the loop does not depend on the manager's list staying the same while
    // flights are redirected.
    for (const Flight& ufo : std::vector(_ufoManager.Flights())) {
        if (node->Data().IsUFOLock(ufo->ID)) {
            Refly(ufo);
        }
    }
    // Has to come after the loop, which finds the flights by these locks.
    node->Data().ClearUFO();
}

void FlyingEffects::CheckRefly(const Ref<ElementNode>& node, Vec2 position) {
    _ufoManager.ForeachUFO(position, [&](const Flight& ufo) {
        // Being at that position is not enough: only flights that claimed this very element are
        // redirected.
        if (ufo->TargetElementNode == node) {
            Refly(ufo);
        }
    });
}

void FlyingEffects::Refly(const Flight& ufo) {
    constexpr float kHoverSeconds = 0.1f;
    ufo->FlyingObject->Hover();
    // The claim is dropped before the pause, so the old target is not held back while the flight
    // hovers.
    Unreserve(*ufo);
    After(kHoverSeconds, [this, ufo] {
        // The flight may have ended during the pause. Its ID is then no longer registered, and it
        // must not be launched again.
        if (_ufoManager.GetUFO(ufo->ID)) {
            Fly(TrySearchTarget(*ufo), ufo);
        }
    });
}

void FlyingEffects::UFOFollow(const Ref<ElementNode>& node) {
    const ElementData& element = node->Data();
    for (const Flight& ufo : _ufoManager.Flights()) {
        if (element.IsUFOLock(ufo->ID)) {
            ufo->TargetPos = Board().GetTilePosition(element.Pos, element.Width, element.Height);
            // The cell is updated along with the position, because OnArrived looks up what to hit
            // by cell.
            ufo->TargetTilePos = element.Pos;
            ufo->FlyingObject->Follow();
        }
    }
}

void FlyingEffects::OnArrived(const Flight& ufo) {
    const TilePos cell = ufo->TargetTilePos;
    const Ref<ElementNode> node = Elements().GetElementNodeAt(cell);
    // Noted before Release ends the hold, since the check after the hit needs to know that there
    // was one.
    const bool wasHeld = node && node->Status() == MatchStatus::WaitingAction;
    if (wasHeld) {
        Clearing().Release(node);
    }
    const bool isFirework = ufo->FlyingObject->GetElementType() == ElementType::Fireworks;
    isFirework ? Animations().PlayFireworksBulletExplode(ufo->TargetPos)
               : Animations().PlayAnimationExplodeHit(ufo->TargetPos);
    CheckExplodingTargetElement(*ufo);
    if (wasHeld && node->Status() == MatchStatus::None) {
        // The hit did not take, so the element has to catch up on the falls and matches that it missed.
        Clearing().ActionDidDoneWithElements({node});
    }
    // Comes last, because the hit and its effects still read the flight's target.
    RemoveExplodeUFO(ufo);
}

// Collects in the group all that one hit does to a cell: element, carpet, tile cover, top cover
// and scarf. It does not clear the group; the caller must do so, and can add more cells first.
ExplodeData FlyingEffects::HitCell(MatchingGroup& group, TilePos cell, MatchType type, bool spreadCarpet, int ufoID) {
    // The carpet spreads if either the flight brings it or the cell already carries it. This is
    // settled before the element on the cell is hit.
    const ExplodeData explosion{
        .Cell = cell, .Type = type, .SpreadCarpet = spreadCarpet || Clearing().CarriesCarpet(cell, &group)};
    BoardFeedback::Play(SoundEffect::EffectPlaneExplode);
    Clearing().CheckExplodeElement(cell, 0, group, explosion);
    if (explosion.SpreadCarpet) {
        Clearing().CheckSpreadCarpet(cell, 0, group);
    }
    Clearing().CheckExplodeTileCover(cell, 0, type, group, ufoID);
    Clearing().CheckExplodeTopCover(cell, 0, type, group);
    Clearing().CheckExplodeScarf(cell, 0, group);
    MatchMatrixEffect::CheckExploding(group, Board());
    return explosion;
}

// A plane's hit without a flight behind it, hence the ID 0. It asks for the repair check itself,
// which a real flight gets from RemoveExplodeUFO.
void FlyingEffects::CheckExplodingTile(TilePos cell, bool spreadCarpet) {
    MatchingGroup group;
    HitCell(group, cell, MatchType::SinglePlane, spreadCarpet, 0);
    Clearing().ClearMatchingGroup(group);
    Board().CheckDidRepairElements();
}

void FlyingEffects::CheckExplodingTargetElement(const UFOData& ufo) {
    const TilePos cell = ufo.TargetTilePos;
    MatchingGroup group;
    const MatchType type = ufo.Effect == EffectType::None ? MatchType::SinglePlane : MatchType::PlaneEffect;
    const ExplodeData explosion = HitCell(group, cell, type, ufo.IsSpreadCarpet, ufo.ID);
    const auto feel = [&](SoundEffect sound, TilePageLayerShake shake) {
        BoardFeedback::Play(sound);
        Board().RunShakeAction(shake);
    };
    // A carried row, column or bomb adds its cells to the same group as the direct hit, so a
    // single ClearMatchingGroup at the end deals with them together.
    if (ufo.Effect == EffectType::Row) {
        Clearing().CheckExplodeRowElements(group, explosion);
        feel(SoundEffect::EffectRow, TilePageLayerShake::Normal);
        Animations().PlayAnimationExplodeRow(cell);
    } else if (ufo.Effect == EffectType::Col) {
        Clearing().CheckExplodeColElements(group, explosion);
        feel(SoundEffect::EffectRow, TilePageLayerShake::Normal);
        Animations().PlayAnimationExplodeCol(cell);
    } else if (ufo.Effect == EffectType::Bomb) {
        Clearing().CheckExplodeBombElements(group, explosion);
        Clearing().AddCollectCount(MatchCollectType::Bomb, LevelConstant::CollectBombCount);
        feel(SoundEffect::EffectBomb, TilePageLayerShake::Strong);
        Animations().PlayAnimationExplodeBomb(cell);
        Animations().PlayAnimationCollectBomb(cell, LevelConstant::CollectBombCount, 0);
    }
    // A plane that lands is a top for the collect event; one that carries a special piece counts five.
    if (ufo.FlyingObject && ufo.FlyingObject->GetElementType() != ElementType::Fireworks) {
        const int tops = ufo.Effect == EffectType::None ? 1 : 5;
        Clearing().AddCollectCount(MatchCollectType::Top, tops);
        Animations().PlayAnimationCollectTop(cell, tops, 0);
    }
    // An arrived flight must not be sent elsewhere by the very hit that it deals.
    if (ufo.TargetElementNode) {
        ufo.TargetElementNode->Data().RemoveUFO(ufo.ID);
    }
    Clearing().ClearMatchingGroup(group);
}

// Ends a flight that found no target. The plane may still be on its cell, as its delayed LeaveCell
// may not have run yet.
void FlyingEffects::UFOExplode(const Flight& ufo) {
    LeaveCell(ufo->Node.As<ElementNode>());
    ufo->FlyingObject->Explode();
    RemoveExplodeUFO(ufo);
}

void FlyingEffects::RemoveExplodeUFO(const Flight& ufo) {
    Unreserve(*ufo);
    // The flight does not record which cover it locked, so both covers on its cell are asked to
    // drop the ID. Either may be gone by now.
    for (const auto& cover : {Page().GetTileCover(ufo->TargetTilePos), Page().GetTopCover(ufo->TargetTilePos)}) {
        if (cover) {
            cover->RemoveUFO(ufo->ID);
        }
    }
    _ufoManager.RemoveUFO(ufo->ID);
    // Tested after the removal, so the page is told when the last flight ends. A flight that was
    // never registered can also get here, when its first search fails.
    if (_ufoManager.IsEmpty()) {
        Page().OnUFOClean();
    }
    Board().CheckDidRepairElements();
}

}  // namespace Game
