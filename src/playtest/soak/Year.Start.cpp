/*
 * Measures how long the game takes to start, on a copy of a save and with no data directory set,
 * and prints one line of JSON. Each pass of StartRun::Play times both kinds of start in turn
 * through TimeStart, which builds a driver of its own. The times gather by name in a map, from
 * which the medians and the single times are written.
 */
#include "playtest/soak/Year.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "app/data/DataManager.h"
#include "app/scenes/LoadingScene.h"
#include "app/startup/AppLifeCycle.h"
#include "host/posix/TemporaryDirectory.h"

namespace Playtest {
using namespace Game;

namespace {

uintmax_t SizeOfFolder(const std::string& folder) {
    uintmax_t size = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            size += entry.file_size();
        }
    }
    return size;
}

/// From the start of the game, in real time: until its records are read, and until the first scene after the title is
/// open and out of its loading screen.
struct StartTimes {
    double RecordsMs = 0;
    double SceneMs = 0;
};

StartTimes TimeStart(const Options& options) {
    const auto start = std::chrono::steady_clock::now();
    const auto since = [start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // Built after the clock is read, so its construction counts towards both times. It is
    // destroyed only after the second time is taken, so closing the game does not count.
    Driver driver(options);
    driver.Until("the records", [] { return DataManager::IsLoaded(); });
    const double records = since();
    driver.Until("the first scene", [] {
        const SceneType scene = AppLifeCycle::Instance().CurScene;
        return scene != SceneType::None && scene != SceneType::Splash && !LoadingScene::IsLoadingActive();
    });
    return {records, since()};
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // Of an even count this takes the upper middle: 10, 20, 30 and 40 give 30. The list must not
    // be empty; Play calls this only for names that have a time.
    return values[values.size() / 2];
}

}  // namespace

void StartRun::Play(const Options& options) const {
    std::map<std::string, std::vector<double>> times;
    for (int run = 0; run < Runs; ++run) {
        // A fresh copy for each run, so that what the game writes in one start does not change the
        // save that the next one reads.
        const Host::TemporaryDirectory copy;
        std::filesystem::copy(Save, copy.Path(), std::filesystem::copy_options::recursive);
        Options onSave = options;
        onSave.DataDirectory = copy.Path();
        const StartTimes fromSave = TimeStart(onSave);
        Options onNew = options;
        onNew.DataDirectory.clear();
        const StartTimes fromNew = TimeStart(onNew);
        times["save_records_ms"].push_back(fromSave.RecordsMs);
        times["save_scene_ms"].push_back(fromSave.SceneMs);
        times["new_records_ms"].push_back(fromNew.RecordsMs);
        times["new_scene_ms"].push_back(fromNew.SceneMs);
    }
    JsonData line = JsonData::NewObject();
    line.Set("save_bytes", static_cast<int64_t>(SizeOfFolder(Save)));
    for (const auto& [name, values] : times) {
        line.Set(name + "_median", Median(values));
    }
    // Still in the order of the runs, since Median sorts a copy.
    for (const auto& [name, values] : times) {
        line.Set(name, JsonData::NewArray({values.begin(), values.end()}));
    }
    std::cout << line.ToJson() << '\n';
}

}  // namespace Playtest
