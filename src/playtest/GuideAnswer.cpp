#include "playtest/GuideAnswer.h"

#include <fmt/format.h>

#include "app/scenes/LoadingScene.h"
#include "app/views/BaseView.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/GuideMainView.h"
#include "home/tasks/ControllerManager.h"
#include "match3/model/board/GameData.h"
#include "match3/scene/GameScene.h"
#include "match3/scene/guides/ElementGuideView.h"
#include "match3/scene/guides/LevelGuideLayer.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/state/MergeHelper.h"
#include "playtest/Driver.h"
#include "playtest/Inspector.h"
#include "playtest/level/LevelPlayer.h"
#include "playtest/merge/MergePlayer.h"

namespace Playtest {
using namespace Game;

namespace {

/// How long a step may take to come up after the one before, its delay and its fade included.
constexpr float kStepSeconds = 8;
/// How long a step may take to go on after the player's answer: what a guided tap opens, a dig's clip, a flight to a
/// panel, a step's dismissal.
constexpr float kAnswerSeconds = 8;
/// How long a player waits for an answer to take before giving it again.
constexpr float kRetrySeconds = 2;
constexpr float kPollSeconds = 0.1f;
/// How long the screen stays as it is, with no guide up or on its way, before a player takes the guides as done.
constexpr float kSettledSeconds = 1.5f;

Ref<MergeGuideLayer> MergeLayer() {
    const Ref<GameObject> node = Driver::Find("MergeGuideLayer");
    return node ? node->Get<MergeGuideLayer>() : nullptr;
}

std::string MergeGuideName() {
    const MergeGuideCfgPtr& running = GuideMainData::Instance().RunningGuide();
    return running ? fmt::format("merge guide {}", ToInt(running->ID)) : std::string("a merge guide");
}

/// The words of the overlay's bubble, by their key where they have one; empty while it says nothing.
std::string OverlayText(const GuideMainView& overlay) {
    const Ref<GameObject> bubble = overlay.Node().Find("ExplainBg");
    const Ref<GameObject> label = bubble && bubble->IsActive() ? bubble->Find("titleguide") : nullptr;
    if (!label) {
        return "";
    }
    if (const Ref<ZDLocalizedText> localized = label->Get<ZDLocalizedText>();
        localized && !localized->LocalizedKey().empty()) {
        return fmt::format("\"{}\"", localized->LocalizedKey());
    }
    const Ref<Text> words = label->Get<Text>();
    return words ? fmt::format("\"{}\"", words->GetText()) : std::string("its text");
}

/// What the overlay asks of the player now: its text, the control it raises under its darkness or its pointer.
std::optional<std::string> OverlayStep(const GuideMainView& overlay) {
    const std::string text = OverlayText(overlay);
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

/// The overlay on top: a guide that leads into a view may leave its own under the view's, and one that a view has
/// come over is no longer the player's to answer, nor to see.
Ref<GuideMainView> TopOverlay() {
    const std::vector<Ref<GameObject>> nodes = Inspector::Matching("GuideMainView");
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (const Ref<GuideMainView> overlay = (*node)->Get<GuideMainView>(); overlay && OverlayStep(*overlay)) {
            const GameObject* cover = Inspector::CoverOf(**node);
            const Ref<GameObject> raised = overlay->GetBindGuideBtn();
            if (!cover || cover->IsUnder(**node) || (raised && cover->IsUnder(*raised))) {
                return overlay;
            }
        }
    }
    return nullptr;
}

std::string OverlaysShown() {
    std::string shown;
    for (const Ref<GuideMainView>& overlay : World::FindAll<GuideMainView>()) {
        // One that still raises a control holds it above the rest, though it says nothing more.
        const Ref<GameObject> raised = overlay->GetBindGuideBtn();
        if (const std::optional<std::string> step = OverlayStep(*overlay)) {
            shown += *step + "; ";
        } else if (raised) {
            shown += fmt::format("the guide overlay on {}; ", raised->Path());
        }
    }
    return shown;
}

/// A level's lesson and its new element's popup; `isBetweenSteps` names a lesson that shows none of its steps for now.
std::string LevelGuidesShown(bool isBetweenSteps) {
    const Ref<GameScene> scene = World::FindFirst<GameScene>();
    if (!scene) {
        return "";
    }
    std::string shown;
    if (const Ref<LevelGuideLayer>& lesson = scene->GetGuideLayer()) {
        const GuideStepCfg* step = lesson->ShownStep();
        if (step) {
            shown += fmt::format("the lesson of level {} at step {} (\"{}\"); ", scene->GetGameData().LevelID(),
                                 step->StepID, step->GuideContentKey());
        } else if (isBetweenSteps) {
            shown += fmt::format("the lesson of level {} between two steps; ", scene->GetGameData().LevelID());
        }
    }
    if (World::FindFirst<ElementGuideView>()) {
        shown += fmt::format("the new element's popup of level {}; ", scene->GetGameData().LevelID());
    }
    return shown;
}

std::string MergeGuideShown() {
    const MergeGuideCfgPtr& guide = GuideMainData::Instance().RunningGuide();
    if (!guide || guide->Steps.empty()) {
        return "";
    }
    return fmt::format("{} at \"{}\"; ", MergeGuideName(), guide->Steps.front().GuideContent);
}

std::string WithoutLastSeparator(std::string parts) {
    if (parts.ends_with("; ")) {
        parts.resize(parts.size() - 2);
    }
    return parts;
}

/// True while a guide has a step to come that the player will be able to answer, though between two of its steps.
bool IsStepToCome() {
    return MergeLayer() || GuideMainData::Instance().HasMergeGuide() || TopOverlay() || !LevelGuidesShown(true).empty();
}

/// True while the screen is on its way to what comes next, where a guide may yet start: a scene that loads, a popup
/// that opens or one that a guide of the board has handed over to and which starts its own once open, or a queue of
/// popups with tasks still to run (the town's guide is one, on the way home from the board).
bool IsSettling() {
    const MergeHelper::RunFlags& flags = MergeHelper::Flags();
    if (LoadingScene::IsLoadingActive() || flags.MergeStoreGuideInAlert || flags.MergeMaterialGuideInAlert ||
        flags.MergeWareHouseProductGuideInAlert || flags.MergeEnergyAssistGuideInAlert ||
        flags.MergeGalleryGuideInAlert) {
        return true;
    }
    for (const ControllerManager::Queue& queue :
         {ControllerManager::GetMainTaskController(), ControllerManager::PageTaskController(),
          ControllerManager::MergeTaskController()}) {
        if (queue && !queue->QueueIsNull()) {
            return true;
        }
    }
    return std::ranges::any_of(World::FindAll<BaseView>(), [](const Ref<BaseView>& view) { return view->IsShowing(); });
}

/// Waits for the next step to show; false once no guide is up or on its way and the screen has stayed as it is for a
/// while, or after `kStepSeconds`.
bool AwaitNextStep(Driver& driver) {
    size_t look = Inspector::Fingerprint();
    float still = 0;
    for (float waited = 0; waited < kStepSeconds; waited += kPollSeconds) {
        if (ShownGuideStep()) {
            return true;
        }
        const size_t now = Inspector::Fingerprint();
        still = now == look && !IsStepToCome() && !IsSettling() ? still + kPollSeconds : 0;
        look = now;
        if (still >= kSettledSeconds) {
            return false;
        }
        driver.Wait(kPollSeconds);
    }
    return ShownGuideStep().has_value();
}

/// Where a finger reaches a control on or below `node`, and which; nothing when it reaches none.
std::optional<Inspector::Control> ReachInside(const Ref<GameObject>& node) {
    for (const Inspector::Control& control : Inspector::Controls()) {
        if (control.Node->IsUnder(*node)) {
            return control;
        }
    }
    // What the guide points at may lie inside its control, as a tab's icon does.
    if (const std::optional<Vec2> point = Inspector::TapPoint(*node)) {
        return Inspector::Control{node, *point};
    }
    return std::nullopt;
}

/// What a finger taps to answer a step about `button`: an order's card is raised whole, and serving it is its button's.
Ref<GameObject> TargetOf(GuideButtonID id, const Ref<GameObject>& button) {
    if (id == GuideButtonID::OrderFinish && button) {
        return button->Find("Finish");
    }
    return button;
}

/// Waits, as a player does, while what the merge guide's step asks for is not yet on show: the loading screen still
/// covers the scene that the guide has come into, or the button that it raises is hidden or covered. Ends as soon as
/// the step can be answered, or is no longer the one on show.
void AwaitMergeTarget(Driver& driver, const std::optional<std::string>& shown) {
    const auto isReady = [] {
        const Ref<MergeGuideLayer> layer = MergeLayer();
        const GuideStepConfig* step = layer ? layer->ShownStep() : nullptr;
        if (!step) {
            return true;
        }
        if (LoadingScene::IsLoadingActive()) {
            return false;
        }
        if (step->OpType != GuideOpType::ClickButton) {
            return true;
        }
        const Ref<GameObject> button = layer->GetGuideButton ? layer->GetGuideButton(step->ButtonID) : nullptr;
        const Ref<GameObject> target = TargetOf(step->ButtonID, button);
        return target && target->IsActive() && ReachInside(target);
    };
    for (float waited = 0; !isReady() && ShownGuideStep() == shown && waited < kStepSeconds; waited += kPollSeconds) {
        driver.Wait(kPollSeconds);
    }
}

/// The touch that answers a merge guide's step, as its kind asks; throws where no player could give it.
std::function<void()> MergeStepAnswer(Driver& driver, MergeGuideLayer& layer, const std::string& shown,
                                      std::string& answer) {
    const GuideStepConfig step = *layer.ShownStep();
    const auto cell = [&layer](GuideCell at) { return MergePlayer::PointOf(layer.GetCellPosition(at)); };
    switch (step.OpType) {
        case GuideOpType::ClickButton: {
            const Ref<GameObject> button =
                TargetOf(step.ButtonID, layer.GetGuideButton ? layer.GetGuideButton(step.ButtonID) : nullptr);
            if (!button || !button->IsActive()) {
                throw GuideStuck(
                    fmt::format("{} points at button {}, which is not on show", shown, ToInt(step.ButtonID)));
            }
            const std::optional<Inspector::Control> reach = ReachInside(button);
            if (!reach) {
                throw GuideStuck(fmt::format("{} points at {}, which cannot be tapped: {}", shown, button->Path(),
                                             Inspector::WhyUntappable(*button)));
            }
            answer = "tapped " + reach->Node->Path();
            return [&driver, at = reach->Point] { driver.Tap(at); };
        }
        case GuideOpType::DragToTarget: {
            if (!layer.GetCellPosition) {
                throw GuideStuck(shown + " asks for a drag on a board it cannot place");
            }
            GuideStepConfig asked = step;
            const std::optional<Vec2> start =
                layer.GetStartDragPosition ? layer.GetStartDragPosition(asked) : std::nullopt;
            const Vec2 from = start ? MergePlayer::PointOf(*start) : cell(step.BeginCell);
            const Vec2 to = cell(step.TargetCell);
            answer = fmt::format("dragged cell {} to cell {}", step.BeginCell.Slot(), step.TargetCell.Slot());
            return [&driver, from, to] { driver.Drag(from, to); };
        }
        case GuideOpType::CellClick: {
            if (!layer.GetCellPosition) {
                throw GuideStuck(shown + " asks for a tap on a board it cannot place");
            }
            const Vec2 at = cell(step.TargetCell);
            answer = fmt::format("tapped cell {}", step.TargetCell.Slot());
            return [&driver, at] { driver.Tap(at); };
        }
        case GuideOpType::AreaClick: {
            const Vec2 at = MergePlayer::PointOf(Vec2(layer.Node().ToWorld(step.MaskClickArea.Center())));
            answer = "tapped the area it lit";
            return [&driver, at] { driver.Tap(at); };
        }
        default: {
            // Any touch goes on: the player taps the text that says so.
            const Vec2 at = MergePlayer::PointOf(Vec2(layer.Node().ToWorld(step.ContentPositon)));
            answer = "tapped its text";
            return [&driver, at] { driver.Tap(at); };
        }
    }
}

}  // namespace

std::string GuidesShown() {
    return WithoutLastSeparator(OverlaysShown() + LevelGuidesShown(true) + MergeGuideShown());
}

bool IsGuideUp() {
    return !GuidesShown().empty() || GuideMainData::Instance().IsHaveGuide;
}

std::optional<std::string> ShownGuideStep() {
    if (const Ref<MergeGuideLayer> layer = MergeLayer()) {
        if (const GuideStepConfig* step = layer->ShownStep()) {
            return fmt::format("{} at {}", MergeGuideName(), step->GuideContent);
        }
    }
    if (const Ref<GuideMainView> overlay = TopOverlay()) {
        return OverlayStep(*overlay);
    }
    if (std::string lesson = LevelGuidesShown(false); !lesson.empty()) {
        return WithoutLastSeparator(std::move(lesson));
    }
    return std::nullopt;
}

void AnswerGuide(Driver& driver, const std::string& answer, const std::function<void()>& act) {
    const std::optional<std::string> shown = ShownGuideStep();
    // A step may take touches only a moment after it shows: a player who sees nothing happen taps again.
    for (float waited = 0; waited < kAnswerSeconds;) {
        act();
        for (float still = 0; still < kRetrySeconds; still += kPollSeconds, waited += kPollSeconds) {
            driver.Wait(kPollSeconds);
            if (ShownGuideStep() != shown) {
                return;
            }
        }
    }
    throw GuideStuck(fmt::format("{} stayed as it was after the player {}, for {:.0f} s", shown.value_or("the guide"),
                                 answer, kAnswerSeconds));
}

Ref<GuideMainView> ShownGuideOverlay() {
    return TopOverlay();
}

void FollowGuideOverlay(Driver& driver, const std::function<void(const std::string& deed)>& onDeed) {
    const Ref<GuideMainView> overlay = TopOverlay();
    const Ref<GameObject> target = overlay ? overlay->GetBindGuideBtn() : nullptr;
    if (const std::optional<Inspector::Control> reach = target ? ReachInside(target) : std::nullopt) {
        onDeed("follow the guide to " + reach->Node->Name());
        AnswerGuide(driver, "tapped " + reach->Node->Path(), [&] { driver.Tap(reach->Point); });
        return;
    }
    onDeed("read the guide");
    // Where what it raises cannot be reached, the tap on the screen counts only if the guide takes it.
    AnswerGuide(driver,
                target ? fmt::format("tapped the screen, since {} cannot be tapped: {}", target->Path(),
                                     Inspector::WhyUntappable(*target))
                       : std::string("tapped the screen"),
                [&] { driver.Tap(Screen::Size() / 2.f); });
}

void AnswerShownGuide(Driver& driver) {
    std::optional<std::string> shown;
    for (float waited = 0; !(shown = ShownGuideStep()) && waited < kStepSeconds; waited += kPollSeconds) {
        driver.Wait(kPollSeconds);
    }
    if (!shown) {
        if (IsStepToCome()) {
            throw GuideStuck("a guide is up and shows no step: the player cannot answer it");
        }
        throw std::runtime_error("no guide is on show");
    }
    if (MergeLayer() && MergeLayer()->ShownStep()) {
        AwaitMergeTarget(driver, shown);
        shown = ShownGuideStep();
        if (!shown) {
            throw GuideStuck("a guide is up and shows no step: the player cannot answer it");
        }
    }
    if (const Ref<MergeGuideLayer> layer = MergeLayer(); layer && layer->ShownStep()) {
        std::string answer;
        std::function<void()> touch = MergeStepAnswer(driver, *layer, *shown, answer);
        AnswerGuide(driver, answer, [&] {
            // A try after the first finds the step's target anew, as a player's eye does.
            if (!touch) {
                const Ref<MergeGuideLayer> now = MergeLayer();
                std::string again;
                touch = now && now->ShownStep() ? MergeStepAnswer(driver, *now, *shown, again) : [] {};
            }
            std::exchange(touch, nullptr)();
        });
    } else if (TopOverlay()) {
        FollowGuideOverlay(driver, [](const std::string&) {});
    } else {
        LevelPlayer(driver).FollowGuideStep();
    }
}

int AnswerGuidesThrough(Driver& driver) {
    for (int steps = 0; steps < kMostGuideSteps; ++steps) {
        // A guide may come once the screen has settled: the storehouse's, as it opens from the board's guide to it,
        // or the town's, once the home screen has come in from the board.
        if (!AwaitNextStep(driver)) {
            if (IsStepToCome()) {
                throw GuideStuck("a guide stays up with no step on show: the player cannot answer it");
            }
            return steps;
        }
        AnswerShownGuide(driver);
    }
    throw GuideStuck(
        fmt::format("{} does not end after {} answers", ShownGuideStep().value_or("the guide"), kMostGuideSteps));
}

}  // namespace Playtest
