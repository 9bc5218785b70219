/*
 * Runs the curl port against a local server, a port where nothing listens and a library that
 * cannot be loaded, and checks that each started request comes back once under its own id. Start
 * only hands a request over; the answers are collected by calling Poll.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "host/desktop/CurlHttp.h"

namespace Host {
namespace {

using Engine::HttpPort;
using Engine::HttpRequest;

// Polls every 5 ms until count answers are in or ten seconds have passed. It may return fewer, so
// callers check the size before they read an id, as indexing the map would add an empty response.
// An id that comes twice fails the test.
std::map<HttpPort::RequestId, Engine::HttpResponse> PollUntil(CurlHttp& http, size_t count) {
    std::map<HttpPort::RequestId, Engine::HttpResponse> responses;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (responses.size() < count && std::chrono::steady_clock::now() < deadline) {
        for (HttpPort::Completion& completion : http.Poll()) {
            EXPECT_TRUE(responses.emplace(completion.Id, std::move(completion.Response)).second);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return responses;
}

TEST(CurlHttp, CarriesRequestsToAServerAndBringsTheAnswers) {
    httplib::Server server;
    server.Get("/time", [](const httplib::Request&, httplib::Response& answer) {
        answer.set_content(R"({"servertimestamp":1})", "application/json");
    });
    // Echoes the content type, the token and the body in one string, so a single comparison shows
    // that all three arrived.
    server.Post("/report", [](const httplib::Request& asked, httplib::Response& answer) {
        answer.status = 201;
        answer.set_content(
            asked.get_header_value("Content-Type") + " " + asked.get_header_value("X-Token") + " " + asked.body,
            "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    const std::string root = "http://127.0.0.1:" + std::to_string(port);

    std::map<HttpPort::RequestId, Engine::HttpResponse> responses;
    {
        CurlHttp http;
        http.Start(1, {HttpRequest::Verb::Get, root + "/time"});
        http.Start(2,
                   {HttpRequest::Verb::Post, root + "/report", "{\"a\":1}", "application/json", 20, {"X-Token: t1"}});
        http.Start(3, {HttpRequest::Verb::Get, root + "/missing"});
        responses = PollUntil(http, 3);
    }
    // Stopping makes the serving thread return, without which join would wait forever. Both come
    // before the assertions, since a failed ASSERT leaves the test and destroying a thread not yet
    // joined ends the program.
    server.stop();
    serving.join();

    ASSERT_EQ(3u, responses.size());
    EXPECT_EQ(200, responses[1].Status);
    EXPECT_EQ(R"({"servertimestamp":1})", responses[1].Body);
    EXPECT_EQ(201, responses[2].Status);
    EXPECT_EQ("application/json t1 {\"a\":1}", responses[2].Body);
    EXPECT_EQ(404, responses[3].Status);
    EXPECT_FALSE(responses[3].Succeeded());
}

/// A port of the loopback that was free a moment ago, on which nothing listens; 0 when none could be had.
int ClosedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still zero here, so bind lets the system pick one and getsockname reads it back.
    // A step that fails skips the rest.
    const bool isBound = socket >= 0 && ::bind(socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                         ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (socket >= 0) {
        ::close(socket);
    }
    return isBound ? ntohs(address.sin_port) : 0;
}

TEST(CurlHttp, ReportsEachRequestOnceWhenNoServerAnswers) {
    const int port = ClosedPort();
    ASSERT_NE(0, port);
    CurlHttp http;
    http.Start(4, {HttpRequest::Verb::Get, "http://127.0.0.1:" + std::to_string(port) + "/", "", "", 5});
    auto responses = PollUntil(http, 1);
    ASSERT_EQ(1u, responses.size());
    // Status 0 with an error text means no HTTP answer came, unlike the 404 above, which is a
    // server's answer.
    EXPECT_EQ(0, responses[4].Status);
    EXPECT_FALSE(responses[4].Error.empty());
    EXPECT_TRUE(http.Poll().empty());
}

TEST(CurlHttp, ReportsEachRequestOnceWithoutTheLibrary) {
    CurlHttp http("libcurl-that-is-not-there.so");
    http.Start(7, {HttpRequest::Verb::Get, "http://127.0.0.1:1/"});
    // One poll is enough, as the failure is already waiting when Start returns.
    const std::vector<HttpPort::Completion> completions = http.Poll();
    ASSERT_EQ(1u, completions.size());
    EXPECT_EQ(7u, completions[0].Id);
    EXPECT_EQ(0, completions[0].Response.Status);
    EXPECT_EQ("libcurl-that-is-not-there.so cannot be loaded", completions[0].Response.Error);
    EXPECT_TRUE(http.Poll().empty());
}

}  // namespace
}  // namespace Host
