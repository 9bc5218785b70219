#include "host/standins/LevelServerStandIn.h"

#include <algorithm>
#include <utility>

#include "engine/core/JsonData.h"
#include "engine/core/Strings.h"
#include "engine/ports/Ports.h"

namespace Host {
namespace {

constexpr std::string_view kUploadAddress = "http://loopback:8002/file";
constexpr std::string_view kFileAddress = "http://loopback:9002/";
constexpr std::string_view kFileExtension = ".json";

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kNotFound = 404;
constexpr int kFailed = 500;

Engine::HttpResponse Status(int status, std::string body = {}) {
    return {status, std::move(body), ""};
}

}  // namespace

LevelServerStandIn::LevelServerStandIn(Engine::HttpPort& network, Backstage& stage, Engine::Settings& settings)
    : _network(network), _stage(stage), _settings(settings) {}

std::string LevelServerStandIn::Folder() {
    return Engine::Ports::Files().DataDirectory() + "/standin-levelserver";
}

void LevelServerStandIn::Start(RequestId id, const Engine::HttpRequest& request) {
    const bool upload = request.Url == kUploadAddress;
    if (!upload && !request.Url.starts_with(kFileAddress)) {
        _network.Start(id, request);
        return;
    }
    Engine::HttpResponse response = Answer(request, upload ? "" : request.Url.substr(kFileAddress.size()));
    _stage.Record(Engine::Strings::Format("levelserver {0} {1} -> {2}",
                                          request.Method == Engine::HttpRequest::Verb::Post ? "post" : "get",
                                          request.Url, response.Status));
    _answered.push_back({id, std::move(response)});
}

std::vector<LevelServerStandIn::Completion> LevelServerStandIn::Poll() {
    std::vector<Completion> completions = _network.Poll();
    for (Completion& completion : std::exchange(_answered, {})) {
        completions.push_back(std::move(completion));
    }
    return completions;
}

Engine::HttpResponse LevelServerStandIn::Answer(const Engine::HttpRequest& request, std::string_view where) const {
    if (const std::string token = _settings.Text("level_server.token");
        !token.empty() &&
        std::ranges::find(request.Headers, "Authorization: Bearer " + token) == request.Headers.end()) {
        return Status(kUnauthorized);
    }
    const bool isPost = request.Method == Engine::HttpRequest::Verb::Post;
    if (where.empty() != isPost) {
        return Status(kNotFound);
    }
    return isPost ? Store(request) : Serve(where);
}

Engine::HttpResponse LevelServerStandIn::Store(const Engine::HttpRequest& request) const {
    const std::optional<Engine::JsonData> post = Engine::JsonData::Parse(request.Body);
    if (!post || !post->IsObject() || !(*post)["content"].IsString()) {
        return Status(kBadRequest);
    }
    const std::string name = (*post)["name"].AsString();
    const std::string file = (*post)["level"].AsString();
    if (!Engine::Strings::IsPlainName(name) || !Engine::Strings::IsPlainName(file, kFileExtension)) {
        return Status(kBadRequest);
    }
    Engine::FileSystem& files = Engine::Ports::Files();
    const std::string folder = Folder() + "/" + name;
    files.CreateDirectories(folder);
    return files.Replace(folder + "/" + file, (*post)["content"].AsString()) ? Status(kOk, "ok") : Status(kFailed);
}

Engine::HttpResponse LevelServerStandIn::Serve(std::string_view path) const {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        return Status(kNotFound);
    }
    const std::string name = Engine::Strings::UnescapeUrl(path.substr(0, slash));
    const std::string file = Engine::Strings::UnescapeUrl(path.substr(slash + 1));
    if (!Engine::Strings::IsPlainName(name) || !Engine::Strings::IsPlainName(file, kFileExtension)) {
        return Status(kNotFound);
    }
    std::optional<std::string> text = Engine::Ports::Files().Read(Folder() + "/" + name + "/" + file);
    return text ? Status(kOk, std::move(*text)) : Status(kNotFound);
}

}  // namespace Host
