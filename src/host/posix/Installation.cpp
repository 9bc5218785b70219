#include "host/posix/Installation.h"

#include <cstdlib>
#include <filesystem>

#include "host/posix/DiskFileSystem.h"
#include "host/posix/FolderCalls.h"

namespace Host::Installation {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFolderName = "parlow";
constexpr const char* kSettingsFile = "settings.json";
/// Past any file that the bake makes, the largest of which is a font of some 10 MB.
constexpr std::uintmax_t kLargestShippedFile = std::uintmax_t{256} << 20;

std::string& CatalogueFolder() {
    static std::string folder = "catalogue";
    return folder;
}

/// A call of std::filesystem made again when a signal interrupts it, as the game's own folders may lie on a network
/// disk too. Another failure is thrown, as by the call without an error code; a missing file is none.
template <class Call>
auto Steadily(const fs::path& path, Call&& call) {
    std::error_code error;
    auto result = FolderCalls::RetriedWithCode(error, [&](std::error_code& failure) { return call(path, failure); });
    if (error && error != std::errc::no_such_file_or_directory) {
        throw fs::filesystem_error("cannot look at the game's files", path, error);
    }
    return result;
}

fs::path ExecutableDirectory() {
    const auto link = [](const fs::path& path, std::error_code& error) { return fs::read_symlink(path, error); };
    return Steadily("/proc/self/exe", link).parent_path();
}

fs::path XdgDirectory(const char* variable, const char* belowHome) {
    if (const char* value = std::getenv(variable); value && fs::path(value).is_absolute()) {
        return fs::path(value) / kFolderName;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / kFolderName;
}

}  // namespace

void ChooseCatalogue(std::string folder) {
    CatalogueFolder() = std::move(folder);
}

Engine::Catalogue::FileReader CatalogueReader() {
    const fs::path directory = ExecutableDirectory() / CatalogueFolder();
    const auto isFolder = [](const fs::path& path, std::error_code& error) { return fs::is_directory(path, error); };
    if (!Steadily(directory, isFolder)) {
        throw std::runtime_error("no catalogue at " + directory.string() + "; run scripts/build");
    }
    return [directory](const std::string& path) { return ReadWholeFile(directory / path, kLargestShippedFile); };
}

std::shared_ptr<Engine::Catalogue::Shelf> SharedCatalogue() {
    // The baked files do not change while the game runs, and a process ends with its last run.
    static const std::shared_ptr<Engine::Catalogue::Shelf> shelf = Engine::Catalogue::MakeShelf(CatalogueReader());
    return shelf;
}

std::string DefaultDataDirectory() {
    return XdgDirectory("XDG_DATA_HOME", ".local/share");
}

Engine::Settings ShippedSettings() {
    Engine::Settings settings;
    MergeSettingsFile(settings, ExecutableDirectory() / kSettingsFile);
    return settings;
}

Engine::Settings PlayerSettings() {
    Engine::Settings settings = ShippedSettings();
    const auto exists = [](const fs::path& path, std::error_code& error) { return fs::exists(path, error); };
    if (const fs::path own = XdgDirectory("XDG_CONFIG_HOME", ".config") / kSettingsFile; Steadily(own, exists)) {
        MergeSettingsFile(settings, own);
    }
    return settings;
}

void MergeSettingsFile(Engine::Settings& settings, const std::string& path) {
    const auto text = ReadWholeFile(path);
    if (!text) {
        throw std::runtime_error("cannot read the settings file " + path);
    }
    try {
        settings.Merge(*text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("the settings file " + path + " is " + error.what());
    }
}

Engine::DeviceFacts DescribeDevice(const Engine::Settings& settings, Engine::DeviceFacts facts) {
    facts.MemoryMegabytes = settings.Int("device.memory_mb", facts.MemoryMegabytes);
    facts.SupportsAstc = settings.Bool("device.astc", facts.SupportsAstc);
    facts.Language = settings.Text("device.language", facts.Language);
    facts.Country = settings.Text("device.country", facts.Country);
    return facts;
}

}  // namespace Host::Installation
