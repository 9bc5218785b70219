#include "match3/model/machines/PowerBoxes.h"

#include "match3/model/specials/RainbowSweep.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/elements/ElementNormalNode.h"
#include "match3/view/machines/ElementPowerBoxNode.h"

namespace Game {

void PowerBoxes::Init() {
    Handle(ElementType::PowerBox, &PowerBoxes::ClearPowerBox);
}

void PowerBoxes::ClearPowerBox(const Ref<ElementPowerBoxNode>& box) {
    const auto onFinish = [this, box] {
        box->IsExplodeFinish() ? AddWaitStableElement(box) : Clearing().RepairElementAt(box->Cell());
    };
    // The view shows its hits itself.
    Clearing().ClearLayered(box, {.OnHit = [] {}, .OnFinish = Bind(this, onFinish)});
}

void PowerBoxes::AddWaitStableElement(const Ref<ElementPowerBoxNode>& box) {
    box->SetStatus(MatchStatus::Clearing);
    box->EnterWaiting();
    Animations().AddNodeInLayer(box->Node(), AnimationOrder::Effect_Rainbow);
    _waitingStableElements.push_back(box);
    Board().CheckDidRepairElements();
}

bool PowerBoxes::OnSettling(Settling step) {
    if (step != Settling::WaitingActions || _waitingStableElements.empty()) {
        return false;
    }
    HandleWaitStableElements();
    return true;
}

void PowerBoxes::HandleWaitStableElements() {
    const std::vector<Pieces> colors = ColorClassifyElements();
    const std::vector<Ref<ElementPowerBoxNode>> boxes = std::exchange(_waitingStableElements, {});
    _dyeingBoxes = static_cast<int>(boxes.size());
    Clearing().DisableTouch();
    for (size_t rank = 1; const Ref<ElementPowerBoxNode>& box : boxes) {
        const Action<> destroy =
            Bind(this, [this, box] { Clearing().DestroyElement(box, AnimationConstant::TimeElementClear); });
        if (!colors.empty()) {
            box->EnterDyeing(colors.front().front()->Data().Color);
        }
        if (rank < colors.size()) {
            Clearing().AddActioningElements(box);
            box->OnChangeColorFinished = Bind(this, [this, box, pieces = colors[rank++]] { Dye(box, pieces); });
            box->OnExplodeFinished = destroy;
        } else {
            destroy();
            FinishBox();
        }
    }
}

std::vector<PowerBoxes::Pieces> PowerBoxes::ColorClassifyElements() const {
    std::vector<Pieces> colors;
    for (const RainbowSweep::Candidates& color : RainbowSweep::GroupByColor(Board(), true)) {
        colors.push_back(color.Pieces);
    }
    std::ranges::stable_sort(colors, std::greater(), &Pieces::size);
    return colors;
}

void PowerBoxes::Dye(const Ref<ElementPowerBoxNode>& box, Pieces pieces) {
    constexpr Vec2 kGemOffset{0, 0.7f};
    constexpr float kRegrowSeconds = 5 / 12.f;
    const ElementColor color = box->Data().Color;
    Random::Rules().Shuffle(pieces);
    for (const Ref<ElementNode>& piece : pieces) {
        if (!piece || !piece->Data().IsNormal() || piece->Status() != MatchStatus::None) {
            continue;
        }
        Animations().PlayPowerBoxLightAnimation(box->Node().ToWorld(kGemOffset), piece->WorldPosition(), color);
        piece->SetStatus(MatchStatus::Evolving);
        piece->Data().Color = color;
        piece.As<ElementNormalNode>()->ReloadElement();
        _resultElements.push_back(piece);
    }
    After(kRegrowSeconds, [this] { FinishBox(); });
}

void PowerBoxes::FinishBox() {
    if (--_dyeingBoxes == 0) {
        Clearing().ActionDidDoneWithElements(std::exchange(_resultElements, {}));
        Clearing().EnableTouch();
    }
}

}  // namespace Game
