#include "tools/LevelServer.h"

#include <algorithm>

#include "engine/net/Http.h"
#include "engine/ports/Ports.h"

namespace Game {
namespace {

constexpr float kTimeoutSeconds = 30;

/// Letters, digits, dots, dashes and the colons of an IPv6 address: nothing that could change what the URL says.
bool IsPlainHost(std::string_view host) {
    return !host.empty() && std::ranges::all_of(host, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == ':';
    });
}

/// A token that cannot end its header line early.
bool IsPlainToken(std::string_view token) {
    return std::ranges::all_of(token, [](char c) { return c > ' ' && c < 0x7F; });
}

}  // namespace

std::string LevelPost::ToJson() const {
    JsonData json = JsonData::NewObject();
    json.Set("level", level);
    json.Set("name", name);
    json.Set("content", content);
    return json.ToJson();
}

std::optional<std::string> LevelServer::UploadUrl() {
    const std::string host = Ports::GetSettings().Text("level_server.host");
    if (!IsPlainHost(host)) {
        return std::nullopt;
    }
    const bool isIpv6 = host.find(':') != std::string::npos;
    return Strings::Format("http://{0}:{1}/file", isIpv6 ? "[" + host + "]" : host, kUploadPort);
}

bool LevelServer::Upload(const LevelPost& post, Action<const HttpResponse&> done) {
    const std::optional<std::string> url = UploadUrl();
    const std::string token = Ports::GetSettings().Text("level_server.token");
    if (!url || !IsPlainToken(token)) {
        Log::Info("level server: no host set, nothing sent");
        return false;
    }
    HttpRequest request;
    request.Url = *url;
    request.Body = post.ToJson();
    request.ContentType = "application/json";
    request.TimeoutSeconds = kTimeoutSeconds;
    if (!token.empty()) {
        request.Headers.push_back("Authorization: Bearer " + token);
    }
    Http::Post(std::move(request), std::move(done));
    return true;
}

}  // namespace Game
