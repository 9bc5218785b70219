/*
 * Counts bears and octopuses that come to rest on exit tiles, releases bears from their boxes, and
 * lets octopuses climb at the end of a round. OnElementAtRest tries both kinds through TryLeave,
 * which counts the traveller before its view is flown to the goal. Octopuses decide after a delay,
 * and _undecidedOctopuses keeps the family busy until the last has decided and the board is
 * checked.
 */
#include "match3/model/production/Travellers.h"

#include "match3/model/production/Production.h"
#include "match3/model/rounds/Rounds.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/producers/ElementBearBoxNode.h"
#include "match3/view/producers/ElementTravellerNode.h"

namespace Game {
namespace {

constexpr int kBearsInBox = 3;

}  // namespace

void Travellers::Init() {
    Handle(ElementType::BearBox, &Travellers::ClearBearBox);
    Board().Family<Rounds>().SetRoundEndHandler(ElementType::Octopus, Bind(this, &Travellers::OnRoundOctopusEnd));
}

void Travellers::ClearBearBox(const Ref<ElementBearBoxNode>& box) {
    Board().Family<Production>().ClearContainer(box, Bind(this, [this, box] { CreateBear3(*box); }));
}

void Travellers::CreateBear3(const ElementBearBoxNode& box) {
    auto& production = Board().Family<Production>();
    const Production::Cells cells = production.GetIdleNormals(ElementColor::None, kBearsInBox);
    // Bears without a cell go straight to the goal. With 2 cells found, Produce launches bears 0
    // and 1 and CollectBear takes index 2, so no index is used twice.
    CollectBear(box, kBearsInBox - static_cast<int>(cells.size()));
    production.Produce(box, cells, MatchStatus::Actioning);
}

void Travellers::CollectBear(const ElementBearBoxNode& box, int count) {
    auto& production = Board().Family<Production>();
    // The index is tested first, so CountGoal is not called for a bear beyond the last. A refusal
    // ends the loop, and the remaining bears are not made.
    for (int index = kBearsInBox - count; index < kBearsInBox && Clearing().CountGoal(GoalType::Bear); ++index) {
        // Over the other goal flights, like a bear that leaves at an exit. It sets off once it has jumped out.
        const auto bear =
            production.CreateElementFromNode(box, index, box.Cell(), AnimationOrder::CollectGoal).As<ElementBearNode>();
        FlyBear(bear);
    }
}

void Travellers::FlyBear(const Ref<ElementBearNode>& bear) {
    bear->PlayJumpOut();
    Sequence().AppendCallback(
        Bind(this, [this, bear] { Board().Flights().PlayCollectBearNode(GoalType::Bear, bear); }));
    BoardFeedback::Play(SoundEffect::ElementBearFall);
}

bool Travellers::TryLeave(const Ref<ElementNode>& node, ElementType type, GoalType goal) {
    const ElementData& element = node->Data();
    const bool isLeaving = element.Status == MatchStatus::Clearing || element.IsStatusCleared();
    if (element.Type != type || isLeaving || element.IsLocked() || !Page().IsTileExit(element.Pos)) {
        return false;
    }
    node->StopIdleActions();
    // CountGoal comes after the other tests because it counts as well as asks. If it refuses, the
    // traveller stays on the board.
    if (!Clearing().CountGoal(goal)) {
        return false;
    }
    Board().RemoveMovingElementNode(node);
    GoalLayer& layer = Board().Goals();
    layer.AddNodeInLayer(node->Node(), AnimationOrder::CollectGoal,
                         layer.Node().ToLocal(Board().GetTilePositionToWorldSpace(element.Pos)));
    return true;
}

bool Travellers::CheckCollectBear(const Ref<ElementNode>& node) {
    if (!TryLeave(node, ElementType::Bear, GoalType::Bear)) {
        return false;
    }
    FlyBear(node.As<ElementBearNode>());
    Clearing().RetireElement(node);
    return true;
}

bool Travellers::CheckCollectOctopus(const Ref<ElementNode>& node) {
    constexpr float kBeatSeconds = 0.1f;
    if (!TryLeave(node, ElementType::Octopus, GoalType::Octopus)) {
        return false;
    }
    // The Clearing status keeps TryLeave from counting the octopus again before it is retired at
    // 0.1 s. The flight starts at 0.2 s, and its callback holds the node until then.
    Clearing().TakeUp(node, MatchStatus::Clearing);
    const float moveTime = node.As<ElementOctopusNode>()->PlayCollectAnimation();
    After(kBeatSeconds, [this, node] {
        BoardFeedback::Play(SoundEffect::OctopusDown);
        Clearing().RetireElement(node);
    });
    After(2 * kBeatSeconds, [=, this] { Board().Flights().PlayCollectOctopusNode(GoalType::Octopus, node, moveTime); });
    return true;
}

void Travellers::OnRoundOctopusEnd(const Ref<ElementNode>& node, int round) {
    constexpr float kPauseSeconds = 0.3f;
    ++_undecidedOctopuses;
    After(kPauseSeconds, [=, this, element = node->SharedData()] {
        if (Page().GetElementAt(element->Pos) == element) {
            Climb(node.As<ElementOctopusNode>(), round);
        }
        // Climb may call OnRoundOctopusEnd again, so the count drops after it. A single octopus
        // that has to wait takes the count through 1, 2, 1 and not 0, which puts off the board
        // check.
        if (--_undecidedOctopuses == 0) {
            Board().CheckDidRepairElements();
        }
    });
}

void Travellers::Climb(const Ref<ElementOctopusNode>& octopus, int round) {
    constexpr float kCrouchSeconds = 19 / 60.f;
    const ElementData* below = FindGivingWayBelow(octopus->Cell());
    if (octopus->IsJump() && below && below->Status == MatchStatus::Clearing) {
        octopus->SetIsChangeElement(true);
        return;
    }
    const ElementPtr above = Page().GetElementAt(octopus->Cell().Step(TileDirection::Up));
    const bool isFree = octopus->Data().IsStatusExchangeable() && octopus->Data().IsMoveable();
    if (below || !isFree || !above || above->IsEmpty() || !octopus->IsCanJumpToUp(*above)) {
        octopus->OnRoundEnd(round);
    } else if (!above->IsStatusExchangeable()) {
        // The element above is busy, so the octopus waits another 0.3 s and goes through all the
        // tests again.
        OnRoundOctopusEnd(octopus, round);
    } else {
        octopus->PlayJumpOut();
        Board().JumpToElement(octopus, above, kCrouchSeconds);
    }
}

/// An element that is about to leave the pile on which a cell rests.
const ElementData* Travellers::FindGivingWayBelow(TilePos cell) const {
    // From row 3, a moveable piece at row 4 lets the search reach a Clearing one at row 5, while
    // an unmoveable one at row 4 ends it. The first test precedes the break, so an unmoveable
    // element that is itself Clearing is still found. Gaps are passed over.
    for (int row = cell.Row + 1; row <= Page().Window().Last.Row; ++row) {
        const ElementData* element = Page().GetElementAt({row, cell.Col}).get();
        if (element && (element->Status == MatchStatus::Clearing || element->IsUFOLockFull())) {
            return element;
        }
        if (element && !element->IsMoveable()) {
            break;
        }
    }
    return nullptr;
}

}  // namespace Game
