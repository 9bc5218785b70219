/*
 * Harms copies of saved folders and checks that the game still starts on them with the holdings it
 * had before the harm. `DamageRun::Play` takes the saves in turn: one start settles the folder, a
 * second on an untouched copy gives the holdings to compare with, and then each pair of record and
 * wound gets a fresh copy and a start of its own. `Wind` does the harm and `StartOn` runs the
 * game, turning exceptions into entries of `Start::Errors` so that one bad start does not end the
 * run. One random generator serves a whole save, so the order of records and wounds decides what
 * is damaged.
 */
#include "playtest/soak/Damage.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <span>

#include "app/data/FileConfig.h"
#include "app/data/SaveSums.h"
#include "app/startup/AppLifeCycle.h"
#include "engine/core/Log.h"
#include "framework/coding/Json.h"
#include "framework/coding/ZDEncryptRC4.h"
#include "host/headless/VirtualClock.h"
#include "host/posix/StartTime.h"
#include "host/posix/TemporaryDirectory.h"
#include "playtest/soak/Holdings.h"

namespace Playtest {
using namespace Game;
namespace {

namespace fs = std::filesystem;

// `NestedValue` stands apart from the other four: the file still deciphers and parses, and just
// one value inside has the wrong kind.
enum class Wound { Byte, OtherRecord, CutShort, Folder, NestedValue };
// Wounds are tried in this order and share the save's random generator, so moving or adding an
// entry changes the damage drawn after it for the same seed. The names go into the printed fault
// lines.
constexpr std::pair<Wound, const char*> kWounds[] = {{Wound::Byte, "byte"},
                                                     {Wound::OtherRecord, "other record"},
                                                     {Wound::CutShort, "cut short"},
                                                     {Wound::Folder, "folder"},
                                                     {Wound::NestedValue, "nested value"}};

// A file that cannot be opened reads as an empty string, not as an error; a save without a `.time`
// file comes through here that way.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

/// The backup's name of a record's main file: "userdata.bin" is backed up in "userdatabk.bin", "roomdata3.bin" in
/// "roomdatabk3.bin".
std::string BackupName(const std::string& name) {
    // Position `size() - 5` is the last character before ".bin", and the search runs back from
    // there over the digits. In "roomdata3.bin" it starts at 8, stops at the "a" at 7 and gives a
    // stem of 8 characters, so "bk" lands before the "3".
    const size_t stem = name.find_last_not_of("0123456789", name.size() - 5) + 1;
    return name.substr(0, stem) + "bk" + name.substr(stem);
}

/// The main files of the save's records that have a backup beside them.
std::vector<std::string> Records(const fs::path& save) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(save)) {
        const std::string name = entry.path().filename().string();
        // The ending is tested first because `BackupName` counts on a name that ends in ".bin".
        // Backups are kept out by their "bk", and a record without a backup is left out since
        // nothing could restore it.
        if (name.ends_with(".bin") && name.find("bk") == std::string::npos && fs::exists(save / BackupName(name))) {
            names.push_back(name);
        }
    }
    // A directory is listed in no promised order. Sorting makes the same seed harm the same bytes
    // again and fixes which record is the neighbour that `Wound::OtherRecord` copies.
    std::ranges::sort(names);
    return names;
}

/// What one start on a folder found.
struct Start {
    // Stays empty when the start threw before the holdings were taken, so `Errors` must be looked
    // at before this is compared.
    std::string Holdings;
    std::vector<std::string> Errors;
    /// The warnings that named the damaged file.
    std::vector<std::string> Refusals;
    /// The key that the game's saves are enciphered under, which the host's settings hold.
    std::string SaveKey;
};

// `watched` is the text a warning must contain to count as a refusal; when it is empty, no
// refusals are gathered.
Start StartOn(const Options& options, const std::string& watched) {
    Start start;
    try {
        Driver driver(options);
        // Taken before the room is awaited, so a start that fails later still hands its key back.
        start.SaveKey = FileConfig::GameEncryptKey();
        struct Watcher : Trackable {
        } watcher;
        Log::OnMessage() += Bind(&watcher, [&](Log::Level level, std::string_view message) {
            if (level == Log::Level::Warning && !watched.empty() && message.find(watched) != std::string_view::npos) {
                start.Refusals.emplace_back(message);
            }
        });
        driver.UntilScene(SceneType::Room);
        driver.Wait(3);
        // Every event's record is read here, if the start has not read it yet.
        start.Holdings = Holdings::Take().ToText(0);
        // The errors are taken after this step, so that what the reading of the holdings or the
        // step itself reports is counted too.
        driver.Step();
        start.Errors = driver.TakeErrors();
        Log::OnMessage().RemoveOwnedBy(watcher);
    } catch (const std::exception& error) {
        // The exception's text becomes an ordinary error, so the caller handles a start that threw
        // like one that ran and reported faults.
        start.Errors.emplace_back(error.what());
    }
    return start;
}

/// The paths of the records and maps nested in `node`, at every depth, each as its keys from the top.
void NestedObjects(const JsonData& node, std::vector<std::string>& path, std::vector<std::vector<std::string>>& found) {
    // `path` is shared by the whole descent: a step is pushed, the value visited and the step
    // popped, so it comes back as it was. For {"a":[{"b":{}}]} the paths found are a/0 and a/0/b;
    // the array itself is passed through but not listed, and neither is the top.
    const auto visit = [&](std::string step, const JsonData& value) {
        path.push_back(std::move(step));
        if (value.IsObject()) {
            found.push_back(path);
        }
        NestedObjects(value, path, found);
        path.pop_back();
    };
    if (node.IsObject()) {
        for (const auto& [key, value] : node.AsObject()) {
            visit(key, value);
        }
    } else if (node.IsArray()) {
        for (size_t index = 0; index < node.AsArray().size(); ++index) {
            visit(std::to_string(index), node.AsArray()[index]);
        }
    }
}

/// `node` with the value at `path` replaced.
JsonData Replaced(const JsonData& node, std::span<const std::string> path, const JsonData& with) {
    // The end of the path has been reached: this is the value to swap. The levels above are
    // rebuilt around it on the way back, and the original document stays untouched.
    if (path.empty()) {
        return with;
    }
    if (node.IsArray()) {
        JsonData::Items items = node.AsArray();
        // Paths come from `NestedObjects`, which writes an array's step as a decimal index, so the
        // number is there to be parsed; `at` throws for an index past the end.
        JsonData& item = items.at(*Strings::ParseInt(path.front()));
        item = Replaced(item, path.subspan(1), with);
        return JsonData::NewArray(std::move(items));
    }
    JsonData object = JsonData::NewObject();
    for (const auto& [key, value] : node.AsObject()) {
        // Siblings are copied as they are and only the value under the path's key is descended
        // into. A key that is not in the object would leave it unchanged.
        object.Set(key, key == path.front() ? Replaced(value, path.subspan(1), with) : value);
    }
    return object;
}

/// A number in the place of one of the file's nested records, the deeper the likelier, with no sums to tell the file
/// from the game's own.
void WoundNested(const fs::path& folder, const fs::path& file, const std::string& key, std::mt19937_64& random) {
    fs::remove(folder / SaveSums::kFileName);
    const std::optional<JsonData> document = JsonData::Parse(ZDEncryptRC4::Decrypt(ReadText(file), key));
    std::vector<std::string> path;
    std::vector<std::vector<std::string>> nested;
    if (document) {
        NestedObjects(*document, path, nested);
    }
    // Covers a file that does not parse as well as one with nothing nested. Without this return, a
    // distribution over no weights yields 0 and would index an empty list.
    if (nested.empty()) {
        return;
    }
    std::vector<double> weights;
    for (const std::vector<std::string>& at : nested) {
        // The weight is the length of the path: with one record at depth 1 and another at depth 3,
        // the deeper is picked three times in four.
        weights.push_back(static_cast<double>(at.size()));
    }
    const auto& at = nested[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)];
    // Enciphered again under the same key, so that the game gets past deciphering and parsing and
    // meets the wrong kind of value in its own reading of the record.
    WriteText(file, ZDEncryptRC4::Encrypt(Replaced(*document, at, JsonData(int64_t{7})).ToJson(), key));
}

void Wind(Wound wound, const fs::path& folder, const std::string& name, const std::vector<std::string>& records,
          const std::string& key, std::mt19937_64& random) {
    const fs::path file = folder / name;
    std::string bytes = ReadText(file);
    switch (wound) {
        case Wound::Byte:
            // An empty file has no byte to change, and `size() - 1` would wrap round to a huge
            // upper bound.
            if (!bytes.empty()) {
                const size_t at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random);
                // The mask is drawn from 1 to 255, never 0, so the byte surely changes: 0x41 with
                // a mask of 0x01 becomes 0x40.
                bytes[at] = static_cast<char>(bytes[at] ^ std::uniform_int_distribution<int>(1, 255)(random));
            }
            WriteText(file, bytes);
            break;
        case Wound::OtherRecord: {
            const auto self = std::ranges::find(records, name);
            // The next record in sorted order, the last wrapping to the first: of three, index 2
            // takes (2 + 1) % 3 = 0. `name` must be in `records`.
            const std::string& other = records[(self - records.begin() + 1) % records.size()];
            WriteText(file, ReadText(folder / other));
            break;
        }
        // Keeps the first half, rounded down: 101 bytes become 50, and a single byte leaves an
        // empty file.
        case Wound::CutShort: WriteText(file, std::string_view(bytes).substr(0, bytes.size() / 2)); break;
        case Wound::Folder:
            // The file has to go first, since a folder cannot be created under a name that a file
            // holds.
            fs::remove(file);
            fs::create_directory(file);
            break;
        case Wound::NestedValue: WoundNested(folder, file, key, random); break;
    }
}

}  // namespace

void DamageRun::Play(const Options& options) const {
    int starts = 0;
    int faults = 0;
    int refused = 0;
    std::set<std::string> saves;
    std::set<std::string> recordsCovered;
    std::vector<std::string> unread;
    for (const auto& entry : fs::directory_iterator(Saves)) {
        const std::string event = entry.path().filename().string();
        if (!entry.is_directory() || event.find(Filter) == std::string::npos) {
            continue;
        }
        Options onSave = options;
        // Without a readable moment the run's own `UnixSeconds` stays in force for this save.
        const std::optional<double> moment =
            Host::ParseStartTime(Strings::Trim(ReadText(entry.path().string() + ".time")), Host::VirtualClock(0));
        if (moment) {
            onSave.UnixSeconds = *moment;
        }
        // A start first, as a player's folder has seen one: it reads every event's record, which makes its backup.
        const Host::TemporaryDirectory settled;
        fs::copy(entry.path(), settled.Path(), fs::copy_options::recursive);
        onSave.DataDirectory = settled.Path();
        const std::string key = StartOn(onSave, {}).SaveKey;
        // Works on a new copy of the settled folder, so wounds never add up and what the game
        // writes is gone with the copy. The copy outlives the start because it is destroyed only
        // after `StartOn` has returned. `starts` counts these runs, not the settling one.
        const auto startOn = [&](const std::function<void(const fs::path&)>& harm, const std::string& watched) {
            const Host::TemporaryDirectory copy;
            fs::copy(settled.Path(), copy.Path(), fs::copy_options::recursive);
            harm(copy.Path());
            onSave.DataDirectory = copy.Path();
            ++starts;
            return StartOn(onSave, watched);
        };
        const Start whole = startOn([](const fs::path&) {}, {});
        const auto fault = [&](const std::string& record, const std::string& wound, const std::string& what) {
            ++faults;
            JsonData line = JsonData::NewObject();
            line.Set("save", event);
            line.Set("record", record);
            line.Set("wound", wound);
            line.Set("fault", what);
            std::cout << line.ToJson() << '\n';
        };
        // A save that fails undamaged gives nothing to compare with: it is told as one fault,
        // under record "-" and wound "none", and left out of the count of saves.
        if (!whole.Errors.empty()) {
            fault("-", "none", Strings::Join(whole.Errors, "; "));
            continue;
        }
        saves.insert(event);
        const std::vector<std::string> records = Records(settled.Path());
        // Seeded anew for each save, so a save's damage is the same whether it is run alone
        // through `Filter` or among others.
        std::mt19937_64 random(options.Seed);
        for (const std::string& record : records) {
            recordsCovered.insert(record);
            bool isRead = false;
            for (const auto& [wound, woundName] : kWounds) {
                const Wound kind = wound;
                // The slash before the record's name keeps a longer name from matching:
                // "/data.bin" is not found in a path that ends in "/userdata.bin".
                const Start damaged = startOn(
                    [&](const fs::path& folder) { Wind(kind, folder, record, records, key, random); }, "/" + record);
                if (!damaged.Errors.empty()) {
                    fault(record, woundName, Strings::Join(damaged.Errors, "; "));
                } else if (damaged.Holdings != whole.Holdings) {
                    fault(record, woundName, Differences(whole.Holdings, damaged.Holdings));
                }
                // One refusal among the wounds is enough to show that the game reads the file. The
                // count below goes up by one per start, however many warnings it gave.
                isRead |= !damaged.Refusals.empty();
                refused += !damaged.Refusals.empty();
            }
            if (!isRead) {
                unread.push_back(fmt::format("{}/{}", event, record));
            }
        }
    }
    // The closing line is printed before either throw, so a failed run has its totals too.
    JsonData line = JsonData::NewObject();
    line.Set("saves", static_cast<int64_t>(saves.size()));
    line.Set("records", static_cast<int64_t>(recordsCovered.size()));
    line.Set("record_files",
             Strings::Join(std::vector<std::string>(recordsCovered.begin(), recordsCovered.end()), ","));
    line.Set("starts", starts);
    line.Set("refused_with_a_line", refused);
    line.Set("never_read", Strings::Join(unread, ","));
    line.Set("faults", faults);
    std::cout << line.ToJson() << '\n';
    if (faults > 0) {
        throw std::runtime_error(fmt::format("{} damaged starts went wrong", faults));
    }
    // Reached only without faults, so an empty set means that no folder matched, not that the
    // matching saves failed to start.
    if (saves.empty()) {
        throw std::runtime_error(fmt::format("no save in {} has \"{}\" in its name", Saves, Filter));
    }
}

}  // namespace Playtest
