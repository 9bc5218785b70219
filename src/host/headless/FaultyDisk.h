#pragma once

#include <functional>
#include <optional>
#include <set>

#include "engine/ports/FileSystem.h"

namespace Host {

/// Lies between the game and a disk, and can make the disk refuse changes as a full one does, a nearly full one, one
/// that has begun to fail, or a folder that has become read-only.
class FaultyDisk final : public Engine::FileSystem {
public:
    enum class Fault {
        None,
        /// A write stops part of the way, as it does with ENOSPC; renames and removals still go through.
        Full,
        /// Nothing changes.
        ReadOnly,
    };

    explicit FaultyDisk(Engine::FileSystem& disk) : _disk(disk) {}

    Fault Failure = Fault::None;
    /// Files that the disk refuses to read, as it does one the game may not open or one that gives an I/O error.
    std::set<std::string> Unreadable;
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
    std::optional<std::string> Read(const std::string& path) const override {
        return Unreadable.contains(path) ? std::nullopt : _disk.Read(path);
    }
    bool IsRefused(const std::string& path) const override {
        return (Unreadable.contains(path) && _disk.Exists(path)) || _disk.IsRefused(path);
    }
    std::optional<std::uintmax_t> Size(const std::string& path) const override { return _disk.Size(path); }
    std::vector<std::string> List(const std::string& folder) const override { return _disk.List(folder); }

    bool Write(const std::string& path, std::string_view bytes) override {
        if (WritesLeft && (*WritesLeft)-- <= 0) {
            _disk.Write(path, bytes.substr(0, bytes.size() / 2));
            return false;
        }
        if (RoomLeft) {
            // A file made afresh gives back the room of what stood at its name.
            const std::uintmax_t freed = _disk.Size(path).value_or(0);
            const std::uintmax_t room = *RoomLeft + freed;
            const bool fits = bytes.size() <= room;
            const std::string_view written = fits ? bytes : bytes.substr(0, room);
            const bool isWritten = _disk.Write(path, written) && fits;
            RoomLeft = room - (_disk.Size(path) ? written.size() : 0);
            return isWritten;
        }
        switch (Failure) {
            case Fault::None: return _disk.Write(path, bytes);
            case Fault::Full: _disk.Write(path, bytes.substr(0, bytes.size() / 2)); return false;
            case Fault::ReadOnly: return false;
        }
        return false;
    }

    bool Rename(const std::string& from, const std::string& to) override {
        BeforeRename(from, to);
        const std::uintmax_t freed = _disk.Size(to).value_or(0);
        if (Failure == Fault::ReadOnly || !_disk.Rename(from, to)) {
            return false;
        }
        Free(freed);
        return true;
    }
    bool Remove(const std::string& path) override {
        const std::uintmax_t freed = _disk.Size(path).value_or(0);
        if (Failure == Fault::ReadOnly || !_disk.Remove(path)) {
            return false;
        }
        Free(freed);
        return true;
    }
    bool CreateDirectories(const std::string& path) override {
        return Failure == Fault::None && _disk.CreateDirectories(path);
    }
    bool Sync() override {
        BeforeSync();
        return _disk.Sync();
    }
    bool SetAside(const std::string& from, const std::string& to) override {
        return Failure != Fault::ReadOnly && _disk.SetAside(from, to);
    }
    void Freeze(const std::string& why) override { _disk.Freeze(why); }
    bool IsFrozen() const override { return _disk.IsFrozen(); }
    /// A disk that is full or read-only makes no copy; one short of room or failing makes it through its writes.
    bool Copy(const std::string& from, const std::string& to) override {
        if (Failure != Fault::None) {
            return false;
        }
        return RoomLeft || WritesLeft ? FileSystem::Copy(from, to) : _disk.Copy(from, to);
    }

private:
    void Free(std::uintmax_t bytes) {
        if (RoomLeft) {
            *RoomLeft += bytes;
        }
    }

    Engine::FileSystem& _disk;
};

}  // namespace Host
