#include "host/posix/SaveJournal.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "host/posix/FolderCalls.h"

namespace Host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "parlow saves 1\n";
constexpr std::string_view kFooter = "end ";
/// About a second of frames between two tries on a disk that refuses.
constexpr int kCommitsBetweenTries = 60;

uint64_t Checksum(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    return hash;
}

/// Reads "<number><end>" from the front of `bytes`.
std::optional<size_t> TakeNumber(std::string_view& bytes, char end) {
    size_t number = 0;
    const auto [rest, error] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), number);
    if (error != std::errc() || rest == bytes.data() + bytes.size() || *rest != end) {
        return std::nullopt;
    }
    bytes.remove_prefix(rest - bytes.data() + 1);
    return number;
}

std::optional<std::string_view> TakeBytes(std::string_view& bytes, size_t count) {
    if (bytes.size() < count) {
        return std::nullopt;
    }
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

/// Whether a name from a journal lies in the journal's folder: relative, and without a step up or an empty step.
bool IsInFolder(std::string_view name) {
    if (name.starts_with('/') || name.find('\0') != std::string_view::npos) {
        return false;
    }
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view step = name.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

/// Whether `name` in `folder` stays in it once the links on its way are followed. A link at the name itself leads
/// nowhere: the file is renamed over it, and what it leads to is left alone.
bool IsResolvedInFolder(const std::string& folder, std::string_view name) {
    std::error_code error;
    const auto resolve = [&error](const fs::path& path) {
        return FolderCalls::RetriedWithCode(
            error, [&](std::error_code& failure) { return fs::weakly_canonical(path, failure); });
    };
    const fs::path root = resolve(folder);
    if (error) {
        return false;
    }
    const fs::path resolved = resolve(root / fs::path(name).parent_path());
    if (error) {
        return false;
    }
    const auto [inRoot, inResolved] = std::ranges::mismatch(root, resolved);
    return inRoot == root.end();
}

/// What the error of a refused change says of the disk.
Engine::FileSystem::WriteFault FaultOf(int error) {
    using enum Engine::FileSystem::WriteFault;
    switch (error) {
        case ENOSPC:
        case EDQUOT: return NoRoom;
        case EROFS:
        case EACCES:
        case EPERM: return ReadOnly;
        default: return DiskError;
    }
}

}  // namespace

SaveJournal::SaveJournal(Engine::FileSystem& disk) : _disk(disk) {
    Recover();
}

bool SaveJournal::Exists(const std::string& path) const {
    const auto change = _changes.find(path);
    return change != _changes.end() ? change->second.has_value() : _disk.Exists(path);
}

std::optional<std::string> SaveJournal::Read(const std::string& path) const {
    const auto change = _changes.find(path);
    return change != _changes.end() ? change->second : _disk.Read(path);
}

Engine::FileSystem::ReadResult SaveJournal::ReadOnce(const std::string& path) const {
    const auto change = _changes.find(path);
    return change != _changes.end() ? ReadResult{change->second, false} : _disk.ReadOnce(path);
}

std::optional<std::uintmax_t> SaveJournal::Size(const std::string& path) const {
    const auto change = _changes.find(path);
    if (change == _changes.end()) {
        return _disk.Size(path);
    }
    return change->second ? std::optional<std::uintmax_t>(change->second->size()) : std::nullopt;
}

std::vector<std::string> SaveJournal::List(const std::string& folder) const {
    std::set<std::string> names;
    for (const std::string& name : _disk.List(folder)) {
        names.insert(name);
    }
    const std::string prefix = folder + "/";
    for (const auto& [path, bytes] : _changes) {
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
            const std::string name = path.substr(prefix.size());
            if (bytes) {
                names.insert(name);
            } else {
                names.erase(name);
            }
        }
    }
    return {names.begin(), names.end()};
}

bool SaveJournal::Write(const std::string& path, std::string_view bytes) {
    _changes[path] = std::string(bytes);
    return true;
}

bool SaveJournal::Rename(const std::string& from, const std::string& to) {
    std::optional<std::string> bytes = Read(from);
    if (!bytes) {
        return false;
    }
    // A file given back the content it holds leaves the disk nothing to do; one of another size (a damaged one far past
    // any save's) is not read to tell.
    if (Size(to) != bytes->size() || Read(to) != bytes) {
        _changes[to] = std::move(bytes);
    }
    // A file that only ever lived here, as a temporary one does, leaves nothing to remove.
    if (_disk.Exists(from)) {
        _changes[from] = std::nullopt;
    } else {
        _changes.erase(from);
    }
    return true;
}

bool SaveJournal::Remove(const std::string& path) {
    if (!Exists(path)) {
        return false;
    }
    if (_disk.Exists(path)) {
        _changes[path] = std::nullopt;
    } else {
        _changes.erase(path);
    }
    return true;
}

bool SaveJournal::Sync() {
    const bool isCommitted = Commit(true);
    return _disk.Sync() && isCommitted;
}

bool SaveJournal::Copy(const std::string& from, const std::string& to) {
    if (_changes.contains(from) || _changes.contains(to)) {
        // The copy has to come after what the frame changes, so it goes with the frame.
        return FileSystem::Copy(from, to);
    }
    return _disk.Copy(from, to);
}

bool SaveJournal::SetAside(const std::string& from, const std::string& to) {
    if (_changes.contains(from) || _changes.contains(to)) {
        return Rename(from, to);
    }
    // A file set aside is one that cannot be read: it keeps its bytes, and only its name changes.
    return _disk.SetAside(from, to);
}

bool SaveJournal::Commit(bool now) {
    if (_changes.empty()) {
        return true;
    }
    BeforeCommit();
    // A folder that has stayed away is made again, and what the game holds is written there.
    if (_disk.Place() == FolderPlace::Away && _triesAway >= kTriesOfAFolderAway) {
        MakeFolderAgain();
    }
    if (const int emptied = _disk.TimesEmptied(); emptied != _timesEmptied) {
        _timesEmptied = emptied;
        if (WhenEmptied()) {
            WhenEmptied()();
        }
    }
    // While the disk refuses the journal, everything waits; while only some files refuse, the others go on.
    const bool isOnlyRefused =
        std::ranges::all_of(_changes, [this](const auto& change) { return _refused.contains(change.first); });
    if (!now && _backoff > 0 && (_isFailing || isOnlyRefused)) {
        --_backoff;
        return false;
    }
    bool isDone = false;
    bool isJournalWritten = false;
    if (_changes.size() == 1 && !_isJournalLeft) {
        // One file is replaced in one step anyway.
        const auto& [path, bytes] = *_changes.begin();
        if (bytes) {
            isDone = ReplaceDurably(path, *bytes);
        } else {
            errno = 0;
            isDone = (_disk.Remove(path) || !_disk.Exists(path)) && _disk.Sync();
            _lastError = errno;
        }
    }
    // Also where a journal was left for a file that refuses its content: a folder put at its name since would refuse
    // every later journal.
    if (!isDone) {
        ClearJournalsWay();
    }
    // A lone file that refuses its content goes into the journal too, where the next start finds it. Where no journal
    // can be written (a full disk, an I/O error, something that cannot be cleared from its place), the files of the
    // commit all wait: written one by one, some of them could go in while another is refused, and the save on the disk
    // would be part old and part new.
    if (!isDone && ReplaceDurably(JournalPath(), Encode())) {
        isJournalWritten = true;
        _isJournalLeft = true;
        // The files must be whole on the disk before the journal that could mend them goes.
        const std::set<std::string> refused = Apply(_changes);
        if (_disk.Sync()) {
            std::erase_if(_changes, [&](const auto& change) { return !refused.contains(change.first); });
            NoteRefused(refused);
        }
        isDone = _changes.empty();
        // A journal that cannot be removed is harmless while it holds the files' content, so long as the next commit
        // goes through a journal too. Its removal reaches the disk with the next commit's first sync, before that
        // commit changes any file. A journal that still holds a file which refuses its content stays, so that the next
        // start reads that file's progress from it.
        _isJournalLeft = !isDone || !_disk.Remove(JournalPath());
    }
    if (!isDone) {
        if (isJournalWritten) {
            // The disk takes changes again; only the files that refuse them wait.
            if (std::exchange(_isFailing, false)) {
                Engine::Log::Info("The progress is saved again");
            }
            _failedTries = 0;
        } else {
            if (!std::exchange(_isFailing, true) && !_disk.IsFrozen()) {
                // A frozen disk has said why nothing more is saved in this run.
                Engine::Log::Warning("The progress cannot be saved in {}, and is kept until it can",
                                     _disk.DataDirectory());
            }
            ++_failedTries;
            _triesAway = _disk.Place() == FolderPlace::Away ? _triesAway + 1 : 0;
        }
        _backoff = kCommitsBetweenTries;
        return false;
    }
    if (std::exchange(_isFailing, false)) {
        Engine::Log::Info("The progress is saved again");
    }
    _failedTries = 0;
    NoteRefused({});
    _changes.clear();
    return true;
}

bool SaveJournal::MakeFolderAgain() {
    errno = 0;
    if (!_disk.MakeFolderAgain()) {
        // Why it cannot be made is the fault's reason, not that it is missing.
        _notMadeError = errno;
        return false;
    }
    _notMadeError = 0;
    // Its absence was the fault, and it is over: the next try is now, and no journal is left in the new folder.
    _triesAway = 0;
    _failedTries = 0;
    _backoff = 0;
    _isJournalLeft = false;
    return true;
}

void SaveJournal::NoteRefused(const std::set<std::string>& refused) {
    for (const std::string& path : refused) {
        if (!_refused.contains(path)) {
            Engine::Log::Warning("{} cannot be written, and its progress is kept in {} until it can", path, kFileName);
        }
    }
    for (const std::string& path : _refused) {
        if (!refused.contains(path)) {
            Engine::Log::Info("{} is saved again", path);
        }
    }
    _refused = refused;
}

void SaveJournal::ClearJournalsWay() {
    // What stands at the journal's name and is no file (a folder, a FIFO) would refuse it at every commit: it is
    // cleared away as at a temporary name, a folder kept aside whole. A file there is the journal that an earlier
    // commit left, or one that the start could not read, and the journal's rename replaces it, as it does a link.
    if (_disk.Exists(JournalPath()) && !_disk.Size(JournalPath())) {
        _disk.Remove(JournalPath());
    }
}

bool SaveJournal::ReplaceDurably(const std::string& path, std::string_view bytes) {
    // A rename can reach the disk before the content it names: the content is synced first.
    const std::string temporary = path + ".tmp";
    errno = 0;
    if (_disk.Write(temporary, bytes) && _disk.Sync() && _disk.Rename(temporary, path) && _disk.Sync()) {
        return true;
    }
    // The error of the call that failed, before the clearing up sets another.
    _lastError = errno;
    _disk.Remove(temporary);
    return false;
}

Engine::FileSystem::WriteFault SaveJournal::LastingWriteFault() const {
    // Another folder in the game's place is told at once: no try will go in while it stands there. A folder away lasts
    // only once it could not be made again; one gone with its disk, which is never made again, as any refusal does.
    const bool isLasting = _disk.Place() == FolderPlace::Taken ||
                           (_failedTries >= kTriesOfALastingFault &&
                            (_disk.Place() != FolderPlace::Away || _triesAway > kTriesOfAFolderAway));
    return isLasting ? HeldWriteFault() : WriteFault::None;
}

Engine::FileSystem::WriteFault SaveJournal::HeldWriteFault() const {
    if (!_isFailing || _disk.IsFrozen()) {
        return WriteFault::None;
    }
    if (_disk.Place() == FolderPlace::Taken) {
        return WriteFault::Taken;
    }
    if (_disk.Place() == FolderPlace::DiskGone) {
        return WriteFault::DiskGone;
    }
    return FaultOf(_disk.Place() == FolderPlace::Away && _notMadeError != 0 ? _notMadeError : _lastError);
}

std::set<std::string> SaveJournal::Apply(const Changes& changes) {
    // Each file on its own: one that cannot be written holds back only itself.
    std::set<std::string> refused;
    for (const auto& [path, bytes] : changes) {
        const bool isApplied = bytes ? _disk.Replace(path, *bytes) : _disk.Remove(path) || !_disk.Exists(path);
        if (!isApplied) {
            refused.insert(path);
        }
    }
    return refused;
}

// "parlow saves 1\n", then for each file "<path's length> <content's length or -1>\n<path><content>", then
// "end <checksum of all before>\n". Paths in the data folder are kept relative to it, so that a folder moved between
// two runs still finishes its own work.
std::string SaveJournal::Encode() const {
    const std::string folder = _disk.DataDirectory() + "/";
    std::string text(kHeader);
    for (const auto& [path, bytes] : _changes) {
        const std::string_view name =
            path.starts_with(folder) ? std::string_view(path).substr(folder.size()) : std::string_view(path);
        text += fmt::format("{} {}\n", name.size(), bytes ? fmt::format("{}", bytes->size()) : "-");
        text += name;
        if (bytes) {
            text += *bytes;
        }
    }
    text += fmt::format("{}{}\n", kFooter, Checksum(text));
    return text;
}

std::optional<SaveJournal::Changes> SaveJournal::Decode(std::string_view bytes) const {
    const size_t footer = bytes.rfind(kFooter);
    if (!bytes.starts_with(kHeader) || footer == std::string_view::npos || !bytes.ends_with('\n')) {
        return std::nullopt;
    }
    std::string_view sum = bytes.substr(footer + kFooter.size());
    const std::optional<size_t> expected = TakeNumber(sum, '\n');
    std::string_view body = bytes.substr(0, footer);
    if (!expected || *expected != Checksum(body)) {
        return std::nullopt;
    }
    body.remove_prefix(kHeader.size());
    Changes changes;
    while (!body.empty()) {
        const std::optional<size_t> nameSize = TakeNumber(body, ' ');
        const bool isRemoved = body.starts_with("-\n");
        if (isRemoved) {
            body.remove_prefix(2);
        }
        const std::optional<size_t> size = isRemoved ? std::optional<size_t>(0) : TakeNumber(body, '\n');
        const auto name = nameSize ? TakeBytes(body, *nameSize) : std::nullopt;
        const auto content = size && name ? TakeBytes(body, *size) : std::nullopt;
        if (!content || name->empty()) {
            return std::nullopt;
        }
        if (!IsInFolder(*name) || !IsResolvedInFolder(_disk.DataDirectory(), *name)) {
            // The game only ever writes here: a journal that names another place was not written by it.
            Engine::Log::Warning("{} names {}, outside its folder, which is left alone", JournalPath(), *name);
            continue;
        }
        changes[_disk.DataDirectory() + "/" + std::string(*name)] =
            isRemoved ? std::nullopt : std::optional<std::string>(*content);
    }
    return changes;
}

void SaveJournal::Recover() {
    if (const std::optional<std::uintmax_t> size = _disk.Size(JournalPath()); size && *size > kLargestSaveFile) {
        Engine::Log::Warning("{} is larger than any save can be ({} bytes), and is left out", JournalPath(), *size);
        _disk.Remove(JournalPath());
        return;
    }
    // A read that the disk refuses is tried again: a journal is never passed over for an I/O error that passes, or the
    // first save of several files would write a new one over it, and the last whole save would be gone.
    const ReadResult read = _disk.ReadSteadily(JournalPath());
    if (read.IsRefused) {
        // Not damaged, only unread: it may carry the last whole save, which its files do not have yet. Written over,
        // that save would be gone; left as it is, a later run that can read it finishes it.
        _disk.Freeze(fmt::format("{} cannot be read (the disk refuses it), and is left as it is", JournalPath()));
        return;
    }
    const std::optional<std::string>& bytes = read.Bytes;
    if (!bytes) {
        // Nothing there, or no file: a folder or a FIFO, which the first commit clears away.
        return;
    }
    std::optional<Changes> changes = Decode(*bytes);
    if (!changes) {
        // It is only ever written whole, so this one was damaged after; the files it was for are all there is.
        Engine::Log::Warning("{} is damaged, and is left out", JournalPath());
        _disk.Remove(JournalPath());
        return;
    }
    const std::set<std::string> refused = Apply(*changes);
    if (_disk.Sync()) {
        std::erase_if(*changes, [&](const auto& change) { return !refused.contains(change.first); });
        NoteRefused(refused);
    }
    if (changes->empty() && _disk.Remove(JournalPath())) {
        return;
    }
    // Reads find the journal's content here until it can be written.
    _changes = std::move(*changes);
    _isJournalLeft = true;
}

}  // namespace Host
