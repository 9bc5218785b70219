#pragma once

#include <map>
#include <memory>

#include "engine/ports/HttpPort.h"

namespace Host {

/// Real HTTP and HTTPS, moved along by each Poll.
class CurlHttp final : public Engine::HttpPort {
public:
    CurlHttp();
    ~CurlHttp() override;

    void Start(RequestId id, const Engine::HttpRequest& request) override;
    std::vector<Completion> Poll() override;

    /// Always true: the stand-ins that the game would otherwise wait for need no network.
    bool IsReachable() const override { return true; }

private:
    class Transfer;

    void* _multi;
    std::map<void*, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace Host
