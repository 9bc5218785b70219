#pragma once

#include <functional>
#include <utility>

#include "engine/ports/HttpPort.h"

namespace Host {

/// A network that never leaves the process: `Server` answers, and without one every request fails.
class ScriptedHttp final : public Engine::HttpPort {
public:
    std::function<Engine::HttpResponse(const Engine::HttpRequest&)> Server;
    std::vector<Engine::HttpRequest> Requests;
    bool Reachable = true;

    void Start(RequestId id, const Engine::HttpRequest& request) override {
        Requests.push_back(request);
        _completed.push_back({id, Server ? Server(request) : Engine::HttpResponse{0, "", "no server"}});
    }

    std::vector<Completion> Poll() override { return std::exchange(_completed, {}); }
    bool IsReachable() const override { return Reachable; }

private:
    std::vector<Completion> _completed;
};

}  // namespace Host
