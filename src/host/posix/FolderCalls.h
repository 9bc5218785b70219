#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace Host::FolderCalls {

/// The calls that the game makes of its data folder, each of which a signal can interrupt on a network or user-space
/// file system (EINTR), or that such a disk can ask to be made again (EAGAIN). Each is made again then, so that a
/// passing interruption never counts as the disk refusing a save.
enum class Call { Open, Read, Write, Sync, Close, Rename, Unlink, MakeFolder, Status, Lock, List };

/// How often a call that the disk asks to be made again (EAGAIN) is made before its error stands: unlike an
/// interruption, it could otherwise repeat for good.
constexpr int kAgainTries = 5;

/// How often a call that keeps answering that it was interrupted is made before that answer stands. A signal
/// interrupts a call now and then; a disk that interrupts every try of one would otherwise hold the game for good.
constexpr int kInterruptionTries = 10000;

/// Whether an error of a call is an interruption, after which the same call is made again.
inline bool IsInterruption(int error) {
    return error == EINTR;
}

/// Makes `once` (a call that answers -1 with errno set, as a system call does) again while a signal interrupts it (up
/// to `kInterruptionTries` times), and, where `againMeansTryAgain` (a call that cannot mean "it would block" here), a
/// few times while the disk asks it to be made again. The errno of the last try stands.
template <class Once>
auto Retried(Once&& once, bool againMeansTryAgain = true) {
    int agains = 0;
    for (int interruptions = 0;;) {
        const auto result = once();
        if (result != -1) {
            return result;
        }
        if (IsInterruption(errno) && ++interruptions < kInterruptionTries) {
            continue;
        }
        if (againMeansTryAgain && errno == EAGAIN && ++agains < kAgainTries) {
            continue;
        }
        return result;
    }
}

/// The same for a call of std::filesystem, which says its failure in `error`.
template <class Once>
auto RetriedWithCode(std::error_code& error, Once&& once) {
    for (int agains = 0, interruptions = 0;;) {
        error.clear();
        auto result = once(error);
        if ((IsInterruption(error.value()) && ++interruptions < kInterruptionTries) ||
            (error.value() == EAGAIN && ++agains < kAgainTries)) {
            continue;
        }
        return result;
    }
}

/// open(2). An exclusive one (O_CREAT | O_EXCL) that made its file though it was interrupted answers that file.
int Open(const char* path, int flags, mode_t mode = 0);
ssize_t Read(int descriptor, void* bytes, size_t count);
ssize_t Write(int descriptor, const void* bytes, size_t count);
/// fsync(2).
int Sync(int descriptor);
/// Lets go of a descriptor, which is never closed twice. False only when the file reports a failure.
bool Close(int descriptor);
/// rename(2). One that took effect though it was interrupted answers 0 too.
int Rename(const char* from, const char* to);
/// unlink(2), and rmdir(2) for an empty folder (as remove(3) does). One that took effect though it was interrupted
/// answers 0 too.
int Remove(const char* path);
/// mkdir(2).
int MakeFolder(const char* path, mode_t mode);
/// Makes the folder and the folders on its way that are missing, as std::filesystem::create_directories does. False,
/// with errno set, when one cannot be made or something else stands in the way.
bool MakeFolders(const std::string& path);
/// stat(2), lstat(2), fstat(2) and access(2).
int Status(const char* path, struct stat& status);
int LinkStatus(const char* path, struct stat& status);
int FileStatus(int descriptor, struct stat& status);
int Access(const char* path, int mode);
/// Takes a lock on `descriptor` through `lock` (flock(2) without waiting, or a stand-in for it). A lock held elsewhere
/// (EWOULDBLOCK) is no reason to try again.
int Lock(int descriptor, const std::function<int(int)>& lock);

struct Entry {
    std::string Name;
    /// As readdir(3) gives it: DT_UNKNOWN where the disk does not say.
    unsigned char Type = DT_UNKNOWN;
};
/// The entries of a folder but "." and "..", unsorted; nothing when it cannot be read (errno set). An interrupted read
/// starts the listing again.
std::optional<std::vector<Entry>> List(const std::string& folder);

/// An interruption that a test lays over a call: the error that the call fails with (0 for none), and whether the call
/// was made before it failed, as a user-space file system that finished the work can answer (never a read or a write,
/// which answer the bytes they moved instead).
struct Interruption {
    int Error = 0;
    bool IsAfterTheCall = false;
};
/// Says, before each try of a call, how it is interrupted.
using Interrupter = std::function<Interruption(Call)>;
/// Lays `interrupter` over the calls that the thread which sets it makes, until it is set to null; the game's saves
/// are all made on one thread, and the catalogue's reads on others are left alone. For tests.
void Interrupt(Interrupter interrupter);

/// Lays a disk of its own under each of `folders`, as a disk mounted there would lie: every status of a path at or
/// below one of them (a descriptor's too, by the path it was opened at or moved to) answers another device than the one
/// beneath it, and the same one for as long as the folders are laid. None for an empty list. So a test can take a disk
/// away from under the data folder and put it back, as a removable or network disk goes, where it cannot mount one.
void LayDisks(std::vector<std::string> folders);

}  // namespace Host::FolderCalls
