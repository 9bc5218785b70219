/*
 * Plays hits on the ends of a current. ClearElectricCurrent collects the hits and waits out their
 * delay, then PlayHits hooks up the callbacks and passes the hits to the node. From there the node
 * drives the rest: a step to the next cell, the start of clearing, and the discharge that removes
 * the nodes still left.
 */
#include "match3/model/machines/ElectricCurrents.h"

#include "app/util/LogHelp.h"
#include "match3/model/flights/FlyingEffects.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/machines/ElectricCurrent.h"

namespace Game {

void ElectricCurrents::Init() {
    Handle(ElementType::ElectricCurrent, &ElectricCurrents::ClearElectricCurrent);
}

void ElectricCurrents::ClearElectricCurrent(const Segment& end) {
    if (!end->IsCanExplode()) {
        Clearing().Release(end);
        return;
    }
    LogHelp::Debug(fmt::format("ClearElectricCurrent: {} | {} {}", end->GetElectricCurrent()->Length(), end->Cell().Row,
                               end->Cell().Col));
    // Copied before the counts are cleared, because the copy is what gets registered as waiting
    // and counted below.
    const MatchCounts hits = end->Match().MatchCountByType;
    end->Match().ClearMatchCount();
    Clearing().TakeUp(end, MatchStatus::Actioning);
    const int waitingID = end->Data().AddWaitingInfo(hits);
    // The shared data is captured beside the node, so the waiting entry is taken off even if the
    // node can no longer be hit by then.
    After(end->Match().MatchDelayTime, [this, end, element = end->SharedData(), waitingID, count = hits.size()] {
        element->RemoveWaitingInfo(waitingID);
        if (end && end->IsCanExplode()) {
            // Plays one hit for each entry in the counts, and one if there are none.
            PlayHits(end, std::max<size_t>(1, count));
        }
    });
}

void ElectricCurrents::PlayHits(const Segment& end, size_t hits) {
    // Hooks up only when no explosion is playing. OnExplodeFinish is added to rather than
    // replaced, so hooking up again during a run would release and repair the end more than once.
    if (!end->IsPlayExploding()) {
        const Ref<ElectricCurrent> current = end->GetElectricCurrent();
        current->OnPlayClearAnimation =
            Bind(this, [this, current](Vec2 place) { OnPlayClearAnimation(*current, place); });
        end->OnEnterClearing = Bind(this, [this, current] { OnEnterClearing(*current); });
        end->OnMoveToNextNode = Bind(this, [this, end](const Segment& next) { OnMoveToNextNode(end, next); });
        end->OnExplodeFinish += Bind(this, [this, end] {
            // A hit that is still on its way keeps the end busy.
            if (end->Data().GetMatchCount() == 0) {
                Clearing().Release(end);
                Clearing().RepairElementAt(end->Cell());
            }
        });
    }
    for (size_t hit = 0; hit < hits; ++hit) {
        // The delay has already been waited out, hence 0.
        end->DoExplode(0);
    }
}

void ElectricCurrents::OnMoveToNextNode(const Segment& end, const Segment& next) {
    // Read first, since the end takes over the next cell below and the cell it leaves still needs
    // repair.
    const TilePos left = end->Cell();
    // Both nodes come off the board while their data still has the old cells. The next segment's
    // data then leaves the page to make room for the end, whose node is put back once it has
    // moved.
    Elements().RemoveElementNode(end);
    Elements().RemoveElementNode(next);
    Page().RemoveElement(next->Data());
    Page().MoveElement(end->SharedData(), next->Cell());
    Elements().SetElementNode(end);
    Board().Family<FlyingEffects>().UFOFollow(end);
    Clearing().RepairElementAt(left);
}

void ElectricCurrents::OnEnterClearing(const ElectricCurrent& current) {
    for (const Segment& end : current.ElementNodes()) {
        Clearing().TakeUp(end, MatchStatus::Clearing);
        Clearing().CheckRefly(end, true);
    }
}

void ElectricCurrents::OnPlayClearAnimation(const ElectricCurrent& current, Vec2 position) {
    constexpr float kDischargeSeconds = 0.6f;
    Animations().PlayExplodeByPosition(position, NodeType::ElectricCurrentExplode, AnimationOrder::ElectricCurrent);
    for (const Segment& end : current.ElementNodes()) {
        // Each node that is left counts towards the goal and is cleared on its own, 0.6 seconds
        // after the animation starts.
        After(kDischargeSeconds, [this, end] {
            Clearing().CollectGoal(end->GetGoalType());
            Clearing().DidClearElement(end);
        });
    }
}

}  // namespace Game
