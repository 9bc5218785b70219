#pragma once

#include <functional>

#include "engine/app/Application.h"
#include "host/headless/FaultyDisk.h"
#include "host/headless/ScriptedHttp.h"
#include "host/headless/SilentAudio.h"
#include "host/headless/VirtualClock.h"
#include "host/posix/DiskFileSystem.h"
#include "host/posix/SaveJournal.h"
#include "host/standins/StandIns.h"

namespace Host {

/// Runs the game without devices, at a fixed step on a virtual clock. Only its files are real. The runs of a process
/// share one shelf of the catalogue, so that each reads and parses only what the earlier ones did not.
class HeadlessHost {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// `prepareDisk`, when given, sets the disk's faults before anything is read from it.
    HeadlessHost(Engine::Settings settings, const std::string& dataDirectory, double unixSeconds, uint64_t seed,
                 const std::function<void(FaultyDisk&)>& prepareDisk = nullptr);

    void Step();
    void Pause(bool paused);
    void Close() { _application.Close(); }

    /// Puts a test's own port in the place of the host's, for the rest of the run.
    template <class Port>
    void Provide(std::type_identity_t<Port>& port) {
        _ports.Provide<Port>(port);
    }

    Engine::Settings Settings;
    Engine::DeviceFacts Device;
    VirtualClock Clock;
    DiskFileSystem Disk;
    /// Can make the disk refuse, as a full or read-only one would.
    FaultyDisk Faults;
    /// The game's files, which reach the disk at the end of each frame.
    SaveJournal Files;
    ScriptedHttp Network;
    SilentAudio Audio;
    StandIns Services;

private:
    const Engine::Ports& ConnectPorts();

    Engine::Ports _ports;
    Engine::Application _application;
};

}  // namespace Host
