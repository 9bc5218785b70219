#include "playtest/GuideAnswer.h"

#include <fmt/format.h>

#include "app/scenes/LoadingScene.h"
#include "engine/core/Math.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/GuideMainView.h"
#include "match3/model/board/GameData.h"
#include "match3/scene/GameScene.h"
#include "match3/scene/guides/ElementGuideView.h"
#include "match3/scene/guides/LevelGuideLayer.h"
#include "playtest/Driver.h"
#include "playtest/Inspector.h"

namespace Playtest {
using namespace Game;

namespace {

/// Long enough for what a guided tap opens to come, and for a step's dismissal to end.
constexpr float kAnswerSeconds = 5;
/// How often a player tries the same answer before taking the guide for stuck.
constexpr int kAnswers = 3;

std::string HomeGuidesShown() {
    std::string shown;
    for (const Ref<GuideMainView>& overlay : World::FindAll<GuideMainView>()) {
        const Ref<GameObject> bubble = overlay->Node().Find("ExplainBg");
        const Ref<ZDLocalizedText> text =
            bubble && bubble->IsActive() ? bubble->Find<ZDLocalizedText>("titleguide") : nullptr;
        const Ref<GameObject> target = overlay->GetBindGuideBtn();
        if (!text && !target) {
            continue;
        }
        shown += fmt::format("the guide \"{}\" at {}; ", text ? text->LocalizedKey() : "",
                             target ? target->Path() : "nothing");
    }
    return shown;
}

std::string LevelGuidesShown() {
    const Ref<GameScene> scene = World::FindFirst<GameScene>();
    if (!scene) {
        return "";
    }
    std::string shown;
    if (const Ref<LevelGuideLayer>& lesson = scene->GetGuideLayer()) {
        const GuideStepCfg* step = lesson->ShownStep();
        shown += step ? fmt::format("the lesson of level {} at step {} (\"{}\"); ", scene->GetGameData().LevelID(),
                                    step->StepID, step->GuideContentKey())
                      : fmt::format("the lesson of level {} between two steps; ", scene->GetGameData().LevelID());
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
    return fmt::format("the merge guide {} at \"{}\"; ", ToInt(guide->ID), guide->Steps.front().GuideContent);
}

/// What an answer may change besides the guide itself: what it opens, or the place it leads to.
std::string Surroundings() {
    const Ref<GameObject> popup = Driver::TopPopup();
    return fmt::format("{}|{}|{}|{}", popup ? popup->Path() : "", LoadingScene::IsLoadingActive(),
                       World::FindFirst<GameScene>() != nullptr, GuideMainData::Instance().IsHaveGuide);
}

}  // namespace

std::string GuidesShown() {
    std::string shown = HomeGuidesShown() + LevelGuidesShown() + MergeGuideShown();
    if (shown.ends_with("; ")) {
        shown.resize(shown.size() - 2);
    }
    return shown;
}

bool IsGuideUp() {
    return !GuidesShown().empty() || GuideMainData::Instance().IsHaveGuide;
}

void AnswerGuide(Driver& driver, const std::string& answer, const std::function<void()>& act) {
    const std::string shown = GuidesShown();
    const std::string around = Surroundings();
    const int frames = RoundToInt(kAnswerSeconds / Host::HeadlessHost::kFrameSeconds);
    // A guide may take its answer only a moment after it shows, as a player finds who taps again.
    for (int tries = 0; tries < kAnswers; ++tries) {
        act();
        for (int frame = 0; frame < frames; ++frame) {
            if (GuidesShown() != shown || Surroundings() != around) {
                return;
            }
            driver.Step();
        }
    }
    throw GuideStuck(fmt::format("{} stayed as it was after the player {}, {} times",
                                 shown.empty() ? "the guide" : shown, answer, kAnswers));
}

Ref<GuideMainView> ShownGuideOverlay() {
    const Ref<GameObject> node = Driver::Find("GuideMainView");
    const Ref<GuideMainView> guide = node ? node->Get<GuideMainView>() : nullptr;
    return guide && (guide->GetBindGuideBtn() || Driver::Find("GuideMainView/ExplainBg")) ? guide : nullptr;
}

void FollowGuideOverlay(Driver& driver, const std::function<void(const std::string& deed)>& onDeed) {
    const Ref<GuideMainView> guide = ShownGuideOverlay();
    const Ref<GameObject> target = guide ? guide->GetBindGuideBtn() : nullptr;
    for (const Inspector::Control& control : Inspector::Controls()) {
        if (target && control.Node->IsUnder(*target)) {
            onDeed("follow the guide to " + control.Node->Name());
            AnswerGuide(driver, "tapped " + control.Node->Path(), [&] { driver.Tap(control.Point); });
            return;
        }
    }
    // What the guide points at may lie inside its control, as a tab's icon does.
    if (const std::optional<Vec2> point = target ? Inspector::TapPoint(*target) : std::nullopt) {
        onDeed("follow the guide to " + target->Name());
        AnswerGuide(driver, "tapped " + target->Path(), [&] { driver.Tap(*point); });
        return;
    }
    onDeed("read the guide");
    AnswerGuide(driver, "tapped the screen", [&] { driver.Tap(Screen::Size() / 2.f); });
}

}  // namespace Playtest
