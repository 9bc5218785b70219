#include "host/posix/FolderCalls.h"

#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <mutex>
#include <thread>

namespace Host::FolderCalls {
namespace {

struct Interruptions {
    std::atomic<bool> IsLaid = false;
    std::mutex Mutex;
    Interrupter Next;
    std::thread::id Thread;
};

Interruptions& Laid() {
    static Interruptions laid;
    return laid;
}

/// How the next try of `call` is interrupted; none unless a test lays interruptions over this thread's calls.
Interruption Next(Call call) {
    Interruptions& laid = Laid();
    if (!laid.IsLaid.load(std::memory_order_acquire)) {
        return {};
    }
    const std::scoped_lock lock(laid.Mutex);
    return laid.Next && laid.Thread == std::this_thread::get_id() ? laid.Next(call) : Interruption{};
}

/// One try of a call, as the interruption laid over it says: not made, or made with its answer lost. `undo` gives back
/// what a call made whose answer is lost holds (an open's descriptor, which the kernel would not have handed out).
template <class Made>
auto Once(Call call, Made&& made, const std::function<void(decltype(made()))>& undo = nullptr) {
    const Interruption interruption = Next(call);
    if (interruption.Error == 0) {
        return made();
    }
    if (interruption.IsAfterTheCall && call != Call::Read && call != Call::Write) {
        const auto result = made();
        if (undo && result != -1) {
            undo(result);
        }
    }
    errno = interruption.Error;
    return decltype(made())(-1);
}

struct Disks {
    std::atomic<bool> IsLaid = false;
    std::mutex Mutex;
    std::vector<std::string> Folders;
};

Disks& LaidDisks() {
    static Disks disks;
    return disks;
}

/// The device of a disk laid under `path` by a test, in place of the one that `status` answers for it.
void OnLaidDisk(const std::string& path, struct stat& status) {
    Disks& disks = LaidDisks();
    if (!disks.IsLaid.load(std::memory_order_acquire)) {
        return;
    }
    // A device number that no disk of the machine has: the greatest major.
    constexpr unsigned kMajor = 4095;
    const std::scoped_lock lock(disks.Mutex);
    for (size_t index = 0; index < disks.Folders.size(); ++index) {
        const std::string& folder = disks.Folders[index];
        if (path == folder || (path.starts_with(folder) && path[folder.size()] == '/')) {
            status.st_dev = makedev(kMajor, static_cast<unsigned>(index));
            return;
        }
    }
}

/// Whether a call that failed with `error` was tried again.
bool IsRetried(int error) {
    return IsInterruption(error) || error == EAGAIN;
}

/// Whether `path` may still be the file that `known` was taken of: false once it is gone or another stands at its
/// name.
bool IsStill(const char* path, const struct stat& known) {
    struct stat now{};
    if (LinkStatus(path, now) != 0) {
        return errno != ENOENT && errno != ENOTDIR;
    }
    // A file made since can be given the number of one removed, but not the time of its last change.
    return now.st_dev == known.st_dev && now.st_ino == known.st_ino && now.st_ctim.tv_sec == known.st_ctim.tv_sec &&
           now.st_ctim.tv_nsec == known.st_ctim.tv_nsec;
}

}  // namespace

int Open(const char* path, int flags, mode_t mode) {
    const auto openOnce = [&](int how) {
        return Once(Call::Open, [&] { return open(path, how, mode); }, [](int descriptor) { close(descriptor); });
    };
    constexpr int kExclusive = O_CREAT | O_EXCL;
    struct stat before{};
    const bool isMadeHere = (flags & kExclusive) == kExclusive && LinkStatus(path, before) != 0 && errno == ENOENT;
    bool isRetried = false;
    const int descriptor = Retried([&] {
        const int once = openOnce(flags);
        isRetried |= once < 0 && IsRetried(errno);
        return once;
    });
    if (descriptor >= 0 || errno != EEXIST || !isRetried || !isMadeHere) {
        return descriptor;
    }
    // A user-space file system can make a new file and answer that it was interrupted: the try after it finds the file
    // there. Nothing stood at `path` before, so it is the one made here, empty, and never reached through a link.
    const int made = Retried([&] { return openOnce((flags & ~(kExclusive | O_TRUNC)) | O_NOFOLLOW); });
    struct stat status{};
    if (made >= 0 && FileStatus(made, status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
        status.st_size == 0) {
        return made;
    }
    if (made >= 0) {
        Close(made);
    }
    errno = EEXIST;
    return -1;
}

ssize_t Read(int descriptor, void* bytes, size_t count) {
    // Only ever of the game's own regular files, where EAGAIN cannot mean that nothing is there yet.
    return Retried([&] { return Once(Call::Read, [&] { return read(descriptor, bytes, count); }); });
}

ssize_t Write(int descriptor, const void* bytes, size_t count) {
    return Retried([&] { return Once(Call::Write, [&] { return write(descriptor, bytes, count); }); });
}

int Sync(int descriptor) {
    // An interrupted sync is made again whole: what it had flushed stays flushed, and the rest goes with the next try.
    return Retried([&] { return Once(Call::Sync, [&] { return fsync(descriptor); }); });
}

bool Close(int descriptor) {
    const Interruption interruption = Next(Call::Close);
    const int closed = close(descriptor);
    const int error = interruption.Error != 0 ? interruption.Error : closed == 0 ? 0 : errno;
    // Linux lets go of the descriptor whatever close answers, so it is never closed again: by then its number may be a
    // file that another thread has just opened. An interruption cuts short at most the flush of a network disk's cache
    // (EINPROGRESS says the same). That is no failure of the file's: every file that the game relies on is synced after
    // its close, which flushes it again and reports the disk's error if there is one, and a file that is synced already
    // has nothing left to flush. Any other error (EIO, or ENOSPC from a network disk's flush) is the file's own.
    return error == 0 || IsInterruption(error) || error == EINPROGRESS;
}

int Rename(const char* from, const char* to) {
    struct stat moved{};
    const bool isKnown = LinkStatus(from, moved) == 0;
    bool isRetried = false;
    const int renamed = Retried([&] {
        if (isRetried && isKnown && !IsStill(from, moved)) {
            // Moved by the try that was interrupted: what may stand at `from` now is another file, left where it is.
            errno = ENOENT;
            return -1;
        }
        const int once = Once(Call::Rename, [&] { return rename(from, to); });
        isRetried |= once != 0 && IsRetried(errno);
        return once;
    });
    if (renamed != 0 && errno == ENOENT && isRetried && isKnown) {
        // A user-space file system can finish a rename and answer that it was interrupted: the try after it finds no
        // `from`, and `to` is the file that `from` was.
        struct stat there{};
        if (LinkStatus(to, there) == 0 && there.st_dev == moved.st_dev && there.st_ino == moved.st_ino) {
            return 0;
        }
        errno = ENOENT;
    }
    return renamed;
}

int Remove(const char* path) {
    struct stat status{};
    const bool wasThere = LinkStatus(path, status) == 0;
    bool isRetried = false;
    const auto removeOnce = [&](int (*remove)(const char*)) {
        return Retried([&] {
            if (isRetried && wasThere && !IsStill(path, status)) {
                // Gone with the try that was interrupted: a file made at its name since is another's, and stays.
                errno = ENOENT;
                return -1;
            }
            const int once = Once(Call::Unlink, [&] { return remove(path); });
            isRetried |= once != 0 && IsRetried(errno);
            return once;
        });
    };
    int removed = removeOnce(unlink);
    if (removed != 0 && errno == EISDIR) {
        removed = removeOnce(rmdir);
    }
    if (removed != 0 && errno == ENOENT && isRetried && wasThere) {
        // Gone with a try whose answer was an interruption.
        return 0;
    }
    return removed;
}

int MakeFolder(const char* path, mode_t mode) {
    return Retried([&] { return Once(Call::MakeFolder, [&] { return mkdir(path, mode); }); });
}

bool MakeFolders(const std::string& path) {
    std::string folder = path;
    while (folder.size() > 1 && folder.ends_with('/')) {
        folder.pop_back();
    }
    struct stat status{};
    if (Status(folder.c_str(), status) == 0) {
        if (!S_ISDIR(status.st_mode)) {
            errno = ENOTDIR;
            return false;
        }
        return true;
    }
    if (errno != ENOENT) {
        return false;
    }
    if (const size_t slash = folder.rfind('/');
        slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash))) {
        return false;
    }
    if (MakeFolder(folder.c_str(), 0777) == 0) {
        return true;
    }
    // Made meanwhile, by an interrupted try that took effect or by another program: so long as it is a folder.
    const int error = errno;
    if (error == EEXIST && Status(folder.c_str(), status) == 0 && S_ISDIR(status.st_mode)) {
        return true;
    }
    errno = error;
    return false;
}

int Status(const char* path, struct stat& status) {
    const int answer = Retried([&] { return Once(Call::Status, [&] { return stat(path, &status); }); });
    if (answer == 0) {
        OnLaidDisk(path, status);
    }
    return answer;
}

int LinkStatus(const char* path, struct stat& status) {
    const int answer = Retried([&] { return Once(Call::Status, [&] { return lstat(path, &status); }); });
    if (answer == 0) {
        OnLaidDisk(path, status);
    }
    return answer;
}

int FileStatus(int descriptor, struct stat& status) {
    const int answer = Retried([&] { return Once(Call::Status, [&] { return fstat(descriptor, &status); }); });
    if (answer == 0 && LaidDisks().IsLaid.load(std::memory_order_acquire)) {
        // Where the descriptor's file stands now, which the system keeps.
        std::string path(PATH_MAX, '\0');
        const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
        const ssize_t length = readlink(link.c_str(), path.data(), path.size());
        if (length > 0) {
            path.resize(static_cast<size_t>(length));
            OnLaidDisk(path, status);
        }
    }
    return answer;
}

int Access(const char* path, int mode) {
    return Retried([&] { return Once(Call::Status, [&] { return access(path, mode); }); });
}

int Lock(int descriptor, const std::function<int(int)>& lock) {
    return Retried([&] { return Once(Call::Lock, [&] { return lock(descriptor); }); }, false);
}

std::optional<std::vector<Entry>> List(const std::string& folder) {
    for (int agains = 0, interruptions = 0;;) {
        const int descriptor = Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) {
            return std::nullopt;
        }
        DIR* directory = fdopendir(descriptor);
        if (!directory) {
            const int error = errno;
            Close(descriptor);
            errno = error;
            return std::nullopt;
        }
        std::vector<Entry> entries;
        // The disk is read in pieces of many entries, any of which a signal can interrupt; a test interrupts the first.
        int error = Next(Call::List).Error;
        while (error == 0) {
            errno = 0;
            const dirent* entry = readdir(directory);
            if (!entry) {
                error = errno;
                break;
            }
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
                entries.push_back({entry->d_name, entry->d_type});
            }
        }
        // It lets go of the descriptor too.
        closedir(directory);
        if (error == 0) {
            return entries;
        }
        // Read anew from the start: what an interrupted read had reached is not known.
        if (IsInterruption(error) ? ++interruptions >= kInterruptionTries
                                  : error != EAGAIN || ++agains >= kAgainTries) {
            errno = error;
            return std::nullopt;
        }
    }
}

void Interrupt(Interrupter interrupter) {
    Interruptions& laid = Laid();
    const std::scoped_lock lock(laid.Mutex);
    laid.IsLaid.store(static_cast<bool>(interrupter), std::memory_order_release);
    laid.Next = std::move(interrupter);
    laid.Thread = std::this_thread::get_id();
}

void LayDisks(std::vector<std::string> folders) {
    Disks& disks = LaidDisks();
    const std::scoped_lock lock(disks.Mutex);
    disks.IsLaid.store(!folders.empty(), std::memory_order_release);
    disks.Folders = std::move(folders);
}

}  // namespace Host::FolderCalls
