#include "playtest/soak/Year.h"

#include <filesystem>
#include <iostream>

#include "app/data/ABTestData.h"
#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/data/UserData.h"
#include "app/startup/AppLifeCycle.h"
#include "economy/purchases/IAPManager.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "economy/wallet/WalletHooks.h"
#include "engine/scene/World.h"
#include "framework/time/DateTime.h"
#include "merge/state/MergeData.h"
#include "playtest/HomeScreen.h"
#include "playtest/Inspector.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/soak/Journey.h"

namespace Playtest {
using namespace Game;
namespace {

constexpr int kSecondsADay = 86400;
constexpr int kSecondsAnHour = 3600;
/// The player picks the game up at nine in the morning, and waits for nothing past eight in the evening, so that what
/// the day does after its play (the keen turn on the board, the shop, the visits) ends on the same date.
constexpr int kMorning = 9 * kSecondsAnHour;
constexpr int kBedtime = 20 * kSecondsAnHour;
/// A record that has grown every day for so long, and to twice its size, grows without bound.
constexpr int kGrowingDays = 30;
constexpr uintmax_t kLargestRecord = 4 << 20;
/// A player whose standing and coins have not moved for so many days is stuck, though each step finds something to do.
constexpr int kMostStillDays = 3;
/// How long the player plays on at most to reach the home screen, where the day ends with a visit to the events.
constexpr int kMostMinutesHome = 10;
/// A deed that popups come over so often is held up by something else.
constexpr int kMostInterruptions = 4;
constexpr int kDaysAWeek = 7;
/// The player buys the shop's cheapest coins once a week, on this day of it.
constexpr int kDaysBetweenPurchases = kDaysAWeek;
constexpr int kPurchaseDay = 3;
constexpr int kPurchaseAttempts = 3;
/// Once a week, on this day of it, the player plays the merge board hard.
constexpr int kKeenDay = 5;
constexpr int kKeenAttempts = 3;
constexpr double kKeenPatienceSeconds = 60;
/// The events whose rules expire a round that the clock goes back before.
const std::set<std::string> kExpiredBySetBack = {"race", "duel", "infinite"};
/// How far west the zone moves in a run that jumps, and how far the player then sets the clock back.
constexpr int kJumpWest = 8 * kSecondsAnHour;

/// Watches the size of each saved record from day to day.
class RecordSizes {
public:
    /// What has grown without bound, as of today.
    std::vector<std::string> Measure(const std::map<std::string, uintmax_t>& sizes) {
        std::vector<std::string> problems;
        for (const auto& [name, size] : sizes) {
            History& history = _histories[name];
            history.GrowingDays = !history.Sizes.empty() && size > history.Sizes.back() ? history.GrowingDays + 1 : 0;
            history.Sizes.push_back(size);
            const uintmax_t before =
                history
                    .Sizes[history.Sizes.size() - 1 - std::min<size_t>(history.GrowingDays, history.Sizes.size() - 1)];
            if (size > kLargestRecord || (history.GrowingDays >= kGrowingDays && size > 2 * before)) {
                problems.push_back(
                    fmt::format("{} has grown to {} bytes, and for {} days", name, size, history.GrowingDays));
            }
        }
        return problems;
    }

private:
    struct History {
        std::vector<uintmax_t> Sizes;
        int GrowingDays = 0;
    };
    std::map<std::string, History> _histories;
};

std::map<std::string, uintmax_t> SizesOfRecords(const Driver& driver) {
    std::map<std::string, uintmax_t> sizes;
    for (const auto& entry : std::filesystem::directory_iterator(driver.DataDirectory())) {
        if (entry.is_regular_file() && entry.path().extension() == ".bin") {
            sizes[entry.path().filename().string()] = entry.file_size();
        }
    }
    for (const EventPlugin& event : EventPlugins::All()) {
        if (event.RecordSize) {
            sizes["event " + event.Name] = event.RecordSize();
        }
    }
    return sizes;
}

/// Counts the coins that come in, frame by frame, by where the player is when they come: in a level, on the merge
/// board or at home, or in what the run does itself (a purchase, a video).
class CoinLedger : public Trackable {
public:
    explicit CoinLedger(Driver& driver) : _driver(driver) {
        constexpr int kLastOrder = 1 << 20;
        // The hooks last as long as the game's globals; the count outlives the ledger with them.
        WalletHooks::Instance().CoinsSpent.Add(kLastOrder, [spent = _spent](int coins) { *spent += coins; });
        // A paid order is granted in the frame in which the store delivers it, wherever the player bought it.
        IAPManager::Instance().Callback().OnPurchaseCompleted.AddListener(
            Bind(this, [this](const IAPTransactionPtr&) { _isPurchaseFrame = true; }));
        _driver.AroundFrame = [this](const std::function<void()>& step) {
            const std::optional<int> before = Coins();
            *_spent = 0;
            _isPurchaseFrame = false;
            step();
            const std::optional<int> after = Coins();
            if (const int came = before && after ? *after - *before + *_spent : 0; came > 0) {
                _day[_isPurchaseFrame ? "purchases" : Where()] += came;
            }
        };
    }
    ~CoinLedger() {
        _driver.AroundFrame = [](const std::function<void()>& step) { step(); };
    }
    CoinLedger(const CoinLedger&) = delete;
    CoinLedger& operator=(const CoinLedger&) = delete;

    /// What the run does itself, for as long as it is set.
    std::string Deed;

    /// The coins since the last call, by where they came.
    std::map<std::string, int> TakeDay() { return std::exchange(_day, {}); }

private:
    static std::optional<int> Coins() {
        if (!DataManager::IsLoaded()) {
            return std::nullopt;
        }
        return DataManager::CurrentUser().GetBagData().GetPropCount(PropID::Gold);
    }

    std::string Where() const {
        if (!Deed.empty()) {
            return Deed;
        }
        switch (AppLifeCycle::Instance().CurScene) {
            case SceneType::Puzzle: return "levels";
            case SceneType::Merge: return "merge board";
            case SceneType::Room: return "home";
            default: return "elsewhere";
        }
    }

    Driver& _driver;
    std::shared_ptr<int> _spent = std::make_shared<int>(0);
    bool _isPurchaseFrame = false;
    std::map<std::string, int> _day;
};

}  // namespace

namespace {

JsonData NumbersToJson(const std::vector<int>& numbers) {
    JsonData list = JsonData::NewArray();
    for (const int value : numbers) {
        list.Add(value);
    }
    return list;
}

/// Listens for what the game cannot let pass in silence.
struct Alarms : Trackable {
    std::vector<std::string> Heard;

    Alarms() {
        Log::OnMessage() += Bind(this, [this](Log::Level level, std::string_view message) {
            if (level >= Log::Level::Error) {
                Heard.emplace_back(message);
            }
        });
        EventRewards::Instance().Dropped += Bind(this, [this](int id, int count) {
            Heard.push_back(fmt::format("a reward of {} x{} reached no event", id, count));
        });
    }
};

}  // namespace

namespace {

/// Does one of the day's deeds by taps. Where a popup that the game puts up stands in its way, the journey answers it
/// as a player does, back to the home screen, and the deed begins again.
template <typename Deed>
auto Persist(Driver& driver, Journey& journey, std::vector<std::string>& interruptions, Deed&& deed)
    -> decltype(deed()) {
    for (int attempt = 1;; ++attempt) {
        try {
            return deed();
        } catch (const Interrupted& interruption) {
            if (attempt == kMostInterruptions) {
                throw;
            }
            interruptions.emplace_back(interruption.what());
            // What came up may still be on its way in (coins flying, a popup opening, a guide's darkness): the player
            // lets it settle before answering it.
            constexpr float kSettleSeconds = 2;
            driver.Wait(kSettleSeconds);
            journey.PlayUntilHome(kMostMinutesHome * 60);
        }
    }
}

}  // namespace

void VisitEvents(Driver& driver, Journey& journey, std::vector<std::string>& interruptions) {
    for (const EventPlugin& event : EventPlugins::All()) {
        if (event.Visit) {
            Persist(driver, journey, interruptions, [&] { event.Visit(driver); });
        }
    }
}

namespace {

/// What lives with one start of the game, and goes with it when the game is killed: the game's hooks and log are its.
struct Session {
    Session(Driver& driver, uint64_t seed, bool traces) : Coins(driver), Player(driver, seed) {
        if (traces) {
            Player.OnDeed = [&driver](std::string_view deed) {
                const auto [level, mergeLevel, tasks] = Journey::Standing::Now();
                std::cerr << fmt::format("{:.1f} {} {} {} {}\n", driver.SecondsPlayed(), level, mergeLevel, tasks,
                                         deed);
            };
        }
    }

    CoinLedger Coins;
    Journey Player;
    Alarms Heard;
    size_t Reported = 0;

    /// What the game has logged since the last call, that the journey has not told.
    std::vector<std::string> TakeFaults() {
        std::vector<std::string> faults = Player.TakeErrors();
        for (auto heard = Heard.Heard.begin() + static_cast<std::ptrdiff_t>(Reported); heard != Heard.Heard.end();
             ++heard) {
            if (std::ranges::count(faults, *heard) == 0) {
                faults.push_back(*heard);
            }
        }
        Reported = Heard.Heard.size();
        return faults;
    }
};

/// What the player has moved since the morning: the standing, the merge board's items cell by cell, and the energy
/// that the game counts as spent today. A day that moves none of them while something was left to do was wasted by
/// the player, however busy its steps looked.
struct DayMark {
    Journey::Standing Standing;
    std::vector<std::pair<int, int>> Board;

    static DayMark Now() {
        DayMark mark{Journey::Standing::Now(), {}};
        for (const auto& [cell, item] : MergeData::Current().ChessMap) {
            mark.Board.emplace_back(cell, item ? item->Id : -1);
        }
        // The map keeps the order in which the cells were filled, which a move back and forth changes.
        std::ranges::sort(mark.Board);
        return mark;
    }
    bool operator==(const DayMark&) const = default;
};

/// What is on show, as the inspector lists it.
std::string ScreenTree() {
    std::string tree;
    for (const auto& root : World::Roots()) {
        tree += Inspector::Tree(*root);
    }
    return tree;
}

/// The file of the day's picture: the day's number before the extension.
std::string ShotOfDay(const std::string& file, int day) {
    const std::filesystem::path path(file);
    return (path.parent_path() / fmt::format("{}-{}{}", path.stem().string(), day, path.extension().string())).string();
}

}  // namespace

void YearRun::Play(const Options& options) const {
    const int jumpDay = std::max(1, (Days - 3) / 2);
    if (Jumps && Days < jumpDay + 3) {
        throw std::runtime_error("a run that jumps wants four days at least");
    }
    const auto zoneOn = [&](int day) { return Jumps && day >= jumpDay ? Zone - kJumpWest : Zone; };
    Options start = options;
    start.UnixSeconds = From + kMorning - Zone;
    Driver driver(start);
    driver.SetZone(Zone);
    int restarts = 0;
    auto session = std::make_unique<Session>(driver, options.Seed, Traces);
    RecordSizes records;
    std::map<std::string, RoundWatch> rounds;
    std::pair<Journey::Standing, int> still{Journey::Standing::Now(), -1};
    int stillDays = 0;
    std::vector<int> faultyDays;
    std::vector<int> restartDays;
    const std::vector<ClockMove> clockMoves =
        MovesClock
            ? PlanClockMoves(options.Seed, Days, Jumps ? std::set{jumpDay, jumpDay + 1, jumpDay + 2} : std::set<int>{})
            : std::vector<ClockMove>(static_cast<size_t>(Days));
    for (int day = 0; day < Days; ++day) {
        // Nine in the morning where the device is, as the world's clock reads it.
        const double midnight = From + day * double(kSecondsADay) - zoneOn(day);
        const double morning = midnight + kMorning;
        if (const double now = driver.WorldSeconds(); now < morning) {
            driver.GetHost().Clock.Advance(morning - now);
        }
        driver.Bedtime = midnight + kBedtime;
        if (Jumps && day == jumpDay) {
            driver.SetZone(zoneOn(day));
        } else if (Jumps && day == jumpDay + 1) {
            driver.MoveDeviceClock(-kSecondsADay);
        } else if (Jumps && day == jumpDay + 2) {
            driver.DeviceClockBack();
        }
        if (const ClockMove& move = clockMoves[static_cast<size_t>(day)]; move.IsMove()) {
            // The player sets the phone's date and opens the game again, which reads every record anew.
            driver.DeviceClockBack();
            driver.MoveDeviceClock(-move.Back);
            driver.HoldServers(move.IsOffline && move.Back > 0);
            session.reset();
            driver.Restart();
            driver.UntilScene(SceneType::Room);
            ++restarts;
            session = std::make_unique<Session>(driver, options.Seed + restarts, Traces);
            stillDays = 0;
        }
        const auto began = std::chrono::steady_clock::now();
        const DayMark morningMark = DayMark::Now();
        std::vector<std::string> faults;
        std::string skipped;
        int keenEnergy = -1;
        // The popups that the game put up over the day's deeds, which the player answered before going on, and what
        // the player waited out.
        std::vector<std::string> interruptions;
        std::vector<std::string> waits;
        driver.OnWaited = [&waits](const std::string& what) { waits.push_back(what); };
        // Whether the player has to kill the game and open it again, as one does with an app that takes no more taps.
        bool stops = false;
        try {
            Journey& journey = session->Player;
            journey.PlayFor(MinutesADay * 60);
            journey.PlayUntilHome(kMostMinutesHome * 60);
            if (day % kDaysAWeek == kKeenDay) {
                // What held the way to the board is answered, and the keen player goes again.
                keenEnergy = 0;
                for (int attempt = 0; attempt < kKeenAttempts; ++attempt) {
                    const int spent =
                        Persist(driver, journey, interruptions, [&] { return PlayMergeBoardHard(driver); });
                    keenEnergy += spent;
                    if (spent > 0 || driver.IsBedtime()) {
                        break;
                    }
                    // A guide of the home screen that leads elsewhere covers the way to the board until it is followed.
                    journey.PlayFor(kKeenPatienceSeconds);
                    journey.PlayUntilHome(kMostMinutesHome * 60);
                }
                journey.PlayUntilHome(kMostMinutesHome * 60);
            }
            session->Coins.Deed = "videos";
            Persist(driver, journey, interruptions, [&] { WatchVideo(driver); });
            session->Coins.Deed.clear();
            journey.PlayUntilHome(kMostMinutesHome * 60);
            if (day % kDaysBetweenPurchases == kPurchaseDay) {
                // A popup that comes up as the player reaches for the coin bar is answered first.
                for (int attempt = 0; attempt < kPurchaseAttempts; ++attempt) {
                    session->Coins.Deed = "purchases";
                    skipped = Persist(driver, journey, interruptions, [&] { return BuyCheapestCoins(driver); });
                    session->Coins.Deed.clear();
                    journey.PlayUntilHome(kMostMinutesHome * 60);
                    if (skipped.empty()) {
                        break;
                    }
                }
            }
            session->Coins.Deed.clear();
            VisitEvents(driver, journey, interruptions);
        } catch (const std::exception& failure) {
            // A step that cannot be done, such as a button that is not there: the screen shows why.
            faults.push_back(fmt::format("the player could not go on: {}", failure.what()));
            stops = true;
        }
        session->Coins.Deed.clear();

        for (const std::string& fault : session->TakeFaults()) {
            faults.push_back(fault);
        }
        // With its errors taken, a journey that is not sound is stuck for good.
        if (!session->Player.IsSound()) {
            faults.emplace_back("the player is stuck");
            stops = true;
        }
        const std::pair today{Journey::Standing::Now(),
                              DataManager::CurrentUser().GetBagData().GetPropCount(PropID::Gold)};
        stillDays = today == still ? stillDays + 1 : 0;
        still = today;
        if (stillDays == kMostStillDays) {
            // The day ends as the last popup closes, which may be what slides the home's buttons back in: a slide
            // under way is not what holds the player.
            constexpr float kSlideSeconds = 1;
            driver.Wait(kSlideSeconds);
            const std::string why = HomeScreen::WhyNoTap();
            faults.push_back(fmt::format("the player has not moved for {} days{}", kMostStillDays,
                                         why.empty() ? "" : " (the home screen takes no tap: " + why + ")"));
            stops = true;
        }

        GameStats& stats = DataManager::Instance().GetGameStats();
        stats.CheckTATodayStats();
        if (DayMark::Now() == morningMark && stats.GetCurMergeEnergyCost() == 0) {
            if (const std::string left = Journey::LeftToDo(); !left.empty()) {
                faults.push_back("the player moved nothing all day, though it could have: " + left);
            }
        }

        const UserData& user = DataManager::CurrentUser();
        const BagData& bag = user.GetBagData();
        const Journey::Standing standing = Journey::Standing::Now();
        JsonData line = JsonData::NewObject();
        // The date as the game's clock reads it in the device's zone, now that the day is over: the day's own, unless
        // something took the clocks on into the next.
        const auto dateOf = [&](double seconds) {
            const DateTime date = DateTime::FromSeconds(static_cast<int64_t>(seconds) + zoneOn(day));
            return fmt::format("{:04}-{:02}-{:02}", date.Year, date.Month, date.Day);
        };
        const std::string date = dateOf(driver.WorldSeconds());
        if (date != dateOf(morning)) {
            faults.push_back(fmt::format("the day of {} ended on {} by the game's clock", dateOf(morning), date));
        }
        line.Set("day", day + 1);
        line.Set("date", date);
        line.Set("zone", double(zoneOn(day)) / 3600);
        line.Set("device_behind", std::round(driver.WorldSeconds() - driver.GetHost().Clock.UnixSeconds()));
        if (const ClockMove& move = clockMoves[static_cast<size_t>(day)]; move.IsMove()) {
            line.Set("clock", move.Describe());
        }
        line.Set("level", standing.Level);
        line.Set("merge_level", standing.MergeLevel);
        line.Set("tasks", standing.TasksBuilt);
        JsonData currencies = JsonData::NewObject();
        for (const PropID prop : {PropID::Gold, PropID::Star, PropID::MagicStick, PropID::BuildGold}) {
            const int count = bag.GetPropCount(prop);
            currencies.Set(EnumName(prop), count);
            if (count < 0) {
                faults.push_back(fmt::format("{} stands at {}", EnumName(prop), count));
            }
        }
        currencies.Set("Lives", user.GetLivesData().RealLive());
        currencies.Set("Energy", user.GetMergeEnergyData().RealMergeEnergy());
        line.Set("currencies", std::move(currencies));
        line.Set("merge_energy_spent", stats.GetCurMergeEnergyCost());
        if (keenEnergy >= 0) {
            line.Set("keen_merge_energy", keenEnergy);
        }
        if (!skipped.empty()) {
            line.Set("purchase_skipped", skipped);
        }
        if (!interruptions.empty()) {
            line.Set("interrupted", JsonData::NewArray({interruptions.begin(), interruptions.end()}));
        }
        driver.OnWaited = [](const std::string&) {};
        if (!waits.empty()) {
            line.Set("waited", JsonData::NewArray({waits.begin(), waits.end()}));
        }
        JsonData cameFrom = JsonData::NewObject();
        for (const auto& [where, count] : session->Coins.TakeDay()) {
            cameFrom.Set(where, count);
        }
        line.Set("coins", std::move(cameFrom));
        JsonData events = JsonData::NewObject();
        std::vector<std::string> kept;
        for (const EventPlugin& event : EventPlugins::All()) {
            if (!event.TakeDay) {
                continue;
            }
            const EventPlugin::Day report = event.TakeDay();
            JsonData entry = JsonData::NewObject();
            entry.Set("ran", report.Ran);
            entry.Set("paid", NumbersToJson(report.Paid));
            for (const auto& [name, figure] : report.Figures) {
                entry.Set(name, figure);
            }
            if (report.Running) {
                entry.Set("round", report.Running->Id);
            }
            events.Set(event.Name, std::move(entry));
            std::vector<std::string> eventFaults = report.Faults;
            for (std::string& fault : rounds[event.Name].Check(report.Running)) {
                // The race, the duel and the infinite gift expire a round that the clock went back before, as their
                // rules say, and the next opens in the clock's present: so it is once the clock is behind, and on the
                // day it is put right.
                const bool isExpiry =
                    kExpiredBySetBack.contains(event.Name) && fault.find("was reset") != std::string::npos;
                if (isExpiry && (clockMoves[static_cast<size_t>(day)].Back > 0 ||
                                 (day > 0 && clockMoves[static_cast<size_t>(day - 1)].Back > 0))) {
                    kept.push_back(event.Name + ": " + fault);
                } else {
                    eventFaults.push_back(std::move(fault));
                }
            }
            for (const std::string& fault : eventFaults) {
                faults.push_back(event.Name + ": " + fault);
            }
        }
        line.Set("events", std::move(events));
        if (!kept.empty()) {
            line.Set("kept", JsonData::NewArray({kept.begin(), kept.end()}));
        }
        const auto problems = records.Measure(SizesOfRecords(driver));
        faults.insert(faults.end(), problems.begin(), problems.end());
        line.Set("seconds", std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        line.Set("faults", JsonData::NewArray({faults.begin(), faults.end()}));
        if (!faults.empty()) {
            faultyDays.push_back(day + 1);
            if (!ShotOfFault.empty()) {
                driver.Shot(ShotOfDay(ShotOfFault, day + 1), 0.5f);
            }
        }
        if (stops) {
            // What was on show when the player gave up, for whoever looks into it: the picture alone may not tell.
            const std::string tree = ScreenTree();
            line.Set("screen", tree);
            std::cerr << tree;
        }
        line.Set("restarted", stops);
        // Each day as it ends, for whoever watches a long run.
        std::cout << line.ToJson() << '\n' << std::flush;
        if (stops) {
            // The player kills the game and opens it again on its save, and plays on the next day.
            session.reset();
            driver.Kill();
            driver.Restart();
            driver.UntilScene(SceneType::Room);
            ++restarts;
            restartDays.push_back(day + 1);
            session = std::make_unique<Session>(driver, options.Seed + restarts, Traces);
            stillDays = 0;
        }
    }
    JsonData summary = JsonData::NewObject();
    summary.Set("days", Days);
    summary.Set("faulty_days", NumbersToJson(faultyDays));
    summary.Set("restarts", NumbersToJson(restartDays));
    summary.Set("airdrop_group", DataManager::CurrentUser().GetABTestData().Tag == ABTestTag::AirDrop_B);
    // The saved stamp of the next daily reset, on the device's clock and in its zone: the midnight after the last day.
    const DateTime reset = DateTime::FromSeconds(DataManager::CurrentUser().NextTime() + zoneOn(Days - 1));
    summary.Set("next_reset", fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", reset.Year, reset.Month, reset.Day,
                                          reset.Hour, reset.Minute));
    JsonData wrapped = JsonData::NewObject();
    wrapped.Set("summary", std::move(summary));
    std::cout << wrapped.ToJson() << '\n' << std::flush;
    if (!faultyDays.empty()) {
        throw std::runtime_error(fmt::format(
            "{} of {} days went wrong, the first on day {}; the game was killed and opened again on {} of them",
            faultyDays.size(), Days, faultyDays.front(), restarts));
    }
}

}  // namespace Playtest
