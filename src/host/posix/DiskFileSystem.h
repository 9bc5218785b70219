#pragma once

#include <set>

#include "engine/ports/FileSystem.h"

namespace Host {

/// Real files. Holds its data folder against every other copy of the game for as long as it lives.
class DiskFileSystem final : public Engine::FileSystem {
public:
    /// Creates the folder when it is missing. Throws std::runtime_error when it cannot be opened or is taken; one that
    /// can only be read is used, and every change to it fails.
    explicit DiskFileSystem(const std::string& dataDirectory);
    ~DiskFileSystem() override;
    DiskFileSystem(const DiskFileSystem&) = delete;
    DiskFileSystem& operator=(const DiskFileSystem&) = delete;

    std::string DataDirectory() const override { return _dataDirectory; }
    bool Exists(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override;
    std::optional<std::uintmax_t> Size(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;
    bool Write(const std::string& path, std::string_view bytes) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool CreateDirectories(const std::string& path) override;
    bool Sync() override;
    bool Copy(const std::string& from, const std::string& to) override;

private:
    void MarkUnsynced(const std::string& path);

    std::string _dataDirectory;
    int _lock = -1;
    /// Files and folders changed since the last Sync.
    std::set<std::string> _unsynced;
};

/// The whole of a regular file; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace Host
