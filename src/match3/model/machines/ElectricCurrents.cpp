#include "match3/model/machines/ElectricCurrents.h"

#include "match3/model/elements/LineElements.h"
#include "match3/model/flights/FlyingEffects.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/machines/ElectricCurrentNode.h"

namespace Game {
namespace {

constexpr size_t kEnds = 2;

}  // namespace

void ElectricCurrents::Init() {
    Handle(ElementType::ElectricCurrent, &ElectricCurrents::ClearElectricCurrent);
    for (const UShapeList& line : Page().GetTilePageCfg().ElectricCurrents.UShapeLists) {
        ElectricCurrent& current = _currents.emplace_back();
        const auto record = std::make_shared<ElectricCurrentData>();
        for (const TilePos cell : line.TilePoints) {
            const auto piece = std::dynamic_pointer_cast<ElementElectricCurrent>(Page().GetElementAt(cell));
            if (piece && !piece->Current) {
                piece->Current = record;
                record->AddElectricCurrent(piece);
                current.ElementNodes.push_back(Elements().GetElementNodeAt<ElectricCurrentNode>(cell));
            }
        }
        for (const Segment& segment : current.ElementNodes) {
            Reload(current, segment);
        }
    }
}

void ElectricCurrents::Reload(const ElectricCurrent& current, const Segment& segment) {
    const auto at = std::ranges::find(current.ElementNodes, segment);
    std::vector<TilePos> neighbours;
    if (at != current.ElementNodes.begin()) {
        neighbours.push_back(at[-1]->Cell());
    }
    if (at + 1 != current.ElementNodes.end()) {
        neighbours.push_back(at[1]->Cell());
    }
    segment->Reload(neighbours);
}

void ElectricCurrents::ClearElectricCurrent(const Segment& end) {
    const auto found = std::ranges::find_if(_currents, [&](const ElectricCurrent& current) {
        return current.ElementNodes.size() > kEnds &&
               (current.ElementNodes.front() == end || current.ElementNodes.back() == end);
    });
    if (found == _currents.end()) {
        end->SetStatus(MatchStatus::Clearing);
        return;
    }
    const size_t hits = std::max<size_t>(1, end->Match().MatchCountByType.size());
    end->Match().ClearMatchCount();
    Clearing().TakeUp(end, MatchStatus::Actioning);
    After(end->Match().MatchDelayTime, [this, &current = *found, end, hits] {
        if (current.ElementNodes.size() <= kEnds) {
            return;
        }
        const bool isCrawling = std::ranges::count(current.Steps, end) > 0;
        current.Steps.insert(current.Steps.end(), hits, end);
        if (!isCrawling) {
            PlayMoveNext(current, end);
        }
    });
}

void ElectricCurrents::PlayMoveNext(ElectricCurrent& current, const Segment& end) {
    constexpr float kHandOverTime = 16 / 60.f;
    std::vector<Segment>& segments = current.ElementNodes;
    const Segment next = segments.front() == end ? segments[1] : segments.end()[-2];
    std::erase(segments, next);
    next->Data().As<ElementElectricCurrent>()->Current->RemoveElectricCurrent(next->Key());
    Clearing().TakeUp(end, MatchStatus::Actioning);
    if (segments.size() == kEnds) {
        for (const Segment& last : segments) {
            Clearing().TakeUp(last, MatchStatus::Clearing);
            Clearing().CheckRefly(last, true);
        }
    }
    BoardFeedback::Play(SoundEffect::ElectricCurrentMatch);
    end->PlayMoveNext(*next);
    After(kHandOverTime, [=, this] { OnMoveToNextNode(end, next); });
    After(ElectricCurrentNode::kStepSeconds, [this, &current, end, next] {
        next->Node().Destroy();
        Reload(current, end);
        CheckExplodeFinish(current, end);
    });
}

void ElectricCurrents::OnMoveToNextNode(const Segment& end, const Segment& next) {
    const TilePos left = end->Cell();
    Elements().RemoveElementNode(end);
    Elements().RemoveElementNode(next);
    Page().RemoveElement(next->Data());
    Page().MoveElement(end->SharedData(), next->Cell());
    Elements().SetElementNode(end);
    Board().Family<FlyingEffects>().UFOFollow(end);
    Clearing().RepairElementAt(left);
}

void ElectricCurrents::CheckExplodeFinish(ElectricCurrent& current, const Segment& end) {
    current.Steps.erase(std::ranges::find(current.Steps, end));
    if (current.ElementNodes.size() == kEnds) {
        // The other end may still be on its way.
        std::erase(current.Steps, end);
        if (current.Steps.empty()) {
            PlayExplodeEnd(current);
        }
    } else if (std::ranges::count(current.Steps, end) > 0) {
        PlayMoveNext(current, end);
    } else {
        Clearing().Release(end);
        Clearing().RepairElementAt(end->Cell());
    }
}

void ElectricCurrents::PlayExplodeEnd(const ElectricCurrent& current) {
    constexpr float kDischargeSeconds = 0.6f;
    const std::vector<Segment>& ends = current.ElementNodes;
    BoardFeedback::Play(SoundEffect::ElectricCurrentExplode);
    Animations().PlayExplodeByPosition((ends[0]->Position2D() + ends[1]->Position2D()) / 2.f,
                                       NodeType::ElectricCurrentExplode, AnimationOrder::ElectricCurrent);
    for (const Segment& end : ends) {
        end->PlayAnimation();
        After(kDischargeSeconds, [this, end] {
            Clearing().CollectGoal(end->GetGoalType());
            Clearing().DidClearElement(end);
        });
    }
}

}  // namespace Game
