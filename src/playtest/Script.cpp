#include "playtest/Script.h"

#include <sys/stat.h>
#include <optional>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>

#include "app/data/DataManager.h"
#include "app/data/FileConfig.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "app/time/WorldClock.h"
#include "app/views/AlertManager.h"
#include "app/views/BaseView.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/DisPlayLifeData.h"
#include "economy/wallet/LivesData.h"
#include "engine/app/Application.h"
#include "engine/ui/Text.h"
#include "framework/coding/ZDKeyedArchiver.h"
#include "framework/time/ZDDate.h"
#include "framework/time/ZDDateOnline.h"
#include "host/posix/DiskFileSystem.h"
#include "host/posix/FolderCalls.h"
#include "host/posix/TemporaryDirectory.h"
#include "playtest/Counters.h"
#include "playtest/GuideAnswer.h"
#include "playtest/Inspector.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/level/LevelPlayer.h"
#include "playtest/merge/MergePlayer.h"
#include "playtest/merge/TownPlayer.h"
#include "playtest/soak/Holdings.h"

namespace Playtest {
namespace {

/// What follows a command's name.
class Words {
public:
    explicit Words(std::string_view text) : All(Strings::Trim(text)), _words(Strings::SplitNonEmpty(text, ' ')) {}

    const std::string All;

    size_t Count() const { return _words.size(); }

    const std::string& At(size_t index) const {
        if (index >= Count()) {
            throw std::runtime_error("an argument is missing");
        }
        return _words[index];
    }

    std::string From(size_t index) const {
        At(index);
        return Strings::Join(std::span(_words).subspan(index), " ");
    }

    float Number(size_t index) const { return Require(Strings::ParseFloat(At(index)), index); }
    int Whole(size_t index) const { return static_cast<int>(Number(index)); }
    Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }

    template <class E>
    E Named(size_t index) const {
        return Require(ParseEnum<E>(At(index)), index);
    }

private:
    template <class T>
    T Require(std::optional<T> value, size_t index) const {
        if (!value) {
            throw std::runtime_error("cannot make sense of " + At(index));
        }
        return *value;
    }

    std::vector<std::string> _words;
};

struct Command {
    std::string_view Name;
    std::string_view Arguments;
    void (*Run)(Driver& driver, const Words& words);
};

void Tap(Driver& driver, const Words& words) {
    if (words.Count() == 2 && Strings::ParseFloat(words.At(0))) {
        driver.Tap(words.Point(0));
    } else {
        driver.Tap(words.From(0));
    }
}

void UntilText(Driver& driver, const Words& words) {
    driver.Until(words.At(0) + " to read " + words.From(1), [&] {
        return std::ranges::any_of(Inspector::Matching(words.At(0)), [&](const Ref<GameObject>& node) {
            return node->Get<Text>() && node->Get<Text>()->GetText() == words.From(1);
        });
    });
}

void PrintTree(Driver&, const Words& words) {
    std::vector<Ref<GameObject>> roots = Inspector::Matching(words.All);
    if (words.Count() == 0) {
        for (const auto& root : World::Roots()) {
            roots.emplace_back(*root);
        }
    }
    for (const Ref<GameObject>& root : roots) {
        fmt::print("{}", Inspector::Tree(*root));
    }
}

/// What the player holds, as `kills` compares it, a "name=value" fact a line: read before the first frame, it is what
/// the save holds.
void PrintHoldings() {
    const Holdings now = Holdings::Take();
    for (const auto& [name, value] : now.Facts) {
        fmt::print("{}={}\n", name, value);
    }
}

/// From now on, prints the holdings before each commit too, after a line "commit": each is a state that the save on
/// the disk may hold after a start.
void PrintHoldingsAtCommits(Driver& driver, const Words&) {
    driver.GetHost().Files.BeforeCommit = [] {
        fmt::print("commit\n");
        PrintHoldings();
    };
}

/// From now on, plays on at once whenever the game tells that the progress is not saved or is saved again, so that a
/// sweep of disk faults plays its deeds through as they were written.
void AnswerSavesNotices(Driver& driver, const Words&) {
    driver.AroundFrame = [](const std::function<void()>& step) {
        step();
        for (const char* notice : {"SavesHeldView", "SavesSavedView"}) {
            if (const Ref<GameObject> view = Driver::Find(notice)) {
                if (const Ref<Game::BaseView> popup = view->Get<Game::BaseView>(); popup && popup->IsButtonEnable()) {
                    popup->OnCloseClicked();
                }
            }
        }
    };
}

void PrintJournal(Driver& driver, const Words& words) {
    for (const std::string& line : driver.GetHost().Services.Stage.Journal(words.All)) {
        fmt::print("{}\n", line);
    }
}

void ExpectCount(int count, int expected) {
    if (count != expected) {
        throw std::runtime_error(fmt::format("there are {}", count));
    }
}

void ExpectJournal(Driver& driver, const Words& words) {
    ExpectCount(std::ssize(driver.GetHost().Services.Stage.Journal(words.From(1))), words.Whole(0));
}

/// The sounds started since the last look, whose keys hold `part`; the look forgets them all.
std::vector<Host::SilentAudio::Voice> TakeSounds(Driver& driver, std::string_view part) {
    std::vector<Host::SilentAudio::Voice> taken;
    std::ranges::copy_if(std::exchange(driver.GetHost().Audio.Played, {}), std::back_inserter(taken),
                         [&](const auto& voice) { return voice.Key.find(part) != std::string::npos; });
    return taken;
}

void PrintSounds(Driver& driver, const Words& words) {
    for (const auto& [key, volume, _] : TakeSounds(driver, words.All)) {
        fmt::print("{} {:.2f}\n", key, volume);
    }
}

/// Takes the first sound since the last look whose key holds the words; two expectations need two of them.
void ExpectSound(Driver& driver, const Words& words) {
    auto& played = driver.GetHost().Audio.Played;
    const auto sound =
        std::ranges::find_if(played, [&](const auto& voice) { return voice.Key.find(words.All) != std::string::npos; });
    if (sound == played.end()) {
        throw std::runtime_error(fmt::format("no sound of {} has played", words.All));
    }
    played.erase(sound);
}

void ExpectMusic(Driver& driver, const Words& words) {
    const auto& alive = driver.GetHost().Audio.Alive;
    const auto plays = [&](const auto& voice) { return voice.second.Key.find(words.All) != std::string::npos; };
    if (std::ranges::none_of(alive, plays)) {
        throw std::runtime_error(fmt::format("{} is not playing", words.All));
    }
}

void ExpectNoErrors(Driver& driver, const Words&) {
    if (const std::vector<std::string> errors = driver.TakeErrors(); !errors.empty()) {
        throw std::runtime_error("the game has logged: " + Strings::Join(errors, "; "));
    }
}

void ExpectCounters(Driver&, const Words&) {
    if (const std::vector<std::string> wrong = Counters::OffTheBag(); !wrong.empty()) {
        throw std::runtime_error(Strings::Join(wrong, "; "));
    }
}

/// Where the files lie that `put link` leads to, outside every data folder; each holds kOutside as long as the game
/// leaves it alone.
const Host::TemporaryDirectory& Outside() {
    static const Host::TemporaryDirectory folder;
    return folder;
}
constexpr std::string_view kOutside = "a file outside the data folder\n";

/// Puts something where the game makes a file: a link to a file outside the data folder, a FIFO, or a folder with a
/// file in it in the place of whatever stood there; or takes away whatever stands there ("nothing").
void PutInTheWay(Driver& driver, const Words& words) {
    // A name in the data folder itself: what stands there may be removed, and nothing outside it is.
    if (words.At(1).find('/') != std::string::npos || words.At(1) == "." || words.At(1) == "..") {
        throw std::runtime_error("cannot put anything at " + words.At(1) + ": a name in the data folder is wanted");
    }
    const std::string path = driver.DataDirectory() + "/" + words.At(1);
    const std::string& what = words.At(0);
    if (what == "link") {
        const std::string target = Outside().Path() + "/" + words.At(1);
        std::ofstream(target, std::ios::binary) << kOutside;
        std::filesystem::create_symlink(target, path);
    } else if (what == "folder" || what == "nothing") {
        std::filesystem::remove_all(path);
        if (what == "folder") {
            std::filesystem::create_directory(path);
            std::ofstream(path + "/the user's", std::ios::binary) << kOutside;
        }
    } else if (what != "fifo" || mkfifo(path.c_str(), 0600) != 0) {
        throw std::runtime_error("cannot put " + words.All + " there");
    }
}

constexpr std::string_view kNotes = "the user's own notes\n";

/// What a player, or a tool of theirs, does to the data folder while the game runs: moves it away (to `<folder>.away`)
/// and puts it back, removes it, puts a copy in its place (the folder itself kept as `<folder>.old`), or puts another
/// player's folder there, a copy whose user record is another's, a folder of the user's that holds `notes.txt` alone
/// (or a link to one, at `<folder>.notes`), or an empty one; keeps a copy of the folder as it stands (at
/// `<folder>.kept`), and later moves that older copy into its place; and puts the folder kept as `<folder>.old` back in
/// the place of what stands there. And a disk of its own mounted at the folder's path (the game quits and starts again
/// on it), which goes away as a lazy unmount takes it, the path leading to the empty folder beneath it, and comes back.
void MoveFolder(Driver& driver, const Words& words) {
    namespace fs = std::filesystem;
    // As the game names it, through the links on its way but not one at its own name.
    const fs::path given(driver.DataDirectory());
    const fs::path folder = fs::weakly_canonical(given.parent_path()) / given.filename();
    const fs::path away = folder.string() + ".away";
    const fs::path old = folder.string() + ".old";
    const fs::path notes = folder.string() + ".notes";
    const fs::path unmounted = folder.string() + ".unmounted";
    const fs::path kept = folder.string() + ".kept";
    const std::string& how = words.At(0);
    if (how == "away") {
        fs::rename(folder, away);
    } else if (how == "back") {
        if (fs::exists(folder)) {
            throw std::runtime_error(folder.string() + " is there again already: the folder cannot be put back");
        }
        fs::rename(away, folder);
    } else if (how == "gone") {
        fs::remove_all(folder);
    } else if (how == "copy" || how == "other") {
        fs::remove_all(old);
        fs::rename(folder, old);
        fs::copy(old, folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        if (how == "other") {
            std::ofstream(folder / "userdata.bin", std::ios::binary | std::ios::trunc) << "another player's progress\n";
        }
    } else if (how == "keep") {
        fs::remove_all(kept);
        fs::copy(folder, kept, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    } else if (how == "older") {
        if (!fs::exists(kept)) {
            throw std::runtime_error("no copy of " + folder.string() + " was kept: the older one cannot be put back");
        }
        fs::remove_all(old);
        fs::rename(folder, old);
        fs::rename(kept, folder);
    } else if (how == "notes" || how == "link" || how == "empty") {
        fs::remove_all(old);
        fs::remove_all(notes);
        fs::rename(folder, old);
        const fs::path users = how == "link" ? notes : folder;
        fs::create_directory(users);
        if (how != "empty") {
            std::ofstream(users / "notes.txt", std::ios::binary) << kNotes;
        }
        if (how == "link") {
            fs::create_directory_symlink(users, folder);
        }
    } else if (how == "restore") {
        fs::remove_all(folder);
        fs::remove_all(notes);
        fs::rename(old, folder);
    } else if (how == "disk") {
        // A disk is mounted at a folder's path while nothing holds it: the game quits, and starts on it.
        driver.Quit();
        Host::FolderCalls::LayDisks({folder.string()});
        driver.Restart();
    } else if (how == "unmounted") {
        fs::rename(folder, unmounted);
        Host::FolderCalls::LayDisks({unmounted.string()});
        fs::create_directory(folder);
    } else if (how == "mounted") {
        if (!fs::is_empty(folder)) {
            throw std::runtime_error(folder.string() + " was written on the disk beneath the one that went away");
        }
        fs::remove(folder);
        fs::rename(unmounted, folder);
        Host::FolderCalls::LayDisks({folder.string()});
    } else {
        throw std::runtime_error("cannot make sense of " + how);
    }
}

/// The folder of the user's that `folder notes` or `folder link` put at the data folder's path holds its notes alone,
/// as they were.
void ExpectNotesUntouched(Driver& driver, const Words&) {
    namespace fs = std::filesystem;
    const fs::path folder = driver.DataDirectory();
    const fs::path users = fs::is_symlink(folder) ? fs::path(folder.string() + ".notes") : folder;
    for (const auto& entry : fs::directory_iterator(users)) {
        if (entry.path().filename() != "notes.txt" || Host::ReadWholeFile(entry.path()) != kNotes) {
            throw std::runtime_error(entry.path().string() + " was written in the user's folder");
        }
    }
}

void ExpectOutsideUntouched(Driver&, const Words&) {
    for (const auto& entry : std::filesystem::directory_iterator(Outside().Path())) {
        if (Host::ReadWholeFile(entry.path()) != kOutside) {
            throw std::runtime_error(entry.path().string() + " has been written");
        }
    }
}

void SetDisk(Driver& driver, const Words& words) {
    using enum Host::FaultyDisk::Fault;
    if (words.At(0) == "unreadable") {
        std::set<std::string> names;
        for (size_t index = 1; index < words.Count(); ++index) {
            names.insert(words.At(index));
        }
        driver.SetUnreadable(names);
        return;
    }
    static const std::map<std::string, Host::FaultyDisk::Fault> kStates{
        {"full", Full}, {"read-only", ReadOnly}, {"back", None}};
    if (words.At(0) == "interrupted") {
        // Every Nth call of each kind named (of every kind when none is), for the rest of the process, restarts too;
        // with "after", each once it has taken effect, as a user-space file system that finished the work can answer.
        using enum Host::FolderCalls::Call;
        static const std::map<std::string, Host::FolderCalls::Call> kKinds{
            {"open", Open},     {"read", Read},     {"write", Write},   {"sync", Sync},
            {"close", Close},   {"rename", Rename}, {"remove", Unlink}, {"mkdir", MakeFolder},
            {"status", Status}, {"lock", Lock},     {"list", List}};
        std::set<Host::FolderCalls::Call> kinds;
        for (const std::string& name :
             words.Count() > 2 ? Strings::Split(words.At(2), ',') : std::vector<std::string>()) {
            const auto kind = kKinds.find(name);
            if (kind == kKinds.end()) {
                throw std::runtime_error("cannot make sense of the call " + name);
            }
            kinds.insert(kind->second);
        }
        const bool isAfterTheCall = words.Count() > 3 && words.At(3) == "after";
        if (words.Count() > 3 && !isAfterTheCall) {
            throw std::runtime_error("cannot make sense of " + words.At(3) + ": only \"after\" may follow the calls");
        }
        Host::FolderCalls::Interrupt(Host::FaultyDisk::InterruptEvery(words.Whole(1), kinds, EINTR, isAfterTheCall));
        return;
    }
    if (const auto state = kStates.find(words.At(0)); state != kStates.end() && !driver.IsRunning()) {
        // Between two runs, for the next start: the call faults go with the run that had them.
        driver.SetDiskFault(state->second);
        return;
    }
    if (!driver.IsRunning()) {
        throw std::runtime_error("the game is not running");
    }
    Host::FaultyDisk& faults = driver.GetHost().Faults;
    if (words.At(0) == "unsyncable") {
        // The syncs of these files, or of the data folder itself, fail from their next change on.
        for (size_t index = 1; index < words.Count(); ++index) {
            faults.Unsyncable.insert(words.At(index) == "folder" ? Host::FaultyDisk::kFolder : words.At(index));
        }
        return;
    }
    if (words.At(0) == "room") {
        // Nearly full: so many bytes still fit.
        faults.RoomLeft = static_cast<std::uintmax_t>(words.Whole(1));
        return;
    }
    if (words.At(0) == "writes") {
        // Failing: so many writes still go through.
        faults.WritesLeft = words.Whole(1);
        return;
    }
    static const std::map<std::string, Host::FaultyDisk::Call> kCalls{{"reads", Host::FaultyDisk::Call::Read},
                                                                      {"opens", Host::FaultyDisk::Call::Open},
                                                                      {"renames", Host::FaultyDisk::Call::Rename},
                                                                      {"syncs", Host::FaultyDisk::Call::Sync}};
    if (const auto call = kCalls.find(words.At(0)); call != kCalls.end()) {
        // So many of those calls still go through, and the next fails with an I/O error, alone or with every later one.
        if (words.Count() > 2 && words.At(2) != "once") {
            throw std::runtime_error("cannot make sense of " + words.At(2));
        }
        faults.CallFaults[call->second] = {faults.Calls[call->second] + words.Whole(1) + 1, words.Count() < 3};
        return;
    }
    const auto state = kStates.find(words.At(0));
    if (state == kStates.end()) {
        throw std::runtime_error("cannot make sense of " + words.At(0));
    }
    if (state->second == None) {
        Host::FolderCalls::Interrupt(nullptr);
        faults.RoomLeft.reset();
        faults.WritesLeft.reset();
        faults.CallFaults.clear();
        faults.Unsyncable.clear();
    }
    driver.SetDiskFault(state->second);
}

/// "+05:30", "-08:00" or seconds ahead of UTC.
void SetZone(Driver& driver, const Words& words) {
    const std::optional<int> offset = Driver::ParseZone(words.At(0));
    if (!offset) {
        throw std::runtime_error("cannot make sense of the zone " + words.At(0));
    }
    driver.SetZone(*offset);
}

/// Sets the device's clock apart from the time servers', as a player can, or back to theirs.
void MoveDeviceClock(Driver& driver, const Words& words) {
    if (words.At(0) == "back") {
        driver.DeviceClockBack();
    } else {
        driver.MoveDeviceClock(words.Number(0));
    }
}

/// What the game takes the clocks to be: how far the servers are ahead of the device, and the zone's offset, or that
/// it has heard no server yet.
void ExpectClocks(Driver&, const Words& words) {
    constexpr double kSlackSeconds = 2;
    if (words.At(0) == "unknown") {
        if (Zendal3D::ZDDateOnline::IsUpdated()) {
            throw std::runtime_error("the game has heard the servers");
        }
        return;
    }
    if (!Zendal3D::ZDDateOnline::IsUpdated()) {
        throw std::runtime_error("the game has heard no server");
    }
    const double ahead = Zendal3D::ZDDateOnline::ServerDate() - Zendal3D::ZDDate::Timestamp();
    if (std::abs(ahead - words.Number(0)) > kSlackSeconds) {
        throw std::runtime_error(fmt::format("the servers are {:.0f} s ahead", ahead));
    }
    if (words.Count() > 1 && Game::UtcTimeUtil::LocalZone() != words.Whole(1)) {
        throw std::runtime_error(fmt::format("the zone is {} hours from UTC", Game::UtcTimeUtil::LocalZone()));
    }
}

void SetServer(Driver& driver, const Words& words) {
    static const std::map<std::string, bool> kStates{{"hold", true}, {"answer", false}};
    const auto state = kStates.find(words.At(0));
    if (state == kStates.end()) {
        throw std::runtime_error("cannot make sense of " + words.At(0));
    }
    driver.HoldServers(state->second);
}

/// A value of a saved record, by its key, or by keys with "/" between them for a nested one or an item of a list: its
/// text, or its JSON.
void ExpectSave(Driver& driver, const Words& words) {
    const std::string file = driver.DataDirectory() + "/" + words.At(0);
    // Most records are enciphered; the analytics' and the advertisements' are plain.
    std::optional<JsonData> record =
        Zendal3D::ZDKeyedArchiver::UnarchiveJsonDataWithFile(file, Game::FileConfig::GameEncryptKey());
    if (!record) {
        record = Zendal3D::ZDKeyedArchiver::UnarchiveJsonDataWithFile(file);
    }
    if (!record) {
        throw std::runtime_error("cannot read " + words.At(0));
    }
    const JsonData* value = &*record;
    for (const std::string& key : Strings::SplitNonEmpty(words.At(1), '/')) {
        value = value->IsArray() && Strings::ParseInt(key) ? &(*value)[*Strings::ParseInt(key)] : value->Find(key);
        if (!value) {
            throw std::runtime_error(fmt::format("{} holds no {}", words.At(0), words.At(1)));
        }
    }
    const std::string text = value->IsString() ? value->AsString() : value->ToJson();
    if (text != words.From(2)) {
        throw std::runtime_error(fmt::format("{} {} is {}", words.At(0), words.At(1), text));
    }
}

void SetEventCounter(Driver&, const Words& words) {
    const EventPlugin& event = EventPlugins::Named(words.At(0));
    const auto counter = event.Counters.find(words.At(1));
    if (counter == event.Counters.end()) {
        throw std::runtime_error(fmt::format("{} has no counter {}", words.At(0), words.At(1)));
    }
    // The game takes the present in at each second's tick, so what it writes comes with the time it wrote it at; a
    // counter set in the same frame as a move of the clock is written at the present too.
    Game::WorldClock::Raise();
    counter->second(static_cast<int64_t>(words.Number(2)));
}

void SpendLives(Driver&, const Words&) {
    Game::LivesData& lives = Game::DataManager::CurrentUser().GetLivesData();
    for (int left = lives.RealLive(); left > 0; --left) {
        lives.Use();
    }
    Game::DataManager::Instance().GetDisPlayLifeData().UpdateDisplayLife();
}

using D = Driver&;
using W = const Words&;

const Command kCommands[] = {
    {"wait", "SECONDS", [](D driver, W words) { driver.Wait(words.Number(0)); }},
    {"until scene", "TYPE", [](D driver, W words) { driver.UntilScene(words.Named<Game::SceneType>(0)); }},
    {"expect node", "PATH",
     [](D, W words) {
         if (!Driver::Find(words.All)) {
             throw std::runtime_error(words.All + " is not there");
         }
     }},
    {"until view", "CLASS", [](D driver, W words) { driver.UntilView(words.At(0)); }},
    {"until node", "PATH",
     [](D driver, W words) { driver.Until(words.All, [&] { return !!Driver::Find(words.All); }); }},
    {"until gone", "PATH",
     [](D driver, W words) { driver.Until(words.All + " to go", [&] { return !Driver::Find(words.All); }); }},
    {"until text", "PATH TEXT", UntilText},
    {"clock", "+SECONDS", [](D driver, W words) { driver.GetHost().Clock.Advance(words.Number(0)); }},
    {"device clock", "+SECONDS | back", MoveDeviceClock},
    {"device reboot", "", [](D driver, W) { driver.Reboot(); }},
    {"zone", "+HH:MM | SECONDS", SetZone},
    {"server", "hold | answer", SetServer},
    {"expect clocks", "unknown | SERVER_AHEAD_SECONDS [ZONE_HOURS]", ExpectClocks},
    {"tap", "PATH | X Y", Tap},
    {"drag", "X1 Y1 X2 Y2 [hold]",
     [](D driver, W words) { driver.Drag(words.Point(0), words.Point(2), words.Count() < 5); }},
    {"lift", "X Y", [](D driver, W words) { driver.Lift(words.Point(0)); }},
    {"guide answer", "", [](D driver, W) { AnswerShownGuide(driver); }},
    {"guide through", "", [](D driver, W) { AnswerGuidesThrough(driver); }},
    {"level enter", "", [](D driver, W) { LevelPlayer(driver).Enter(); }},
    {"level guide", "", [](D driver, W) { LevelPlayer(driver).FollowGuide(); }},
    {"level move", "", [](D driver, W) { LevelPlayer(driver).Move(); }},
    {"level play", "", [](D driver, W) { LevelPlayer(driver).PlayOut(); }},
    {"level tap", "ROW COL", [](D driver, W words) { LevelPlayer(driver).TapCell({words.Whole(0), words.Whole(1)}); }},
    {"level swap", "ROW COL ROW COL",
     [](D driver, W words) {
         LevelPlayer(driver).SwapCells({words.Whole(0), words.Whole(1)}, {words.Whole(2), words.Whole(3)});
     }},
    {"level moves", "COUNT", [](D, W words) { LevelPlayer::SetMoves(words.Whole(0)); }},
    {"level expect", "Lives|Level|Won|Moves|PROP COUNT",
     [](D, W words) { LevelPlayer::Expect(words.At(0), words.Whole(1)); }},
    {"level meet goals", "", [](D, W) { LevelPlayer::MeetGoals(); }},
    {"merge clear", "", [](D, W) { MergePlayer::ClearBoard(); }},
    {"merge level", "LEVEL", [](D, W words) { MergePlayer::SetLevel(words.Whole(0)); }},
    {"merge shop", "", [](D, W) { MergePlayer::OpenShop(); }},
    {"merge bubble", "CELL SECONDS", [](D, W words) { MergePlayer::Bubble(words.Whole(0), words.Whole(1)); }},
    {"merge guide again", "GUIDE", [](D, W words) { MergePlayer::ReopenGuide(words.Whole(0)); }},
    {"merge spend energy", "", [](D, W) { MergePlayer::SpendEnergy(); }},
    {"merge put", "CELL ITEM", [](D, W words) { MergePlayer::Put(words.Whole(0), words.Whole(1)); }},
    {"merge enter", "", [](D driver, W) { MergePlayer(driver).Enter(); }},
    {"merge tap", "CELL", [](D driver, W words) { MergePlayer(driver).TapCell(words.Whole(0)); }},
    {"merge use", "CELL", [](D driver, W words) { MergePlayer(driver).UseCell(words.Whole(0)); }},
    {"merge drag", "CELL CELL",
     [](D driver, W words) { MergePlayer(driver).DragCell(words.Whole(0), words.Whole(1)); }},
    {"merge store", "CELL", [](D driver, W words) { MergePlayer(driver).DragToStorehouse(words.Whole(0)); }},
    {"town reach", "BUILDING", [](D, W words) { TownPlayer::Reach(words.Whole(0)); }},
    {"town build", "BUILDING TASKS", [](D, W words) { TownPlayer::Build(words.Whole(0), words.Whole(1)); }},
    {"town enter", "", [](D driver, W) { TownPlayer(driver).Enter(); }},
    {"town look", "BUILDING", [](D driver, W words) { TownPlayer(driver).LookAt(words.Whole(0)); }},
    {"town visit", "BUILDING", [](D driver, W words) { TownPlayer(driver).Visit(words.Whole(0)); }},
    {"town tap", "BUILDING", [](D driver, W words) { TownPlayer(driver).TapOn(words.Whole(0)); }},
    {"town pinch", "FROM TO", [](D driver, W words) { TownPlayer(driver).Pinch(words.Number(0), words.Number(1)); }},
    {"back", "", [](D driver, W) { driver.Back(); }},
    {"type", "TEXT", [](D driver, W words) { driver.Type(words.All); }},
    {"erase", "COUNT", [](D driver, W words) { driver.Type(std::string(words.Whole(0), '\b')); }},
    {"open", "ALERT_TYPE",
     [](D, W words) { Game::AlertManager::Instance().PopView<Game::BaseView>(words.Named<Game::AlertType>(0)); }},
    {"skip intro", "", [](D, W) { Progress::SkipIntro(); }},
    {"skip room", "NUMBER BUILT_TASKS",
     [](D, W words) {
         Progress::EnterRoom(Game::StoryBuildingType::Main, RoundToInt(words.Number(0)), RoundToInt(words.Number(1)));
     }},
    {"skip rescue", "NUMBER BUILT_TASKS",
     [](D, W words) {
         Progress::EnterRoom(Game::StoryBuildingType::Help, RoundToInt(words.Number(0)), RoundToInt(words.Number(1)));
     }},
    {"skip to", "LEVEL", [](D, W words) { Progress::SkipTo(RoundToInt(words.Number(0))); }},
    // As every feature that pays does, the record is saved with the change: before the first scene nothing else
    // saves it, not even a quit.
    {"give", "PROP COUNT",
     [](D, W words) {
         Game::DataManager::GetBagData().Add(words.Named<Game::PropID>(0), RoundToInt(words.Number(1)));
         Game::DataManager::SaveUserData();
     }},
    {"spend lives", "", SpendLives},
    {"expect bag", "PROP COUNT",
     [](D, W words) {
         ExpectCount(Game::DataManager::GetBagData().GetPropCount(words.Named<Game::PropID>(0)), words.Whole(1));
     }},
    {"expect counters", "", ExpectCounters},
    {"expect journal", "COUNT PREFIX", ExpectJournal},
    {"expect save", "FILE KEY[/KEY...] VALUE", ExpectSave},
    {"event", "NAME COUNTER VALUE", SetEventCounter},
    {"sounds", "[PART]", PrintSounds},
    {"expect sound", "PART", ExpectSound},
    {"expect music", "PART", ExpectMusic},
    {"set", "SETTING VALUE", [](D driver, W words) { driver.Set(words.At(0), words.From(1)); }},
    {"link", "URL", [](D driver, W words) { driver.GetHost().Services.Phone.OpenLink(words.All); }},
    {"disk",
     "full|read-only|back|unreadable FILE...|unsyncable FILE...|folder|room BYTES|writes COUNT|reads|opens|renames|"
     "syncs COUNT [once]|interrupted EVERY [open,read,write,sync,close,rename,remove,mkdir,status,lock,list [after]]",
     SetDisk},
    {"put", "link|fifo|folder|nothing FILE", PutInTheWay},
    {"folder", "away|back|gone|copy|other|keep|older|notes|link|empty|restore|disk|unmounted|mounted", MoveFolder},
    {"expect outside untouched", "", ExpectOutsideUntouched},
    {"expect notes untouched", "", ExpectNotesUntouched},
    {"expect no errors", "", ExpectNoErrors},
    {"pause", "", [](D driver, W) { driver.GetHost().Pause(true); }},
    {"resume", "", [](D driver, W) { driver.GetHost().Pause(false); }},
    {"tree", "[PATH]", PrintTree},
    {"holdings at commits", "", PrintHoldingsAtCommits},
    {"answer saves notices", "", AnswerSavesNotices},
    {"holdings", "", [](D, W) { PrintHoldings(); }},
    // A line on the standard output, once the lines before it are played, for whatever feeds the script its lines.
    {"say", "TEXT",
     [](D, W words) {
         fmt::print("{}\n", words.All);
         std::fflush(stdout);
     }},
    {"journal", "[PREFIX]", PrintJournal},
    // Drawn by `RunLine` into the script's folder of shots.
    {"shot", "NAME.png [SCALE]", nullptr},
    {"quit", "", [](D driver, W) { driver.Quit(); }},
    // The window's close button: the game may hold on to tell the player something, or quits.
    {"close", "",
     [](D driver, W) {
         Engine::Application::AskToQuit();
         if (Engine::Application::IsQuitRequested()) {
             driver.Quit();
         }
     }},
    {"expect quitting", "",
     [](D, W) {
         if (!Engine::Application::IsQuitRequested()) {
             throw std::runtime_error("the game does not quit");
         }
     }},
    {"kill", "", [](D driver, W) { driver.Kill(); }},
    {"restart", "", [](D driver, W) { driver.Restart(); }},
};

/// The folder that a script's shots go into: the one it is given, or else one of its own, removed with it. Its own is
/// made only when the first shot is drawn, so that a run that draws none, or is killed before, leaves nothing behind.
class ShotFolder {
public:
    explicit ShotFolder(std::filesystem::path given) : _given(std::move(given)) {}

    /// The folder, made now if it is the run's own and not there yet.
    std::filesystem::path Path() {
        if (!_given.empty()) {
            return _given;
        }
        if (!_own) {
            _own.emplace();
        }
        return _own->Path();
    }

private:
    std::filesystem::path _given;
    std::optional<Host::TemporaryDirectory> _own;
};

/// A shot is named inside the script's folder, so that a run writes nowhere else and two runs never share a file.
void Shot(Driver& driver, const Words& words, ShotFolder& shots) {
    const std::filesystem::path name(words.At(0));
    if (name.is_absolute() || std::ranges::count(name, std::filesystem::path("..")) > 0 || name.extension() != ".png") {
        throw std::runtime_error("a shot is named as NAME.png inside the folder of shots, not " + words.At(0));
    }
    driver.Shot((shots.Path() / name).string(), words.Count() > 1 ? words.Number(1) : 1);
}

void RunLine(Driver& driver, const std::string& line, ShotFolder& shots) {
    const auto* command = std::ranges::find_if(kCommands, [&](const Command& candidate) {
        return (line + ' ').starts_with(std::string(candidate.Name) + ' ');
    });
    if (command == std::end(kCommands)) {
        throw std::runtime_error("no such command");
    }
    // What the disk and the data folder do between two runs takes no game.
    if (!driver.IsRunning() && command->Name != "restart" && command->Name != "device reboot" &&
        command->Name != "disk" && command->Name != "folder") {
        throw std::runtime_error("the game is not running");
    }
    const Words words(line.substr(command->Name.size()));
    if (command->Run) {
        command->Run(driver, words);
    } else {
        Shot(driver, words, shots);
    }
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, const std::string& name, const std::filesystem::path& shots) {
    RunLines(driver, script, name, shots);
    driver.Quit();
}

void RunLines(Driver& driver, std::istream& script, const std::string& name, const std::filesystem::path& shots) {
    ShotFolder folder(shots);
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        const std::string line(Strings::Trim(text));
        try {
            if (!line.empty() && !line.starts_with('#')) {
                RunLine(driver, line, folder);
            }
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", name, number, line, failure.what()));
        }
    }
}

std::string ScriptHelp() {
    std::string help =
        "Commands (points are pixels from the bottom left; a PATH may skip names; in a name, * stands for any run of "
        "characters and | parts names of which any will do):\n";
    for (const Command& command : kCommands) {
        help += fmt::format("  {} {}\n", command.Name, command.Arguments);
    }
    return help;
}

}  // namespace Playtest
