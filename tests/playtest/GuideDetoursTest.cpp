// Every guide of the events, the album's and the storehouse's, met as its own test meets it, is given at each of its
// steps each other input that the step lets through (see GuideDetours.h), and then answered on as a player answers
// it: it must end with the player free, no guide left up and Back leading out of where the guide was, and without an
// error logged on the way. The board's other guides are swept so in tests/merge/GuidesTest.cpp.

#include <gtest/gtest.h>

#include "app/views/AlertManager.h"
#include "merge/scene/MergeScene.h"
#include "playtest/GuideAnswer.h"
#include "playtest/GuideDetours.h"
#include "playtest/events/EventGuideCases.h"
#include "playtest/merge/MergePlayer.h"
#include "support/DetourSteps.h"

namespace Playtest {
namespace {

/// Backs that a player gives a view and what it leads to before counting as held in.
constexpr int kMostBacks = 6;

std::vector<GuideCase> Guides() {
    std::vector<GuideCase> guides = {
        // The storehouse, at its merge level with nothing stored: an item to drag in, then the button to look inside.
        {"Storehouse", Scripted("skip to 60\nuntil scene Room\nmerge clear\nmerge shop\nmerge level 7\nmerge enter\n"
                                "until scene Merge\nwait 1\ntap ReturnHome\nuntil scene Room\nmerge put 56 300101\n"
                                "merge guide again 20000\nmerge enter\nuntil scene Merge\nuntil node MergeGuideLayer\n"
                                "wait 1\n")},
        // The album's button on the town's page, then its first item inside.
        {"Album", Scripted("skip to 60\nevent album round 1\nevent pass seen 1\nevent dungeon seen 1\n"
                           "event collect seen 1\nuntil scene Room\nmerge level 5\nmerge guide again 20011\n"
                           "town enter\nuntil node MergeGuideLayer\nwait 1\n")},
    };
    for (GuideCase& event : EventGuideCases()) {
        // One screen each, and the guides as they are shown, with nothing befalling them.
        constexpr std::string_view kClassic = "_1080x1920";
        if (event.Screen != Vec2i{1080, 1920} || event.MidGuide || !event.IsShown) {
            continue;
        }
        if (event.Name.ends_with(kClassic)) {
            event.Name.resize(event.Name.size() - kClassic.size());
        }
        guides.push_back(std::move(event));
    }
    return guides;
}

/// What some step of each guide lets through (none of them shows a skip button, and only a drag has two ends).
const DetourTable kLetThrough = {
    {"AirDropMainView_Guide", "back shade again beside restart"},
    {"Album", "back shade again restart"},
    {"CardMainView_Guide_Asia", "back shade again restart"},
    {"CardMainView_Guide_Christmas", "back shade again restart"},
    {"CardMainView_Guide_Europe", "back shade again restart"},
    {"CardMainView_NewSetGuide_Lower_Asia", "back shade again restart"},
    {"CardMainView_NewSetGuide_Lower_Christmas", "back shade again restart"},
    {"CardMainView_NewSetGuide_Lower_Europe", "back shade again restart"},
    {"CardMainView_NewSetGuide_Upper_Asia", "back shade again restart"},
    {"CardMainView_NewSetGuide_Upper_Christmas", "back shade again restart"},
    {"CardMainView_NewSetGuide_Upper_Europe", "back shade again restart"},
    {"CollectMainView_Guide", "back shade again restart"},
    {"DigFirstBoard", "back shade again restart"},
    {"DuelMain", "back shade again beside restart"},
    {"DuelStart", "back shade again beside restart"},
    {"DungeonQuestView_Guide", "back shade again restart"},
    {"DungeonQuestView_Guide2", "back shade again restart"},
    {"DungeonQuestView_Guide3", "back shade again restart"},
    {"LevelView_SuperLightBallGuide", "back shade again restart"},
    {"MergePassMainView_Guide_Christmas", "back shade again restart"},
    {"MergePassMainView_Guide_Vacation", "back shade again restart"},
    {"MissionsFirstWeek", "back shade again beside restart"},
    {"MushroomBoard", "back shade again source target reverse beside restart"},
    {"MushroomBoardEndingMidGuide", "back shade again source target reverse beside restart"},
    {"PassMainView_Guide", "back shade again beside restart"},
    {"PassMainView_Guide_Christmas", "back shade again beside restart"},
    {"SailingBoard", "back shade again source target reverse beside restart"},
    {"SailingBoardEndingMidGuide", "back shade again source target reverse beside restart"},
    {"Storehouse", "back shade again source target reverse beside restart"},
    {"WeeklyMission2View_GuideBoxes", "back shade again beside restart"},
};

struct DetourCase {
    GuideCase Guide;
    Detour Input;
};

/// Only the inputs that some step of the guide lets through: the others would find nothing to give.
std::vector<DetourCase> Cases() {
    std::vector<DetourCase> cases;
    for (const GuideCase& guide : Guides()) {
        for (const Detour detour : ListedDetours(kLetThrough, guide.Name)) {
            cases.push_back({guide, detour});
        }
    }
    return cases;
}

class GuideDetourTable : public testing::TestWithParam<GuideCase> {};

TEST_P(GuideDetourTable, ListsWhatItsStepsLetThrough) {
    const GuideCase& guide = GetParam();
    Options options;
    options.ScreenSize = guide.Screen;
    Driver game(options);
    guide.Stage(game);
    const std::vector<Detour> found = DetoursOfEachStep(game);
    EXPECT_EQ(TableLine(guide.Name, found), TableLine(guide.Name, ListedDetours(kLetThrough, guide.Name)))
        << "the steps of the guide let through other inputs than its line of kLetThrough lists";
    for (const std::string& error : game.TakeErrors()) {
        ADD_FAILURE() << guide.Name << ": logged " << error;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGuide, GuideDetourTable, testing::ValuesIn(Guides()),
                         [](const auto& guide) { return guide.param.Name; });

void PrintTo(const DetourCase& tried, std::ostream* out) {
    *out << tried.Guide.Name << " " << NameOf(tried.Input);
}

/// Throws unless no guide is up and Back leads out of the view or the board that the guide was on. A guide that led
/// into the view may keep its overlay under it until the view closes.
void ExpectFree(Driver& game, const std::string& view) {
    if (ShownGuideStep()) {
        throw std::runtime_error("still up: " + GuidesShown());
    }
    const auto isThere = [&view] {
        return view.empty() ? Game::MergeScene::Current() != nullptr : !!Driver::Find(view);
    };
    for (int backs = 0; backs < kMostBacks && isThere(); ++backs) {
        game.Back();
        game.Wait(1.5f);
        AnswerGuidesThrough(game);
    }
    if (isThere() && !view.empty() && Driver::Find(view + "/Close")) {
        // A view that does not take the back key for the showing of its guide is closed by its button.
        game.Tap(view + "/Close");
        game.Wait(1.5f);
    }
    if (isThere()) {
        throw std::runtime_error("Back leaves the player in " + (view.empty() ? std::string("the merge board") : view));
    }
    // What the home screen still points at (the pass's button, for a view that its exhibit opened without the
    // pointer's tap) is answered, and whatever that opens is left again.
    constexpr int kMostRounds = 3;
    for (int round = 0; round < kMostRounds && IsGuideUp(); ++round) {
        AnswerGuidesThrough(game);
        for (int backs = 0; backs < kMostBacks && Game::AlertManager::Instance().IsHavePopView(); ++backs) {
            game.Back();
            game.Wait(1.5f);
            AnswerGuidesThrough(game);
        }
    }
    if (IsGuideUp()) {
        throw std::runtime_error("still up on the way out: " + GuidesShown());
    }
}

class GuideDetour : public testing::TestWithParam<DetourCase> {};

TEST_P(GuideDetour, EndsWithThePlayerFree) {
    const GuideCase& guide = GetParam().Guide;
    const Detour detour = GetParam().Input;
    int tried = 0;
    // One run of the game for each step and input: false once the guide has ended before that step.
    const auto tryAt = [&](int step, size_t which) {
        Options options;
        options.ScreenSize = guide.Screen;
        Driver game(options);
        guide.Stage(game);
        const std::string view = Game::MergeScene::Current() && !Game::AlertManager::Instance().IsHavePopView()
                                     ? std::string()
                                     : TopPopupUnderGuide();
        std::string context = fmt::format("at step {}", step + 1);
        bool isReached = true;
        bool hasMore = false;
        try {
            isReached = AnswerUpToStep(game, step);
            const std::optional<std::string> words =
                isReached ? DescribeDetour(detour, which) : std::optional<std::string>();
            hasMore = isReached && DescribeDetour(detour, which + 1).has_value();
            if (words) {
                ++tried;
                context = fmt::format("step {}, {}", step + 1, *words);
                TakeDetour(game, detour, which);
                AnswerOnAfterDetour(game, view);
                if (detour == Detour::Restart) {
                    // The player goes back to where the guide was, and meets whatever it left.
                    AnswerGuidesThrough(game);
                    if (view.empty()) {
                        MergePlayer(game).Enter();
                        game.Wait(3);
                        AnswerOnAfterDetour(game, view);
                        ExpectFree(game, view);
                    } else if (IsGuideUp()) {
                        throw std::runtime_error("still up after the restart: " + GuidesShown());
                    } else if (guide.Reopen) {
                        // The player closes what came up at the start (another event's start view), opens the event
                        // again, and follows what its guide still shows there.
                        for (int backs = 0; backs < kMostBacks && Game::AlertManager::Instance().IsHavePopView();
                             ++backs) {
                            game.Back();
                            game.Wait(1.5f);
                            AnswerGuidesThrough(game);
                        }
                        guide.Reopen(game);
                        // The event opens again, in the view that the game picks for a player who comes back (the
                        // level's first start view rather than the one the gallery opened).
                        const std::string reopened = TopPopupUnderGuide();
                        if (reopened.empty()) {
                            throw std::runtime_error("the event does not open again: no view is up, " + view +
                                                     " was before the restart");
                        }
                        AnswerOnAfterDetour(game, reopened);
                        ExpectFree(game, reopened);
                    }
                } else {
                    ExpectFree(game, view);
                }
            }
        } catch (const std::exception& failure) {
            ADD_FAILURE() << guide.Name << ", " << context << ": " << failure.what();
        }
        for (const std::string& error : game.TakeErrors()) {
            ADD_FAILURE() << guide.Name << ", " << context << ": logged " << error;
        }
        return std::pair{isReached, hasMore};
    };
    TryEachDetourStep(tryAt);
    RecordProperty("detours", tried);
    EXPECT_GT(tried, 0) << "no step of the guide lets the input through, though kLetThrough lists it";
}

INSTANTIATE_TEST_SUITE_P(EveryGuide, GuideDetour, testing::ValuesIn(Cases()), [](const auto& tried) {
    return tried.param.Guide.Name + "_" + std::string(NameOf(tried.param.Input));
});

}  // namespace
}  // namespace Playtest
