#include "playtest/soak/Year.h"

#include <filesystem>
#include <iostream>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "framework/time/DateTime.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/soak/Journey.h"

namespace Playtest {
using namespace Game;
namespace {

constexpr int kSecondsADay = 86400;
/// The player picks the game up at nine in the morning.
constexpr int kMorning = 9 * 3600;
/// A record that has grown every day for so long, and to twice its size, grows without bound.
constexpr int kGrowingDays = 30;
constexpr uintmax_t kLargestRecord = 4 << 20;
/// How long the player plays on at most to reach the home screen, where the day ends with a visit to the events.
constexpr int kMostMinutesHome = 10;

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

JsonData PairsToJson(const std::vector<int>& pairs) {
    JsonData list = JsonData::NewArray();
    for (const int value : pairs) {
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

void YearRun::Play(const Options& options) const {
    Options start = options;
    start.UnixSeconds = From + kMorning;
    Driver driver(start);
    Journey journey(driver, options.Seed);
    RecordSizes records;
    const Alarms alarms;
    size_t alarmsReported = 0;
    for (int day = 0; day < Days; ++day) {
        const double morning = From + day * double(kSecondsADay) + kMorning;
        if (const double now = driver.GetHost().Clock.UnixSeconds(); now < morning) {
            driver.GetHost().Clock.Advance(morning - now);
        }
        const auto began = std::chrono::steady_clock::now();
        journey.PlayFor(MinutesADay * 60);
        journey.PlayUntilHome(kMostMinutesHome * 60);
        for (const EventPlugin& event : EventPlugins::All()) {
            if (event.Visit) {
                event.Visit(driver);
            }
        }

        std::vector<std::string> faults = journey.TakeErrors();
        for (auto heard = alarms.Heard.begin() + static_cast<std::ptrdiff_t>(alarmsReported);
             heard != alarms.Heard.end(); ++heard) {
            if (std::ranges::count(faults, *heard) == 0) {
                faults.push_back(*heard);
            }
        }
        alarmsReported = alarms.Heard.size();
        if (!journey.IsSound() && faults.empty()) {
            faults.emplace_back("the player is stuck");
        }

        const UserData& user = DataManager::CurrentUser();
        const BagData& bag = user.GetBagData();
        const Journey::Standing standing = Journey::Standing::Now();
        JsonData line = JsonData::NewObject();
        const DateTime date = DateTime::FromSeconds(static_cast<int64_t>(morning));
        line.Set("day", day + 1);
        line.Set("date", fmt::format("{:04}-{:02}-{:02}", date.Year, date.Month, date.Day));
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
        JsonData events = JsonData::NewObject();
        for (const EventPlugin& event : EventPlugins::All()) {
            if (!event.TakeDay) {
                continue;
            }
            const EventPlugin::Day report = event.TakeDay();
            JsonData entry = JsonData::NewObject();
            entry.Set("ran", report.Ran);
            entry.Set("paid", PairsToJson(report.Paid));
            for (const auto& [name, figure] : report.Figures) {
                entry.Set(name, figure);
            }
            events.Set(event.Name, std::move(entry));
            for (const std::string& fault : report.Faults) {
                faults.push_back(event.Name + ": " + fault);
            }
        }
        line.Set("events", std::move(events));
        const auto problems = records.Measure(SizesOfRecords(driver));
        faults.insert(faults.end(), problems.begin(), problems.end());
        line.Set("seconds", std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        line.Set("faults", JsonData::NewArray({faults.begin(), faults.end()}));
        // Each day as it ends, for whoever watches a long run.
        std::cout << line.ToJson() << '\n' << std::flush;
        if (!faults.empty()) {
            throw std::runtime_error(fmt::format("day {}: {}", day + 1, Strings::Join(faults, "; ")));
        }
    }
}

}  // namespace Playtest
