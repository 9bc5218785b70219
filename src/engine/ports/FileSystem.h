#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The files that the game keeps between runs. Paths are full paths, and failures are reported, never thrown.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// A year's play saves about 100 KB in all, most of it in the user record and the merge board: no save file comes
    /// near this, over a hundred times the whole save, so a larger one is damaged. It is never read into memory, which
    /// a size far past the memory there is would stop the start at.
    static constexpr std::uintmax_t kLargestSaveFile = std::uintmax_t{16} << 20;

    /// The game's private folder, without a trailing slash. It exists.
    virtual std::string DataDirectory() const = 0;

    virtual bool Exists(const std::string& path) const = 0;
    /// The whole file; nothing when there is none, when it cannot be read, or when it is larger than any file of the
    /// game's can be (`kLargestSaveFile`).
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    /// What one read of a whole file found.
    struct ReadResult {
        /// The whole file; nothing when there is no file to read, or when the disk refused it.
        std::optional<std::string> Bytes;
        /// A file stands there, but the disk refused to open or read it (no permission, an I/O error): what it holds is
        /// not known, and is no damage.
        bool IsRefused = false;
        /// Nothing came, and the data folder that the game holds was not at its path (moved away, removed, or gone with
        /// its disk; or another folder stands there): whether the file is there, and what it holds, is not known.
        bool IsAway = false;
    };
    /// Reads the whole file once, and says, where nothing came, whether the disk refused it; a disk that never refuses
    /// answers as Read does.
    virtual ReadResult ReadOnce(const std::string& path) const { return {Read(path), false}; }
    /// How often a read that the disk refuses is tried before the file is taken to be refused.
    static constexpr int kReadTries = 3;
    /// Reads the whole file, and tries again while the disk refuses it: an I/O error that does not repeat (flaky card
    /// media, a network disk) costs nothing. Refused only when every try was.
    ReadResult ReadSteadily(const std::string& path) const {
        ReadResult result = ReadOnce(path);
        for (int tries = 1; result.IsRefused && tries < kReadTries; ++tries) {
            result = ReadOnce(path);
        }
        return result;
    }
    /// Whether a file stands at `path` that the disk refuses to read, read after read: one the game may not open, or
    /// one that gives an I/O error each time. Its content is not known to be damaged, so nothing may be written over
    /// it or its backup.
    bool IsRefused(const std::string& path) const { return ReadSteadily(path).IsRefused; }
    /// The size of a file in bytes, without reading it; nothing when there is no file to read.
    virtual std::optional<std::uintmax_t> Size(const std::string& path) const {
        const std::optional<std::string> bytes = Read(path);
        return bytes ? std::optional<std::uintmax_t>(bytes->size()) : std::nullopt;
    }
    /// The names of the files directly in a folder, in ascending order; none when there is no such folder.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

    /// Makes the file afresh, never through whatever stood at the path: an older file only loses its name, and a link,
    /// a FIFO or a folder is cleared away with a line, leaving what it leads to alone. Anything worth keeping is
    /// written with Replace instead.
    virtual bool Write(const std::string& path, std::string_view bytes) = 0;

    /// Moves a file in one step, over whatever is at `to`.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;

    virtual bool Remove(const std::string& path) = 0;
    virtual bool CreateDirectories(const std::string& path) = 0;

    /// Gives a file that cannot be read another name on the disk at once, without reading it: a link keeps leading
    /// where it did, and nothing is copied.
    virtual bool SetAside(const std::string& from, const std::string& to) { return Rename(from, to); }

    /// From now on, for the rest of the run, nothing in the data folder changes: every change fails as on a read-only
    /// disk, and the game plays on from memory. For saves that must not be written over. `why` is said once.
    virtual void Freeze([[maybe_unused]] const std::string& why) {}
    /// Whether Freeze was called, or the disk froze itself.
    virtual bool IsFrozen() const { return false; }
    /// What the last change that failed ran into: the call, its file and the disk's error ("rename of
    /// userdatabk.bin.tmp: No space left on device"); empty where the disk does not say.
    virtual std::string LastFailure() const { return {}; }

    /// Why the progress does not reach the disk.
    enum class WriteFault {
        None,
        /// The disk is full, or the player's share of it.
        NoRoom,
        /// The folder may not be changed: a disk mounted read-only, or a folder without the right to write.
        ReadOnly,
        /// Anything else the disk refuses with: an I/O error, a sync that fails.
        DiskError,
        /// Another folder stands where the game's own did, one that is not the game's (another's saves, or a folder
        /// of the user's with anything in it): nothing is written into it.
        Taken,
        /// The disk that holds the data folder has gone from its place (a removable or network disk): nothing is
        /// written on the disk beneath, and the progress waits for the folder to come back with its disk.
        DiskGone,
    };
    /// Where the data folder stands, as the last look at it found.
    enum class FolderPlace {
        /// The folder that the game holds is at its path.
        Held,
        /// Nothing is at its path: it was moved away or removed.
        Away,
        /// Another folder stands at its path, which is not the game's and not empty.
        Taken,
        /// The folder's disk has gone with it: its path leads to the disk beneath, where nothing is made.
        DiskGone,
    };
    virtual FolderPlace Place() const { return FolderPlace::Held; }
    /// Looks at the data folder's path now, as a change does, and says what stands there.
    virtual FolderPlace LookAtFolder() { return Place(); }
    /// Makes a data folder that is away again at its path, empty, and holds it: false, saying why, when it cannot. The
    /// game waits a while for a folder moved away to come back, and leaving waits no longer.
    virtual bool MakeFolderAgain() { return false; }
    /// How often in this run the data folder came back without what the game had put in it (made again, or another
    /// empty one put in its place): each time, everything that the game holds is to be written again.
    virtual int TimesEmptied() const { return 0; }
    /// Runs once the data folder has come back without the game's files, before anything more is written there: the
    /// game writes again everything that it holds, so that it all goes in together.
    static std::function<void()>& WhenEmptied() {
        static std::function<void()> hook;
        return hook;
    }
    /// What has held the progress back from the disk at each of the last few tries, so that it lasts; None while it
    /// reaches the disk, and while a fault has not outlasted the tries yet. A disk that never holds anything back
    /// answers None.
    virtual WriteFault LastingWriteFault() const { return WriteFault::None; }
    /// What held the progress back at the last try, however few tries it has held out for; None while the progress
    /// reaches the disk.
    virtual WriteFault HeldWriteFault() const { return LastingWriteFault(); }

    /// Returns once everything written so far would survive a power cut; a Copy is not waited for. Slow: not for every
    /// save.
    virtual bool Sync() = 0;

    /// Makes `to` a copy of `from` as it stands, without waiting for the disk: for spare copies, which a power cut may
    /// cost, but which never touch the file they copy. False when `from` cannot be read or the copy fails.
    virtual bool Copy(const std::string& from, const std::string& to) {
        const std::optional<std::string> bytes = Read(from);
        return bytes && Replace(to, *bytes);
    }

    /// Writes through a temporary file, so that a kill at any moment leaves the old or the new content, whole.
    bool Replace(const std::string& path, std::string_view bytes) {
        const std::string temporary = path + ".tmp";
        if (Write(temporary, bytes) && Rename(temporary, path)) {
            return true;
        }
        Remove(temporary);
        return false;
    }
};

}  // namespace Engine
