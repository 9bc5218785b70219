/*
 * Links Tesla balls and machines through delayed callbacks. A ball that has taken its last hit
 * breaks and sends a spark to an uncompleted machine, if there is one. A landing spark updates the
 * machine and, once its collection is finished, breaks the cap. The hit that finishes the machine
 * leads to a strike, which gathers targets from every cell of the page window into one group and
 * clears them together. The count of sparks in flight keeps the family busy until they have
 * landed.
 */
#include "match3/model/machines/TeslaMachines.h"

#include "app/util/LogHelp.h"
#include "match3/model/elements/MachineElements.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/machines/ElementTeslaMachineNode.h"

namespace Game {
namespace {

/// How long the lines of a strike take to land.
constexpr float kStrikeSeconds = 0.5f;

}  // namespace

void TeslaMachines::Init() {
    Handle(ElementType::TeslaBall, &TeslaMachines::ClearTeslaBall);
    Handle(ElementType::TeslaMachine, &TeslaMachines::ClearTeslaMachine);
}

void TeslaMachines::ClearTeslaBall(const Ref<ElementNode>& ball) {
    Clearing().ClearLayered(ball, {.OnHit = Bind(this, [this, ball] {
                                       if (!ball->IsExplodeFinish()) {
                                           return;
                                       }
                                       Clearing().PlayBreakEffect(ball);
                                       if (const Ref<ElementTeslaMachineNode> machine = GetUnCompletedTeslaMachine()) {
                                           SendSpark(*ball, machine);
                                       }
                                   })});
}

Ref<ElementTeslaMachineNode> TeslaMachines::GetUnCompletedTeslaMachine() const {
    const auto machine = Page().GetTeslaMachineUnCompleted();
    return machine ? Elements().GetElementNodeAt<ElementTeslaMachineNode>(machine->Pos) : nullptr;
}

void TeslaMachines::SendSpark(const ElementNode& ball, const Ref<ElementTeslaMachineNode>& machine) {
    constexpr float kMoveTime = 0.5f;
    constexpr float kFlashDelay = 2 / 12.f;
    constexpr float kFlashSeconds = 0.5f;
    constexpr float kCountDelay = 3 / 12.f;
    // The machine collects at launch, but its hit animation and displayed number wait for the
    // landing.
    machine->CollectGoal();
    ++_sparksInFlight;
    const Vec2 start = Board().Goals().Node().ToLocal(ball.WorldPosition());
    const float flight = Board().Flights().PlayFlyToElement(start, machine->GetGoalPosition(), kMoveTime);
    // Both delays are added to the flight time returned above: the flash starts 2/12 s after it,
    // the count follows at 3/12 s, so the flash leads by 1/12 s.
    After(flight + kFlashDelay, [this, machine] {
        Animations().PlayExplodeByPosition(Animations().Node().ToLocal(machine->GetGoalPosition()),
                                           NodeType::TeslaBallTrailEnd, machine->GetAnimationOrder(), kFlashSeconds);
    });
    After(flight + kCountDelay, [this, machine] {
        // Lowered before the board check at the end of this callback, so that the last spark no
        // longer makes `IsBusy` true when that check runs.
        --_sparksInFlight;
        machine->PlayHitAnimation();
        machine->DisplayGoalNum();
        LogHelp::Debug(fmt::format("Tesla.IsCollectFinished: {}", machine->IsCollectFinished()));
        if (machine->IsCollectFinished()) {
            ClearTeslaMachineCap(machine);
        }
        Board().CheckDidRepairElements();
    });
}

void TeslaMachines::ClearTeslaMachineCap(const Ref<ElementTeslaMachineNode>& machine) {
    LogHelp::Debug(fmt::format("ClearTeslaMachineCap: {}", machine->Data().Level));
    Clearing().TakeUp(machine, MatchStatus::Actioning);
    machine->PlayDestoryCap();
    Animations().PlayExplodeEx(machine->Data().Area(), NodeType::TeslaMachineCapBreak, machine->GetAnimationOrder());
    After(AnimationConstant::ExplodeDropTime, [this, machine] {
        // A hit may have taken it up meanwhile, and will then let it go.
        if (machine && !machine->IsExplodeFinish() && !machine->IsPlayExploding() &&
            machine->Data().GetMatchCount() == 0) {
            // Reached only with no hit counted and no explosion under way or finished; otherwise
            // this callback leaves the machine taken up. The release comes before the repair of
            // its cell.
            Clearing().Release(machine);
            Clearing().RepairElementAt(machine->Cell());
        }
    });
}

void TeslaMachines::ClearTeslaMachine(const Ref<ElementTeslaMachineNode>& machine) {
    constexpr float kStrikeDelay = 0.75f;
    LogHelp::Debug(fmt::format("ClearTeslaMachine: {}", machine->Data().Level));
    Clearing().ClearLayered(machine, {.OnHit = Bind(this, [=, this] {
                                          if (machine->IsExplodeFinish()) {
                                              // The strike begins 0.75 s after the finishing hit
                                              // and the machine's own explosion plays 0.5 s later,
                                              // so 1.25 s after that hit.
                                              After(kStrikeDelay, [this, machine] { ExplodeTeslaMachine(machine); });
                                          }
                                      })});
}

void TeslaMachines::ExplodeTeslaMachine(const Ref<ElementTeslaMachineNode>& machine) {
    const ElementData& element = machine->Data();
    Clearing().DisableTouch();
    // Area and order are copied now, so the delayed explosion needs nothing from the machine node
    // by then. The same callback ends the touch lock taken above.
    After(kStrikeSeconds, [this, area = element.Area(), order = machine->GetAnimationOrder()] {
        Clearing().EnableTouch();
        Animations().PlayExplodeEx(area, NodeType::TeslaMachineExplode, order);
    });
    MatchingGroup group;
    // One carpeted cell under the machine is enough to set the carpet flag for the whole strike.
    const bool isOnCarpet =
        std::ranges::any_of(element.Points(), [this](TilePos cell) { return Page().IsCoveredCarpet(cell); });
    CheckTeslaMachineExplode(group, {.Cell = element.Pos, .Type = MatchType::SuperRainbow, .SpreadCarpet = isOnCarpet});
    LogHelp::Debug(
        fmt::format("MatchedElements: {} | MatchedTileCovers: {} | MatchedTopCovers: {} | SpreadCarpetTiles: {}",
                    group.MatchedElements.size(), group.MatchedTileCovers.size(), group.MatchedTopCovers.size(),
                    group.SpreadCarpetTiles.size()));

    // The lines leave from the top of the coil.
    constexpr Vec2 kCoilTop{-0.02f, 0.3f};
    const Vec2 coil = Vec2(Animations().Node().ToLocal(machine->GetBallPosition())) + kCoilTop;
    for (const Ref<ElementNode>& node : group.MatchedElements) {
        // A large element is given its shorter side, so 2 for one of 2 by 3 cells; the covers
        // below get 1.
        Animations().PlayTeslaElectricLine(coil, node->Position2D(), std::min(node->Data().Width, node->Data().Height));
    }
    for (const auto* covers : {&group.MatchedTileCovers, &group.MatchedTopCovers}) {
        for (const auto& cover : *covers) {
            Animations().PlayTeslaElectricLine(coil, Board().GetTilePosition(cover->Pos), 1);
        }
    }
    Clearing().ClearMatchingGroup(group);
}

// Each cell of the window goes through four checks that add to the same group. `explosion` reaches
// only the first of them; the two cover checks use `MatchType::Effect` instead. All four get the
// same delay, which equals the time the lines take to land.
void TeslaMachines::CheckTeslaMachineExplode(MatchingGroup& group, const ExplodeData& explosion) {
    for (const TilePos cell : Page().Window()) {
        Clearing().CheckValidExplode(cell, kStrikeSeconds, group, explosion);
        Clearing().CheckExplodeTileCover(cell, kStrikeSeconds, MatchType::Effect, group);
        Clearing().CheckExplodeTopCover(cell, kStrikeSeconds, MatchType::Effect, group);
        Clearing().CheckExplodeScarf(cell, kStrikeSeconds, group);
    }
}

}  // namespace Game
