#pragma once

#include <map>

#include "engine/ports/Ports.h"
#include "host/headless/SilentAudio.h"
#include "support/WorldTest.h"

namespace Game {

/// Files in memory, whose changes can be made to fail.
class MemoryFiles final : public FileSystem {
public:
    std::map<std::string, std::string> Contents;
    /// So many more changes succeed. A write that fails leaves half of its bytes.
    int ChangesLeft = std::numeric_limits<int>::max();

    std::string DataDirectory() const override { return "/data"; }
    bool Exists(const std::string& path) const override { return Contents.contains(path); }
    bool CreateDirectories(const std::string&) override { return true; }
    bool Sync() override { return true; }
    bool Remove(const std::string& path) override { return MayChange() && Contents.erase(path) > 0; }

    std::optional<std::string> Read(const std::string& path) const override {
        return Exists(path) ? std::optional(Contents.at(path)) : std::nullopt;
    }

    bool Write(const std::string& path, std::string_view bytes) override {
        const bool whole = MayChange();
        Contents[path] = bytes.substr(0, whole ? bytes.size() : bytes.size() / 2);
        return whole;
    }

    bool Rename(const std::string& from, const std::string& to) override {
        if (!MayChange() || !Exists(from)) {
            return false;
        }
        Contents[to] = Contents.extract(from).mapped();
        return true;
    }

private:
    bool MayChange() { return ChangesLeft-- > 0; }
};

/// A world with a disk and a clock, on which the game's records can be saved and read again.
class SaveTest : public WorldTest {
protected:
    static constexpr const char* kKey = "TestKey0123abc";

    struct SettableClock final : ClockPort {
        /// 2025-06-02 12:00 UTC, a Monday.
        double Now = 1748865600;
        std::function<int(int64_t)> Zone = [](int64_t) { return 0; };

        double UnixSeconds() const override { return Now; }
        double BootSeconds() const override { return Now; }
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

    ~SaveTest() override {
        EXPECT_EQ(Log::TakeFaults(), std::vector<std::string>());
        World::Shutdown();
    }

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
