#pragma once

#include <set>

#include "engine/ports/FileSystem.h"

namespace Host {

/// Lies between the game and a disk, and can make the disk refuse changes as a full one does, or a folder that has
/// become read-only.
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
        switch (Failure) {
            case Fault::None: return _disk.Write(path, bytes);
            case Fault::Full: _disk.Write(path, bytes.substr(0, bytes.size() / 2)); return false;
            case Fault::ReadOnly: return false;
        }
        return false;
    }

    bool Rename(const std::string& from, const std::string& to) override {
        return Failure != Fault::ReadOnly && _disk.Rename(from, to);
    }
    bool Remove(const std::string& path) override { return Failure != Fault::ReadOnly && _disk.Remove(path); }
    bool CreateDirectories(const std::string& path) override {
        return Failure == Fault::None && _disk.CreateDirectories(path);
    }
    bool Sync() override { return _disk.Sync(); }
    bool SetAside(const std::string& from, const std::string& to) override {
        return Failure != Fault::ReadOnly && _disk.SetAside(from, to);
    }
    void Freeze(const std::string& why) override { _disk.Freeze(why); }
    bool IsFrozen() const override { return _disk.IsFrozen(); }
    /// A disk that is full or read-only makes no copy.
    bool Copy(const std::string& from, const std::string& to) override {
        return Failure == Fault::None && _disk.Copy(from, to);
    }

private:
    Engine::FileSystem& _disk;
};

}  // namespace Host
