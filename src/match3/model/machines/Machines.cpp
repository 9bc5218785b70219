/*
 * Carries out the hits on eight kinds of machine, each through the handler that Init registers for
 * it. Most handlers give ClearLayered callbacks for playing a hit, for its effect and for the
 * finish, where a broken machine leaves the board and another is repaired in place. The fire truck
 * runs on its own timers instead. Blasts first gather their cells in a MatchingGroup and then
 * clear them together. Slot machines and targets also note the round in which they were hit, and
 * targets are looked at again when a round ends.
 */
#include "match3/model/machines/Machines.h"

#include "app/util/LogHelp.h"
#include "match3/model/elements/ColorKeyedElements.h"
#include "match3/model/elements/ElementFactory.h"
#include "match3/model/flights/FlyingEffects.h"
#include "match3/model/production/Production.h"
#include "match3/model/rounds/Rounds.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/elements/ElementPools.h"
#include "match3/view/machines/ElementDynamiteBoxNode.h"
#include "match3/view/machines/ElementFireTruckNode.h"
#include "match3/view/machines/ElementLightBulbNode.h"
#include "match3/view/machines/ElementPotionBottleNode.h"
#include "match3/view/machines/ElementSlotMachineNode.h"
#include "match3/view/machines/ElementTargetNode.h"
#include "match3/view/machines/FireworksBullet.h"
#include "match3/view/machines/SmallMachineNodes.h"
#include "match3/view/specials/ElementEffectNode.h"

namespace Game {
namespace {

/// Plays the hits of one group on a machine that takes each colour only so often. A match takes its own colour, and
/// anything else one that is left. A hit in a colour that is used up is dropped, and the group's later hits with it.
template <class Machine, class View>
auto HitByColor(const Ref<View>& view) {
    // The flag sits behind a shared pointer so that it outlasts a single call and covers the whole
    // group; each call of HitByColor starts a new one. If red is used up and the group brings red,
    // then blue, the red hit sets the flag and blue is dropped as well.
    return SelfContained(
        [view, isDropped = std::make_shared<bool>()](MatchType type, const MatchData& hit, float seconds) {
            const Machine& machine = *view->Data().template As<Machine>();
            const bool hasColor = hit.ExplodeColor != ElementColor::Random;
            *isDropped = *isDropped || (hasColor && !machine.IsColorMatchable(hit.ExplodeColor));
            if (!*isDropped) {
                // A coloured hit that is not a base match must still pass the colour check above,
                // but then uses up a colour picked by the machine.
                const bool keepsColor = hasColor && LevelConstant::IsBaseMatch(type);
                view->DoExplode(keepsColor ? hit.ExplodeColor : machine.RandExplodeColor(), seconds);
            } else if (!view->IsPlayExploding()) {
                // Nothing is playing that could end the group, so the finish has to be reported
                // here.
                view->DoExplodeFinish();
            }
        });
}

}  // namespace

void Machines::Init() {
    Handle(ElementType::FireTruck, &Machines::ClearFireTruck);
    Handle(ElementType::Fireworks, &Machines::ClearFireworks);
    Handle(ElementType::DynamiteBox, &Machines::ClearDynamiteBox);
    Handle(ElementType::MagicHat, &Machines::ClearMagicHat);
    Handle(ElementType::PotionBottle, &Machines::ClearPotionBottle);
    Handle(ElementType::LightBulb, &Machines::ClearLightBulb);
    Handle(ElementType::SlotMachine, &Machines::ClearSlotMachine);
    Handle(ElementType::Target, &Machines::ClearTarget);
    // Targets need a second entry point, because they are restored by the passing of rounds and
    // not by a hit.
    Board().Family<Rounds>().SetRoundEndHandler(ElementType::Target, Bind(this, &Machines::RestoreTarget));
}

void Machines::ClearFireTruck(const Ref<ElementFireTruckNode>& truck) {
    constexpr float kSweepSeconds = 1;
    constexpr float kChargeSeconds = 0.8f;
    Clearing().TakeUp(truck, MatchStatus::Actioning);
    // Read once, before the delay, so that both timers below follow the same branch even if the
    // truck's state changes in between.
    const bool isReady = truck->IsReady;
    const float delay = truck->Match().MatchDelayTime;
    After(delay, [=, this] {
        BoardFeedback::Play(isReady ? SoundEffect::ElementFireTruckExplode : SoundEffect::ElementFireTruck);
        if (isReady) {
            Animations().AddNodeInLayer(truck->Node(), AnimationOrder::Top);
            truck->Explode();
            ExplodeFireTruck(truck->Data());
        } else {
            truck->ReOrderActioning();
            truck->Charge();
        }
    });
    // Undoes the layer change of the first timer and frees the truck. With a delay of 0.2 this
    // happens at 1.2 seconds for a truck that fires and at 1.0 for one that charges.
    After(delay + (isReady ? kSweepSeconds : kChargeSeconds), [this, truck] {
        Clearing().Release(truck);
        Elements().AddElementInLayer(truck);
        truck->ReOrderNormal();
        Clearing().RepairElementAt(truck->Cell());
    });
}

void Machines::ExplodeFireTruck(const ElementData& truck) {
    const ExplodeData explosion{.Cell = truck.Pos, .DelayTime = 0.15f};
    MatchingGroup group;
    float delay = explosion.DelayTime;
    // The wall on the truck's own cell comes first, as the loop starts one cell further on.
    Clearing().CheckExplodeTileWall(truck.Pos, truck.Direction, delay, explosion.Type, group);
    // Runs up to the first inactive cell and does not jump over gaps. The test against the truck's
    // own cell also ends the loop if a step does not move.
    for (TilePos cell = truck.Pos.Step(truck.Direction); cell != truck.Pos && Page().IsTileActive(cell);
         cell = cell.Step(truck.Direction)) {
        // Each cell goes off one tile delay after the one before, so the third cell is hit at 0.15
        // plus three delays.
        delay += AnimationConstant::TimeExplodeRowColTileDelay;
        Clearing().CheckExplodeCell(cell, delay, group, explosion, false);
        Clearing().CheckExplodeTileWall(cell, truck.Direction, delay, explosion.Type, group);
    }
    Clearing().ClearMatchingGroup(group);
}

void Machines::ClearFireworks(const Ref<ElementNode>& fireworks) {
    constexpr int kBullets = 3;
    Clearing().ClearLayered(fireworks, {.OnHit = Bind(this, [this, fireworks] {
                                            Clearing().PlayBreakEffect(fireworks);
                                            // The bullets fly only on the hit that finishes the
                                            // fireworks; earlier hits play just the break effect.
                                            for (int i = 0; i < kBullets && fireworks->IsExplodeFinish(); ++i) {
                                                CreateFireworksBullet(*fireworks);
                                            }
                                        })});
}

void Machines::CreateFireworksBullet(const ElementNode& fireworks) {
    const Ref<GameObject> bullet = Animations().PlayExplodeByPosition(
        fireworks.Position2D(), NodeType::FireworksBullet, AnimationOrder::Top, AnimationLayer::kUntilRecycled);
    if (!bullet) {
        return;
    }
    auto& flights = Board().Family<FlyingEffects>();
    const bool isSpreadCarpet = Page().IsCoveredCarpet(fireworks.Cell());
    LogHelp::Debug(fmt::format("Firework IsSpreadCarpet: {}", isSpreadCarpet));
    // The flight has to exist before the search, which takes it as its argument. The carpet flag
    // comes from the cell of the fireworks, not from the target's.
    const FlyingEffects::Flight ufo = flights.NewFlight(bullet->Get<FireworksBullet>(), isSpreadCarpet);
    flights.Fly(flights.TrySearchTarget(*ufo), ufo);
}

void Machines::ClearDynamiteBox(const Ref<ElementDynamiteBoxNode>& box) {
    // The goal is counted here for each hit, which is why the finish goes through LeaveOrStay. The
    // round delay is set as soon as the last hit lands, before the blast itself.
    const auto onHit = [this, box] {
        Clearing().CollectGoal(box->GetGoalType());
        if (box->IsExplodeFinish()) {
            Board().Family<Rounds>().SetDelayRound(ElementDynamiteBoxNode::kFuseFrames);
        }
    };
    const auto onFinish = [this, box] {
        if (box->IsExplodeFinish()) {
            // Comes before LeaveOrStay, because the blast reads the box's cells and area, and the
            // box is cleared there.
            ExplodeDynamiteBox(box->Data());
        }
        LeaveOrStay(box);
    };
    Clearing().ClearLayered(box, {HitByColor<ElementDynamiteBox>(box), Bind(this, onHit), Bind(this, onFinish)});
}

void Machines::ExplodeDynamiteBox(const ElementData& box) {
    MatchingGroup group;
    // The box covers several cells, and one of them on carpet is enough for the whole blast to
    // spread it.
    const bool isOnCarpet =
        std::ranges::any_of(box.Points(), [this](TilePos cell) { return Page().IsCoveredCarpet(cell); });
    Clearing().CheckExplodeAllElements(group,
                                       {.Cell = box.Pos, .Type = MatchType::SuperRainbow, .SpreadCarpet = isOnCarpet});
    Clearing().ClearMatchingGroup(group);
    Board().RunShakeAction(TilePageLayerShake::Violent);
    Animations().PlayExplodeEx(box.Area(), NodeType::ExplodeDynamiteBox, AnimationOrder::Top);
}

void Machines::ClearMagicHat(const Ref<ElementMagicHatNode>& hat) {
    Clearing().ClearLayered(hat, {.OnFinish = Bind(this, [this, hat] {
                                      // Only a finished hat turns into a special piece; one with
                                      // layers left is repaired where it stands.
                                      hat->IsExplodeFinish() ? EffectReplayElement(hat, hat->GetCreateEffectType())
                                                             : Clearing().RepairElementAt(hat->Cell());
                                  })});
}

void Machines::EffectReplayElement(const Ref<ElementNode>& node, EffectType effect) {
    constexpr float kBirthSeconds = 1 / 30.f;
    // The old node is taken off the page's and the board's lists before it is replaced, so neither
    // goes on tracking it.
    Page().RemvoeSpecialElement(node->Data());
    Board().RemoveMovingElementNode(node);
    const Ref<ElementNode> special = Clearing().ReplaceWithEffect(node, effect);
    // A piece that is in motion starts where the old node is drawn and joins the moving nodes.
    // This has to be done before the old node is recycled, since its position is read here.
    if (special->Data().Motion != MoveStatus::None) {
        special->SetPosition2D(node->Position2D());
        Board().AddMovingElementNode(special);
    }
    ElementPools::Instance().Recycle(node);
    // Held as being born for a thirtieth of a second, then released and its cell repaired.
    Clearing().TakeUp(special, MatchStatus::Borning);
    Page().AddSpecialElement(special->Data());
    special.As<ElementEffectNode>()->Appear();
    Animations().PlayAnimationNewEffect(special->Cell());
    After(kBirthSeconds, [this, special] {
        Clearing().Release(special);
        Clearing().RepairElementAt(special->Cell());
    });
}

void Machines::ClearPotionBottle(const Ref<ElementPotionBottleNode>& rack) {
    // The handler stays on the rack between hits, so it is added only when there is none. A second
    // copy would count every bottle twice.
    if (rack->OnPlayBottleExplode.IsEmpty()) {
        rack->OnPlayBottleExplode += Bind(this, [this, rack](TilePos cell, NodeType splash) {
            CountHit(rack);
            Animations().PlayExplode(cell, splash, rack->GetAnimationOrder());
        });
    }
    Clearing().ClearLayered(rack, {.Explode = HitByColor<ElementPotionBottle>(rack),
                                   .OnFinish = Bind(this, [this, rack] { LeaveOrStay(rack); })});
}

void Machines::ClearLightBulb(const Ref<ElementLightBulbNode>& shelf) {
    // Added once, as for the potion rack. Here the burst is given as an offset from the shelf, not
    // as a cell.
    if (shelf->OnPlayLightBulbExplode.IsEmpty()) {
        shelf->OnPlayLightBulbExplode += Bind(this, [this, shelf](Vec2 offset, NodeType burst) {
            CountHit(shelf);
            Animations().PlayExplodeByPosition(shelf->Position2D() + offset, burst, shelf->GetAnimationOrder());
        });
    }
    Clearing().ClearLayered(shelf, {.OnFinish = Bind(this, [this, shelf] { LeaveOrStay(shelf); })});
}

void Machines::ClearSlotMachine(const Ref<ElementSlotMachineNode>& machine) {
    // These two are assigned, not added, so setting them again on the next hit does no harm.
    machine->OnReadyExplode = Bind(this, [this, machine] { Clearing().CheckRefly(machine); });
    machine->TryLockCreatableTile = Bind(this, [this, machine] { return TryLockCreatableTile(*machine); });
    const auto explode = [this, machine](MatchType, const MatchData&, float seconds) {
        // A machine that is being restored takes no hit, but still has to report the finish so
        // that the clearing can end.
        if (machine->InRestore()) {
            machine->DoExplodeFinish();
            return;
        }
        machine->SetExplodeRound(Board().Family<Rounds>().Round);
        machine->DoExplode(seconds);
    };
    const auto onHit = [this, machine] {
        Clearing().PlayBreakEffect(machine);
        // The prizes were created and given their cells by TryLockCreatableTile; here they only
        // jump there.
        for (const Ref<ElementNode>& prize : machine->NewElementList) {
            Board().Family<Production>().JumpToPoint(prize, {.PopsIn = true});
        }
    };
    Clearing().ClearLayered(machine, {Bind(this, explode), Bind(this, onHit)});
}

bool Machines::TryLockCreatableTile(ElementSlotMachineNode& machine) {
    constexpr float kPrizeScale = 0.8f;
    auto& production = Board().Family<Production>();
    const Production::Cells cells = production.GetIdleTiles(ElementSlotMachineNode::kReels);
    // All or nothing: with fewer idle cells than reels, no prize is created and no cell is taken.
    if (cells.size() < ElementSlotMachineNode::kReels) {
        return false;
    }
    for (int reel = 0; const TilePos cell : cells) {
        const auto element =
            std::make_shared<ElementEffect>(machine.GetCreateEffectType(), *ElementFactory::CreateEmpty(cell));
        const Ref<ElementNode> prize = production.CreateElementAt(element, machine.GetProducePos(reel++), kPrizeScale);
        // Puts the prize on its cell as busy straight away, although it is still drawn at its
        // reel, so the cell is taken before the jump.
        production.Place(prize, MatchStatus::Actioning);
        machine.NewElementList.push_back(prize);
    }
    return true;
}

void Machines::ClearTarget(const Ref<ElementTargetNode>& booth) {
    const auto explode = [this, booth](MatchType, const MatchData&, float seconds) {
        // Counted on each hit; RestoreTarget can take the count back.
        Clearing().CollectGoal(booth->GetGoalType());
        booth->SetExplodeRound(Board().Family<Rounds>().Round);
        booth->DoExplode(seconds);
    };
    Clearing().ClearLayered(
        booth, {.Explode = Bind(this, explode), .OnFinish = Bind(this, [this, booth] { LeaveOrStay(booth); })});
}

void Machines::RestoreTarget(const Ref<ElementNode>& node, int round) {
    const Ref<ElementTargetNode> booth = node.As<ElementTargetNode>();
    // A booth that a UFO has locked on to is left as it is, and so is one whose time has not come.
    if (booth->Data().GetLockUFOCount() > 0 || !booth->IsReadyRestore(round)) {
        return;
    }
    if (Clearing().HasCollectGoal(GoalType::Target)) {
        // Takes back one target from the goal, and tells the board the same, so that the count and
        // what is shown stay in step.
        Play().Goals.CollectGoal(GoalType::Target, -1);
        Board().DidCollectGoal(GoalType::Target, -1, false);
    }
    booth->OnRestore();
}

void Machines::LeaveOrStay(const Ref<ElementNode>& node) {
    // Goals are not counted here; the callers have done so hit by hit.
    node->IsExplodeFinish() ? Clearing().DidClearElement(node) : Clearing().RepairElementAt(node->Cell());
}

void Machines::CountHit(const Ref<ElementNode>& node) {
    Clearing().CheckRefly(node);
    Clearing().CollectGoal(node->GetGoalType());
}

}  // namespace Game
