/*
 * Lets a test make chosen files impossible to replace. On construction it becomes the host's file
 * system and hands reads and writes on to the one that was there; Rename first asks the test's
 * function about the target path.
 */
#pragma once

#include <functional>

#include "host/headless/HeadlessHost.h"

namespace Game {

/// The real disk, but for the files that `Refuses` to let be replaced.
class FailingDisk final : public FileSystem {
public:
    // Has to be set before the first Rename, as calling an empty std::function throws.
    std::function<bool(const std::string& path)> Refuses;

    explicit FailingDisk(Host::HeadlessHost& host) : _disk(host.Files) { host.Provide<FileSystem>(*this); }

    std::string DataDirectory() const override { return _disk.DataDirectory(); }
    bool Exists(const std::string& path) const override { return _disk.Exists(path); }
    std::optional<std::string> Read(const std::string& path) const override { return _disk.Read(path); }
    ReadResult ReadOnce(const std::string& path) const override { return _disk.ReadOnce(path); }
    std::vector<std::string> List(const std::string& folder) const override { return _disk.List(folder); }
    bool Write(const std::string& path, std::string_view bytes) override { return _disk.Write(path, bytes); }
    bool Rename(const std::string& from, const std::string& to) override {
        // A refused rename never reaches the disk, so the source file stays and the target keeps
        // its old content.
        return !Refuses(to) && _disk.Rename(from, to);
    }
    bool Remove(const std::string& path) override { return _disk.Remove(path); }
    bool CreateDirectories(const std::string& path) override { return _disk.CreateDirectories(path); }
    bool Sync() override { return true; }

private:
    FileSystem& _disk;
};

}  // namespace Game
