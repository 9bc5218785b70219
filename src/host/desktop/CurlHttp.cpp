#include "host/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>

namespace Host {
namespace {

constexpr size_t kLongestBody = 16 << 20;
constexpr long kMostRedirects = 5;

size_t AppendBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLongestBody) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

}  // namespace

/// One request in flight.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, RequestId id, const Engine::HttpRequest& request) : _multi(multi), _id(id) {
        curl_easy_setopt(_easy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.TimeoutSeconds * 1000)));
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_body);
        if (request.Method == Engine::HttpRequest::Verb::Post) {
            _headers = curl_slist_append(nullptr, ("Content-Type: " + request.ContentType).c_str());
            curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.Body.data());
        }
        curl_multi_add_handle(_multi, _easy);
    }

    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    CURL* Handle() const { return _easy; }

    Completion Finish(CURLcode result) {
        if (result != CURLE_OK) {
            return {_id, {0, "", curl_easy_strerror(result)}};
        }
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        return {_id, {static_cast<int>(status), std::move(_body), ""}};
    }

private:
    CURLM* _multi;
    RequestId _id;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::string _body;
};

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void CurlHttp::Start(RequestId id, const Engine::HttpRequest& request) {
    auto transfer = std::make_unique<Transfer>(_multi, id, request);
    CURL* handle = transfer->Handle();
    _transfers.emplace(handle, std::move(transfer));
}

std::vector<CurlHttp::Completion> CurlHttp::Poll() {
    std::vector<Completion> completions;
    if (_transfers.empty()) {
        return completions;
    }
    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        if (message->msg == CURLMSG_DONE) {
            const auto finished = _transfers.extract(message->easy_handle);
            completions.push_back(finished.mapped()->Finish(message->data.result));
        }
    }
    return completions;
}

}  // namespace Host
