/*
 * Checks how the server time is fetched: endpoints are asked one after another until one gives a
 * sound timestamp, and the device's clock serves when none does.
 */
#include <gtest/gtest.h>

#include "engine/net/Http.h"
#include "framework/time/ZDDateOnline.h"
#include "host/headless/ScriptedHttp.h"
#include "host/headless/VirtualClock.h"
#include "support/SaveTest.h"

namespace Game {

namespace {

class ZDDateOnlineTest : public SaveTest {
protected:
    ZDDateOnlineTest() {
        ports.Provide<HttpPort>(network);
        ports.Provide<ClockPort>(deviceClock);
        for (int endpoint = 1; endpoint <= 4; ++endpoint) {
            settings.Set(fmt::format("kZDDateServerTimeUrl{}", endpoint), fmt::format("https://time{}.test", endpoint));
        }
    }

    /// The endpoints answer with these bodies, in the order in which they are asked.
    void Ask(const std::vector<std::string>& bodies) {
        // The count of requests picks the body, so one request more than there are bodies throws
        // from at().
        network.Server = [this, bodies](const HttpRequest&) {
            return HttpResponse{200, bodies.at(network.Requests.size() - 1), ""};
        };
        ZDDateOnline::UpdateServerTime();
        // One delivery per body, as a bad answer leads to the next request.
        for (size_t answer = 0; answer < bodies.size(); ++answer) {
            Http::Deliver();
        }
    }

    Host::ScriptedHttp network;
    Host::VirtualClock deviceClock{5000};
};

TEST_F(ZDDateOnlineTest, TakesTheFirstSoundAnswerAndIgnoresTheDevicesClockAfterwards) {
    // 1e30 is out of range; the third answer is in milliseconds, giving 1700000000, and 60 seconds
    // pass. Setting the date to 0 changes nothing.
    Ask({"<html>", R"({"servertimestamp": 1e30})", R"({"servertimestamp": 1700000000000})"});
    deviceClock.Advance(60);
    deviceClock.SetUnixSeconds(0);
    EXPECT_EQ(ZDDateOnline::ServerDate(), 1700000060);
}

TEST_F(ZDDateOnlineTest, FailsOnceWhenNoEndpointAnswersWell) {
    int failures = 0;
    ZDDateOnline::AddFailureListener(SelfContained([&failures] { ++failures; }));
    // One bad body for each of the four endpoints, yet a single failure call.
    Ask({"", "{}", "[]", R"({"servertimestamp": -1})"});
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(ZDDateOnline::IsUpdating());
    EXPECT_EQ(ZDDateOnline::ServerDate(), 5000);
}

}  // namespace

}  // namespace Game
