#include "host/posix/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace Host {
namespace fs = std::filesystem;
namespace {

bool SyncPath(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return errno == ENOENT;
    }
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) {
        return std::nullopt;
    }
    return bytes;
}

DiskFileSystem::DiskFileSystem(const std::string& dataDirectory) {
    std::error_code error;
    fs::create_directories(dataDirectory, error);
    _dataDirectory = fs::canonical(dataDirectory, error);
    _lock = open(dataDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) {
        throw std::runtime_error("cannot keep saves in " + dataDirectory + ": " + std::strerror(errno));
    }
    // A save that can be read is played from, and kept in memory until the disk takes changes again.
    if (access(dataDirectory.c_str(), W_OK) != 0) {
        Engine::Log::Warning("{} cannot be written to ({}): the progress is kept until it can", dataDirectory,
                             std::strerror(errno));
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw std::runtime_error("another copy of the game is using " + dataDirectory);
    }
}

DiskFileSystem::~DiskFileSystem() {
    close(_lock);
}

bool DiskFileSystem::Exists(const std::string& path) const {
    std::error_code error;
    return fs::exists(path, error);
}

std::optional<std::string> DiskFileSystem::Read(const std::string& path) const {
    return ReadWholeFile(path);
}

std::optional<std::uintmax_t> DiskFileSystem::Size(const std::string& path) const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::ranges::sort(names);
    return names;
}

bool DiskFileSystem::Write(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    MarkUnsynced(path);
    return file.good();
}

bool DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        return false;
    }
    _unsynced.erase(from);
    MarkUnsynced(to);
    return true;
}

bool DiskFileSystem::Remove(const std::string& path) {
    std::error_code error;
    MarkUnsynced(path);
    return fs::remove(path, error);
}

bool DiskFileSystem::CreateDirectories(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

bool DiskFileSystem::Sync() {
    std::erase_if(_unsynced, SyncPath);
    return _unsynced.empty();
}

bool DiskFileSystem::Copy(const std::string& from, const std::string& to) {
    // Through a temporary file, so that a kill leaves the old copy or the new one, whole. Nothing waits for it to reach
    // the disk: the file it copies is there already.
    const std::string temporary = to + ".tmp";
    std::error_code error;
    fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error);
    if (!error) {
        fs::rename(temporary, to, error);
    }
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

void DiskFileSystem::MarkUnsynced(const std::string& path) {
    _unsynced.insert(path);
    _unsynced.insert(fs::path(path).parent_path());
}

}  // namespace Host
