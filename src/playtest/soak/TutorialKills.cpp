/*
 * Checks that the tutorial picks up properly after the game is killed, and chooses moments for
 * kills of its own. ShownStep turns the guide on screen into a place in one ordered table, and the
 * rules compare such places. BeforeAnswer and AfterDeed keep the latest step in _last; after a
 * kill and restart the caller reports to Killed, which moves it to _due, and the next BeforeAnswer
 * that sees a step judges it against that. ExpectNoneDue closes the run for a kill that no step
 * followed.
 */
#include "playtest/soak/TutorialKills.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "home/guides/GuideMainData.h"
#include "merge/guides/MergeGuideLayer.h"
#include "playtest/Driver.h"
#include "playtest/GuideAnswer.h"

namespace Playtest {
using namespace Game;

namespace {

// Guide and text are needed together to tell steps apart: Task_1_7 stands in the table under both
// MergeOrder and FinishOrder.
struct TutorialStep {
    GuideID Guide;
    std::string_view Text;
};

/// The merge board's and the town's tutorial, step by step, in the order a new player meets it.
constexpr TutorialStep kTutorial[] = {
    {GuideID::OpenMerge, "TownGuide.Task_1_1"},         {GuideID::FirstMerge, "TownGuide.Task_1_2"},
    {GuideID::FirstMerge, "TownGuide.Task_1_3"},        {GuideID::FirstMerge, "TownGuide.Task_1_4"},
    {GuideID::FirstMerge, "TownGuide.Task_1_5"},        {GuideID::MergeOrder, "TownGuide.Task_1_6"},
    {GuideID::MergeOrder, "TownGuide.Task_1_7"},        {GuideID::MergeOrder, "TownGuide.Task_1_8"},
    {GuideID::FinishOrder, "TownGuide.Task_1_7"},       {GuideID::MergeBackHome, "TownGuide.Task_1_9"},
    {GuideID::OpenMergeMap, "TownGuide.Task_1_10"},     {GuideID::UnlockBuild, "TownGuide.Task_1_11"},
    {GuideID::UnlockBuild, "TownGuide.Task_1_12"},      {GuideID::UnlockBuild, "TownGuide.Task_1_13"},
    {GuideID::MergeClaimReward, "TownGuide.Task_1_14"}, {GuideID::MergeClaimReward, "TownGuide.Task_1_15"},
};
constexpr int kSteps = static_cast<int>(std::size(kTutorial));

/// The step of the tutorial on show, by its place; -1 for none.
int ShownStep() {
    const Ref<GameObject> node = Driver::Find("MergeGuideLayer");
    const Ref<MergeGuideLayer> layer = node ? node->Get<MergeGuideLayer>() : nullptr;
    // A layer whose node is inactive counts as showing nothing, even if it still holds a step.
    const GuideStepConfig* step = layer && node->IsActive() ? layer->ShownStep() : nullptr;
    const MergeGuideCfgPtr& guide = GuideMainData::Instance().RunningGuide();
    if (!step || !guide) {
        return -1;
    }
    for (int place = 0; place < kSteps; ++place) {
        if (kTutorial[place].Guide == guide->ID && kTutorial[place].Text == step->GuideContent) {
            return place;
        }
    }
    return -1;
}

bool IsLastOfItsGuide(int place) {
    // The first test keeps the second from reading past the table's end. Steps of one guide must
    // stay next to each other in the table for this to work.
    return place + 1 == kSteps || kTutorial[place + 1].Guide != kTutorial[place].Guide;
}

bool IsOfFirstMerges(int place) {
    // Compares the values of the ids, not places in the table, so it relies on the guides of the
    // first merges having the lower ids.
    return kTutorial[place].Guide <= GuideID::FinishOrder;
}

/// The first step of the guide after the one that holds this step; -1 after the last.
int FirstOfNextGuide(int place) {
    // From place 5 this runs to 7, the last of MergeOrder; the loop below then skips FinishOrder
    // at 8 and gives 9, MergeBackHome. From 14 it runs off the end and gives -1, which no shown
    // step equals.
    while (place < kSteps && !IsLastOfItsGuide(place)) {
        ++place;
    }
    // The order's own guide (2003) is started by no feature: the chain goes on past it.
    for (++place; place < kSteps && kTutorial[place].Guide == GuideID::FinishOrder; ++place) {
    }
    return place < kSteps ? place : -1;
}

std::string Named(int place) {
    return fmt::format("guide {} at \"{}\"", ToInt(kTutorial[place].Guide), kTutorial[place].Text);
}

}  // namespace

bool TutorialKills::BeforeAnswer() {
    const int shown = ShownStep();
    // With no step on show the due one is kept, and is judged when a step next appears.
    if (shown < 0) {
        return false;
    }
    if (_due) {
        // Cleared before the check, so each kill is judged once, by the first step seen here after
        // it.
        const Seen due = *std::exchange(_due, std::nullopt);
        // A kill at place 11 allows 11 or 12 here, but not 13. If 11 had been answered, the next
        // test also allows 14, the first step of the following guide.
        const bool isInItsGuide = kTutorial[shown].Guide == kTutorial[due.Step].Guide && shown <= due.Step + 1;
        const bool isNextGuide = (due.Answered || IsLastOfItsGuide(due.Step)) && shown == FirstOfNextGuide(due.Step);
        const bool isPastFirstMerges = IsOfFirstMerges(due.Step) && shown > due.Step;
        if (!isInItsGuide && !isNextGuide && !isPastFirstMerges) {
            throw std::runtime_error(
                fmt::format("killed at {}{}, the tutorial came back at {}: what lay between was lost", Named(due.Step),
                            due.Answered ? " once answered" : "", Named(shown)));
        }
    }
    _last = {shown, false};
    if (!_killsInside) {
        return false;
    }
    std::optional<float> untried;
    // Starts at the seed's moment and wraps round: seed 7 gives 0.6, 1.0, then 0.3. The insert
    // succeeds once for each pair of step and moment, so a step shown a fourth time is left to the
    // player.
    for (size_t which = 0; which < std::size(kMoments) && !untried; ++which) {
        const float moment = kMoments[(_firstMoment + which) % std::size(kMoments)];
        if (_tried.insert(fmt::format("{}@{}", shown, moment)).second) {
            untried = moment;
        }
    }
    if (!untried) {
        return false;
    }
    fmt::print(stderr, "{:.0f} s: answer {}, and kill {} s after\n", _driver.SecondsPlayed(), Named(shown), *untried);
    AnswerShownGuide(_driver);
    _last.Answered = true;
    // At least one frame is played after the answer, however short the moment.
    const int frames = std::max(1, static_cast<int>(*untried / Host::HeadlessHost::kFrameSeconds));
    for (int frame = 0; frame < frames; ++frame) {
        _driver.Step();
        // A step that appears before the kill replaces the answered one, since it is then the one
        // the game is killed in.
        if (const int now = ShownStep(); now >= 0 && now != _last.Step) {
            _last = {now, false};
        }
    }
    // Due does not derive from std::exception, so handlers for ordinary failures let it through to
    // the caller that does the kill.
    throw Due{};
}

void TutorialKills::AfterDeed() {
    const int now = ShownStep();
    if (_last.Step >= 0 && now != _last.Step) {
        // This mark lasts only when no step is on show now; a new step overwrites it just below.
        _last.Answered = true;
    }
    if (now >= 0 && now != _last.Step) {
        _last = {now, false};
    }
}

void TutorialKills::Killed(bool inside) {
    _kills += inside ? 1 : 0;
    // If no step was seen since the last kill, an earlier due step stays due.
    if (_last.Step >= 0) {
        _due = _last;
    }
    // Forgotten so that AfterDeed does not take the restart's empty screen as an answer to the
    // step before the kill.
    _last = {};
}

// Only BeforeAnswer settles what is due, so a step noticed by AfterDeed alone does not count as
// the tutorial's return.
void TutorialKills::ExpectNoneDue() const {
    // Past the tutorial's last step, nothing is left to come.
    if (_due && !(_due->Answered && _due->Step + 1 == kSteps)) {
        throw std::runtime_error(fmt::format("killed at {}{}, the tutorial never came back", Named(_due->Step),
                                             _due->Answered ? " once answered" : ""));
    }
}

}  // namespace Playtest
