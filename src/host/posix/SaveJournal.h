#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/ports/FileSystem.h"

namespace Host {

/// Lays the changes of one frame over a disk, and hands them to it together: all of them reach it, or none.
///
/// A frame's changes are written first to one journal file, in a single atomic step that has reached the disk, and only
/// then to their own files, which reach the disk before the journal is removed. A run killed, or a device that lost
/// power, while the files were being written leaves the journal behind, and the next run finishes the work from it
/// before anything is read. A disk that refuses the journal (full, read-only, failing) gets none of the files, which
/// keep the last whole save; the changes stay here, where reads still find them, and are tried again later, all
/// together. A folder or a FIFO at the journal's name is cleared away first. A journal that the disk refuses to read
/// may hold the last whole save: it is left as it is, and nothing in the folder changes in this run. A file that
/// refuses its content (a folder in its place) holds back only itself: it stays in the journal, and the other files go
/// on. A journal names only files of its own folder; whatever else one names is left alone.
class SaveJournal final : public Engine::FileSystem {
public:
    /// The journal's name in the data folder.
    static constexpr const char* kFileName = "saves.journal";

    /// Finishes whatever the journal left on `disk` says that an earlier run did not.
    explicit SaveJournal(Engine::FileSystem& disk);
    /// Drops what was not committed, as a kill would.
    ~SaveJournal() override = default;
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    /// Runs before changes are handed to the disk, whether at the end of a frame or when the game syncs.
    std::function<void()> BeforeCommit = [] {};

    /// Hands the changes made since the last commit to the disk. After a failure it waits a while before it tries
    /// again, unless `now` is set. True when nothing is left waiting.
    bool Commit(bool now = false);
    bool HasChanges() const { return !_changes.empty(); }

    std::string DataDirectory() const override { return _disk.DataDirectory(); }
    bool Exists(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override;
    ReadResult ReadOnce(const std::string& path) const override;
    std::optional<std::uintmax_t> Size(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    bool Write(const std::string& path, std::string_view bytes) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool CreateDirectories(const std::string& path) override { return _disk.CreateDirectories(path); }
    /// Commits, and then syncs the disk.
    bool Sync() override;
    /// Copies on the disk at once, without a journal, unless either file is still to change in this frame.
    bool Copy(const std::string& from, const std::string& to) override;
    /// Renames on the disk at once, unless either file is still to change in this frame.
    bool SetAside(const std::string& from, const std::string& to) override;
    void Freeze(const std::string& why) override { _disk.Freeze(why); }
    bool IsFrozen() const override { return _disk.IsFrozen(); }
    FolderPlace Place() const override { return _disk.Place(); }
    FolderPlace LookAtFolder() override { return _disk.LookAtFolder(); }
    bool MakeFolderAgain() override;
    int TimesEmptied() const override { return _disk.TimesEmptied(); }
    std::string LastFailure() const override { return _disk.LastFailure(); }
    /// So many tries in a row that the disk refuses make a fault that lasts: a first one may pass, as the disk's own
    /// calls try again. About a second lies between two tries.
    static constexpr int kTriesOfALastingFault = 3;
    /// So many tries in a row find the data folder away before it is made again at its path: a folder moved away for a
    /// moment and put back is the game's own again. Leaving makes it again at once (`MakeFolderAgain`).
    static constexpr int kTriesOfAFolderAway = 6;
    /// The fault that refused the journal at each of the last `kTriesOfALastingFault` tries. A frozen disk has said why
    /// nothing more is saved already, and answers None.
    WriteFault LastingWriteFault() const override;
    WriteFault HeldWriteFault() const override;

private:
    /// The content that a path is to have; nothing to remove it.
    using Changes = std::map<std::string, std::optional<std::string>>;

    std::string JournalPath() const { return _disk.DataDirectory() + "/" + kFileName; }
    std::string Encode() const;
    std::optional<Changes> Decode(std::string_view bytes) const;
    /// Replaces a file so that a power cut at any moment leaves its old content or its new one, whole; and when it
    /// answers true, the new one.
    bool ReplaceDurably(const std::string& path, std::string_view bytes);
    /// Clears what stands at the journal's name and would refuse it.
    void ClearJournalsWay();
    /// Writes the files without waiting for the disk: the journal on it can bring them back. Answers the paths that
    /// could not be written.
    std::set<std::string> Apply(const Changes& changes);
    /// Says which files began or stopped refusing their content.
    void NoteRefused(const std::set<std::string>& refused);
    void Recover();

    Engine::FileSystem& _disk;
    Changes _changes;
    /// Commits to skip after one has failed.
    int _backoff = 0;
    /// The disk refused the journal itself.
    bool _isFailing = false;
    /// The commits in a row whose journal the disk refused, and the error of the last refusal (errno; 0 when the disk
    /// gave none).
    int _failedTries = 0;
    int _lastError = 0;
    /// The tries in a row that found the data folder away.
    int _triesAway = 0;
    /// The times that the folder came back empty, as far as the game has written everything again.
    int _timesEmptied = 0;
    /// Why the folder away could not be made again (errno), while it is away.
    int _notMadeError = 0;
    /// The files that refused their content in the last commit, though the journal went in.
    std::set<std::string> _refused;
    /// A journal is on the disk, so that the next commit must write one too, or it would undo that commit.
    bool _isJournalLeft = false;
};

}  // namespace Host
