#pragma once

#include <fmt/core.h>

#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/ports/FileSystem.h"
#include "host/posix/FolderCalls.h"

namespace Host {

/// Lies between the game and a disk, and can make the disk refuse changes as a full one does, a nearly full one, one
/// that has begun to fail, or a folder that has become read-only; and fail its reads, opens, renames and syncs with an
/// I/O error, once or from some call on, as flaky card media and network disks do, or the syncs of one file or of the
/// folder. Each refusal sets errno as the disk's own would: ENOSPC, EROFS or EIO.
class FaultyDisk final : public Engine::FileSystem {
public:
    /// The calls that can fail as with an I/O error (EIO). An open comes before every read and every write; a read of a
    /// file fails as the disk refusing it does, an open for a write fails with nothing written.
    enum class Call { Read, Open, Rename, Sync };
    /// Which call of a kind fails: the `Nth` of that kind since the disk was made (from 1), and with `IsLasting` every
    /// later one as well; none while `Nth` is 0.
    struct CallFault {
        int Nth = 0;
        bool IsLasting = false;
    };

    /// A stand-in for flock(2) that fails with `error`, as the lock of a network disk fails with ENOLCK.
    static std::function<int(int)> FailingLock(int error) {
        return [error](int) {
            errno = error;
            return -1;
        };
    }

    /// Interrupts the next call of each of `calls` (of every kind when empty) that this thread makes of the disk, and
    /// every `nth` one after it, as a signal does on a network or user-space file system: with `error` (EINTR, or
    /// EAGAIN), and, where `isAfterTheCall`, once the call has taken effect. The game makes each such call again.
    static FolderCalls::Interrupter InterruptEvery(int nth, std::set<FolderCalls::Call> calls = {}, int error = EINTR,
                                                   bool isAfterTheCall = false) {
        return [nth, calls = std::move(calls), error, isAfterTheCall,
                made = std::map<FolderCalls::Call, int>()](FolderCalls::Call call) mutable {
            const bool isInterrupted = (calls.empty() || calls.contains(call)) && made[call]++ % nth == 0;
            return isInterrupted ? FolderCalls::Interruption{error, isAfterTheCall} : FolderCalls::Interruption{};
        };
    }

    enum class Fault {
        None,
        /// A write stops part of the way, as it does with ENOSPC; renames and removals still go through.
        Full,
        /// Nothing changes.
        ReadOnly,
    };

    /// `prepare`, when given, sets the faults before the first call, so that a start's very first reads can fail.
    explicit FaultyDisk(Engine::FileSystem& disk, const std::function<void(FaultyDisk&)>& prepare = nullptr)
        : _disk(disk) {
        if (prepare) {
            prepare(*this);
        }
    }

    /// The calls that fail, by kind.
    std::map<Call, CallFault> CallFaults;
    /// How many calls of each kind have been made, and how many of them were failed.
    mutable std::map<Call, int> Calls, Failed;

    Fault Failure = Fault::None;
    /// Files that the disk refuses to read, as it does one the game may not open or one that gives an I/O error.
    std::set<std::string> Unreadable;
    /// Names in the data folder whose sync fails with an I/O error, as a file on failing media does, from the first
    /// change to them on; `kFolder` names the data folder itself, which every file made, renamed or removed in it
    /// changes. A sync that has failed so fails again, as long as the name is here.
    std::set<std::string> Unsyncable;
    static constexpr const char* kFolder = ".";
    /// The bytes that still fit, as on a nearly full disk: a write of more stops part of the way, as with ENOSPC, and
    /// what a write leaves takes room until it is removed or renamed over. Any amount when unset.
    std::optional<std::uintmax_t> RoomLeft;
    /// The writes that still go through before every later one fails, as with EIO; any number when unset.
    std::optional<int> WritesLeft;
    /// Runs before each rename, where a kill can be aimed.
    std::function<void(const std::string& from, const std::string& to)> BeforeRename = [](const auto&, const auto&) {};
    /// Runs before each sync, where a kill can be aimed too: what was written since the last one is not yet known to
    /// survive a power cut, but a kill leaves it.
    std::function<void()> BeforeSync = [] {};

    std::string DataDirectory() const override { return _disk.DataDirectory(); }
    bool Exists(const std::string& path) const override { return _disk.Exists(path); }
    std::optional<std::string> Read(const std::string& path) const override { return ReadOnce(path).Bytes; }
    ReadResult ReadOnce(const std::string& path) const override {
        if (Unreadable.contains(path)) {
            return {std::nullopt, _disk.Exists(path)};
        }
        // Nothing is opened where no file is.
        if (!_disk.Exists(path)) {
            return _disk.ReadOnce(path);
        }
        if (Fails(Call::Open) || Fails(Call::Read)) {
            return {std::nullopt, true};
        }
        return _disk.ReadOnce(path);
    }
    std::optional<std::uintmax_t> Size(const std::string& path) const override { return _disk.Size(path); }
    std::vector<std::string> List(const std::string& folder) const override { return _disk.List(folder); }

    bool Write(const std::string& path, std::string_view bytes) override {
        if (Fails(Call::Open)) {
            return Refuse(EIO);
        }
        if (WritesLeft && (*WritesLeft)-- <= 0) {
            _disk.Write(path, bytes.substr(0, bytes.size() / 2));
            return Refuse(EIO);
        }
        Changed(path);
        if (RoomLeft) {
            // A file made afresh gives back the room of what stood at its name.
            const std::uintmax_t freed = _disk.Size(path).value_or(0);
            const std::uintmax_t room = *RoomLeft + freed;
            const bool fits = bytes.size() <= room;
            const std::string_view written = fits ? bytes : bytes.substr(0, room);
            const bool isWritten = _disk.Write(path, written) && fits;
            RoomLeft = room - (_disk.Size(path) ? written.size() : 0);
            return isWritten || Refuse(fits ? errno : ENOSPC);
        }
        switch (Failure) {
            case Fault::None: return _disk.Write(path, bytes);
            case Fault::Full: _disk.Write(path, bytes.substr(0, bytes.size() / 2)); return Refuse(ENOSPC);
            case Fault::ReadOnly: return Refuse(EROFS);
        }
        return false;
    }

    bool Rename(const std::string& from, const std::string& to) override {
        BeforeRename(from, to);
        const std::uintmax_t freed = _disk.Size(to).value_or(0);
        if (Fails(Call::Rename)) {
            return Refuse(EIO);
        }
        if (Failure == Fault::ReadOnly) {
            return Refuse(EROFS);
        }
        if (!_disk.Rename(from, to)) {
            return false;
        }
        _unsynced.erase(NameOf(from));
        Changed(to);
        Free(freed);
        return true;
    }
    bool Remove(const std::string& path) override {
        const std::uintmax_t freed = _disk.Size(path).value_or(0);
        if (Failure == Fault::ReadOnly) {
            return Refuse(EROFS);
        }
        if (!_disk.Remove(path)) {
            return false;
        }
        // Only the folder is left to sync.
        _unsynced.erase(NameOf(path));
        _unsynced.insert(kFolder);
        Free(freed);
        return true;
    }
    bool CreateDirectories(const std::string& path) override {
        return Failure == Fault::None && _disk.CreateDirectories(path);
    }
    bool Sync() override {
        BeforeSync();
        if (Fails(Call::Sync)) {
            return Refuse(EIO);
        }
        const bool isSynced = _disk.Sync();
        std::erase_if(_unsynced, [this](const std::string& name) { return !Unsyncable.contains(name); });
        if (_unsynced.empty()) {
            return isSynced;
        }
        _failure = "sync: Input/output error (the test disk's, of a file that cannot be synced)";
        return Refuse(EIO);
    }
    bool SetAside(const std::string& from, const std::string& to) override {
        return !Fails(Call::Rename) && Failure != Fault::ReadOnly && _disk.SetAside(from, to);
    }
    void Freeze(const std::string& why) override { _disk.Freeze(why); }
    bool IsFrozen() const override { return _disk.IsFrozen(); }
    FolderPlace Place() const override { return _disk.Place(); }
    FolderPlace LookAtFolder() override { return _disk.LookAtFolder(); }
    bool MakeFolderAgain() override { return _disk.MakeFolderAgain(); }
    int TimesEmptied() const override { return _disk.TimesEmptied(); }
    std::string LastFailure() const override {
        switch (Failure) {
            case Fault::Full: return "write: No space left on device (the test disk is full)";
            case Fault::ReadOnly: return "write: Read-only file system (the test disk is read-only)";
            case Fault::None: break;
        }
        return _failure.empty() ? _disk.LastFailure() : _failure;
    }
    /// A disk that is full or read-only makes no copy; one short of room or failing makes it through its writes.
    bool Copy(const std::string& from, const std::string& to) override {
        if (Failure != Fault::None) {
            return false;
        }
        // Made of the calls that can fail, whenever one can.
        return RoomLeft || WritesLeft || !CallFaults.empty() ? FileSystem::Copy(from, to) : _disk.Copy(from, to);
    }

private:
    /// Counts a call, and says whether it fails.
    bool Fails(Call call) const {
        const int number = ++Calls[call];
        const auto fault = CallFaults.find(call);
        const bool fails = fault != CallFaults.end() && fault->second.Nth > 0 &&
                           (number == fault->second.Nth || (fault->second.IsLasting && number > fault->second.Nth));
        Failed[call] += fails;
        constexpr const char* kNames[] = {"read", "open", "rename", "sync"};
        _failure = fails ? fmt::format("{}: Input/output error (the test disk's)", kNames[static_cast<int>(call)]) : "";
        return fails;
    }

    static bool Refuse(int error) {
        errno = error;
        return false;
    }

    /// Notes a change to a file and to the folder it is in, which the next sync is to bring to the disk.
    void Changed(const std::string& path) {
        _unsynced.insert(NameOf(path));
        _unsynced.insert(kFolder);
    }
    std::string NameOf(const std::string& path) const {
        const std::string folder = _disk.DataDirectory() + "/";
        return path.starts_with(folder) ? path.substr(folder.size()) : path;
    }

    void Free(std::uintmax_t bytes) {
        if (RoomLeft) {
            *RoomLeft += bytes;
        }
    }

    Engine::FileSystem& _disk;
    /// The last of this disk's own failures, until the next call that it counts goes through.
    mutable std::string _failure;
    /// The names changed since the last sync that went through, or whose sync fails.
    std::set<std::string> _unsynced;
};

}  // namespace Host
