#include "playtest/events/EventGuideCases.h"

#include <fmt/format.h>

#include <sstream>

#include "events/collect/CollectData.h"
#include "events/collect/CollectHelper.h"
#include "home/screen/HomeView.h"
#include "host/posix/TemporaryDirectory.h"
#include "playtest/Inspector.h"
#include "playtest/Script.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

constexpr double kMonth = 31 * 24 * 3600.0;

/// The activity board's first opening, by the order bar's item and the start view.
std::string ActivityOpening(int theme) {
    const bool sailing = theme == 1;
    return fmt::format(
        "skip to 40\nuntil scene Room\n{}event activity unseen 1\nmerge level 8\nmerge enter\nwait 3\n"
        "tap {}\nuntil view {}\nwait 1\ntap {}\nuntil view {}\nwait 1\n",
        sailing ? "" : "event activity joins 1\n", sailing ? "TopSailingItem" : "TopMushroomItem",
        sailing ? "MergeSailingStartView" : "MushroomStartView",
        sailing ? "MergeSailingStartView/Container/BG/OpenButton" : "MushroomStartView/Container/OpenButton",
        sailing ? "MergeSailingView" : "MushroomView");
}

/// Stages the exhibit of that name, from the plug-ins registered for the run of the test.
std::function<void(Driver&)> Exhibited(std::string name) {
    return [name = std::move(name)](Driver& driver) {
        RegisterEventPlugins();
        for (const EventPlugin& plugin : EventPlugins::All()) {
            for (const Exhibit& exhibit : plugin.Popups) {
                if (exhibit.Name == name) {
                    return Stage(driver, exhibit);
                }
            }
        }
        throw std::runtime_error("no exhibit " + name);
    };
}

/// How long the home screen takes to settle after the popups of a start have been closed.
constexpr float kHomeSettleSeconds = 2;
/// How long an event's view takes to open and play in.
constexpr float kOpenSeconds = 3;

/// A tap on the home screen's button of the event, which `type` gives once the game runs again.
std::function<void(Driver&)> ByHomeButton(std::function<Game::HomeButtonType()> type) {
    return [type = std::move(type)](Driver& driver) {
        driver.Wait(kHomeSettleSeconds);
        const Ref<Game::HomeView> home = Game::HomeView::Instance();
        const Ref<GameObject> button = home ? home->GetHotButtonTF(type()) : nullptr;
        const std::optional<Vec2> point = button ? Inspector::TapPoint(*button) : std::nullopt;
        if (!point) {
            throw std::runtime_error(button
                                         ? "the event's button can not be tapped: " + Inspector::WhyUntappable(*button)
                                         : std::string("the home screen shows no button of the event"));
        }
        driver.Tap(*point);
        driver.Wait(kOpenSeconds);
    };
}

std::function<void(Driver&)> ByHomeButton(Game::HomeButtonType type) {
    return ByHomeButton([type] { return type; });
}

/// How a player opens the event of a gallery picture's guide again after the game was started again: by its button
/// on the home screen, its item on the board's order bar, or the level's start view; nothing for one not listed.
std::function<void(Driver&)> ReopenOf(const std::string& exhibit) {
    using Game::HomeButtonType;
    const std::pair<std::string_view, std::function<void(Driver&)>> reopens[] = {
        {"PassMainView_Guide", ByHomeButton(HomeButtonType::Pass)},
        {"CardMainView_", ByHomeButton(HomeButtonType::Card)},
        {"DungeonQuestView_Guide", ByHomeButton(HomeButtonType::DungeonQuest)},
        {"MergePassMainView_Guide", ByHomeButton(HomeButtonType::MergePass)},
        {"WeeklyMission2View_Guide", ByHomeButton(HomeButtonType::WeeklyMission2)},
        {"CollectMainView_Guide", ByHomeButton([] {
             const Game::CollectData& collect = Game::CollectData::Current();
             return collect.CollectActivityList.empty()
                        ? HomeButtonType::None
                        : Game::CollectHelper::GetButtonType(collect.CollectActivityList.front().collectType);
         })},
        {"AirDropMainView_Guide", Scripted("merge enter\nuntil scene Merge\nwait 3\ntap TopAirDropItem\nwait 3\n")},
        {"LevelView_SuperLightBallGuide", Scripted("wait 2\ntap HomeView/LevelBtn\nwait 3\n")},
    };
    for (const auto& [name, reopen] : reopens) {
        if (exhibit.starts_with(name)) {
            return reopen;
        }
    }
    return nullptr;
}

}  // namespace

std::function<void(Driver&)> Scripted(std::string lines) {
    return [lines = std::move(lines)](Driver& driver) {
        RegisterEventPlugins();
        const Host::TemporaryDirectory shots;
        std::istringstream script(lines);
        RunLines(driver, script, "guide.play", shots.Path());
    };
}

std::vector<GuideCase> EventGuideCases() {
    // The plug-ins are read for the exhibits' names, and left unregistered for every other test of the run, since a
    // skip settles the events that they name.
    const bool isFirst = EventPlugins::All().empty();
    RegisterEventPlugins();
    std::vector<GuideCase> cases;
    // Each event's guide as its gallery picture stages it.
    for (const EventPlugin& plugin : EventPlugins::All()) {
        for (const Exhibit& exhibit : plugin.Popups) {
            if (exhibit.Name.find("Guide") == std::string::npos) {
                continue;
            }
            // The home pass opened while its guide is due does not take the back key for that showing: its close
            // button answers.
            const bool isPassGuide = exhibit.Name.starts_with("PassMainView_Guide");
            for (const Vec2i& screen : {Vec2i{1080, 1920}, Vec2i{1080, 2400}, Vec2i{1536, 2048}}) {
                cases.push_back({fmt::format("{}_{}x{}", exhibit.Name, screen.x, screen.y), Exhibited(exhibit.Name),
                                 screen, !isPassGuide});
                cases.back().Reopen = ReopenOf(exhibit.Name);
            }
            // The event's time runs out under the guide: a month passes between two of its steps.
            cases.push_back({exhibit.Name + "_EndingMidGuide",
                             Exhibited(exhibit.Name),
                             {1080, 1920},
                             !isPassGuide,
                             true,
                             [](Driver& driver) { driver.GetHost().Clock.Advance(kMonth); }});
        }
    }
    if (isFirst) {
        EventPlugins::All().clear();
    }
    // The guides that no picture shows, and the states their targets can be in.
    for (const int theme : {1, 2}) {
        const std::string name = theme == 1 ? "Sailing" : "Mushroom";
        const std::string opening = ActivityOpening(theme);
        // Back on the board, by the order bar's item.
        const std::function<void(Driver&)> reopen =
            Scripted(fmt::format("merge enter\nuntil scene Merge\nwait 3\ntap {}\nwait 3\n",
                                 theme == 1 ? "TopSailingItem" : "TopMushroomItem"));
        for (const Vec2i& screen : {Vec2i{1080, 1920}, Vec2i{1080, 2400}, Vec2i{1536, 2048}}) {
            GuideCase board{fmt::format("{}Board_{}x{}", name, screen.x, screen.y), Scripted(opening), screen};
            board.Reopen = reopen;
            cases.push_back(std::move(board));
        }
        // The week ends under the guide's second step.
        cases.push_back(
            {name + "BoardEndingMidGuide", Scripted(opening + "guide answer\nevent activity left 2\nclock +5\n")});
        // The game is killed between the guide's second and third steps; the board opens again without it.
        cases.push_back({name + "BoardAfterAKillMidGuide",
                         Scripted(opening + fmt::format("guide answer\nguide answer\nkill\nrestart\nuntil scene Room\n"
                                                        "merge enter\nwait 3\ntap {}\nuntil view {}\nwait 3\n",
                                                        theme == 1 ? "TopSailingItem" : "TopMushroomItem",
                                                        theme == 1 ? "MergeSailingView" : "MushroomView")),
                         {1080, 1920},
                         true,
                         false});
    }
    const std::string seenElsewhere =
        "event dungeon seen 1\nevent mergepass seen 1\nevent race seen 1\nevent album round 1\nevent pass seen 1\n"
        "event missions seen 1\n";
    cases.push_back({"DigFirstBoard", Scripted("skip to 30\nmerge level 9\n" + seenElsewhere +
                                               "event dig fresh 1\nrestart\nuntil scene Room\nmerge enter\n"
                                               "until scene Merge\nuntil view DessertOpenView\nwait 1\n"
                                               "tap DessertOpenView/Container/OpenBtn\nuntil view DessertMainView\n"
                                               "until node MergeGuideLayer\n")});
    // After a restart the dig's and the duel's views no longer open of themselves on the board: the player opens them
    // by their items on the order bar.
    const auto byOrderBar = [](const std::string& item) {
        return Scripted(fmt::format("merge enter\nuntil scene Merge\nwait 3\ntap {}\nwait 3\n", item));
    };
    cases.back().Reopen = byOrderBar("TopMergeDessertItem");
    // Friday 2026-01-09 10:00 UTC, inside the duel's window.
    const std::string duel = "clock +165600\nskip to 60\nmerge level 9\n" + seenElsewhere +
                             "event duel fresh 1\nrestart\nuntil scene Room\nmerge enter\nuntil scene Merge\n"
                             "until view HamburgerStartView\nuntil node MergeGuideLayer\n";
    cases.push_back({"DuelStart", Scripted(duel)});
    cases.back().Reopen = byOrderBar("TopHamburgerItem");
    // The start view's two steps answered one by one: `guide through` would go on into the main view's guide.
    cases.push_back({"DuelMain", Scripted(duel + "guide answer\nguide answer\nuntil view HamburgerMainView\n"
                                                 "until node MergeGuideLayer\n")});
    cases.back().Reopen = byOrderBar("TopHamburgerItem");
    cases.push_back({"MissionsFirstWeek", Scripted("skip to 85\nevent pass seen 1\nevent album round 1\nrestart\n"
                                                   "until scene Room\nwait 2\ntap WeeklyMission1Button\n"
                                                   "until view WeeklyMission1View\nwait 1\n")});
    cases.back().Reopen = Scripted("wait 2\ntap WeeklyMission1Button\nuntil view WeeklyMission1View\nwait 1\n");
    return cases;
}

}  // namespace Playtest
