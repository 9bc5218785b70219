#pragma once

#include <optional>

#include <map>
#include <set>

#include "engine/ports/Ports.h"
#include "host/headless/SilentAudio.h"
#include "support/WorldTest.h"

namespace Game {

/// The names of the files directly in a folder, of a map from paths.
template <class Paths>
std::vector<std::string> FilesIn(const Paths& paths, const std::string& folder) {
    std::vector<std::string> names;
    const std::string prefix = folder + "/";
    for (const auto& [path, content] : paths) {
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
            names.push_back(path.substr(prefix.size()));
        }
    }
    return names;
}

/// Files in memory, whose changes can be made to fail.
class MemoryFiles final : public FileSystem {
public:
    std::map<std::string, std::string> Contents;
    /// So many more changes succeed. A write that fails leaves half of its bytes.
    int ChangesLeft = std::numeric_limits<int>::max();
    /// Paths that take no content, as where a folder stands in a file's place.
    std::set<std::string> Refused;
    /// Files that the disk refuses to read, as with no permission or an I/O error.
    std::set<std::string> Unreadable;
    /// So many more reads of a file fail, as with an I/O error that passes (flaky card media, a network disk).
    mutable std::map<std::string, int> FailingReads;
    /// Set by Freeze: nothing changes any more.
    bool Frozen = false;

    std::string DataDirectory() const override { return "/data"; }
    bool Exists(const std::string& path) const override { return Contents.contains(path); }
    bool CreateDirectories(const std::string&) override { return true; }
    bool Sync() override { return true; }
    bool Remove(const std::string& path) override { return MayChange() && Contents.erase(path) > 0; }

    std::optional<std::string> Read(const std::string& path) const override { return ReadOnce(path).Bytes; }
    /// Without reading, as a disk tells a file's size.
    std::optional<std::uintmax_t> Size(const std::string& path) const override {
        return Exists(path) ? std::optional<std::uintmax_t>(Contents.at(path).size()) : std::nullopt;
    }
    ReadResult ReadOnce(const std::string& path) const override {
        if (!Exists(path)) {
            return {};
        }
        if (const auto failing = FailingReads.find(path); failing != FailingReads.end() && failing->second > 0) {
            --failing->second;
            return {std::nullopt, true};
        }
        return Unreadable.contains(path) ? ReadResult{std::nullopt, true} : ReadResult{Contents.at(path), false};
    }
    void Freeze(const std::string&) override { Frozen = true; }
    bool IsFrozen() const override { return Frozen; }

    std::vector<std::string> List(const std::string& folder) const override { return FilesIn(Contents, folder); }

    bool Write(const std::string& path, std::string_view bytes) override {
        if (Refused.contains(path) || Frozen) {
            return false;
        }
        const bool whole = MayChange();
        Contents[path] = bytes.substr(0, whole ? bytes.size() : bytes.size() / 2);
        return whole;
    }

    bool Rename(const std::string& from, const std::string& to) override {
        if (Refused.contains(to) || !MayChange() || !Exists(from)) {
            return false;
        }
        Contents[to] = Contents.extract(from).mapped();
        return true;
    }

private:
    bool MayChange() { return !Frozen && ChangesLeft-- > 0; }
};

/// Files in memory that know what a power cut would leave of them. What was written since the last `Sync` may come
/// back whole, cut short at any byte or empty, and the names changed since then as they were or as they are.
class PowerCutFiles final : public FileSystem {
public:
    using Disk = std::map<std::string, std::string>;

    /// A disk on which all of this has been synced.
    explicit PowerCutFiles(const Disk& contents = {}) {
        for (const auto& [path, bytes] : contents) {
            Write(path, bytes);
        }
        Sync();
    }

    /// So many more calls reach the disk; then the power is cut, and every later change fails.
    int CallsLeft = std::numeric_limits<int>::max();

    std::string DataDirectory() const override { return "/data"; }
    bool Exists(const std::string& path) const override { return _names.contains(path); }
    bool CreateDirectories(const std::string&) override { return true; }

    std::vector<std::string> List(const std::string& folder) const override { return FilesIn(_names, folder); }

    std::optional<std::string> Read(const std::string& path) const override {
        const auto name = _names.find(path);
        return name != _names.end() ? std::optional(_files[name->second].Written) : std::nullopt;
    }

    bool Write(const std::string& path, std::string_view bytes) override {
        if (!IsPowered()) {
            return false;
        }
        // As a file opened for writing: the same file, truncated, when the name exists.
        const auto [name, isNew] = _names.try_emplace(path, _files.size());
        if (isNew) {
            _files.emplace_back();
        }
        _files[name->second].Written = bytes;
        return true;
    }

    bool Rename(const std::string& from, const std::string& to) override {
        if (!IsPowered() || !Exists(from)) {
            return false;
        }
        _names[to] = _names.extract(from).mapped();
        return true;
    }

    bool Remove(const std::string& path) override { return IsPowered() && _names.erase(path) > 0; }

    bool Sync() override {
        if (!IsPowered()) {
            return false;
        }
        _syncedNames = _names;
        for (File& file : _files) {
            file.Synced = file.Written;
        }
        return true;
    }

    /// Every disk that the device could come back to after the cut.
    std::set<Disk> Survivors() const {
        std::set<Disk> disks;
        for (const auto* names : {&_syncedNames, &_names}) {
            Disk whole;
            Disk lost;
            std::vector<std::pair<std::string, const std::string*>> unsynced;
            for (const auto& [path, index] : *names) {
                const File& file = _files[index];
                whole[path] = file.Written;
                lost[path] = file.Synced.value_or("");
                if (file.Synced != file.Written) {
                    unsynced.emplace_back(path, &file.Written);
                }
            }
            disks.insert(whole);
            disks.insert(lost);
            for (const auto& [path, written] : unsynced) {
                for (size_t length = 0; length < written->size(); ++length) {
                    Disk cut = whole;
                    cut[path] = written->substr(0, length);
                    disks.insert(std::move(cut));
                }
            }
        }
        return disks;
    }

private:
    struct File {
        std::optional<std::string> Synced;
        std::string Written;
    };

    bool IsPowered() { return CallsLeft-- > 0; }

    std::vector<File> _files;
    std::map<std::string, size_t> _names, _syncedNames;
};

/// A world with a disk and a clock, on which the game's records can be saved and read again.
class SaveTest : public WorldTest {
protected:
    static constexpr const char* kKey = "TestKey0123abc";

    struct SettableClock final : ClockPort {
        /// 2025-06-02 12:00 UTC, a Monday.
        double Now = 1748865600;
        std::function<int(int64_t)> Zone = [](int64_t) { return 0; };
        /// The time since boot, to which the servers' clock is carried forward: the device's own unless set, as if
        /// the world's time moved with the device's clock.
        std::optional<double> Boot;
        /// The device's name for its boot: none unless set, as on a device that names none.
        std::string BootName;

        double UnixSeconds() const override { return Now; }
        std::string BootId() const override { return BootName; }
        double BootSeconds() const override { return Boot.value_or(Now); }
        int UtcOffsetAt(int64_t unixSeconds) const override { return Zone(unixSeconds); }
    };

    SaveTest() {
        settings.Set("save_key", kKey);
        settings.Set("app_version", "1.30.0");
        ports.Provide<FileSystem>(files);
        ports.Provide<ClockPort>(clock);
        ports.Provide<Settings>(settings);
        ports.Provide<DeviceFacts>(device);
        ports.Provide<AudioPort>(audio);
        Restart();
    }

public:
    ~SaveTest() override {
        EXPECT_EQ(Log::TakeFaults(), std::vector<std::string>());
        World::Shutdown();
    }

protected:
    /// Ends the run without saving, as a kill does.
    static void Restart() {
        World::Shutdown();
        Log::Force(false);
        UseCatalogue(
            {{"Configs/Game/Global.json", R"([{"Id": 28, "Num": 10}])"}, {"Configs/Game/BuildUnlockConf.json", "[]"}});
    }

    MemoryFiles files;
    SettableClock clock;
    Settings settings;
    DeviceFacts device;
    Host::SilentAudio audio;
    Ports ports;
    Ports::Installation installation{ports};
};

}  // namespace Game
