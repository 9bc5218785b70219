/*
 * Gives each request a number, stores its callback under it, and matches answers to callbacks by
 * that number. Both verbs go through Send, which asks the local server first and otherwise starts
 * the request on the port. Answers from either side wait for Deliver, so a callback never runs
 * inside the call that sent its request.
 */
#include "engine/net/Http.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/ports/Ports.h"

namespace Engine {
namespace {

struct InFlight {
    HttpPort::RequestId LastId = 0;
    std::map<HttpPort::RequestId, Http::Done> Waiting;
    Http::LocalServer Local;
    /// What the local server answered, handed out with the next answers of the network.
    std::vector<HttpPort::Completion> Answered;
};

}  // namespace

void Http::Get(std::string url, float timeoutSeconds, Done done) {
    Send({HttpRequest::Verb::Get, std::move(url), "", "", timeoutSeconds}, std::move(done));
}

void Http::Get(HttpRequest request, Done done) {
    request.Method = HttpRequest::Verb::Get;
    Send(request, std::move(done));
}

void Http::Post(std::string url, std::string body, std::string contentType, float timeoutSeconds, Done done) {
    Send({HttpRequest::Verb::Post, std::move(url), std::move(body), std::move(contentType), timeoutSeconds},
         std::move(done));
}

void Http::Post(HttpRequest request, Done done) {
    request.Method = HttpRequest::Verb::Post;
    Send(request, std::move(done));
}

bool Http::IsReachable() {
    return Ports::Get<HttpPort>().IsReachable();
}

void Http::ServeLocally(LocalServer server) {
    Global<InFlight>().Local = std::move(server);
}

void Http::Send(const HttpRequest& request, Done done) {
    auto& requests = Global<InFlight>();
    // The callback is stored before anyone can answer, so that an answer always finds its entry.
    requests.Waiting.emplace(++requests.LastId, std::move(done));
    if (requests.Local) {
        if (std::optional<HttpResponse> answer = requests.Local(request)) {
            requests.Answered.push_back({requests.LastId, std::move(*answer)});
            return;
        }
    }
    Ports::Get<HttpPort>().Start(requests.LastId, request);
}

void Http::Deliver() {
    // Emptying the list first means that a callback may send a request which is answered locally:
    // that answer joins the fresh list and waits for the next Deliver.
    std::vector<HttpPort::Completion> completions = std::exchange(Global<InFlight>().Answered, {});
    for (HttpPort::Completion& completion : Ports::Get<HttpPort>().Poll()) {
        completions.push_back(std::move(completion));
    }
    for (const auto& completion : completions) {
        // Extracting takes the entry out before the callback runs, so a repeated answer finds
        // nothing and the callback may send new requests freely. An empty callback is dropped here
        // without a call.
        if (const auto waiting = Global<InFlight>().Waiting.extract(completion.Id); waiting && waiting.mapped()) {
            Log::Guard("Http", [&] { waiting.mapped()(completion.Response); });
        }
    }
}

}  // namespace Engine
