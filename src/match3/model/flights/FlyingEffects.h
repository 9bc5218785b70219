#pragma once

#include "match3/model/clearing/ExplodeData.h"
#include "match3/model/flights/SearchTarget.h"
#include "match3/view/board/BoardFamily.h"

namespace Game {

class ElementPlaneNode;

/// Sends planes and fireworks to their targets, and elsewhere when a target goes before they arrive.
class FlyingEffects final : public BoardFamily {
public:
    using Flight = UFOManager::Flight;

    const UFOManager& Registry() const { return _ufoManager; }

    /// A plane goes off alone, or with the special piece that it was swapped with.
    void ClearEffectSingle(const Ref<ElementPlaneNode>& plane);
    void ClearMixEffectSingleWithEffect(const Ref<ElementPlaneNode>& plane);

    /// Gives a view its flight record.
    template <std::derived_from<IFlyable> View>
    Flight NewFlight(const Ref<View>& view, bool isSpreadCarpet, EffectType carried = EffectType::None) {
        view->Flight = std::make_shared<UFOData>(UFOData{.ID = ++_lastID,
                                                         .IsSpreadCarpet = isSpreadCarpet,
                                                         .Effect = carried,
                                                         .Node = view,
                                                         .FlyingObject = view.Get()});
        return view->Flight;
    }
    SearchTarget::Cells TrySearchTarget(const UFOData& ufo) const;
    /// Flies to one of the cells and hits it. Without any, the flight ends where it is.
    void Fly(const SearchTarget::Cells& targets, const Flight& ufo);
    /// Hits a cell as a landing plane would.
    void CheckExplodingTile(TilePos cell, bool spreadCarpet);

    /// Re-aims the flights that steer for a point of a long element which has shrunk away from it.
    void CheckRefly(const Ref<ElementNode>& node, Vec2 position);
    /// Makes the flights that aim at an element follow it to where it stands now.
    void UFOFollow(const Ref<ElementNode>& node);

    void OnTargetGone(const Ref<ElementNode>& node) override;
    bool IsBusy() const override { return !_ufoManager.IsEmpty() || _waitingPlanes > 0; }

private:
    void LiftOut(const Ref<ElementPlaneNode>& plane);
    void TakeOff(const Ref<ElementPlaneNode>& plane, float launchTime);
    void SingleEffectSearchTarget(const Ref<ElementPlaneNode>& plane);
    void LeaveCell(const Ref<ElementNode>& plane);

    void SelectedTarget(TilePos cell, UFOData& ufo);
    void Unreserve(UFOData& ufo);
    void Refly(const Flight& ufo);
    void OnArrived(const Flight& ufo);
    ExplodeData HitCell(MatchingGroup& group, TilePos cell, MatchType type, bool spreadCarpet, int ufoID);
    void CheckExplodingTargetElement(const UFOData& ufo);
    void UFOExplode(const Flight& ufo);
    void RemoveExplodeUFO(const Flight& ufo);

    UFOManager _ufoManager;
    /// Flights are numbered over the whole run, so that no two levels' flights share a number.
    static inline int _lastID = 0;
    /// Planes that found no target, and are climbing before they look again.
    int _waitingPlanes = 0;
};

}  // namespace Game
