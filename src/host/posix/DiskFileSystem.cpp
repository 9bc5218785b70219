#include "host/posix/DiskFileSystem.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <utility>

#include "engine/core/Log.h"
#include "host/posix/FolderCalls.h"
#include "host/posix/SaveJournal.h"

namespace Host {
namespace fs = std::filesystem;
namespace calls = FolderCalls;
namespace {

/// How often the folder's own open is made at the start while the disk answers it with an I/O error, which may pass.
constexpr int kOpenTries = 3;

uint64_t SumOf(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    return hash;
}

/// How much of a file is read or copied at a time.
constexpr size_t kPieceBytes = size_t{64} << 10;

/// What the last change of this thread's that failed ran into.
std::string& LastFailureHere() {
    static thread_local std::string failure;
    return failure;
}

/// Notes that `call` of `path` failed with the disk's error, and answers false.
bool Failed(std::string_view call, const std::string& path, int error = errno) {
    LastFailureHere() = fmt::format("{} of {}: {}", call, path, std::strerror(error));
    errno = error;
    return false;
}

bool SyncPath(const std::string& path) {
    // Only the game's own files and folders are synced: whatever else stands at a path (a link, a FIFO) holds nothing
    // of the game's, and is neither followed nor waited on.
    const int descriptor = calls::Open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return errno == ENOENT || errno == ELOOP;
    }
    // A file whose kind the disk does not say may well be the game's: it is not taken as synced.
    struct stat status{};
    const bool isKnown = calls::FileStatus(descriptor, status) == 0 || Failed("fstat", path);
    const bool isOwn = isKnown && (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode));
    const bool synced = isKnown && (!isOwn || calls::Sync(descriptor) == 0 || Failed("sync", path));
    // What the close might still report was synced already: its answer changes nothing.
    calls::Close(descriptor);
    return synced;
}

/// What stands at a path in place of a file of the game's, which loses only its name when removed: a link, whose target
/// is left alone, a FIFO, a socket, or a second name of a file elsewhere. Nothing for anything else.
const char* NameOnly(const struct stat& status) {
    return S_ISLNK(status.st_mode)                          ? "a link"
           : S_ISFIFO(status.st_mode)                       ? "a FIFO"
           : S_ISSOCK(status.st_mode)                       ? "a socket"
           : S_ISREG(status.st_mode) && status.st_nlink > 1 ? "a second name of another file"
                                                            : nullptr;
}

/// The number of a folder set aside as `<name>.aside` (1) or `<name>.aside<N>`; nothing for any other name.
std::optional<int> AsideNumber(std::string_view entry, std::string_view name) {
    constexpr std::string_view kAside = ".aside";
    if (!entry.starts_with(name) || !entry.substr(name.size()).starts_with(kAside)) {
        return std::nullopt;
    }
    const std::string_view digits = entry.substr(name.size() + kAside.size());
    if (digits.empty()) {
        return 1;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc() && end == digits.data() + digits.size() && number > 1 ? std::optional(number)
                                                                                      : std::nullopt;
}

/// Moves a folder that stands where the game makes or removes a file of its own out of the way, whole. Only the newest
/// few of those set aside at one name are kept, so that a folder put back at every start does not fill the disk.
bool SetFolderAside(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    const std::string name = fs::path(path).filename().string();
    std::map<int, fs::path> asides;
    for (const calls::Entry& entry : calls::List(folder).value_or(std::vector<calls::Entry>())) {
        if (const std::optional<int> number = AsideNumber(entry.Name, name)) {
            asides[*number] = folder / entry.Name;
        }
    }
    const int number = asides.empty() ? 1 : asides.rbegin()->first + 1;
    const std::string aside = number == 1 ? path + ".aside" : fmt::format("{}.aside{}", path, number);
    Engine::Log::Warning("{} is a folder, not a file of the game's: it is kept as {}", path, aside);
    if (calls::Rename(path.c_str(), aside.c_str()) != 0) {
        return Failed("rename", path);
    }
    // The oldest go first; a link among them loses only its name.
    for (auto older = asides.begin(); std::ssize(asides) >= DiskFileSystem::kKeptAsides; older = asides.erase(older)) {
        std::error_code ignored;
        calls::RetriedWithCode(ignored, [&](std::error_code& error) { return fs::remove_all(older->second, error); });
        Engine::Log::Info("{} is the oldest of the folders kept at {}, and is removed", older->second.string(), path);
    }
    return true;
}

/// Clears `path` for a new file, without touching anything that what stands there leads to. A link, a FIFO, a socket
/// or a file (an older one, a killed write's leftover, or a second name of a file elsewhere) loses only its name here;
/// a folder, which may hold anything, is moved aside; a device is refused.
bool ClearTheWay(const std::string& path) {
    struct stat status{};
    if (calls::LinkStatus(path.c_str(), status) != 0) {
        return errno == ENOENT || Failed("lstat", path);
    }
    if (S_ISREG(status.st_mode) && status.st_nlink == 1) {
        // At a temporary name, only a write that did not end leaves one; elsewhere it is the file's older content.
        if (path.ends_with(".tmp")) {
            Engine::Log::Info("{} was left by a write that did not end, and is made afresh", path);
        }
        return calls::Remove(path.c_str()) == 0 || errno == ENOENT || Failed("remove", path);
    }
    if (NameOnly(status)) {
        Engine::Log::Warning("{} is {}, not a file of the game's: it is removed, and the file is made afresh", path,
                             NameOnly(status));
        return calls::Remove(path.c_str()) == 0 || errno == ENOENT || Failed("remove", path);
    }
    if (S_ISDIR(status.st_mode)) {
        return SetFolderAside(path);
    }
    Engine::Log::Warning("{} is a device, and no file is made there", path);
    LastFailureHere() = path + " is a device";
    return false;
}

/// A new file at `path`, never opened through what stood there; -1 when none can be made.
int CreateNewFile(const std::string& path) {
    // A new file is made exclusively and never through a link: what it could be opened through has been cleared away
    // first. Three tries, against something put back in the meantime.
    for (int tries = 0; tries < 3; ++tries) {
        // An interrupted try that made the file before its answer came leaves it here, empty, and the next one clears
        // it away as any leftover of the game's.
        const int descriptor =
            calls::Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            return descriptor;
        }
        if (errno != EEXIST) {
            Failed("open", path);
            return -1;
        }
        // It says what failed.
        if (!ClearTheWay(path)) {
            return -1;
        }
    }
    Failed("open", path);
    return -1;
}

bool WriteAll(int descriptor, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        const ssize_t written = calls::Write(descriptor, bytes.data(), bytes.size());
        if (written <= 0) {
            return Failed("write", path, written == 0 ? ENOSPC : errno);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// Makes a new file at `path` with `bytes`, never through what stood there.
bool WriteNewFile(const std::string& path, std::string_view bytes) {
    const int descriptor = CreateNewFile(path);
    if (descriptor < 0) {
        return false;
    }
    const bool isWritten = WriteAll(descriptor, bytes, path);
    return (calls::Close(descriptor) || Failed("close", path)) && isWritten;
}

/// Makes a new file at `path` holding what the regular file `from` holds, a piece at a time.
bool CopyToNewFile(const std::string& from, const std::string& path) {
    const int source = calls::Open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (source < 0) {
        return Failed("open", from);
    }
    struct stat status{};
    const bool isFile = calls::FileStatus(source, status) == 0 ? S_ISREG(status.st_mode) : Failed("fstat", from);
    if (!isFile) {
        if (status.st_mode != 0) {
            LastFailureHere() = from + " is no file";
        }
        calls::Close(source);
        return false;
    }
    const int descriptor = CreateNewFile(path);
    bool isCopied = descriptor >= 0;
    std::string piece(kPieceBytes, '\0');
    while (isCopied) {
        const ssize_t count = calls::Read(source, piece.data(), piece.size());
        if (count == 0) {
            break;
        }
        isCopied = count > 0 ? WriteAll(descriptor, std::string_view(piece).substr(0, static_cast<size_t>(count)), path)
                             : Failed("read", from);
    }
    calls::Close(source);
    return descriptor >= 0 && (calls::Close(descriptor) || Failed("close", path)) && isCopied;
}

constexpr std::string_view kMarkHeader = "parlow player's folder ";
/// The drawn number's hexadecimal digits, and the line's end.
constexpr size_t kMarkDigits = 32;
constexpr size_t kMarkBytes = kMarkHeader.size() + kMarkDigits + 1;

/// A mark of a new folder, that no other folder holds.
std::string NewMark() {
    std::random_device device;
    std::string mark(kMarkHeader);
    while (mark.size() < kMarkHeader.size() + kMarkDigits) {
        mark += fmt::format("{:08x}", device());
    }
    return mark + "\n";
}

bool IsMark(std::string_view bytes) {
    return bytes.size() == kMarkBytes && bytes.starts_with(kMarkHeader) && bytes.ends_with('\n') &&
           bytes.substr(kMarkHeader.size(), kMarkDigits).find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// The mark that `folder` holds, read once; a link at its name leads to no mark.
Engine::FileSystem::ReadResult ReadMark(const std::string& folder) {
    const std::string path = folder + "/" + DiskFileSystem::kMarkName;
    struct stat status{};
    if (calls::LinkStatus(path.c_str(), status) != 0) {
        return {std::nullopt, errno != ENOENT && errno != ENOTDIR};
    }
    if (!S_ISREG(status.st_mode)) {
        return {};
    }
    Engine::FileSystem::ReadResult read = ReadWholeFileOnce(path, kMarkBytes);
    if (read.Bytes && !IsMark(*read.Bytes)) {
        read.Bytes.reset();
    }
    return read;
}

}  // namespace

Engine::FileSystem::ReadResult ReadWholeFileOnce(const std::string& path, std::uintmax_t largest) {
    Engine::FileSystem::ReadResult result;
    const int descriptor = calls::Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        // Nothing there, or nothing that is a file, is no file refused.
        result.IsRefused = errno != ENOENT && errno != ENOTDIR && errno != ELOOP && errno != ENXIO;
        return result;
    }
    struct stat status{};
    if (calls::FileStatus(descriptor, status) != 0) {
        result.IsRefused = true;
    } else if (S_ISREG(status.st_mode)) {
        if (static_cast<std::uintmax_t>(status.st_size) > largest) {
            Engine::Log::Warning("{} is larger than any file of the game's can be ({} bytes), and is not read", path,
                                 status.st_size);
        } else {
            // Read to its end, though it may have grown since its size was taken.
            std::string bytes;
            bytes.reserve(static_cast<size_t>(status.st_size));
            std::string piece(kPieceBytes, '\0');
            for (;;) {
                const ssize_t count = calls::Read(descriptor, piece.data(), piece.size());
                if (count > 0 && bytes.size() + static_cast<size_t>(count) <= largest) {
                    bytes.append(piece, 0, static_cast<size_t>(count));
                } else if (count == 0) {
                    result.Bytes = std::move(bytes);
                    break;
                } else if (count > 0) {
                    // It grew past any file of the game's while it was read.
                    break;
                } else {
                    // An I/O error: what the file holds is not known, and a later read may well give it whole.
                    result.IsRefused = true;
                    break;
                }
            }
        }
    }
    calls::Close(descriptor);
    return result;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::uintmax_t largest) {
    return ReadWholeFileOnce(path, largest).Bytes;
}

namespace {

std::string RefusalLine(FolderRefusal::Why why, const std::string& folder, int error) {
    switch (why) {
        case FolderRefusal::Why::Held: return "another copy of the game is using " + folder;
        case FolderRefusal::Why::Unlockable:
            return "cannot keep saves in " + folder + ": it cannot be held against another copy of the game (" +
                   std::strerror(error) + ")";
        default: return "cannot keep saves in " + folder + ": " + std::strerror(error);
    }
}

}  // namespace

FolderRefusal::FolderRefusal(Why why, std::string folder, int error)
    : std::runtime_error(RefusalLine(why, folder, error)), Reason(why), Folder(std::move(folder)), Error(error) {}

DiskFileSystem::DiskFileSystem(const std::string& dataDirectory, const Lock& lock) {
    // Each call is made again when a signal interrupts it: a start that gives up on one would not start at all.
    const bool isMade = calls::MakeFolders(dataDirectory);
    // Why a folder that is not there could not be made (a read-only disk, no right to write), which its open would
    // only call missing.
    const int notMade = isMade ? 0 : errno;
    std::error_code error;
    _dataDirectory =
        calls::RetriedWithCode(error, [&](std::error_code& failure) { return fs::canonical(dataDirectory, failure); });
    _lockWith = lock ? lock : [](int folder) { return flock(folder, LOCK_EX | LOCK_NB); };
    struct stat status{};
    // An I/O error may pass, as an interruption does: the start is refused only when it does not.
    for (int tries = 0; tries < kOpenTries; ++tries) {
        _lock = calls::Open(dataDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_lock >= 0 && calls::FileStatus(_lock, status) == 0) {
            break;
        }
        const int failure = errno;
        if (_lock >= 0) {
            calls::Close(_lock);
            _lock = -1;
        }
        errno = failure;
        if (failure != EIO) {
            break;
        }
    }
    if (_lock < 0) {
        const int failure = errno == ENOENT && notMade != 0 ? notMade : errno;
        using enum FolderRefusal::Why;
        const bool isNoRight = failure == EACCES || failure == EPERM || failure == EROFS;
        throw FolderRefusal(failure == ENOTDIR ? NotAFolder : isNoRight ? NoRight : Unusable, dataDirectory, failure);
    }
    _device = status.st_dev;
    _inode = status.st_ino;
    // A save that can be read is played from, and kept in memory until the disk takes changes again.
    if (calls::Access(dataDirectory.c_str(), W_OK) != 0) {
        Engine::Log::Warning("{} cannot be written to ({}): the progress is kept until it can", dataDirectory,
                             std::strerror(errno));
    }
    // Two games never share a folder: the quit of one would put its older progress over the other's. A lock that
    // cannot be taken for any reason (a network disk without locks, ENOLCK) is refused as one that is held.
    const int locked = calls::Lock(_lock, _lockWith);
    if (locked != 0) {
        const int error = errno;
        calls::Close(_lock);
        throw error == EWOULDBLOCK ? FolderRefusal(FolderRefusal::Why::Held, dataDirectory, 0)
                                   : FolderRefusal(FolderRefusal::Why::Unlockable, dataDirectory, error);
    }
    // The folder that the game starts on is the player's, whatever it holds: one made now, or one of an older version,
    // gets its mark.
    KeepMark();
}

DiskFileSystem::~DiskFileSystem() {
    calls::Close(_lock);
}

bool DiskFileSystem::Exists(const std::string& path) const {
    struct stat status{};
    return calls::Status(path.c_str(), status) == 0;
}

std::optional<std::string> DiskFileSystem::Read(const std::string& path) const {
    return ReadOnce(path).Bytes;
}

Engine::FileSystem::ReadResult DiskFileSystem::ReadOnce(const std::string& path) const {
    ReadResult read = ReadWholeFileOnce(path);
    // What another folder in the place of the game's holds is not what the game put there: read from it, a file would
    // vouch for that folder as the game's own.
    const bool isInFolder = fs::path(path).parent_path() == _dataDirectory;
    const bool isHeldThere = isInFolder && IsHeldThere();
    if (!read.IsRefused && (!isInFolder || isHeldThere)) {
        NoteKnown(path, read.Bytes);
    }
    // A file missing from a folder that is not the one the game holds (nothing at its path, the disk beneath, another
    // folder) may well be in the game's own, which is away: it is not a file that is missing.
    read.IsAway = !read.Bytes && !read.IsRefused && isInFolder && !isHeldThere;
    return read;
}

std::optional<std::uintmax_t> DiskFileSystem::Size(const std::string& path) const {
    struct stat status{};
    if (calls::Status(path.c_str(), status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(status.st_size);
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder) const {
    std::vector<std::string> names;
    for (const calls::Entry& entry : calls::List(folder).value_or(std::vector<calls::Entry>())) {
        // A link counts as what it leads to.
        struct stat status{};
        const bool isFile = entry.Type == DT_REG || ((entry.Type == DT_LNK || entry.Type == DT_UNKNOWN) &&
                                                     calls::Status((folder + "/" + entry.Name).c_str(), status) == 0 &&
                                                     S_ISREG(status.st_mode));
        if (isFile && !(entry.Name == kMarkName && fs::path(folder) == _dataDirectory)) {
            names.push_back(entry.Name);
        }
    }
    std::ranges::sort(names);
    return names;
}

bool DiskFileSystem::Write(const std::string& path, std::string_view bytes) {
    if (!MayChange(path)) {
        return false;
    }
    const bool isWritten = WriteNewFile(path, bytes);
    MarkUnsynced(path);
    NoteKnown(path, isWritten ? std::optional<std::string>(bytes) : std::nullopt);
    return isWritten;
}

bool DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    if (!MayChange(from) || !MayChange(to)) {
        return false;
    }
    if (calls::Rename(from.c_str(), to.c_str()) != 0) {
        return Failed("rename", from);
    }
    _unsynced.erase(from);
    MarkUnsynced(to);
    if (const auto known = _known.find(from); known != _known.end()) {
        _known[to] = known->second;
        _known.erase(from);
    } else {
        _known.erase(to);
    }
    return true;
}

bool DiskFileSystem::Remove(const std::string& path) {
    if (!MayChange(path)) {
        return false;
    }
    MarkUnsynced(path);
    struct stat status{};
    const bool isThere = calls::LinkStatus(path.c_str(), status) == 0;
    if (isThere && NameOnly(status)) {
        Engine::Log::Warning("{} is {}, not a file of the game's: it is removed", path, NameOnly(status));
    }
    // A temporary name, or the journal's, is the game's own: a folder there is moved away, as a leftover of the game's
    // would be removed.
    const bool isOwnName = path.ends_with(".tmp") || fs::path(path).filename() == SaveJournal::kFileName;
    if (isThere && S_ISDIR(status.st_mode) && isOwnName) {
        return SetFolderAside(path);
    }
    _known.erase(path);
    return calls::Remove(path.c_str()) == 0 || Failed("remove", path);
}

bool DiskFileSystem::CreateDirectories(const std::string& path) {
    // The folder itself must lie in the data folder, as a file's folder does.
    if (!MayChange(path + "/")) {
        return false;
    }
    return calls::MakeFolders(path) || Failed("mkdir", path);
}

bool DiskFileSystem::Sync() {
    // The first refusal is the fault's: a later path that is gone, which is no failure, must not put its errno in the
    // place of a full disk's.
    int firstError = 0;
    std::string firstFailure;
    std::erase_if(_unsynced, [&](const std::string& path) {
        if (SyncPath(path)) {
            return true;
        }
        if (firstError == 0) {
            firstError = errno;
            firstFailure = LastFailureHere();
        }
        return false;
    });
    if (firstError != 0) {
        LastFailureHere() = firstFailure;
        errno = firstError;
    }
    return _unsynced.empty();
}

bool DiskFileSystem::Copy(const std::string& from, const std::string& to) {
    // Through a temporary file, so that a kill leaves the old copy or the new one, whole. Nothing waits for it to reach
    // the disk: the file it copies is there already.
    const std::string temporary = to + ".tmp";
    if (!MayChange(temporary) || !MayChange(to)) {
        return false;
    }
    if (CopyToNewFile(from, temporary) &&
        (calls::Rename(temporary.c_str(), to.c_str()) == 0 || Failed("rename", temporary))) {
        if (const auto known = _known.find(from); known != _known.end()) {
            _known[to] = known->second;
        } else {
            _known.erase(to);
        }
        return true;
    }
    calls::Remove(temporary.c_str());
    return false;
}

bool DiskFileSystem::SetAside(const std::string& from, const std::string& to) {
    // A rename, which moves the name alone: what a link leads to stays where it is, and a huge file is not read.
    if (!MayChange(from) || !MayChange(to)) {
        return false;
    }
    if (calls::Rename(from.c_str(), to.c_str()) != 0) {
        return Failed("rename", from);
    }
    _unsynced.erase(from);
    MarkUnsynced(to);
    if (const auto known = _known.find(from); known != _known.end()) {
        _known[to] = known->second;
        _known.erase(from);
    } else {
        _known.erase(to);
    }
    return true;
}

void DiskFileSystem::Freeze(const std::string& why) {
    if (!std::exchange(_isFrozen, true)) {
        Engine::Log::Warning("Nothing more is saved in {} in this run: {}", _dataDirectory, why);
    }
}

bool DiskFileSystem::MayChange(const std::string& path) {
    if (_isFrozen) {
        LastFailureHere() = "nothing more is saved in this run";
        return false;
    }
    if (!LooksHeld()) {
        return false;
    }
    if (!_isMarkOnDisk) {
        KeepMark();
    }
    const fs::path folder = fs::path(path).parent_path();
    if (folder == _dataDirectory) {
        return true;
    }
    std::error_code error;
    const fs::path resolved =
        calls::RetriedWithCode(error, [&](std::error_code& failure) { return fs::weakly_canonical(folder, failure); });
    // The root is held here: an iterator into a path made for the call would outlive it.
    const fs::path root(_dataDirectory);
    const auto [inRoot, inResolved] = std::ranges::mismatch(root, resolved);
    if (error || inRoot != root.end()) {
        Engine::Log::Warning("{} lies outside {} (a link on its way leads there), and is left alone", path,
                             _dataDirectory);
        LastFailureHere() = path + " lies outside the data folder";
        return false;
    }
    return true;
}

bool DiskFileSystem::LooksHeld() {
    // The lock holds the folder itself, not its name: a folder moved away and another put in its place (a copy of it)
    // is free for a second game, whose progress a change from here would undo.
    struct stat status{};
    if (calls::Status(_dataDirectory.c_str(), status) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            // The disk did not answer (an I/O error, or an interruption at every try), which says nothing of the
            // folder: this change fails as any that the disk refuses, and a later one may go in.
            return Failed("stat", _dataDirectory);
        }
        const std::optional<bool> isGone = IsItsDiskGone();
        if (!isGone) {
            return false;
        }
        if (*isGone) {
            return GoneWithItsDisk();
        }
        // Moved away, or removed: the change waits, and goes in once the folder is back or made again.
        if (std::exchange(_place, FolderPlace::Away) != FolderPlace::Away) {
            Engine::Log::Warning("{} is no longer there (moved away or removed): the progress is kept until it is back",
                                 _dataDirectory);
        }
        return Failed("stat", _dataDirectory, ENOENT);
    }
    if (status.st_dev == _device && status.st_ino == _inode) {
        if (std::exchange(_place, FolderPlace::Held) != FolderPlace::Held) {
            Engine::Log::Info("{} is back, and the progress goes on being saved there", _dataDirectory);
        }
        return true;
    }
    const Finding finding = Judge(status);
    if (finding == Finding::Beneath) {
        return GoneWithItsDisk();
    }
    if (finding != Finding::Other && TakeAnew(finding)) {
        return true;
    }
    if (std::exchange(_place, FolderPlace::Taken) != FolderPlace::Taken) {
        Engine::Log::Warning(
            "{} is another folder than the one that this game holds, and not the game's (it holds what the game did "
            "not put there, or another copy of the game holds it): nothing is written into it",
            _dataDirectory);
    }
    LastFailureHere() = _dataDirectory + " is another folder, which is not this game's";
    errno = EEXIST;
    return false;
}

Engine::FileSystem::FolderPlace DiskFileSystem::LookAtFolder() {
    if (!_isFrozen) {
        LooksHeld();
    }
    return _place;
}

DiskFileSystem::Finding DiskFileSystem::Judge(const struct stat& status) {
    const std::optional<std::vector<calls::Entry>> entries = calls::List(_dataDirectory);
    if (!entries) {
        // What cannot be looked into cannot be told for the game's.
        return Finding::Other;
    }
    if (entries->empty()) {
        // An empty folder on the disk of the folder's parent, where the game's folder lay on a disk of its own, is
        // where that disk was mounted: it went, and what it held comes back with it.
        struct stat parent{};
        const bool isBeneath = status.st_dev != _device &&
                               calls::Status(fs::path(_dataDirectory).parent_path().c_str(), parent) == 0 &&
                               parent.st_dev == status.st_dev;
        return isBeneath ? Finding::Beneath : Finding::Empty;
    }
    // A folder that holds anything is the game's only where it carries the game's mark: a copy of its own. Until the
    // folder that the game holds has the mark (a disk that refused it since the start), a copy can have none, and holds
    // what the game put there instead.
    const ReadResult mark = ReadMark(_dataDirectory);
    const bool isMarked = mark.Bytes && *mark.Bytes == _mark;
    if (!isMarked && (_isMarkOnDisk || mark.Bytes || mark.IsRefused)) {
        return Finding::Other;
    }
    // A file that the game knows, and that the folder holds with other content, is another's progress (or an older one
    // of this player's, put back on purpose); a file that the folder lacks is only written again.
    bool isEmptied = false;
    bool isVouched = isMarked;
    for (const auto& [path, sum] : _known) {
        const ReadResult read = ReadWholeFileOnce(path);
        if (read.IsRefused || (read.Bytes && SumOf(*read.Bytes) != sum)) {
            return Finding::Other;
        }
        isVouched |= read.Bytes.has_value();
        isEmptied |= !read.Bytes;
    }
    if (!isVouched) {
        return Finding::Other;
    }
    return isEmptied ? Finding::Lacking : Finding::Own;
}

bool DiskFileSystem::TakeAnew(Finding finding) {
    if (!HoldAnew()) {
        return false;
    }
    const ReadResult mark = ReadMark(_dataDirectory);
    _isMarkOnDisk = mark.Bytes && *mark.Bytes == _mark;
    if (!_isMakingAgain) {
        Engine::Log::Info(
            "{} is another folder than the one that this game held, and {}: it is taken for the game's own",
            _dataDirectory, finding == Finding::Empty ? "empty" : "a copy of it");
    }
    _place = FolderPlace::Held;
    if (finding != Finding::Own) {
        // What is missing is written again.
        _known.clear();
        ++_timesEmptied;
    }
    return true;
}

std::optional<bool> DiskFileSystem::IsItsDiskGone() {
    // Made again, the folder would lie on the disk of the nearest folder on its way: where that is not the disk that
    // the game's folder lay on, the path leads past a disk that has gone (unmounted, a network disk dropped) to the
    // one beneath, and what the game holds waits for the disk to come back.
    struct stat status{};
    for (fs::path folder = fs::path(_dataDirectory).parent_path();; folder = folder.parent_path()) {
        if (calls::Status(folder.c_str(), status) == 0) {
            return status.st_dev != _device;
        }
        if (errno != ENOENT && errno != ENOTDIR) {
            Failed("stat", folder.string());
            return std::nullopt;
        }
        if (folder == folder.parent_path()) {
            return true;
        }
    }
}

bool DiskFileSystem::GoneWithItsDisk() {
    if (std::exchange(_place, FolderPlace::DiskGone) != FolderPlace::DiskGone) {
        Engine::Log::Warning(
            "{} is gone with its disk (its path leads to the disk beneath, where nothing is made): the progress is "
            "kept "
            "until the disk is back",
            _dataDirectory);
    }
    LastFailureHere() = "the disk of " + _dataDirectory + " is gone";
    errno = ENODEV;
    return false;
}

void DiskFileSystem::KeepMark() {
    // What the change that asked for it may say of its own failure stays as it was.
    const int error = errno;
    const std::string failure = LastFailureHere();
    const ReadResult there = ReadMark(_dataDirectory);
    if (there.Bytes) {
        // The folder's own mark, which its copies carry.
        _mark = *there.Bytes;
        _isMarkOnDisk = true;
    } else if (!there.IsRefused) {
        if (_mark.empty()) {
            _mark = NewMark();
        }
        // Made afresh and synced before it takes its name, as every file of the game's is. A folder at its name is
        // kept aside, as at a temporary name.
        const std::string path = _dataDirectory + "/" + kMarkName;
        const std::string temporary = path + ".tmp";
        struct stat status{};
        const bool isFolderThere = calls::LinkStatus(path.c_str(), status) == 0 && S_ISDIR(status.st_mode);
        _isMarkOnDisk = WriteNewFile(temporary, _mark) && SyncPath(temporary) &&
                        (!isFolderThere || SetFolderAside(path)) &&
                        (calls::Rename(temporary.c_str(), path.c_str()) == 0 || Failed("rename", temporary));
        if (_isMarkOnDisk) {
            // Synced before its rename: only its entry in the folder is left for the next sync.
            _unsynced.insert(_dataDirectory);
            _isMarkFailureTold = false;
        } else {
            calls::Remove(temporary.c_str());
        }
    }
    // A disk that refuses it refuses the saves too, and tells of it; a line says why the mark is not there yet.
    if (!_isMarkOnDisk && !std::exchange(_isMarkFailureTold, true)) {
        Engine::Log::Info("{} has no mark of this player's folder yet ({}): it is made with the next change",
                          _dataDirectory, there.IsRefused ? "the disk refuses to read it" : LastFailureHere());
    }
    LastFailureHere() = failure;
    errno = error;
}

bool DiskFileSystem::HoldAnew() {
    const int folder = calls::Open(_dataDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status{};
    if (folder < 0) {
        return Failed("open", _dataDirectory);
    }
    if (calls::FileStatus(folder, status) != 0 || calls::Lock(folder, _lockWith) != 0) {
        const int error = errno;
        calls::Close(folder);
        return Failed("lock", _dataDirectory, error);
    }
    calls::Close(_lock);
    _lock = folder;
    _device = status.st_dev;
    _inode = status.st_ino;
    return true;
}

bool DiskFileSystem::MakeFolderAgain() {
    if (_isFrozen || _place != FolderPlace::Away) {
        return false;
    }
    // Only on the disk that the folder lay on: one that has gone since the last look leaves the disk beneath alone.
    const std::optional<bool> isGone = IsItsDiskGone();
    if (!isGone || *isGone) {
        return isGone && GoneWithItsDisk();
    }
    if (!calls::MakeFolders(_dataDirectory)) {
        return Failed("mkdir", _dataDirectory);
    }
    // Another folder may have come in the meantime: it is looked at as any other.
    const int emptied = _timesEmptied;
    _isMakingAgain = true;
    const bool isHeld = LooksHeld();
    _isMakingAgain = false;
    if (!isHeld) {
        return false;
    }
    Engine::Log::Warning("{} was away, and is made again: everything that the game holds is written there",
                         _dataDirectory);
    if (_timesEmptied == emptied) {
        _known.clear();
        ++_timesEmptied;
    }
    // The folder's own entry is new in its parent.
    _unsynced.insert(fs::path(_dataDirectory).parent_path());
    return true;
}

bool DiskFileSystem::IsHeldThere() const {
    struct stat status{};
    return calls::Status(_dataDirectory.c_str(), status) == 0 && status.st_dev == _device && status.st_ino == _inode;
}

void DiskFileSystem::NoteKnown(const std::string& path, const std::optional<std::string>& bytes) const {
    if (fs::path(path).parent_path() != _dataDirectory) {
        return;
    }
    if (bytes) {
        _known[path] = SumOf(*bytes);
    } else {
        _known.erase(path);
    }
}

std::string DiskFileSystem::LastFailure() const {
    return LastFailureHere();
}

void DiskFileSystem::MarkUnsynced(const std::string& path) {
    _unsynced.insert(path);
    _unsynced.insert(fs::path(path).parent_path());
}

}  // namespace Host
