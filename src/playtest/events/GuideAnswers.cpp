#include "playtest/events/GuideAnswers.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/GuideMainView.h"
#include "merge/guides/MergeGuideLayer.h"
#include "playtest/Driver.h"
#include "playtest/Inspector.h"
#include "playtest/merge/MergePlayer.h"

namespace Playtest {
using namespace Game;

namespace {

/// How long a step may take to come up after the one before, its delay and its fade included.
constexpr float kStepSeconds = 8;
/// How long a guide may take to go on after the player's answer: a dig's clip, a flight to a panel.
constexpr float kAnswerSeconds = 8;
constexpr float kPoll = 0.1f;
/// How long a player waits for an answer to take before giving it again.
constexpr float kRetrySeconds = 2;

Ref<MergeGuideLayer> MergeLayer() {
    const Ref<GameObject> node = Driver::Find("MergeGuideLayer");
    return node ? node->Get<MergeGuideLayer>() : nullptr;
}

std::optional<std::string> OverlayStep(const GuideMainView& overlay);

/// The overlay on top: a guide that leads into a view may leave its own under the view's.
Ref<GuideMainView> Overlay() {
    const std::vector<Ref<GameObject>> nodes = Inspector::Matching("GuideMainView");
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (const Ref<GuideMainView> overlay = (*node)->Get<GuideMainView>(); overlay && OverlayStep(*overlay)) {
            // One that a view has come over is no longer the player's to answer, nor to see.
            const GameObject* cover = Inspector::CoverOf(**node);
            const Ref<GameObject> raised = overlay->GetBindGuideBtn();
            const auto isWithin = [cover](const GameObject& root) {
                return cover && cover->Path().starts_with(root.Path());
            };
            if (!cover || isWithin(**node) || (raised && isWithin(*raised))) {
                return overlay;
            }
        }
    }
    return nullptr;
}

std::string GuideName() {
    const MergeGuideCfgPtr& running = GuideMainData::Instance().RunningGuide();
    return running ? fmt::format("merge guide {}", static_cast<int>(running->ID)) : std::string("a merge guide");
}

/// What the overlay shows now: its text, the control it raises, its darkness.
std::optional<std::string> OverlayStep(const GuideMainView& overlay) {
    std::string text;
    if (const Ref<GameObject> explain = overlay.Node().Find("ExplainBg"); explain && explain->IsActive()) {
        const Ref<GameObject> label = explain->Find("titleguide");
        const Ref<Text> words = label ? label->Get<Text>() : nullptr;
        text = words ? fmt::format("\"{}\"", words->GetText()) : std::string("its text");
    }
    // A control stays raised by an overlay that has gone dark and pointless; only one that shows something leads.
    const Ref<Image> shade = overlay.Node().Get<Image>();
    const bool isDark = shade && shade->Alpha() > 0;
    const auto isShown = [&overlay](const char* part) {
        const Ref<GameObject> node = overlay.Node().Find(part);
        return node && node->IsActive();
    };
    const bool isPointing = isShown("GuideArrow") || isShown("GuideFinger");
    const Ref<GameObject> raised = overlay.GetBindGuideBtn();
    if (text.empty() && !isDark && !isPointing) {
        return std::nullopt;
    }
    return fmt::format("the guide overlay at {}{}{}", text, text.empty() || !raised ? "" : " on ",
                       raised ? raised->Path() : "");
}

/// Taps a control on or below `node`; false when none can be reached.
bool TapInside(Driver& driver, const GameObject& node) {
    for (const Inspector::Control& control : Inspector::Controls()) {
        if (control.Node->Path().starts_with(node.Path())) {
            driver.Tap(control.Point);
            return true;
        }
    }
    if (const std::optional<Vec2> point = Inspector::TapPoint(node)) {
        driver.Tap(*point);
        return true;
    }
    return false;
}

void AnswerMergeStep(Driver& driver, MergeGuideLayer& layer, const std::string& shown) {
    const GuideStepConfig step = *layer.ShownStep();
    const auto cell = [&layer](GuideCell at) { return MergePlayer::PointOf(layer.GetCellPosition(at)); };
    switch (step.OpType) {
        case GuideOpType::ClickButton: {
            const Ref<GameObject> button = layer.GetGuideButton ? layer.GetGuideButton(step.ButtonID) : nullptr;
            if (!button || !button->IsActive()) {
                throw std::runtime_error(fmt::format("{} points at button {}, which is not on show", shown,
                                                     static_cast<int>(step.ButtonID)));
            }
            if (!TapInside(driver, *button)) {
                throw std::runtime_error(fmt::format("{} points at {}, which cannot be tapped: {}", shown,
                                                     button->Path(), Inspector::WhyUntappable(*button)));
            }
            return;
        }
        case GuideOpType::DragToTarget: {
            if (!layer.GetCellPosition) {
                throw std::runtime_error(shown + " asks for a drag on a board it cannot place");
            }
            const std::optional<Vec2> start = layer.GetStartDragPosition
                                                  ? layer.GetStartDragPosition(const_cast<GuideStepConfig&>(step))
                                                  : std::nullopt;
            driver.Drag(start ? MergePlayer::PointOf(*start) : cell(step.BeginCell), cell(step.TargetCell));
            return;
        }
        case GuideOpType::CellClick:
            if (!layer.GetCellPosition) {
                throw std::runtime_error(shown + " asks for a tap on a board it cannot place");
            }
            driver.Tap(cell(step.TargetCell));
            return;
        case GuideOpType::AreaClick:
            driver.Tap(MergePlayer::PointOf(Vec2(layer.Node().ToWorld(step.MaskClickArea.Center()))));
            return;
        default:
            // Any touch goes on: the player taps the text that says so.
            driver.Tap(MergePlayer::PointOf(Vec2(layer.Node().ToWorld(step.ContentPositon))));
            return;
    }
}

/// True while a guide is up, though between two of its steps.
bool IsGuideUp() {
    return MergeLayer() || GuideMainData::Instance().HasMergeGuide() || Overlay();
}

}  // namespace

std::optional<std::string> GuideAnswers::Shown() {
    if (const Ref<MergeGuideLayer> layer = MergeLayer()) {
        if (const GuideStepConfig* step = layer->ShownStep()) {
            return fmt::format("{} at {}", GuideName(), step->GuideContent);
        }
    }
    if (const Ref<GuideMainView> overlay = Overlay()) {
        return OverlayStep(*overlay);
    }
    return std::nullopt;
}

void GuideAnswers::Answer(Driver& driver) {
    std::optional<std::string> shown;
    for (float waited = 0; !(shown = Shown()) && waited < kStepSeconds; waited += kPoll) {
        driver.Wait(kPoll);
    }
    if (!shown) {
        throw std::runtime_error(IsGuideUp() ? "a guide is up and shows no step" : "no guide is on show");
    }
    // A step may take touches only a moment after it shows: a player who sees nothing happen taps again.
    for (float waited = 0; waited < kAnswerSeconds;) {
        if (const Ref<MergeGuideLayer> layer = MergeLayer(); layer && layer->ShownStep()) {
            AnswerMergeStep(driver, *layer, *shown);
        } else if (const Ref<GuideMainView> overlay = Overlay()) {
            const Ref<GameObject> raised = overlay->GetBindGuideBtn();
            if (!raised || !TapInside(driver, *raised)) {
                driver.Tap(Screen::Size() / 2.f);
            }
        }
        for (float still = 0; still < kRetrySeconds; still += kPoll, waited += kPoll) {
            driver.Wait(kPoll);
            if (Shown() != shown) {
                return;
            }
        }
    }
    throw std::runtime_error(fmt::format("{} stays where it was after the player's answer", *shown));
}

int GuideAnswers::Through(Driver& driver) {
    for (int steps = 0; steps < kMostSteps; ++steps) {
        for (float waited = 0; !Shown() && IsGuideUp() && waited < kStepSeconds; waited += kPoll) {
            driver.Wait(kPoll);
        }
        if (!Shown()) {
            if (IsGuideUp()) {
                throw std::runtime_error("a guide stays up with no step on show: the player cannot answer it");
            }
            return steps;
        }
        Answer(driver);
    }
    throw std::runtime_error(
        fmt::format("{} does not end after {} answers", Shown().value_or("the guide"), kMostSteps));
}

}  // namespace Playtest
