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
/// so the game sends nothing by default; the token of "level_server.token", when set, goes with each request.
/// Designers' names and file names are plain names (`Strings::IsPlainName`), so that none can lead elsewhere on the
/// server or in the save folder.
class LevelServer {
public:
    static constexpr int kUploadPort = 8002;
    static constexpr int kDownloadPort = 9002;
    /// The port of the remote file server, whose host is "file_server.host".
    static constexpr int kRemoteUploadPort = 8090;

    /// The server on the developers' network, or the remote one that the build-position editor may post to.
    enum class Where { Network, Remote };

    /// The upload address; none while no host is set or the host is not a plain name or address.
    static std::optional<std::string> UploadUrl(Where where = Where::Network);
    /// Where a designer's copy of a level lies; none without a host or with a name that is not plain.
    static std::optional<std::string> DownloadUrl(std::string_view editorName, int level);
    /// The name of a level's file on the server and in the editor's folder.
    static std::string LevelFileName(int level);
    /// Whom the uploads of this device come from: the developer's stored name, or, while that is unset or cleared,
    /// the device's identifier.
    static std::string SenderName();

    /// Sends the record; answers whether it was sent. The answer of the server is not looked at. A record whose
    /// name or file name is not plain is not sent.
    static bool Upload(const LevelPost& post, Action<const HttpResponse&> done = {}, Where where = Where::Network);
    /// Asks for a designer's copy of a level; answers whether it asked. `done` gets the answer as it came.
    static bool Download(std::string_view editorName, int level, Action<const HttpResponse&> done);
};

}  // namespace Game
