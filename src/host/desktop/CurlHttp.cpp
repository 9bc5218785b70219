/*
 * Carries out HTTP requests through libcurl, which is loaded at run time by name instead of being
 * linked. Start waits for the loading if it is still under way, then wraps the request in a
 * Transfer that joins the one multi handle. Nothing moves on the network until Poll drives that
 * handle, collects the transfers that have ended and turns each into a Completion. Transfers are
 * keyed by their easy handle, the name under which libcurl reports them. Requests made without a
 * library wait in a list and come out of the next Poll as failures.
 */
#include "host/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <string>
#include <utility>

#include "host/desktop/SharedLibrary.h"

namespace Host {
namespace {

// In bytes: 16 << 20 is 16,777,216. A body of exactly this size is still accepted.
constexpr size_t kLongestBody = 16 << 20;
// A long, because the variadic curl_easy_setopt reads its numeric options as long.
constexpr long kMostRedirects = 5;

// libcurl calls this for each piece of a body as it arrives; its unnamed size argument is always
// 1, so count is the length in bytes.
size_t AppendBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLongestBody) {
        // Returning fewer bytes than were handed over makes libcurl end the transfer with a write
        // error, which Finish then reports.
        return 0;
    }
    body.append(bytes, count);
    return count;
}

}  // namespace

/// The calls into libcurl, and its multi handle, which every transfer joins.
class CurlHttp::Library {
public:
    /// None when the library or one of its calls is missing, or it does not start.
    static std::unique_ptr<Library> Load(const std::string& name) {
        // It must stay loaded for the run in any case: the TLS library that it brings leaves handlers for the end of
        // the process.
        const SharedLibrary library(name.c_str());
        auto curl = std::make_unique<Library>();
        if (!curl->Bind(library) || curl->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            return nullptr;
        }
        curl->multi = curl->multiInit();
        if (!curl->multi) {
            // Called by hand, since the destructor cleans up only when there is a multi handle.
            curl->globalCleanup();
            return nullptr;
        }
        return curl;
    }

    ~Library() {
        // No multi handle means that Load gave up, and has already undone whatever had started.
        if (multi) {
            multiCleanup(multi);
            globalCleanup();
        }
    }

    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAdd = nullptr;
    decltype(&curl_multi_remove_handle) multiRemove = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    CURLM* multi = nullptr;

private:
    bool Bind(const SharedLibrary& library) {
        // The type of each pointer comes from curl's own declaration, so only the name has to
        // match. The chain stops at the first call not found.
        const auto find = [&library](auto*& call, const char* name) { return library.Find(call, name); };
        return find(globalInit, "curl_global_init") && find(globalCleanup, "curl_global_cleanup") &&
               find(multiInit, "curl_multi_init") && find(multiCleanup, "curl_multi_cleanup") &&
               find(multiAdd, "curl_multi_add_handle") && find(multiRemove, "curl_multi_remove_handle") &&
               find(multiPerform, "curl_multi_perform") && find(multiInfoRead, "curl_multi_info_read") &&
               find(easyInit, "curl_easy_init") && find(easyCleanup, "curl_easy_cleanup") &&
               find(easySetopt, "curl_easy_setopt") && find(easyGetinfo, "curl_easy_getinfo") &&
               find(easyStrerror, "curl_easy_strerror") && find(slistAppend, "curl_slist_append") &&
               find(slistFreeAll, "curl_slist_free_all");
    }
};

/// One request in flight.
class CurlHttp::Transfer {
public:
    // Sets up the easy handle and joins the multi handle; the request goes out with later Polls.
    // libcurl keeps the address of _body, so a Transfer must stay where it was made, which the
    // unique_ptr in the map ensures.
    Transfer(const Library& curl, RequestId id, const Engine::HttpRequest& request)
        : _curl(curl), _id(id), _easy(curl.easyInit()) {
        _curl.easySetopt(_easy, CURLOPT_URL, request.Url.c_str());
        _curl.easySetopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        _curl.easySetopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.easySetopt(_easy, CURLOPT_MAXREDIRS, kMostRedirects);
        _curl.easySetopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Zero would mean no time limit to libcurl, so the least is 1 ms: 2.5 seconds gives 2500,
        // and 0.0004 gives 1 instead of 0.
        _curl.easySetopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.TimeoutSeconds * 1000)));
        _curl.easySetopt(_easy, CURLOPT_WRITEFUNCTION, AppendBody);
        _curl.easySetopt(_easy, CURLOPT_WRITEDATA, &_body);
        for (const std::string& header : request.Headers) {
            _headers = _curl.slistAppend(_headers, header.c_str());
        }
        if (request.Method == Engine::HttpRequest::Verb::Post) {
            _headers = _curl.slistAppend(_headers, ("Content-Type: " + request.ContentType).c_str());
            // The size goes first: COPYPOSTFIELDS copies that many bytes at once, and without it
            // would stop at the first zero byte.
            _curl.easySetopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
            _curl.easySetopt(_easy, CURLOPT_COPYPOSTFIELDS, request.Body.data());
        }
        if (_headers) {
            _curl.easySetopt(_easy, CURLOPT_HTTPHEADER, _headers);
        }
        _curl.multiAdd(_curl.multi, _easy);
    }

    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up, and the header list,
        // which libcurl does not copy, must outlive the handle that uses it.
        _curl.multiRemove(_curl.multi, _easy);
        _curl.easyCleanup(_easy);
        _curl.slistFreeAll(_headers);
    }

    CURL* Handle() const { return _easy; }

    // Call it once, after the transfer has ended, as it moves the body out. A failure has status 0
    // and libcurl's text. An answer such as 404 counts as success here and keeps its status and
    // body.
    Completion Finish(CURLcode result) {
        if (result != CURLE_OK) {
            return {_id, {0, "", _curl.easyStrerror(result)}};
        }
        long status = 0;
        _curl.easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        return {_id, {static_cast<int>(status), std::move(_body), ""}};
    }

private:
    const Library& _curl;
    RequestId _id;
    CURL* _easy;
    curl_slist* _headers = nullptr;
    std::string _body;
};

CurlHttp::CurlHttp(std::string library) : _libraryName(std::move(library)) {}

// The transfers go before the library, and a loading still under way is waited for.
CurlHttp::~CurlHttp() = default;

void CurlHttp::Preload() {
    // Only the first call starts a thread; a failed loading is not tried again.
    if (!std::exchange(_isLoading, true)) {
        _loading = std::async(std::launch::async, &Library::Load, _libraryName);
    }
}

const CurlHttp::Library* CurlHttp::Curl() {
    Preload();
    // get() empties the future, so the waiting happens once and later calls go straight to the
    // stored result, which stays null after a failure.
    if (_loading.valid()) {
        _curl = _loading.get();
    }
    return _curl.get();
}

void CurlHttp::Start(RequestId id, const Engine::HttpRequest& request) {
    const Library* curl = Curl();
    if (!curl) {
        _refused.push_back({id, {0, "", _libraryName + " cannot be loaded"}});
        return;
    }
    auto transfer = std::make_unique<Transfer>(*curl, id, request);
    CURL* handle = transfer->Handle();
    _transfers.emplace(handle, std::move(transfer));
}

std::vector<CurlHttp::Completion> CurlHttp::Poll() {
    std::vector<Completion> completions = std::exchange(_refused, {});
    // This also guards _curl, which is null until a request has needed it; a transfer exists only
    // once the library has loaded.
    if (_transfers.empty()) {
        return completions;
    }
    int remaining = 0;
    _curl->multiPerform(_curl->multi, &remaining);
    while (const CURLMsg* message = _curl->multiInfoRead(_curl->multi, &remaining)) {
        if (message->msg == CURLMSG_DONE) {
            // The extracted node owns the transfer until the end of this block. Finish therefore
            // reads the message first, and only then is the easy handle cleaned up, which would
            // make the message invalid.
            const auto finished = _transfers.extract(message->easy_handle);
            completions.push_back(finished.mapped()->Finish(message->data.result));
        }
    }
    return completions;
}

}  // namespace Host
