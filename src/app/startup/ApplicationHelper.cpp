/*
 * Offers device, store and support services as static calls that keep no state of their own.
 * Several pass straight through to the platform layer. `ShowContactEmail` composes a message from
 * localized texts and device facts, and `IsVersionUpdate` weighs device, progress and remote
 * configuration before it compares versions.
 */
#include "app/startup/ApplicationHelper.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "engine/app/Application.h"
#include "engine/ports/PhonePort.h"
#include "engine/ports/Ports.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/platform/ZDAppHelper.h"
#include "framework/util/ZDVersion.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TAManager.h"
#include "services/remote/FirebaseConfig.h"
#include "services/remote/FirebaseHelper.h"

namespace Game {

void ApplicationHelper::Quit() {
    Application::Quit();
}

bool ApplicationHelper::ApplicationDidQuit() {
    return Application::IsQuitRequested();
}

void ApplicationHelper::ShowStoreRate() {
    ZDAppHelper::ShowStoreRate();
}

void ApplicationHelper::ShowStore() {
    ZDAppHelper::ShowStore(Ports::GetSettings().Text("app_id"), true);
}

void ApplicationHelper::ShowContactEmail() {
    const auto text = [](std::string_view key) { return ZDLocalizedString::Localized(key); };
    // Each first entry is a text key, looked up when the line is written, and each second is used
    // as it is. The mail lists them in this order.
    const std::pair<const char*, std::string> facts[] = {
        {"Support.AppName", AppName},
        {"Support.AppVersion", ZDAppHelper::AppVersion()},
        {"Support.Device", Ports::Device().Model},
        {"Support.DeviceVersion", Ports::Device().OperatingSystem},
    };
    std::string content =
        text("Support.Message") + "\n\n\n\n\n\n\n\n-----------------------\n" + text("Support.MessageKeep") + "\n";
    for (const auto& [key, value] : facts) {
        content += Strings::Format("{0} {1}\n", text(key), value);
    }
    const AdManager& ads = AdManager::Instance();
    // The flags print as 0 or 1, the first two without a comma between them. With only
    // `IsAdMobANR` true, consent not obtained and the id "abc", the line reads "UID:10,1,abc". The
    // third is negated, so 1 stands for missing consent.
    content += Strings::Format("UID:{0}{1},{2},{3}", int(ads.IsAdMobANR()), int(ads.IsIronSourceANR()),
                               int(!ads.IsUMPConsentObtainedAndAccepted()), TAManager::GetDistinctId());
    // The subject names the system the game runs on, as the body's own line does, so that the two agree.
    const std::string title = Strings::Format("{0} {1} V{2} {3}", AppName, Ports::Device().OperatingSystem,
                                              ZDAppHelper::AppVersion(), text("Support"));
    ZDAppHelper::ShowEmail(Ports::GetSettings().Text("contact_email"), title, content);
}

std::string ApplicationHelper::GetDeviceID() {
    return TAManager::GetDistinctId();
}

void ApplicationHelper::CopyToClipboard(const std::string& text) {
    Ports::Phone().CopyToClipboard(text);
}

std::string_view ApplicationHelper::GetNameCN(ZDLanguageType language) {
    // Indexed by the numeric value of `ZDLanguageType`, so the order must follow that enumeration,
    // and a language added in its middle needs a name at the same place.
    constexpr std::string_view kNames[] = {
        "",         "英语", "简体中文", "繁体中文", "法语",     "意大利语",     "德语",   "西班牙语", "Nl",
        "俄语",     "韩语", "日语",     "Hu",       "葡萄牙语", "Ar",           "No",     "Pl",       "土耳其语",
        "乌克兰语", "Ro",   "Bg",       "泰语",     "越南语",   "印度尼西亚语", "印地语", "菲律宾语"};
    // A negative value turns into a huge one in this cast, so the single upper bound below rejects
    // it too.
    const auto index = static_cast<size_t>(language);
    return index < std::size(kNames) ? kNames[index] : "";
}

bool ApplicationHelper::IsAndroid4() {
    // API level 21 is Android 5.0, so level 20 still counts as old and 21 does not.
    constexpr int kAndroid5 = 21;
    return Ports::Device().ApiLevel < kAndroid5;
}

bool ApplicationHelper::IsVersionUpdate() {
    constexpr int kLastUndisturbedLevel = 20;
    // The remote version is read only after `FirebaseConfig` reports that it is updated. A player
    // at level 20 still gets false; level 21 is the first to reach the comparison.
    if (IsAndroid4() || !FirebaseConfig::IsUpdated() ||
        DataManager::CurrentUser().CurrentLevelID() <= kLastUndisturbedLevel) {
        return false;
    }
    const ZDVersion latest(FirebaseHelper::Instance().GetStringValue("latest_client_version"));
    return latest.HigherThanTwo(ZDVersion(ZDAppHelper::AppVersion()));
}

}  // namespace Game
