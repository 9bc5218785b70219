#pragma once

#include "engine/core/Callback.h"
#include "engine/ports/HttpPort.h"

namespace Engine {

/// Web requests that never block. `done` runs on the main thread, at the start of a later frame.
class Http {
public:
    using Done = Action<const HttpResponse&>;

    static void Get(std::string url, float timeoutSeconds, Done done);
    /// A get with header lines of its own.
    static void Get(HttpRequest request, Done done);
    static void Post(std::string url, std::string body, std::string contentType, float timeoutSeconds, Done done = {});
    /// A post with header lines of its own.
    static void Post(HttpRequest request, Done done = {});
    static bool IsReachable();

    /// Hands out the answers that have arrived.
    static void Deliver();

private:
    static void Send(const HttpRequest& request, Done done);
};

}  // namespace Engine
