/*
 * Passes links one by one to the deep link handler and checks which room name each leaves in the
 * shared event manager, empty where the link is refused.
 */
#include <gtest/gtest.h>

#include "app/startup/AppDelegate.h"
#include "app/startup/InAppEventManager.h"
#include "support/SaveTest.h"

namespace Game {

namespace {

using AppDelegateTest = SaveTest;

TEST_F(AppDelegateTest, OnlyOurOwnLinksNameARoom) {
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"zendalparlow://event?room=kitchen", "kitchen"},
        {"ZendalParlow://Event/?x=1&room=kitchen#top", "kitchen"},
        {"zendalparlow://event?room=kitchen&room=playground", "playground"},
        {"zendalparlow://event?room=a=b", ""},
        {"zendalparlow://event", ""},
        {"zendalparlow://event?", ""},
        {"zendalparlow://events?room=kitchen", ""},
        {"https://event?room=kitchen", ""},
    };
    // The manager outlives each row, so it is cleared first: "playground" from the third row would
    // otherwise still be there when "room=a=b" expects an empty name.
    for (const auto& [url, room] : kCases) {
        InAppEventManager::Instance().ClearEvent();
        AppDelegate::onHandleEventDeepLink(url);
        EXPECT_EQ(InAppEventManager::Instance().EventRoom, room) << url;
    }
}

}  // namespace

}  // namespace Game
