#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct HttpRequest {
    enum class Verb { Get, Post };

    Verb Method = Verb::Get;
    std::string Url;
    std::string Body;
    std::string ContentType;
    float TimeoutSeconds = 20;
    /// Further header lines, each "Name: value".
    std::vector<std::string> Headers;
};

struct HttpResponse {
    /// The HTTP status, or 0 when no answer came.
    int Status = 0;
    std::string Body;
    /// Why no answer came.
    std::string Error;

    bool Succeeded() const { return Status >= 200 && Status < 300; }
};

/// Carries web requests without blocking. The game goes through Http, which polls this once a frame.
class HttpPort {
public:
    using RequestId = uint64_t;

    struct Completion {
        RequestId Id = 0;
        HttpResponse Response;
    };

    virtual ~HttpPort() = default;

    /// Starts a request. Whatever becomes of it, exactly one later Poll reports it.
    virtual void Start(RequestId id, const HttpRequest& request) = 0;

    virtual std::vector<Completion> Poll() = 0;

    /// Whether the device has a network connection at all.
    virtual bool IsReachable() const = 0;
};

}  // namespace Engine
