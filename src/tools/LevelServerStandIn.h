#pragma once

#include <string>
#include <vector>

#include "engine/ports/HttpPort.h"
#include "engine/ports/Settings.h"
#include "host/standins/Backstage.h"

namespace Host {

/// The developers' level server on this machine: when the settings name the host "loopback" it takes the uploads
/// and serves the files from "standin-levelserver" in the data folder, one folder a designer, and passes every other
/// request on. Like the real one it takes only plain names, and, when the settings hold a token, only requests that
/// carry it.
class LevelServerStandIn final : public Engine::HttpPort {
public:
    static constexpr const char* kHost = "loopback";

    LevelServerStandIn(Engine::HttpPort& network, Backstage& stage, Engine::Settings& settings);

    /// The folder that it serves.
    static std::string Folder();

    void Start(RequestId id, const Engine::HttpRequest& request) override;
    std::vector<Completion> Poll() override;
    bool IsReachable() const override { return _network.IsReachable(); }

private:
    Engine::HttpResponse Answer(const Engine::HttpRequest& request, std::string_view where) const;
    Engine::HttpResponse Store(const Engine::HttpRequest& request) const;
    Engine::HttpResponse Serve(std::string_view path) const;

    Engine::HttpPort& _network;
    Backstage& _stage;
    Engine::Settings& _settings;
    std::vector<Completion> _answered;
};

}  // namespace Host
