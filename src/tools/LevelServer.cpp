/*
 * Builds the addresses, headers and JSON bodies for exchanging level files over HTTP and hands the
 * requests to Http. Host and token are read from the settings on each call, so a changed setting
 * applies to the next request. The helpers and the URL builders return nullopt for anything unfit
 * to send, and Upload and Download turn that into false before a request exists.
 */
#include "tools/LevelServer.h"

#include <algorithm>

#include "app/startup/ApplicationHelper.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/net/Http.h"
#include "engine/ports/Ports.h"
#include "tools/TestConstant.h"

namespace Game {
namespace {

constexpr float kTimeoutSeconds = 30;
constexpr std::string_view kLevelExtension = ".json";

/// Letters, digits, dots, dashes and the colons of an IPv6 address: nothing that could change what the URL says.
bool IsPlainHost(std::string_view host) {
    // The empty text is refused explicitly, because all_of alone would accept it; this is how an
    // unset host keeps the server off.
    return !host.empty() && std::ranges::all_of(host, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == ':';
    });
}

/// A token that cannot end its header line early.
bool IsPlainToken(std::string_view token) {
    // An empty token passes, since all_of holds for no characters, so TokenHeaders can tell an
    // unset token from a malformed one. Bytes outside ASCII fail whether char is signed or not.
    return std::ranges::all_of(token, [](char c) { return c > ' ' && c < 0x7F; });
}

std::optional<std::string> Address(int port, std::string_view path, const char* hostSetting = "level_server.host") {
    const std::string host = Ports::GetSettings().Text(hostSetting);
    if (!IsPlainHost(host)) {
        return std::nullopt;
    }
    const bool isIpv6 = host.find(':') != std::string::npos;
    return Strings::Format("http://{0}:{1}/{2}", isIpv6 ? "[" + host + "]" : host, port, path);
}

/// The settings' token as a header line, when one is set; none when the token would break the line.
std::optional<std::vector<std::string>> TokenHeaders() {
    const std::string token = Ports::GetSettings().Text("level_server.token");
    if (!IsPlainToken(token)) {
        return std::nullopt;
    }
    std::vector<std::string> headers;
    if (!token.empty()) {
        headers.push_back("Authorization: Bearer " + token);
    }
    // An empty list is a valid result and means a request without a token; only nullopt stops the
    // callers.
    return headers;
}

}  // namespace

std::string LevelPost::ToJson() const {
    // LevelServerStandIn reads these same three keys back, so a renamed key has to change there
    // too.
    JsonData json = JsonData::NewObject();
    json.Set("level", level);
    json.Set("name", name);
    json.Set("content", content);
    return json.ToJson();
}

std::string LevelServer::LevelFileName(int level) {
    return Strings::Format("Level_{0}.json", level);
}

std::string LevelServer::SenderName() {
    std::string name = PlayerPrefs::GetString(Tests::TestConstant::EditorName);
    return name.empty() ? ApplicationHelper::GetDeviceID() : name;
}

std::optional<std::string> LevelServer::UploadUrl(Where where) {
    return where == Where::Remote ? Address(kRemoteUploadPort, "file", "file_server.host")
                                  : Address(kUploadPort, "file");
}

std::optional<std::string> LevelServer::DownloadUrl(std::string_view editorName, int level) {
    if (!Strings::IsPlainName(editorName)) {
        return std::nullopt;
    }
    // The name is escaped before the slash is added, so the slash stays a separator: "Ann" and
    // level 12 give the path "Ann/Level_12.json" on port 9002.
    return Address(kDownloadPort, Strings::EscapeUrl(editorName) + "/" + LevelFileName(level));
}

bool LevelServer::Upload(const LevelPost& post, Action<const HttpResponse&> done, Where where) {
    const std::optional<std::string> url = UploadUrl(where);
    std::optional<std::vector<std::string>> headers = TokenHeaders();
    // On each path that returns false `done` is not called, so a caller waiting for the answer
    // must look at the result.
    if (!url || !headers) {
        Log::Info("level server: no host set, nothing sent");
        return false;
    }
    if (!Strings::IsPlainName(post.name) || !Strings::IsPlainName(post.level, kLevelExtension)) {
        Log::Error("错误 ==> level server: '{0}' of '{1}' is no plain name, nothing sent", post.level, post.name);
        return false;
    }
    HttpRequest request;
    request.Url = *url;
    request.Body = post.ToJson();
    request.ContentType = "application/json";
    request.TimeoutSeconds = kTimeoutSeconds;
    request.Headers = std::move(*headers);
    // From here true says only that the request was handed over; a refusal by the server shows up
    // in `done` alone.
    Http::Post(std::move(request), std::move(done));
    return true;
}

bool LevelServer::Download(std::string_view editorName, int level, Action<const HttpResponse&> done) {
    const std::optional<std::string> url = DownloadUrl(editorName, level);
    std::optional<std::vector<std::string>> headers = TokenHeaders();
    if (!url || !headers) {
        return false;
    }
    Log::Info("url: {0}", *url);
    HttpRequest request;
    request.Url = *url;
    request.TimeoutSeconds = kTimeoutSeconds;
    request.Headers = std::move(*headers);
    Http::Get(std::move(request), std::move(done));
    return true;
}

}  // namespace Game
