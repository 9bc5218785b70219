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
#include <utility>

#include "engine/core/Log.h"
#include "host/posix/SaveJournal.h"

namespace Host {
namespace fs = std::filesystem;
namespace {

/// How much of a file is read or copied at a time.
constexpr size_t kPieceBytes = size_t{64} << 10;

bool SyncPath(const std::string& path) {
    // Only the game's own files and folders are synced: whatever else stands at a path (a link, a FIFO) holds nothing
    // of the game's, and is neither followed nor waited on.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return errno == ENOENT || errno == ELOOP;
    }
    struct stat status{};
    const bool isOwn = fstat(descriptor, &status) == 0 && (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode));
    const bool synced = !isOwn || fsync(descriptor) == 0;
    close(descriptor);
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
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (const std::optional<int> number = AsideNumber(entry.path().filename().string(), name)) {
            asides[*number] = entry.path();
        }
    }
    const int number = asides.empty() ? 1 : asides.rbegin()->first + 1;
    const std::string aside = number == 1 ? path + ".aside" : fmt::format("{}.aside{}", path, number);
    Engine::Log::Warning("{} is a folder, not a file of the game's: it is kept as {}", path, aside);
    if (rename(path.c_str(), aside.c_str()) != 0) {
        return false;
    }
    // The oldest go first; a link among them loses only its name.
    for (auto older = asides.begin(); std::ssize(asides) >= DiskFileSystem::kKeptAsides; older = asides.erase(older)) {
        std::error_code ignored;
        fs::remove_all(older->second, ignored);
        Engine::Log::Info("{} is the oldest of the folders kept at {}, and is removed", older->second.string(), path);
    }
    return true;
}

/// Clears `path` for a new file, without touching anything that what stands there leads to. A link, a FIFO, a socket
/// or a file (an older one, a killed write's leftover, or a second name of a file elsewhere) loses only its name here;
/// a folder, which may hold anything, is moved aside; a device is refused.
bool ClearTheWay(const std::string& path) {
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT;
    }
    if (S_ISREG(status.st_mode) && status.st_nlink == 1) {
        // At a temporary name, only a write that did not end leaves one; elsewhere it is the file's older content.
        if (path.ends_with(".tmp")) {
            Engine::Log::Info("{} was left by a write that did not end, and is made afresh", path);
        }
        return unlink(path.c_str()) == 0 || errno == ENOENT;
    }
    if (NameOnly(status)) {
        Engine::Log::Warning("{} is {}, not a file of the game's: it is removed, and the file is made afresh", path,
                             NameOnly(status));
        return unlink(path.c_str()) == 0 || errno == ENOENT;
    }
    if (S_ISDIR(status.st_mode)) {
        return SetFolderAside(path);
    }
    Engine::Log::Warning("{} is a device, and no file is made there", path);
    return false;
}

/// A new file at `path`, never opened through what stood there; -1 when none can be made.
int CreateNewFile(const std::string& path) {
    // A new file is made exclusively and never through a link: what it could be opened through has been cleared away
    // first. Three tries, against something put back in the meantime.
    for (int tries = 0; tries < 3; ++tries) {
        const int descriptor =
            open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST || !ClearTheWay(path)) {
            return descriptor;
        }
    }
    return -1;
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

/// Makes a new file at `path` with `bytes`, never through what stood there.
bool WriteNewFile(const std::string& path, std::string_view bytes) {
    const int descriptor = CreateNewFile(path);
    if (descriptor < 0) {
        return false;
    }
    const bool isWritten = WriteAll(descriptor, bytes);
    return close(descriptor) == 0 && isWritten;
}

/// Makes a new file at `path` holding what the regular file `from` holds, a piece at a time.
bool CopyToNewFile(const std::string& from, const std::string& path) {
    const int source = open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status{};
    if (source < 0 || fstat(source, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (source >= 0) {
            close(source);
        }
        return false;
    }
    const int descriptor = CreateNewFile(path);
    bool isCopied = descriptor >= 0;
    std::string piece(kPieceBytes, '\0');
    while (isCopied) {
        const ssize_t count = read(source, piece.data(), piece.size());
        if (count == 0) {
            break;
        }
        isCopied = count > 0 ? WriteAll(descriptor, std::string_view(piece).substr(0, static_cast<size_t>(count)))
                             : errno == EINTR;
    }
    close(source);
    return descriptor >= 0 && close(descriptor) == 0 && isCopied;
}

}  // namespace

Engine::FileSystem::ReadResult ReadWholeFileOnce(const std::string& path, std::uintmax_t largest) {
    Engine::FileSystem::ReadResult result;
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        // Nothing there, or nothing that is a file, is no file refused.
        result.IsRefused = errno != ENOENT && errno != ENOTDIR && errno != ELOOP && errno != ENXIO;
        return result;
    }
    struct stat status{};
    if (fstat(descriptor, &status) != 0) {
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
                const ssize_t count = read(descriptor, piece.data(), piece.size());
                if (count > 0 && bytes.size() + static_cast<size_t>(count) <= largest) {
                    bytes.append(piece, 0, static_cast<size_t>(count));
                } else if (count == 0) {
                    result.Bytes = std::move(bytes);
                    break;
                } else if (count > 0) {
                    // It grew past any file of the game's while it was read.
                    break;
                } else if (errno != EINTR) {
                    // An I/O error: what the file holds is not known, and a later read may well give it whole.
                    result.IsRefused = true;
                    break;
                }
            }
        }
    }
    close(descriptor);
    return result;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::uintmax_t largest) {
    return ReadWholeFileOnce(path, largest).Bytes;
}

DiskFileSystem::DiskFileSystem(const std::string& dataDirectory, const Lock& lock) {
    std::error_code error;
    fs::create_directories(dataDirectory, error);
    _dataDirectory = fs::canonical(dataDirectory, error);
    _lock = open(dataDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status{};
    if (_lock < 0 || fstat(_lock, &status) != 0) {
        throw std::runtime_error("cannot keep saves in " + dataDirectory + ": " + std::strerror(errno));
    }
    _device = status.st_dev;
    _inode = status.st_ino;
    // A save that can be read is played from, and kept in memory until the disk takes changes again.
    if (access(dataDirectory.c_str(), W_OK) != 0) {
        Engine::Log::Warning("{} cannot be written to ({}): the progress is kept until it can", dataDirectory,
                             std::strerror(errno));
    }
    // Two games never share a folder: the quit of one would put its older progress over the other's. A lock that
    // cannot be taken for any reason (a network disk without locks, ENOLCK) is refused as one that is held.
    int locked = -1;
    do {
        locked = lock ? lock(_lock) : flock(_lock, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        close(_lock);
        throw std::runtime_error(error == EWOULDBLOCK ? "another copy of the game is using " + dataDirectory
                                                      : "cannot keep saves in " + dataDirectory +
                                                            ": it cannot be held against another copy of the game (" +
                                                            std::strerror(error) + ")");
    }
}

DiskFileSystem::~DiskFileSystem() {
    close(_lock);
}

bool DiskFileSystem::Exists(const std::string& path) const {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> DiskFileSystem::Read(const std::string& path) const {
    return ReadWholeFile(path);
}

Engine::FileSystem::ReadResult DiskFileSystem::ReadOnce(const std::string& path) const {
    return ReadWholeFileOnce(path);
}

std::optional<std::uintmax_t> DiskFileSystem::Size(const std::string& path) const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            names.push_back(entry.path().filename().string());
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
    return isWritten;
}

bool DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    if (!MayChange(from) || !MayChange(to)) {
        return false;
    }
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        return false;
    }
    _unsynced.erase(from);
    MarkUnsynced(to);
    return true;
}

bool DiskFileSystem::Remove(const std::string& path) {
    if (!MayChange(path)) {
        return false;
    }
    MarkUnsynced(path);
    struct stat status{};
    const bool isThere = lstat(path.c_str(), &status) == 0;
    if (isThere && NameOnly(status)) {
        Engine::Log::Warning("{} is {}, not a file of the game's: it is removed", path, NameOnly(status));
    }
    // A temporary name, or the journal's, is the game's own: a folder there is moved away, as a leftover of the game's
    // would be removed.
    const bool isOwnName = path.ends_with(".tmp") || fs::path(path).filename() == SaveJournal::kFileName;
    if (isThere && S_ISDIR(status.st_mode) && isOwnName) {
        return SetFolderAside(path);
    }
    std::error_code error;
    return fs::remove(path, error);
}

bool DiskFileSystem::CreateDirectories(const std::string& path) {
    // The folder itself must lie in the data folder, as a file's folder does.
    if (!MayChange(path + "/")) {
        return false;
    }
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

bool DiskFileSystem::Sync() {
    std::erase_if(_unsynced, SyncPath);
    return _unsynced.empty();
}

bool DiskFileSystem::Copy(const std::string& from, const std::string& to) {
    // Through a temporary file, so that a kill leaves the old copy or the new one, whole. Nothing waits for it to reach
    // the disk: the file it copies is there already.
    const std::string temporary = to + ".tmp";
    if (!MayChange(temporary) || !MayChange(to)) {
        return false;
    }
    std::error_code error;
    if (CopyToNewFile(from, temporary)) {
        fs::rename(temporary, to, error);
        if (!error) {
            return true;
        }
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
}

bool DiskFileSystem::SetAside(const std::string& from, const std::string& to) {
    // A rename, which moves the name alone: what a link leads to stays where it is, and a huge file is not read.
    if (!MayChange(from) || !MayChange(to) || rename(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    _unsynced.erase(from);
    MarkUnsynced(to);
    return true;
}

void DiskFileSystem::Freeze(const std::string& why) {
    if (!std::exchange(_isFrozen, true)) {
        Engine::Log::Warning("Nothing more is saved in {} in this run: {}", _dataDirectory, why);
    }
}

bool DiskFileSystem::MayChange(const std::string& path) {
    if (_isFrozen) {
        return false;
    }
    // The lock holds the folder itself, not its name: a folder moved away and another put in its place (a copy of it)
    // is free for a second game, whose progress a change from here would undo.
    struct stat status{};
    if (stat(_dataDirectory.c_str(), &status) != 0 || status.st_dev != _device || status.st_ino != _inode) {
        Freeze("it is no longer the folder that this game holds (it was moved or replaced while the game ran)");
        return false;
    }
    const fs::path folder = fs::path(path).parent_path();
    if (folder == _dataDirectory) {
        return true;
    }
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(folder, error);
    // The root is held here: an iterator into a path made for the call would outlive it.
    const fs::path root(_dataDirectory);
    const auto [inRoot, inResolved] = std::ranges::mismatch(root, resolved);
    if (error || inRoot != root.end()) {
        Engine::Log::Warning("{} lies outside {} (a link on its way leads there), and is left alone", path,
                             _dataDirectory);
        return false;
    }
    return true;
}

void DiskFileSystem::MarkUnsynced(const std::string& path) {
    _unsynced.insert(path);
    _unsynced.insert(fs::path(path).parent_path());
}

}  // namespace Host
