/*
 * Checks that logged errors are posted to a configured address as JSON chat messages. The fixture
 * supplies a scripted network and the address before ErrorView is first used; the test then logs,
 * delivers, and takes apart the one request that was sent.
 */
#include <gtest/gtest.h>

#include "app/util/ErrorView.h"
#include "engine/net/Http.h"
#include "framework/coding/Json.h"
#include "host/headless/ScriptedHttp.h"
#include "support/SaveTest.h"

namespace Game {

namespace {

class ErrorReport : public SaveTest {
protected:
    ErrorReport() {
        ports.Provide<HttpPort>(network);
        settings.Set("error_report_url", "https://robot.test/cgi-bin/webhook/send?key=k");
        network.Server = [](const HttpRequest&) { return HttpResponse{200, "", ""}; };
    }

    Host::ScriptedHttp network;
};

TEST_F(ErrorReport, PostsEachDistinctErrorOnceAsAChatText) {
    // Made before the first message is logged, so that it is there to hear it.
    ErrorView::Instance();
    Log::Warning("a warning is no report");
    Log::Error("a broken table");
    Log::Error("a broken table");
    Http::Deliver();

    // Three messages give one request. ASSERT stops the test on any other count, since front() of
    // an empty list is undefined.
    ASSERT_EQ(network.Requests.size(), 1U);
    const HttpRequest& sent = network.Requests.front();
    EXPECT_EQ(sent.Method, HttpRequest::Verb::Post);
    EXPECT_EQ(sent.ContentType, "application/json");
    EXPECT_EQ(sent.Headers, std::vector<std::string>{"Accept:  text/plain"});
    const std::optional<JsonData> body = JsonData::Parse(sent.Body);
    ASSERT_TRUE(body);
    EXPECT_EQ(Json::TryToGetStringValue(*body, "msgtype"), "text");
    const std::string content = Json::TryToGetStringValue((*body)["text"], "content");
    EXPECT_TRUE(content.starts_with("Level: ")) << content;
    EXPECT_NE(content.find("\nVersion:"), std::string::npos) << content;
    EXPECT_NE(content.find("LogString:a broken table"), std::string::npos) << content;
}

}  // namespace

}  // namespace Game
