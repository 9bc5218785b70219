#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/ports/HttpPort.h"

namespace Host {

/// Real HTTP and HTTPS, moved along by each Poll. libcurl loads on a thread of its own: it brings some twenty-five
/// libraries, whose loading before the game started cost the main thread about 10 ms, seconds before the first request.
class CurlHttp final : public Engine::HttpPort {
public:
    /// Starts loading the library of that name.
    explicit CurlHttp(const std::string& library = "libcurl.so.4");
    ~CurlHttp() override;

    void Start(RequestId id, const Engine::HttpRequest& request) override;
    std::vector<Completion> Poll() override;

    /// Always true: the stand-ins that the game would otherwise wait for need no network.
    bool IsReachable() const override { return true; }

private:
    class Library;
    class Transfer;

    /// Waits for the loading; none when libcurl cannot be had.
    const Library* Curl();

    std::future<std::unique_ptr<Library>> _loading;
    std::unique_ptr<Library> _curl;
    std::map<void*, std::unique_ptr<Transfer>> _transfers;
    std::string _libraryName;
    /// Requests that could not start, reported by the next Poll.
    std::vector<Completion> _refused;
};

}  // namespace Host
