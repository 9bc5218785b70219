#include "app/data/DataBase.h"

#include <map>
#include <set>

#include "app/data/DataHooks.h"
#include "app/data/FileConfig.h"
#include "app/data/SaveSums.h"
#include "engine/ports/Ports.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/coding/ZDEncryptRC4.h"
#include "framework/coding/ZDKeyedArchiver.h"

namespace Game {

bool DataBase::Save() const {
    return Archive();
}

bool DataBase::Archive() const {
    const std::string path = DataFileName();
    if (IsKeptUnread(path)) {
        // Its file may hold the player's progress in it, which a record started afresh would put an end to.
        return true;
    }
    const std::string key = FileConfig::GameEncryptKey();
    const std::string json = ZDEncoder::ToJson(*this);
    const std::string bytes = ZDEncryptRC4::Encrypt(json, key);
    // The sum goes first, and the file may follow it in a later step: either content is the game's until both are in.
    SaveSums::Expect(path, bytes);
    if (!ZDKeyedArchiver::ArchiveJsonToFile(json, path, key)) {
        return false;
    }
    SaveSums::Note(path, bytes);
    return true;
}

void DataBase::Backup() const {
    // A spare copy: losing it to a power cut costs nothing while the file it copies is whole.
    FileSystem& files = Ports::Files();
    if (files.IsFrozen() || IsKeptUnread(DataFileName())) {
        return;
    }
    if (files.IsRefused(BackupFileName())) {
        // It may hold a later progress than the file read: it is kept as it is, and so is everything else.
        Log::Warning("{} cannot be read (the disk refuses it), and is not replaced by a backup of {}", BackupFileName(),
                     DataFileName());
        HoldSaves(BackupFileName());
        return;
    }
    const std::optional<std::string> bytes = files.Read(DataFileName());
    if (!bytes) {
        return;
    }
    // Said once for each backup until it can be written again: a record read again and again would say it each time.
    static std::set<std::string> unwritten;
    if (!files.Copy(DataFileName(), BackupFileName())) {
        const std::string failure = files.LastFailure();
        if (unwritten.insert(BackupFileName()).second) {
            Log::Warning("{} cannot be written ({}), and {} has no backup", BackupFileName(),
                         failure.empty() ? "the disk does not say why" : failure, DataFileName());
        }
        return;
    }
    if (unwritten.erase(BackupFileName()) > 0) {
        Log::Info("{} is written again", BackupFileName());
    }
    // A file read before the game kept sums is known from now on.
    SaveSums::Note(DataFileName(), *bytes);
    SaveSums::Note(BackupFileName(), *bytes);
}

bool DataBase::HasArchive() const {
    return Ports::Files().Exists(DataFileName()) || Ports::Files().Exists(BackupFileName());
}

namespace {

/// The kind of a saved value, as far as it tells one record from another; null goes with any.
enum class Kind { Null, Scalar, List, Record };

Kind KindOf(const JsonData& value) {
    if (value.IsObject()) {
        return Kind::Record;
    }
    if (value.IsArray()) {
        return Kind::List;
    }
    return value.IsNull() ? Kind::Null : Kind::Scalar;
}

}  // namespace

int DataBase::SavedCopy::Trust() const {
    if (!Why.empty()) {
        return 0;
    }
    if (!Misfits.empty()) {
        return 1;
    }
    return Verdict == SaveSums::Verdict::Changed ? 2 : kWhole;
}

std::optional<JsonData> DataBase::Inspect(const std::string& path, SavedCopy& copy) const {
    FileSystem& files = Ports::Files();
    if (const std::optional<std::uintmax_t> size = files.Size(path); size && *size > FileSystem::kLargestSaveFile) {
        copy.Why = Strings::Format("is larger than any record can be ({0} bytes)", *size);
        return std::nullopt;
    }
    // An I/O error is no damage: the read is tried again, and a file that the disk still refuses holds the saves as
    // they are. Only bytes read whole that do not decode are damage.
    const FileSystem::ReadResult read = files.ReadSteadily(path);
    const std::optional<std::string>& bytes = read.Bytes;
    if (!bytes) {
        copy.IsRefused = read.IsRefused;
        copy.IsAway = read.IsAway;
        copy.Why = copy.IsRefused       ? "cannot be read (the disk refuses it)"
                   : copy.IsAway        ? "cannot be read (its folder is away)"
                   : files.Exists(path) ? "cannot be read"
                                        : "is missing";
        return std::nullopt;
    }
    const std::string copyOf = path == BackupFileName() ? DataFileName() : std::string();
    copy.Verdict = SaveSums::Check(path, *bytes, copyOf);
    std::optional<JsonData> document =
        bytes->empty() ? std::nullopt : JsonData::Parse(ZDEncryptRC4::Decrypt(*bytes, FileConfig::GameEncryptKey()));
    if (!document || !document->IsObject()) {
        copy.Why = "cannot be read";
        return std::nullopt;
    }
    // Records read loosely, so another record's file would read as this one with its defaults: it is told by its keys.
    // A key that only an older or a newer version writes says nothing either way.
    const std::optional<JsonData> own = JsonData::Parse(ZDEncoder::ToJson(*this));
    int shared = 0;
    for (const auto& [key, value] : own ? own->AsObject() : JsonData::Members()) {
        const JsonData* saved = document->Find(key);
        if (!saved) {
            continue;
        }
        const Kind kind = KindOf(*saved);
        if (kind != Kind::Null && KindOf(value) != Kind::Null && kind != KindOf(value)) {
            copy.Why = Strings::Format("holds another record (its \"{0}\" is no {1})", key,
                                       KindOf(value) == Kind::Record ? "record"
                                       : KindOf(value) == Kind::List ? "list"
                                                                     : "value");
            return std::nullopt;
        }
        ++shared;
    }
    if (shared == 0 && own && own->Count() > 0) {
        copy.Why = "holds another record (none of its keys)";
        return std::nullopt;
    }
    return document;
}

void DataBase::NoteChoice(const SavedCopy& main, const SavedCopy& backup, const SavedCopy* chosen) const {
    // Why a copy is not the game's own, whole record; empty when it is.
    const auto flaw = [](const SavedCopy& copy) -> std::string {
        if (!copy.Why.empty()) {
            return copy.Why;
        }
        if (!copy.Misfits.empty()) {
            constexpr size_t kShown = 5;
            const std::vector<std::string> shown(copy.Misfits.begin(),
                                                 copy.Misfits.begin() + std::min(copy.Misfits.size(), kShown));
            const std::string more = copy.Misfits.size() > kShown
                                         ? Strings::Format(", and {0} more", copy.Misfits.size() - kShown)
                                         : std::string();
            return Strings::Format("holds values that do not fit ({0}{1})", Strings::Join(shown, ", "), more);
        }
        return copy.Verdict == SaveSums::Verdict::Changed ? "was changed outside the game" : std::string();
    };
    if (chosen == &main && flaw(main).empty()) {
        if (main.Verdict == SaveSums::Verdict::Unknown) {
            Log::Info("{} has no sum to vouch for it, and is read for a whole record of its kind", main.Path);
        }
        return;
    }
    if (chosen == &backup) {
        const std::string though = !flaw(backup).empty() ? Strings::Format(", though it {0}", flaw(backup))
                                   : backup.Verdict == SaveSums::Verdict::Unknown ? ", though no sum vouches for it"
                                                                                  : std::string();
        Log::Warning("{} {}, and its backup {} is read instead{}", main.Path, flaw(main), backup.Path, though);
        return;
    }
    const std::string whyBackup = flaw(backup);
    if (chosen) {
        // Nothing better is left: what reads as the record is the player's progress, though it cannot be vouched for.
        Log::Warning("{} {}, and its backup {}: {} is read all the same, and copied over nothing", main.Path,
                     flaw(main), whyBackup, main.Path);
    } else if (main.IsRefused || backup.IsRefused || main.IsAway || backup.IsAway) {
        Log::Warning("{} {}, and its backup {}: the record starts anew in memory alone", main.Path, flaw(main),
                     whyBackup);
    } else if (HasArchive()) {
        Log::Warning("{} {}, and its backup {}: the record starts anew", main.Path, flaw(main), whyBackup);
    }
}

namespace {

/// The copies of `file` set aside as `<file>.unreadable` (1) and `<file>.unreadable<N>`, by number.
std::map<int, std::string> UnreadableCopies(const FileSystem& files, const std::string& file) {
    constexpr std::string_view kUnreadable = ".unreadable";
    const size_t slash = file.rfind('/');
    const std::string folder = file.substr(0, slash);
    const std::string name = file.substr(slash + 1) + std::string(kUnreadable);
    std::map<int, std::string> copies;
    for (const std::string& entry : files.List(folder)) {
        if (!entry.starts_with(name)) {
            continue;
        }
        const std::string digits = entry.substr(name.size());
        const std::optional<int> number = digits.empty() ? std::optional(1) : Strings::ParseInt(digits);
        if (number && (digits.empty() || (*number > 1 && std::to_string(*number) == digits))) {
            copies[*number] = Strings::Format("{0}/{1}", folder, entry);
        }
    }
    return copies;
}

}  // namespace

void DataBase::SetArchiveAside() const {
    FileSystem& files = Ports::Files();
    for (const std::string& file : {DataFileName(), BackupFileName()}) {
        if (!files.Exists(file)) {
            continue;
        }
        // Numbered on from the newest, of which only the last few are kept, as a file damaged at every start would
        // otherwise fill the disk.
        std::map<int, std::string> copies = UnreadableCopies(files, file);
        const int number = copies.empty() ? 1 : copies.rbegin()->first + 1;
        const std::string aside =
            number == 1 ? file + ".unreadable" : Strings::Format("{0}.unreadable{1}", file, number);
        // By its name alone: a damaged file of any size is not read again, and a link keeps leading where it did.
        if (files.SetAside(file, aside)) {
            Log::Warning("{} cannot be read, and is kept as {}", file, aside);
            copies[number] = aside;
            for (auto oldest = copies.begin(); std::ssize(copies) > kKeptUnreadable; oldest = copies.erase(oldest)) {
                files.Remove(oldest->second);
                Log::Info("{} is the oldest of the unreadable copies of {} kept, and is removed", oldest->second, file);
            }
        } else {
            Log::Warning("{} cannot be read, and cannot be set aside either", file);
            HoldSaves(file);
        }
    }
}

namespace {

/// The first save file that the disk refused to read in this run.
struct RefusedSaveFile {
    std::string Path;
};

std::string& Refused() {
    return Global<RefusedSaveFile>().Path;
}

}  // namespace

void DataBase::HoldSaves(const std::string& refused) {
    const bool isFirst = Refused().empty();
    if (isFirst) {
        Refused() = refused;
    }
    Ports::Files().Freeze(Strings::Format("{0} cannot be read, and no save is written over it or its backup", refused));
    if (isFirst) {
        DataHooks::Instance().SavesHeld.Run();
    }
}

const std::string& DataBase::RefusedFile() {
    return Refused();
}

namespace {

/// The records first read while the data folder was away, by their two files, and the first that its folder came back
/// with.
struct UnreadRecords {
    std::map<std::string, std::string> BackupOf;
    std::set<std::string> Kept;
    std::string FirstKept;
};

UnreadRecords& Unread() {
    return Global<UnreadRecords>();
}

}  // namespace

void DataBase::KeepUnread() const {
    if (Unread().BackupOf.emplace(DataFileName(), BackupFileName()).second) {
        Log::Warning(
            "{} is first read while its folder is away: the record starts in memory alone, and nothing is "
            "written to it or its backup until the folder is back",
            DataFileName());
    }
}

bool DataBase::IsKeptUnread(const std::string& path) {
    return Unread().BackupOf.contains(path) || Unread().Kept.contains(path);
}

bool DataBase::SettleUnread() {
    UnreadRecords& unread = Unread();
    FileSystem& files = Ports::Files();
    if (unread.BackupOf.empty() || files.IsFrozen() || files.LookAtFolder() != FileSystem::FolderPlace::Held) {
        return false;
    }
    bool isReleased = false;
    bool isFirstKept = false;
    for (auto record = unread.BackupOf.begin(); record != unread.BackupOf.end();
         record = unread.BackupOf.erase(record)) {
        const auto& [main, backup] = *record;
        if (!files.Exists(main) && !files.Exists(backup)) {
            Log::Info("{} is not in the data folder, which is there again: the record is saved as the game holds it",
                      main);
            isReleased = true;
            continue;
        }
        // The player's own record came back with the folder: it is read at the next start, and what this run did in
        // it, from a record started afresh, is not put over it.
        Log::Warning(
            "{} came back with the data folder: it and its backup stay as they are, and what was played in "
            "the record in this run is not saved",
            main);
        unread.Kept.insert(main);
        unread.Kept.insert(backup);
        if (unread.FirstKept.empty()) {
            unread.FirstKept = main;
            isFirstKept = true;
        }
    }
    if (isFirstKept) {
        DataHooks::Instance().SavesHeld.Run();
    }
    return isReleased;
}

const std::string& DataBase::KeptFile() {
    return Unread().FirstKept;
}

}  // namespace Game
