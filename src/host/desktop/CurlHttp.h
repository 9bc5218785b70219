#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/ports/HttpPort.h"

namespace Host {

/// Real HTTP and HTTPS, moved along by each Poll. libcurl loads on a thread of its own, once the window has shown its
/// first frame: it brings some twenty-five libraries, whose loading before the game started cost the main thread about
/// 10 ms, seconds before the first request, and whose loading beside the first frame took a processor from it.
class CurlHttp final : public Engine::HttpPort {
public:
    explicit CurlHttp(std::string library = "libcurl.so.4");
    ~CurlHttp() override;

    /// Starts loading the library, which the first request otherwise does and waits for.
    void Preload();

    void Start(RequestId id, const Engine::HttpRequest& request) override;
    std::vector<Completion> Poll() override;

    /// Always true: the stand-ins that the game would otherwise wait for need no network.
    bool IsReachable() const override { return true; }

private:
    class Library;
    class Transfer;

    /// Waits for the loading; none when libcurl cannot be had.
    const Library* Curl();

    bool _isLoading = false;
    std::future<std::unique_ptr<Library>> _loading;
    std::unique_ptr<Library> _curl;
    std::map<void*, std::unique_ptr<Transfer>> _transfers;
    std::string _libraryName;
    /// Requests that could not start, reported by the next Poll.
    std::vector<Completion> _refused;
};

}  // namespace Host
