/*
 * Stacks the game's files on a journal, a fault layer and the disk, hands the filled ports to the
 * application, and drives time, game and saving from one call per frame.
 */
#include "host/headless/HeadlessHost.h"

#include "host/posix/Installation.h"

namespace Host {

HeadlessHost::HeadlessHost(Engine::Settings settings, const std::string& dataDirectory, double unixSeconds,
                           uint64_t seed, const std::function<void(FaultyDisk&)>& prepareDisk)
    : Settings(std::move(settings)),
      Device(Installation::DescribeDevice(Settings)),
      Clock(unixSeconds),
      Disk(dataDirectory),
      Faults(Disk, prepareDisk),
      Files(Faults),
      Services(Settings, Clock, Network),
      _application(ConnectPorts(), Installation::SharedCatalogue(), seed) {}

// Runs while _application is being initialised, so it may use only the members declared before it.
const Engine::Ports& HeadlessHost::ConnectPorts() {
    _ports.Provide<Engine::Settings>(Settings);
    _ports.Provide<Engine::DeviceFacts>(Device);
    _ports.Provide<Engine::ClockPort>(Clock);
    _ports.Provide<Engine::FileSystem>(Files);
    _ports.Provide<Engine::AudioPort>(Audio);
    Services.ProvideTo(_ports);
    return _ports;
}

void HeadlessHost::Step() {
    Clock.Advance(kFrameSeconds);
    Services.Stage.RunDeferred();
    _application.Step(kFrameSeconds);
    // Last, so that what this frame wrote goes out in the same step.
    Files.Commit();
}

void HeadlessHost::Pause(bool paused) {
    _application.Pause(paused);
    paused ? Services.Phone.EnterBackground() : Services.Phone.EnterForeground();
}

}  // namespace Host
