/*
 * Answers level-server requests inside the process, backed by files in the data folder. Once
 * installed in Http, Answer parses the address and leaves other hosts alone; Route checks the
 * token and picks by verb, port and path between storing an upload and serving a file. Both ends
 * use the same layout, folder, designer, file name, so what Store writes Serve can find again. The
 * outcome is logged and told to one shared listener before the response is returned.
 */
#include "tools/LevelServerStandIn.h"

#include <algorithm>
#include <utility>

#include "engine/core/JsonData.h"
#include "engine/net/Http.h"
#include "engine/ports/Ports.h"
#include "tools/LevelServer.h"

namespace Game {
namespace {

constexpr std::string_view kScheme = "http://";
constexpr std::string_view kUploadPath = "/file";
constexpr std::string_view kFileExtension = ".json";

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kNotFound = 404;
constexpr int kFailed = 500;

HttpResponse Status(int status, std::string body = {}) {
    return {status, std::move(body), ""};
}

struct Listeners {
    std::function<void(const std::string& line)> Answered;
};

/// The parts of an address that the stand-in tells apart.
struct Address {
    std::string Host;
    int Port = 0;
    std::string Path;
};

/// Host, port and path of an http address; the port is 80 when none is given, and the path "/" when it is empty.
std::optional<Address> Parse(std::string_view url) {
    if (!url.starts_with(kScheme)) {
        return std::nullopt;
    }
    url.remove_prefix(kScheme.size());
    const size_t slash = std::min(url.find('/'), url.size());
    std::string_view authority = url.substr(0, slash);
    Address address{.Path = std::string(slash < url.size() ? url.substr(slash) : "/")};
    constexpr int kHttpPort = 80;
    address.Port = kHttpPort;
    // The last colon is taken, so in "[::1]:8002" the port is 8002 and the colons within the
    // brackets stay with the host.
    if (const size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        const std::optional<int> port = Strings::ParseInt(authority.substr(colon + 1));
        if (!port) {
            return std::nullopt;
        }
        address.Port = *port;
        authority = authority.substr(0, colon);
    }
    // Host names ignore case, and Answer compares with the lower-case kHost, so "LOOPBACK" is
    // matched as well.
    address.Host = Strings::ToLower(authority);
    return address;
}

HttpResponse Store(const HttpRequest& request) {
    const std::optional<JsonData> post = JsonData::Parse(request.Body);
    if (!post || !post->IsObject() || !(*post)["content"].IsString()) {
        return Status(kBadRequest);
    }
    const std::string name = (*post)["name"].AsString();
    const std::string file = (*post)["level"].AsString();
    // Both names become parts of a file path below, so they must be checked before any folder is
    // made.
    if (!Strings::IsPlainName(name) || !Strings::IsPlainName(file, kFileExtension)) {
        return Status(kBadRequest);
    }
    FileSystem& files = Ports::Files();
    const std::string folder = LevelServerStandIn::Folder() + "/" + name;
    // The designer's folder may not exist before the first upload, so it is made ahead of the
    // write.
    files.CreateDirectories(folder);
    return files.Replace(folder + "/" + file, (*post)["content"].AsString()) ? Status(kOk, "ok") : Status(kFailed);
}

HttpResponse Serve(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        return Status(kNotFound);
    }
    // The split comes before the decoding, so an escaped slash cannot move it, and the name checks
    // then judge the decoded text that goes into the file path.
    const std::string name = Strings::UnescapeUrl(path.substr(0, slash));
    const std::string file = Strings::UnescapeUrl(path.substr(slash + 1));
    if (!Strings::IsPlainName(name) || !Strings::IsPlainName(file, kFileExtension)) {
        return Status(kNotFound);
    }
    std::optional<std::string> text = Ports::Files().Read(LevelServerStandIn::Folder() + "/" + name + "/" + file);
    return text ? Status(kOk, std::move(*text)) : Status(kNotFound);
}

/// The uploads of both ports, the level server's and the remote file server's, and the files of the third.
HttpResponse Route(const HttpRequest& request, const Address& address) {
    // The token is checked ahead of the routing, so a request without it gets 401 even for an
    // unknown path. The whole header line must match exactly; with no token set, nothing is asked
    // for.
    if (const std::string token = Ports::GetSettings().Text("level_server.token");
        !token.empty() &&
        std::ranges::find(request.Headers, "Authorization: Bearer " + token) == request.Headers.end()) {
        return Status(kUnauthorized);
    }
    const bool isPost = request.Method == HttpRequest::Verb::Post;
    const bool isUploadPort =
        address.Port == LevelServer::kUploadPort || address.Port == LevelServer::kRemoteUploadPort;
    if (isPost && isUploadPort && address.Path == kUploadPath) {
        return Store(request);
    }
    if (!isPost && address.Port == LevelServer::kDownloadPort) {
        // Dropping the first character is in range because Parse gives a path that starts with
        // "/": "/Ann/Level_12.json" becomes "Ann/Level_12.json".
        return Serve(std::string_view(address.Path).substr(1));
    }
    return Status(kNotFound);
}

}  // namespace

void LevelServerStandIn::Install() {
    Http::ServeLocally(&LevelServerStandIn::Answer);
}

std::function<void(const std::string& line)>& LevelServerStandIn::OnAnswered() {
    // Returns a reference to the one shared slot, so assigning to it replaces the former listener.
    return Global<Listeners>().Answered;
}

std::string LevelServerStandIn::Folder() {
    return Ports::Files().DataDirectory() + "/standin-levelserver";
}

std::optional<HttpResponse> LevelServerStandIn::Answer(const HttpRequest& request) {
    const std::optional<Address> address = Parse(request.Url);
    // An address that cannot be parsed counts as not ours, just like another host. Past this point
    // there is always a response, with 404 for whatever Route does not know.
    if (!address || address->Host != kHost) {
        return std::nullopt;
    }
    HttpResponse response = Route(request, *address);
    const std::string line =
        Strings::Format("levelserver {0} {1} -> {2}", request.Method == HttpRequest::Verb::Post ? "post" : "get",
                        request.Url, response.Status);
    Log::Info("{0}", line);
    if (const auto& told = OnAnswered()) {
        told(line);
    }
    return response;
}

}  // namespace Game
