#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/ports/FileSystem.h"

namespace Host {

/// Why the data folder cannot be had, so that the game cannot start. `what()` says it in a line of English for standard
/// error; the rest lets a window say it in the player's language.
class FolderRefusal final : public std::runtime_error {
public:
    enum class Why {
        /// Another copy of the game holds it.
        Held,
        /// A file stands in its place, or in the place of a folder on its way.
        NotAFolder,
        /// It may not be opened, or made (no right to, a read-only disk).
        NoRight,
        /// Anything else that its open answers, as `Error` says.
        Unusable,
        /// Its lock cannot be taken (a network disk without locks).
        Unlockable,
    };

    FolderRefusal(Why why, std::string folder, int error);

    Why Reason;
    std::string Folder;
    /// The error of the call that failed; none when another copy holds it.
    int Error;
};

/// Real files. Holds its data folder against every other copy of the game for as long as it lives, and changes nothing
/// that a link leads to outside it. The folder carries a mark of its own, which its copies carry too. A folder moved
/// away and put back is its own again; one that stays away is made again when asked, on the same disk; one whose disk
/// went with it is waited for, and never made on the disk beneath. Another folder put in its place is taken for its
/// own only while it is free and either empty, or a copy of the folder (it carries the mark) holding nothing but what
/// the game last read or wrote there, as a backup tool puts back; any other is left as it is, and nothing is written
/// into it.
class DiskFileSystem final : public Engine::FileSystem {
public:
    /// Takes the lock on the opened folder as flock(2) does: 0, or -1 with errno set.
    using Lock = std::function<int(int folder)>;

    /// Creates the folder when it is missing. Throws std::runtime_error, saying why, when it cannot be opened or held
    /// against every other copy of the game (held by one, or a lock that the disk cannot take); one that can only be
    /// read is used, and every change to it fails. `lock` stands in for flock(2), as the tests' failing disk does.
    explicit DiskFileSystem(const std::string& dataDirectory, const Lock& lock = nullptr);
    ~DiskFileSystem() override;
    DiskFileSystem(const DiskFileSystem&) = delete;
    DiskFileSystem& operator=(const DiskFileSystem&) = delete;

    std::string DataDirectory() const override { return _dataDirectory; }
    bool Exists(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override;
    ReadResult ReadOnce(const std::string& path) const override;
    std::optional<std::uintmax_t> Size(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    bool Write(const std::string& path, std::string_view bytes) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool CreateDirectories(const std::string& path) override;
    bool Sync() override;
    bool Copy(const std::string& from, const std::string& to) override;
    bool SetAside(const std::string& from, const std::string& to) override;
    void Freeze(const std::string& why) override;
    FolderPlace Place() const override { return _place; }
    FolderPlace LookAtFolder() override;
    bool MakeFolderAgain() override;
    int TimesEmptied() const override { return _timesEmptied; }
    bool IsFrozen() const override { return _isFrozen; }
    std::string LastFailure() const override;

    /// So many folders set aside at one name are kept, the newest; older ones are removed.
    static constexpr int kKeptAsides = 3;
    /// The mark that tells the data folder, and every copy of it, from any other folder: a number drawn once, when the
    /// folder is made (or first seen without one, as an older version left it), and kept beside the saves. It is the
    /// disk's own and no save: it is never listed.
    static constexpr const char* kMarkName = "saves.mark";

private:
    void MarkUnsynced(const std::string& path);
    /// Whether `path` may change: the folder is still the one held, and the path stays in it.
    bool MayChange(const std::string& path);

    std::string _dataDirectory;
    int _lock = -1;
    /// The folder that the lock holds, to tell it from one put in its place.
    dev_t _device = 0;
    ino_t _inode = 0;
    bool _isFrozen = false;
    /// Files and folders changed since the last Sync.
    std::set<std::string> _unsynced;
    Lock _lockWith;
    FolderPlace _place = FolderPlace::Held;
    int _timesEmptied = 0;
    bool _isMakingAgain = false;
    /// What each file of the folder held as the game last read or wrote it, by a sum: a folder put in the place of
    /// the game's own is its own only where it holds the same.
    mutable std::map<std::string, uint64_t> _known;
    /// The folder's mark, and whether the folder that the game holds has it on the disk; a failure to write it is said
    /// once.
    std::string _mark;
    bool _isMarkOnDisk = false;
    bool _isMarkFailureTold = false;

    /// What a folder that stands at the path in place of the one that the game holds is.
    enum class Finding {
        /// A copy of the game's own, holding all that the game last put there.
        Own,
        /// A copy of the game's own that lacks some of it: everything is written again.
        Lacking,
        /// An empty folder, where everything is written again.
        Empty,
        /// An empty folder on the disk beneath the place of the game's, whose disk went with it.
        Beneath,
        /// Any other: another's saves, a folder of the user's, an older copy of this player's.
        Other,
    };

    /// Looks at the folder at its path, and says whether a change may go in.
    bool LooksHeld();
    Finding Judge(const struct stat& status);
    /// Takes the folder that stands at the path for the game's own: false when another copy of the game holds it.
    bool TakeAnew(Finding finding);
    /// Nothing stands at the path: whether the nearest folder on its way lies on another disk than the game's folder
    /// did, which went with its disk. Nothing when the disk does not answer.
    std::optional<bool> IsItsDiskGone();
    /// Says that the folder is gone with its disk, and answers false.
    bool GoneWithItsDisk();
    /// Gives the folder that the game holds the mark, unless it has it: a failure is tried again with the next change.
    void KeepMark();
    /// Holds the folder at the path with a new lock: false, errno set, when it cannot be held.
    bool HoldAnew();
    /// Whether the folder at the path is the one that the game holds, as a read finds it.
    bool IsHeldThere() const;
    void NoteKnown(const std::string& path, const std::optional<std::string>& bytes) const;
};

/// The whole of a regular file; nothing when it cannot be read or is larger than `largest`, which is never read into
/// memory.
std::optional<std::string> ReadWholeFile(const std::string& path,
                                         std::uintmax_t largest = Engine::FileSystem::kLargestSaveFile);
/// The same, and whether a file that gave nothing was refused by the disk (no permission, an I/O error), once.
Engine::FileSystem::ReadResult ReadWholeFileOnce(const std::string& path,
                                                 std::uintmax_t largest = Engine::FileSystem::kLargestSaveFile);

}  // namespace Host
