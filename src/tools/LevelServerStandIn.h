#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ports/HttpPort.h"
#include "framework/Prelude.h"

namespace Game {

/// The developers' level server on this machine, for parlow-tools and its tests: when the settings name the host
/// "loopback" it takes the uploads and serves the files from "standin-levelserver" in the data folder, one folder a
/// designer. Every request to that host is answered here, whatever its port or path, so that none goes out to the
/// network. Like the real server it takes only plain names, and, when the settings hold a token, only requests that
/// carry it.
class LevelServerStandIn {
public:
    static constexpr const char* kHost = "loopback";

    /// Answers the requests to the loopback host from now on, for the rest of the run.
    static void Install();
    /// Told of each request that it answers, as "levelserver post <url> -> <status>".
    static std::function<void(const std::string& line)>& OnAnswered();

    /// The folder that it serves.
    static std::string Folder();

    /// Its answer to a request for the loopback host; none for any other host.
    static std::optional<HttpResponse> Answer(const HttpRequest& request);
};

}  // namespace Game
