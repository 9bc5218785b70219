// The weekly race: a running race moves with every level that ends, so the driver can open one and look at it.

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "engine/core/JsonData.h"
#include "events/race/RaceAIHelp.h"
#include "events/race/RaceButton.h"
#include "events/race/RaceGiftView.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceModule.h"
#include "events/race/RaceViews.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

RaceModule& Race() {
    return DataManager::CurrentUser().Get<RaceModule>();
}

/// Opens the race of this week's window and starts its first round, as its start view will.
void Open(int64_t open) {
    if (open != 0) {
        Race().OpenNewRace();
        Race().JoinNextRace();
    } else if (Race().IsOpen()) {
        Race().FinishThisRace();
    }
    DataManager::SaveUserData();
}

/// The player's racer at this many levels of the round, and the places re-ranked, as won levels would leave them.
void SetLevels(int64_t levels) {
    RaceRound* round = Race().GetRaceRound();
    if (!round || round->GetRoundId() < 1) {
        return;
    }
    RacePlayer& you = round->GetRacePlayerYou();
    you.SetLevelsForTest(std::clamp(static_cast<int>(levels), 0, std::max(0, round->GetLevels() - 1)), false);
    std::vector<RacePlayer*> running;
    int finished = 0;
    for (RacePlayer& racer : round->GetRacePlayers()) {
        racer.GetIsFinished() ? void(++finished) : running.push_back(&racer);
    }
    RaceRound::CheckPlayerRankings(running, finished + 1);
    DataManager::SaveUserData();
}

/// The race record as a save would hold it with another theme: the gallery shows both whatever the day.
void UseTheme(RaceChallengeType theme) {
    ZDEncoder coder;
    Race().EncodeWithCoder(coder);
    JsonData saved = JsonData::Parse(coder.Text()).value();
    saved.Set(RaceModule::CoderKeyOpenType, static_cast<int>(theme));
    Race().InitWithCoder(ZDDecoder(saved));
}

/// A race of the theme in this round (none for 0), every earlier round won and claimed.
void StageRace(RaceChallengeType theme, int round) {
    Race() = RaceModule();
    Race().OpenNewRace();
    UseTheme(theme);
    for (int played = 1; played <= round; ++played) {
        Race().JoinNextRace();
        if (played < round) {
            RaceRound& won = *Race().GetRaceRound();
            won.GetRacePlayerYou().SetLevelsForTest(won.GetLevels(), true);
            Race().RoundRewardClaimed();
        }
    }
    DataManager::SaveUserData();
}

/// Sets a racer's real standing; its shown copy keeps what the view last showed.
void Place(int index, int levels, int ranking, bool finished = false) {
    RacePlayer& racer = *Race().GetRaceRound()->GetRacePlayer(index);
    racer.SetLevelsForTest(levels, finished);
    racer.SetRanking(ranking);
}

/// The round after a few levels: every racer has moved since the player last looked.
void StageRunning(RaceChallengeType theme) {
    StageRace(theme, 2);
    const int goal = Race().GetRaceRound()->GetLevels();
    Place(0, goal / 2, 2);
    Place(1, goal / 2 + 1, 1);
    Place(2, goal / 3, 3);
    Place(3, 1, 5);
    Place(4, goal / 3, 4);
    DataManager::SaveUserData();
}

/// The player has just finished first.
void StageWon(RaceChallengeType theme) {
    StageRace(theme, 1);
    const int goal = Race().GetRaceRound()->GetLevels();
    Place(0, goal, 1, true);
    Place(1, goal - 1, 2);
    Place(2, goal - 2, 3);
    Place(3, 1, 5);
    Place(4, goal - 3, 4);
    DataManager::SaveUserData();
}

/// A player far on, whose left column is full of events.
constexpr int kRaceButtonLevel = 300;
/// Into the button's flight home: the balloons spread widest, the air ship climbs.
constexpr float kFlightAtItsHeight = 0.4f;

void Pop(AlertType type) {
    AlertManager::Instance().PopView(type);
}

void AddPopups(Exhibits& popups) {
    const auto add = [&popups](std::string name, std::function<void()> open, float seconds = 2) {
        popups.push_back({.Name = std::move(name),
                          .Open = [open = std::move(open)](Driver&) { open(); },
                          .SettleSeconds = seconds,
                          .Prepare = &EventPlugins::SettleAll});
    };
    using enum RaceChallengeType;
    for (const auto& [theme, look] : {std::pair{AirShip, "AirShip"}, std::pair{Balloon, "Balloon"}}) {
        const std::string tail = std::string("_") + look;
        const AlertType view = RaceTrackView::AlertTypeOf(theme);
        add("RaceStartView_Open" + tail, [theme] {
            StageRace(theme, 0);
            Pop(AlertType::RaceStartView);
        });
        add("RaceStartView_Won" + tail, [theme] {
            StageRace(theme, 3);
            RaceRound& round = *Race().GetRaceRound();
            round.GetRacePlayerYou().SetLevelsForTest(round.GetLevels(), true);
            Race().RoundRewardClaimed();
            Pop(AlertType::RaceStartView);
        });
        add("RaceStartView_Lost" + tail, [theme] {
            StageWon(theme);
            Place(0, 0, 5);
            for (int rival = 1; rival <= 3; ++rival) {
                Place(rival, Race().GetRaceRound()->GetLevels(), rival, true);
            }
            Pop(AlertType::RaceStartView);
        });
        add("RaceStartView_Finished" + tail, [theme] {
            StageRace(theme, 5);
            RaceRound& round = *Race().GetRaceRound();
            round.GetRacePlayerYou().SetLevelsForTest(round.GetLevels(), true);
            Race().RoundRewardClaimed();
            Pop(AlertType::RaceStartView);
        });
        add("RaceView_Fresh" + tail, [theme, view] {
            StageRace(theme, 1);
            Pop(view);
        });
        // Mid-replay, and once it has played out.
        add(
            "RaceView_Moving" + tail,
            [theme, view] {
                StageRunning(theme);
                Pop(view);
            },
            1.0f);
        add(
            "RaceView_Moved" + tail,
            [theme, view] {
                StageRunning(theme);
                Pop(view);
            },
            3);
        add(
            "RaceView_Won" + tail,
            [theme, view] {
                StageWon(theme);
                Pop(view);
            },
            3);
        add(EnumName(theme == AirShip ? AlertType::RaceAirshipHelpView : AlertType::RaceBalloonHelpView) +
                std::string("_Progress"),
            [theme] {
                StageRunning(theme);
                Pop(theme == AirShip ? AlertType::RaceAirshipHelpView : AlertType::RaceBalloonHelpView);
            });
    }
    // The race's button at the top of the home's left column, while a round of each look runs: its picture stays
    // inside the column and clear of its time as it comes in, at the height of its flight home after a won level,
    // and once it stands.
    for (const auto& [theme, look] : {std::pair{AirShip, "AirShip"}, std::pair{Balloon, "Balloon"}}) {
        for (const int round : {1, 3}) {
            for (const bool flying : {true, false}) {
                popups.push_back({.Name = fmt::format("Home_RaceButton_{}{}{}", look, round, flying ? "_Flying" : ""),
                                  .Open =
                                      [theme, round, flying](Driver&) {
                                          StageRace(theme, round);
                                          RaceHome::JudgeShowRaceIcon();
                                          if (const Ref<RaceButton> button = RaceHome::Button(); button && flying) {
                                              button->ShowGameBackAni();
                                          }
                                      },
                                  .Level = kRaceButtonLevel,
                                  .SettleSeconds = flying ? kFlightAtItsHeight : 2.f,
                                  .Prepare = &EventPlugins::SettleAll});
            }
        }
    }
    // The level start view of a first try, opened from home while a round runs: the ranking slides in under the card.
    popups.push_back({.Name = "LevelViewFirst_Race",
                      .Open =
                          [](Driver& driver) {
                              StageRunning(RaceChallengeType::AirShip);
                              driver.Tap("HomeView/LevelBtn");
                              driver.Until("the ranking", [] { return !!Driver::Find("RaceRanking"); });
                          },
                      .SettleSeconds = 1.5f,
                      .Prepare = &EventPlugins::SettleAll});
    // A balloon that burst since the last look: it drops, and rises again from the start.
    add(
        "RaceView_Fall_Balloon",
        [] {
            StageRunning(RaceChallengeType::Balloon);
            RacePlayer& you = Race().GetRaceRound()->GetRacePlayerYou();
            you.SynAlert();
            you.SetLevelsForTest(0, false);
            Pop(AlertType::RaceBalloonView);
        },
        1.2f);
    // The gift of each box: the air ship's three places, and the balloon's crown of round 3 on.
    for (int place = 1; place <= 3; ++place) {
        add(
            fmt::format("RaceGift_AirShip{}", place),
            [place] {
                StageWon(RaceChallengeType::AirShip);
                Place(0, Race().GetRaceRound()->GetLevels(), place, true);
                Place(place, Race().GetRaceRound()->GetLevels(), 1, true);
                Pop(AlertType::RaceGiftView);
            },
            2.5f);
    }
    for (int round = 1; round <= 3; ++round) {
        add(
            fmt::format("RaceGift_Balloon{}", round),
            [round] {
                StageRace(RaceChallengeType::Balloon, round);
                Place(0, Race().GetRaceRound()->GetLevels(), 1, true);
                Pop(AlertType::RaceGiftView);
            },
            2.5f);
    }
}

}  // namespace

EventPlugin RacePlugin() {
    EventPlugin plugin{.Name = "race"};
    plugin.Counters["open"] = &Open;
    plugin.Counters["levels"] = &SetLevels;
    AddPopups(plugin.Popups);
    plugin.MainViews = {"RaceView_Moved_AirShip", "RaceView_Moved_Balloon"};
    plugin.Holdings = [](const auto& add) {
        const RaceModule& race = Race();
        add("race theme", std::to_string(static_cast<int>(race.GetRaceChallengeType())));
        add("race round", std::to_string(race.GetRound()));
        add("race joined", std::to_string(race.GetJoinNum()));
        if (const RaceRound* round = race.GetRaceRound()) {
            add("race claimed", std::to_string(round->ReturnIsClaimed()));
            for (const RacePlayer& racer : round->GetRacePlayers()) {
                add(fmt::format("race lane {}", racer.GetRaceTrackID()),
                    fmt::format("{} levels, place {}{}", racer.GetLevels(), racer.GetRanking(),
                                racer.GetPlayerType() == PlayerType::You ? ", the player's" : ""));
            }
        }
    };
    // Now and then the race button is tapped, which leads into the race. A player who has raced this window already
    // meets the next window's race at once, with its start view, so that an hour of play sees a race run.
    plugin.Poke = [](Driver&) {
        const Ref<HomeView> home = HomeView::Instance();
        if (!home || !home->HasHotButtons() || !Race().IsConfigEnable()) {
            return;
        }
        if (Race().IsOpen()) {
            home->HotButtons().OnHotButtonEvent(HomeButtonType::Race);
            return;
        }
        Race() = RaceModule();
        Race().OpenNewRace();
        DataManager::SaveUserData();
        RaceHome::JudgeShowRaceIcon();
        RaceHome::OnRaceButtonClick([] {});
    };
    // A player past the start level has raced this week already: the next race opens with the next window. Nothing
    // is drawn, so that the rules' generator runs as it did before the race came.
    plugin.Settle = [] {
        if (!Race().IsConfigEnable() || Race().IsOpen() || !Race().IsCanOpen()) {
            return;
        }
        Race().OpenNewRace();
        Race().FinishThisRace();
        DataManager::SaveUserData();
    };
    plugin.SettlesOnSkip = true;
    plugin.Counters["seen"] = [settle = plugin.Settle](int64_t) { settle(); };
    // A player who has never raced: the race of this window opens at the next entry of the home screen.
    plugin.Counters["fresh"] = [](int64_t) {
        Race() = RaceModule();
        DataManager::SaveUserData();
    };
    plugin.TakeDay = [] {
        std::vector<int> paid = RaceModule::TakePaid();
        EventPlugin::Day day{.Ran = Race().IsOpen() || !paid.empty(), .Paid = std::move(paid)};
        if (Race().IsOpen()) {
            day.Running = EventPlugin::Day::Round{.Id = "race " + std::to_string(Race().GetJoinNum()),
                                                  .Begins = Race().GetBeginDate(),
                                                  .Ends = Race().GetEndDate()};
        }
        return day;
    };
    plugin.RecordSize = [] {
        ZDEncoder coder;
        Race().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
