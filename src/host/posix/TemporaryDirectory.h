#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Host {

/// A new, empty folder that is removed with everything in it when this ends.
class TemporaryDirectory {
public:
    TemporaryDirectory() : _path(std::filesystem::temp_directory_path() / "parlow-XXXXXX") {
        if (!mkdtemp(_path.data())) {
            throw std::runtime_error("cannot create " + _path);
        }
    }

    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace Host
