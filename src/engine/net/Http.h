#pragma once

#include <functional>
#include <optional>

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

    /// A server inside the process, asked before the network: it answers a request, or gives nothing to let it go on.
    using LocalServer = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
    /// Sets the one local server of the run, in place of any earlier one; an empty one lets every request go on.
    static void ServeLocally(LocalServer server);

    /// Hands out the answers that have arrived.
    static void Deliver();

private:
    static void Send(const HttpRequest& request, Done done);
};

}  // namespace Engine
