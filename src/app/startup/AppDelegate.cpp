/*
 * Registers with the phone port and turns what the host reports into analytics calls, stored link
 * targets and events. A link passes through `ReadQuery`, which yields key and value pairs, and
 * `onHandleEventDeepLink` then matches them against the `kLinkTargets` table.
 */
#include "app/startup/AppDelegate.h"

#include "app/config/GlobalConfig.h"
#include "app/data/AppInfo.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/startup/InAppEventManager.h"
#include "engine/ports/Ports.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/runtime/ZDThreadReal.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

// Ties a query key to the `InAppEventManager` field that takes its value and to the event that
// announces it. Both loops over the table pick up a new row without further change.
struct LinkTarget {
    std::string_view Key;
    std::string InAppEventManager::* Value;
    const char* Posted;
};

constexpr LinkTarget kLinkTargets[] = {
    {"room", &InAppEventManager::EventRoom, DataConstant::IOSEvent_NewRoom},
    {"event", &InAppEventManager::EventName, DataConstant::IOSEvent_NewEvent},
    {"helproom", &InAppEventManager::EventHelpRoom, DataConstant::IOSEvent_NewHelpRoom},
    {"holiday", &InAppEventManager::EventHoliday, DataConstant::IOSEvent_NewHoliday},
};

/// The query's pairs, still percent-encoded; none unless the link is ours.
std::map<std::string, std::string, std::less<>> ReadQuery(std::string_view url) {
    if (url.empty()) {
        return {};
    }
    // The fragment goes first, so that a question mark behind the `#` does not count as the start
    // of a query.
    url = url.substr(0, url.find('#'));
    const size_t mark = std::min(url.find('?'), url.size());
    // The added slash lets an address that ends in "://event" match the prefix below, while
    // "://events" still does not. Only the address is lowered; keys and values keep their case.
    const std::string address = Strings::ToLower(url.substr(0, mark)) + "/";
    if (!Strings::Contains(address, "://")) {
        Log::Error("Invalid URL format: {}", url);
    }
    std::map<std::string, std::string, std::less<>> pairs;
    if (address.starts_with(std::string(GlobalConfig::Scheme) + "://event/")) {
        for (const std::string& piece :
             Strings::Split(url.substr(std::min(url.find_first_not_of('?', mark), url.size())), '&')) {
            // A piece with no `=` or with two, such as "room=a=b", is dropped. Of two pairs with
            // the same key the later wins.
            if (const auto parts = Strings::Split(piece, '='); parts.size() == 2) {
                pairs[parts[0]] = parts[1];
            }
        }
    }
    return pairs;
}

}  // namespace

AppDelegate::AppDelegate() {
    // Comes before the listener, whose foreground callback hands its work to `ZDThreadReal`.
    ZDThreadReal::Initialize();
    // The host tells of the foreground on a thread of its own.
    Ports::Phone().InitListener({
        .DidEnterBackground = [] {},
        .WillEnterForeground =
            [] { ZDThreadReal::RunOnMainThread([] { Instance().ApplicationWillEnterForeground(); }); },
        .DidOpenLink = onHandleEventDeepLink,
    });
}

void AppDelegate::ApplicationDidLaunch() {
    ZDThreadReal::ApplicationDidLaunch();
    const UserData& user = DataManager::CurrentUser();
    TAManager::AppLaunch(DataManager::SharedAppInfo().IsFirstLaunch(), ZDLanguageManager::CurrentGameLanguage(),
                         user.UnlockedLevelID, user.CurrentCoins());
}

void AppDelegate::ApplicationWillEnterForeground() {
    TAManager::AppResume();
}

void AppDelegate::onHandleEventDeepLink(std::string_view url) {
    const auto pairs = ReadQuery(url);
    for (const LinkTarget& target : kLinkTargets) {
        if (const auto pair = pairs.find(target.Key); pair != pairs.end()) {
            InAppEventManager::Instance().*target.Value = pair->second;
        }
    }
    // A second pass, so that every field is stored before the first event goes out. With
    // "room=kitchen&event=treasure", a listener to the room event can already read the event's
    // name.
    for (const LinkTarget& target : kLinkTargets) {
        if (pairs.contains(target.Key)) {
            ZDEventCenter::Instance().PostEvent(target.Posted);
        }
    }
}

}  // namespace Game
