// A plane, from its cell to the start of its flight.

#include "match3/model/flights/FlyingEffects.h"
#include "framework/widgets/drawing/ZDGeometry.h"
#include "match3/model/rounds/Rounds.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/elements/ElementPools.h"
#include "match3/view/specials/ElementPlaneNode.h"

namespace Game {

// Takes a lone plane off its cell at once, but holds the burst and the launch back for the match
// delay.
void FlyingEffects::ClearEffectSingle(const Ref<ElementPlaneNode>& plane) {
    LiftOut(plane);
    After(plane->Match().MatchDelayTime, [this, plane] {
        if (plane->Data().IsRainbowCreate) {
            Board().Family<Rounds>().AddPlaneByRainbow(plane);
        } else {
            Animations().PlayAnimationExplodeAround(plane->Cell());
        }
        TakeOff(plane, plane->GetLaunchTime());
        BoardFeedback::Pulse();
    });
}

void FlyingEffects::ClearMixEffectSingleWithEffect(const Ref<ElementPlaneNode>& plane) {
    constexpr float kFormationRadius = 1.2f;
    constexpr float kFormationAngle = 25;
    constexpr float kFormationTime = 0.3f;
    constexpr float kFormationGap = 0.05f;
    LiftOut(plane);
    // MixedEffect must be set by now. A second plane as partner gives one flyer for each corner of
    // the triangle; any other partner gives a single flyer.
    const bool isFormation = plane->Match().MixedEffect->Effect == EffectType::Single;
    const auto corners = ZDGeometry::CalcTriangVertices(plane->Position2D(), kFormationRadius, kFormationAngle);
    for (size_t i = 0; i < (isFormation ? corners.size() : 1); ++i) {
        Ref<ElementPlaneNode> flyer = plane;
        if (i > 0) {
            // The wingmen are only views: the page never knows of them.
            flyer = ElementPools::Instance()
                        .Spawn(std::make_shared<ElementEffect>(EffectType::Single, plane->Data()))
                        .As<ElementPlaneNode>();
            Animations().AddNodeInLayer(flyer->Node(), AnimationOrder::Top, plane->Position2D());
        }
        // Each flyer joins the round before the delay starts, not at its launch.
        Board().Family<Rounds>().AddRoundNode(flyer);
        // In a formation the flyers search one after another, 0.3 s, 0.35 s and so on after the
        // delay, so a later one can take into account the flights that are already under way.
        const float launchTime =
            isFormation ? kFormationTime + kFormationGap * static_cast<float>(i) : plane->GetLaunchTime();
        // The corner, flyer and launch time are copied, because the loop's own values are gone
        // when the delay ends.
        After(plane->Match().MatchDelayTime, [=, this, corner = corners[i]] {
            Animations().PlayAnimationExplodeAround(flyer->Cell());
            if (isFormation) {
                Tween::LocalMove(flyer, corner, launchTime);
            }
            TakeOff(flyer, launchTime);
        });
    }
    HapticHelper::QueueVibrate(HapticHelper::TripleParmas);
}

// Only the view moves to the top layer here. The cell is given up later, in LeaveCell.
void FlyingEffects::LiftOut(const Ref<ElementPlaneNode>& plane) {
    Clearing().TakeUp(plane, MatchStatus::Clearing);
    Board().RemoveMovingElementNode(plane);
    Animations().AddNodeInLayer(plane->Node(), AnimationOrder::Top);
}

void FlyingEffects::TakeOff(const Ref<ElementPlaneNode>& plane, float launchTime) {
    plane->Launch();
    BoardFeedback::Play(SoundEffect::EffectPlaneLaunch);
    After(launchTime, [this, plane] { SingleEffectSearchTarget(plane); });
}

void FlyingEffects::SingleEffectSearchTarget(const Ref<ElementPlaneNode>& plane) {
    // The carpet is read now, before the delayed LeaveCell takes the plane off its cell.
    const Flight ufo = NewFlight(plane, Clearing().CarriesCarpet(plane->Cell()), plane->GetEffectType());
    BoardFeedback::Play(SoundEffect::EffectPlaneFly);
    After(AnimationConstant::TimeElementClear, [this, plane, ufo] {
        // Skipped if the plane has been given another flight in the meantime.
        if (plane->Flight == ufo) {
            LeaveCell(plane);
        }
    });
    const SearchTarget::Cells targets = TrySearchTarget(*ufo);
    // A plane that carries a special piece does not wait: without a target, Fly blows it up on the
    // spot. A plain one gets a second search after FlyWaiting, and explodes only if that fails
    // too.
    if (!targets.empty() || ufo->Effect != EffectType::None) {
        Fly(targets, ufo);
        return;
    }
    ++_waitingPlanes;
    After(plane->FlyWaiting(), [this, ufo] {
        // Lowered before Fly, so the plane no longer counts as waiting once it flies or explodes.
        --_waitingPlanes;
        Fly(TrySearchTarget(*ufo), ufo);
    });
}

void FlyingEffects::LeaveCell(const Ref<ElementNode>& plane) {
    // Wingmen are not on the page, and another element may hold the cell by now, so the cell is
    // cleared only if this very plane is on it.
    if (plane && Elements().GetElementNodeAt(plane->Cell()) == plane) {
        Clearing().RetireElement(plane);
    }
}

}  // namespace Game
