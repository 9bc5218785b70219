/*
 * Turns hits on speakers and cookie tubes into notes that fly to the goal. ClearDispenser files
 * each group of hits as waiting info, pays it out through Dispense after the match delay, and lets
 * EndHits release the dispenser when nothing is waiting any more. Unfinished tubes burst together
 * once the last cookie is counted, while speakers close when the goal's display is complete.
 */
#include "match3/model/production/Dispensers.h"

#include "match3/view/board/TilePageLayer.h"
#include "match3/view/producers/ElementDispenserNode.h"

namespace Game {

void Dispensers::Init() {
    Handle(ElementType::Speaker, &Dispensers::ClearDispenser);
    Handle(ElementType::CookieTube, &Dispensers::ClearDispenser);
}

void Dispensers::ClearDispenser(const Dispenser& dispenser) {
    // A copy, since the match counts are cleared below and the timers still need them.
    const MatchCounts hits = dispenser->Match().MatchCountByType;
    const float delay = dispenser->Match().MatchDelayTime;
    const int waitingID = dispenser->Data().AddWaitingInfo(hits);
    dispenser->Match().ClearMatchCount();
    Clearing().TakeUp(dispenser, MatchStatus::Actioning);
    After(delay, [=, this] {
        // One note is tried for each kind of hit, not for each explosion: two kinds in one group
        // give two.
        for (size_t hit = 0; hit < hits.size() && dispenser; ++hit) {
            Dispense(dispenser);
        }
    });
    After(delay + AnimationConstant::TimeElementClear, [=, this] {
        dispenser->Data().RemoveWaitingInfo(waitingID);
        EndHits(dispenser);
    });
}

void Dispensers::Dispense(const Dispenser& dispenser) {
    const GoalType goal = dispenser->GetGoalType();
    if (dispenser->Finished() || !Clearing().CountGoal(goal)) {
        return;
    }
    BoardFeedback::Play(dispenser->GetSoundEffect());
    const float delay = dispenser->GetNoteDelayTime();
    Board().Flights().PlayCollectGoalNote(goal, dispenser->Explode(), delay);
    // The count decides, not the display, so the tubes burst while the last note is still flying.
    if (goal == GoalType::Cookie && !Clearing().HasCollectGoal(goal)) {
        CookieCollectFinish();
    }
}

void Dispensers::EndHits(const Dispenser& dispenser) {
    // A finished tube is being cleared by CookieCollectFinish and must not be released. A finished
    // speaker stays on the board and still needs its release.
    const bool hasBurst = dispenser->Finished() && dispenser->Data().Type != ElementType::Speaker;
    // Groups can overlap, so only the last to end goes on to the release.
    if (hasBurst || dispenser->Data().GetMatchCount() > 0) {
        return;
    }
    Clearing().Release(dispenser);
    // Closing skips speakers whose status is not None. One that was busy when the goal was
    // completed gets its turn here, after its release.
    CloseSpeakers();
    Clearing().RepairElementAt(dispenser->Cell());
}

void Dispensers::OnGoalCollected(GoalType goal) {
    if (goal == GoalType::Speaker) {
        CloseSpeakers();
    }
}

void Dispensers::CloseSpeakers() const {
    if (!Play().Goals.IsDisplayCompleted(GoalType::Speaker)) {
        return;
    }
    for (const Dispenser& speaker : FindUnfinished(ElementType::Speaker)) {
        if (speaker->Status() == MatchStatus::None) {
            speaker->DidFinish();
        }
    }
}

void Dispensers::CookieCollectFinish() {
    constexpr float kBurstSeconds = 0.2f;
    BoardFeedback::Play(SoundEffect::CookieExplode);
    // The tubes are gathered into a list of their own before the first one is finished and
    // cleared, so those changes cannot disturb the loop.
    for (const Dispenser& tube : FindUnfinished(ElementType::CookieTube)) {
        tube->DidFinish();
        Clearing().TakeUp(tube, MatchStatus::Clearing);
        Clearing().CheckRefly(tube);
        tube->Hide();
        Animations().PlayExplode(tube->Cell(), tube->GetNodeType(), tube->GetAnimationOrder());
        After(kBurstSeconds, [this, tube] { Clearing().DidClearElement(tube); });
    }
}

std::vector<Dispensers::Dispenser> Dispensers::FindUnfinished(ElementType type) const {
    std::vector<Dispenser> found;
    for (const Ref<ElementNode>& node : Elements().ElementNodes()) {
        if (const Dispenser dispenser = node.As<ElementDispenserNode>();
            dispenser && node->Data().Type == type && !dispenser->Finished()) {
            found.push_back(dispenser);
        }
    }
    return found;
}

}  // namespace Game
