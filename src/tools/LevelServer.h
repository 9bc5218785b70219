#pragma once

#include <optional>
#include <string>

#include "engine/ports/HttpPort.h"
#include "framework/Prelude.h"

namespace Game {

/// The record that the developers' level server takes: a level file, or the runtime log under "runtime".
struct LevelPost {
    std::string level;
    std::string name;
    std::string content;

    std::string ToJson() const;
};

/// The developers' level server on their network. It is off until the settings name its host ("level_server.host"),
/// so the game sends nothing by default; the token of "level_server.token", when set, goes with each upload.
class LevelServer {
public:
    static constexpr int kUploadPort = 8002;

    /// The upload address; none while no host is set or the host is not a plain name or address.
    static std::optional<std::string> UploadUrl();
    /// Sends the record; answers whether it was sent. The answer of the server is not looked at.
    static bool Upload(const LevelPost& post, Action<const HttpResponse&> done = {});
};

}  // namespace Game
