/*
 * Fetches and activates remote configuration, then serves single values from it as text, number or
 * flag. UpdateConfig starts a chain of callbacks: the fetch leads to activation, and activation
 * marks the values as updated and empties the caches. The typed readers all go through
 * GetStringForKey, which keeps the service's text between activations. A few settings are instead
 * read once and held in FirebaseCfgCache, which an activation does not reset.
 */
#include "services/remote/FirebaseConfig.h"

#include <algorithm>

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/ports/Ports.h"
#include "engine/ports/RemoteConfigPort.h"
#include "services/remote/FirebaseHelper.h"
#include "services/remote/FirebaseManager.h"

namespace Game {
using namespace Engine;
using namespace FirebaseConstant;
namespace {

/// Values that stay fixed for the run once they have been read.
struct FirebaseCfgCache {
    // Zero stands for not read yet, which is why the getters test for values of 0 or less.
    int RateLevel1 = 0;
    int RateLevel2 = 0;
    int RateLevel3 = 0;
    int RateRoomID = 0;
    // A separate flag, because false is a valid setting and cannot also mean not read yet.
    bool IsLimitedPurchaseCached = false;
    bool IsLimitedPurchase = false;
};

struct ServiceState {
    bool IsUpdated = false;
    /// The service's answers since the last activation, as text, so that any type can be read from them.
    std::map<std::string, std::string> Values;
};

}  // namespace

bool FirebaseConfig::IsUpdated() {
    return Global<ServiceState>().IsUpdated;
}

void FirebaseConfig::UpdateConfig() {
    // Lowered before the fetch, so that a completion arriving during the call is not overwritten.
    // The stored texts stay readable until the next activation.
    Global<ServiceState>().IsUpdated = false;
    try {
        Ports::Get<RemoteConfigPort>().Fetch(FetchCompleted);
    } catch (const std::exception&) {
        // Without a fetch the run keeps the built-in defaults.
    }
}

void FirebaseConfig::FetchCompleted(bool succeeded) {
    try {
        if (succeeded) {
            Ports::Get<RemoteConfigPort>().Activate(UpdateConfigCompleted);
        }
    } catch (const std::exception&) {
        // Not activated: the run keeps the built-in defaults.
    }
}

void FirebaseConfig::UpdateConfigCompleted() {
    // Replacing the whole state drops texts read before the activation. The helper's caches were
    // built from those texts or from defaults, so they must go too.
    Global<ServiceState>() = {.IsUpdated = true, .Values = {}};
    FirebaseHelper::Instance().ClearCache();
}

bool FirebaseConfig::HasKey(const std::string& key) {
    // A key whose remote value is empty counts as absent.
    return !GetStringForKey(key).empty();
}

std::string FirebaseConfig::GetStringForKey(const std::string& key) {
    // Returns before touching the stored values, so a read made too early leaves nothing behind.
    if (key.empty() || !FirebaseManager::IsInitialized()) {
        return "";
    }
    std::string& text = Global<ServiceState>().Values[key];
    // An empty entry is asked for again on each read, so a key that was missing or failed can
    // still turn up later.
    if (text.empty()) {
        try {
            text = Ports::Get<RemoteConfigPort>().GetValue(key).value_or("");
        } catch (const std::exception&) {
            // A failing service reads as one without the key, so that the built-in default applies.
        }
    }
    return text;
}

bool FirebaseConfig::GetBoolForKey(const std::string& key) {
    const std::string text = Strings::ToLower(GetStringForKey(key));
    // Case does not matter: "TRUE" and "1" are true, while "yes", "0" and a missing value are
    // false.
    return text == "true" || text == "1";
}

int64_t FirebaseConfig::GetLongForKey(const std::string& key) {
    return Strings::ParseInt64(GetStringForKey(key)).value_or(0);
}

double FirebaseConfig::GetDoubleForKey(const std::string& key) {
    return Strings::ParseDouble(GetStringForKey(key)).value_or(0);
}

AdMediation FirebaseConfig::GetAdMediation() {
    // Anything other than the IronSource number, including a missing key read as 0, selects Admob.
    const bool isIronSource = GetLongForKey(kConfigKeyAdMediation) == static_cast<int>(AdMediation::IronSource);
    return isIronSource ? AdMediation::IronSource : AdMediation::Admob;
}

bool FirebaseConfig::IsUpdatedAdMediationConfig() {
    // A non-zero value is enough, even before this run's activation.
    return GetLongForKey(kConfigKeyAdMediation) != 0 || IsUpdated();
}

AdMediationFill FirebaseConfig::GetAdMediationFill() {
    const bool isOnlyHigh = GetLongForKey(kConfigKeyAdMediationFill) == static_cast<int>(AdMediationFill::OnlyHigh);
    return isOnlyHigh ? AdMediationFill::OnlyHigh : AdMediationFill::All;
}

int64_t FirebaseConfig::GetAdANRUserCoolTimeHours() {
    const int64_t hours = GetLongForKey(kConfigKeyAdANRUserCoolTime);
    // A 0 is doubted only before activation, when the default of 72 replaces it. After activation
    // 0 is returned as it is.
    return hours != 0 || IsUpdated() ? hours : FirebaseHelper::GetDefaultInt(kConfigKeyAdANRUserCoolTime);
}

bool FirebaseConfig::IsAdConsentDisabled() {
    return GetBoolForKey(kConfigKeyAdConsentDisabled);
}

bool FirebaseConfig::IsAdAutoCacheDisabled() {
    return GetBoolForKey(kConfigKeyAdAutoCacheDisabled);
}

bool FirebaseConfig::IsLimitedPurchase() {
    auto& cache = Global<FirebaseCfgCache>();
    // Until the activation the answer is false and is not remembered. The first read after it
    // settles the answer for the run.
    if (!cache.IsLimitedPurchaseCached && IsUpdated()) {
        cache.IsLimitedPurchase = FirebaseHelper::Instance().GetBooleanValue(kConfigKeyIsLimitedPurchase);
        cache.IsLimitedPurchaseCached = true;
    }
    return cache.IsLimitedPurchase;
}

void FirebaseConfig::GetUserRateLevel(int& rateLevel1, int& rateLevel2, int& rateLevel3) {
    auto& cache = Global<FirebaseCfgCache>();
    // One level of 0 or less is enough to read all three again.
    if (std::min({cache.RateLevel1, cache.RateLevel2, cache.RateLevel3}) <= 0) {
        if (!IsUpdated() || !HasKey(kConfigKeyUserRateLevel)) {
            return;
        }
        // A short list repeats its last level.
        std::vector<int> levels = Strings::SplitInts(GetStringForKey(kConfigKeyUserRateLevel), ',');
        // With "5,9" the levels become 5, 9, 9; a longer list such as "5,9,12,20" is cut to 5, 9,
        // 12.
        levels.resize(3, levels.back());
        cache.RateLevel1 = levels[0];
        cache.RateLevel2 = levels[1];
        cache.RateLevel3 = levels[2];
    }
    rateLevel1 = cache.RateLevel1;
    rateLevel2 = cache.RateLevel2;
    rateLevel3 = cache.RateLevel3;
}

void FirebaseConfig::GetUserRateRoom(int& roomID) {
    auto& cache = Global<FirebaseCfgCache>();
    // A positive room is kept for the run; otherwise the key is looked up again on the next call.
    if (cache.RateRoomID <= 0) {
        if (!IsUpdated() || !HasKey(kConfigKeyUserRateRoom)) {
            return;
        }
        cache.RateRoomID = Strings::ParseInt(GetStringForKey(kConfigKeyUserRateRoom)).value_or(0);
    }
    roomID = cache.RateRoomID;
}

}  // namespace Game
