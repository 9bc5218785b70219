/*
 * Runs power boxes in two stages. A box whose layers are used up is parked until the board reaches
 * its waiting-actions step. One pass then counts the colours and hands the parked boxes a group
 * each while groups last, to be dyed in the most frequent colour. The boxes share that pass, which
 * ends when as many have finished as were counted.
 */
#include "match3/model/machines/PowerBoxes.h"

#include "match3/view/board/TilePageLayer.h"
#include "match3/view/elements/ElementNormalNode.h"
#include "match3/view/machines/ElementPowerBoxNode.h"

namespace Game {

void PowerBoxes::Init() {
    Handle(ElementType::PowerBox, &PowerBoxes::ClearPowerBox);
}

void PowerBoxes::ClearPowerBox(const Box& box) {
    const auto onFinish = [this, box] {
        box->IsExplodeFinish() ? AddWaitStableElement(box) : Clearing().RepairElementAt(box->Cell());
    };
    // The view shows its hits itself.
    Clearing().ClearLayered(box, {.OnHit = [] {}, .OnFinish = Bind(this, onFinish)});
}

void PowerBoxes::AddWaitStableElement(const Box& box) {
    box->SetStatus(MatchStatus::Clearing);
    box->EnterWaiting();
    Animations().AddNodeInLayer(box->Node(), AnimationOrder::Effect_Rainbow);
    _waitingStableElements.push_back(box);
    Board().CheckDidRepairElements();
}

bool PowerBoxes::OnSettling(Settling step) {
    const bool acts = step == Settling::WaitingActions && IsWaitingStableElements();
    if (acts) {
        HandleWaitStableElements();
    }
    return acts;
}

void PowerBoxes::HandleWaitStableElements() {
    Clearing().DisableTouch();
    _pass.emplace(Board());
    std::vector<Box> idle;
    for (const Box& box : std::exchange(_waitingStableElements, {})) {
        // Counting comes before the lookup, so the first box reads index 1; index 0 holds the most
        // frequent colour, which is the dye itself.
        _pass->AddMatchCount();
        const PowerBoxMatch::Pieces pieces = _pass->GetNthMostElements();
        if (pieces.empty()) {
            idle.push_back(box);
            continue;
        }
        Clearing().AddActioningElements(box);
        box->OnChangeColorFinished = Bind(this, [this, box, pieces] { Dye(box, pieces); });
        box->OnExplodeFinished =
            Bind(this, [this, box] { Clearing().DestroyElement(box, AnimationConstant::TimeElementClear); });
        box->EnterDyeing(_pass->GetMaxColor());
    }
    // Boxes without pieces finish only after the loop has counted every box. With one colour and
    // two boxes, finishing inside the loop would give 1 >= 1 and drop the pass before the second
    // box uses it.
    for (const Box& box : idle) {
        box->Data().Color = _pass->GetMaxColor();
        Clearing().DestroyElement(box, AnimationConstant::TimeElementClear);
        FinishBox();
    }
}

void PowerBoxes::Dye(const Box& box, PowerBoxMatch::Pieces pieces) {
    constexpr Vec2 kGemOffset{0, 0.7f};
    constexpr float kRegrowSeconds = 5 / 12.f;
    const ElementColor color = _pass->GetMaxColor();
    Random::Rules().Shuffle(pieces);
    for (const Ref<ElementNode>& piece : pieces) {
        // The groups were formed when the pass began, so a piece that has changed or been taken up
        // since is left out.
        if (!piece || !piece->Data().IsNormal() || piece->Status() != MatchStatus::None) {
            continue;
        }
        Animations().PlayPowerBoxLightAnimation(box->Node().ToWorld(kGemOffset), piece->WorldPosition(), color);
        piece->SetStatus(MatchStatus::Evolving);
        piece->Data().Color = color;
        piece.As<ElementNormalNode>()->ReloadElement();
        _pass->ResultElements.push_back(piece);
    }
    After(kRegrowSeconds, [this] { FinishBox(); });
}

void PowerBoxes::FinishBox() {
    _pass->AddFinishCount();
    if (_pass->IsFinish()) {
        // The pass is emptied before the call, so `IsBusy` is already false while the dyed pieces
        // are handled.
        Clearing().ActionDidDoneWithElements(std::exchange(_pass, {})->ResultElements);
        Clearing().EnableTouch();
    }
}

}  // namespace Game
