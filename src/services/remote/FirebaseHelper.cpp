/*
 * Answers configuration reads with the remote value where there is one and a built-in default
 * otherwise. Numbers, strings and arrays are cached per key, and arrays are built from the string
 * reader, so they share its defaults. FirebaseConfig calls ClearCache after an activation; without
 * that, defaults cached earlier would hide the newly fetched values.
 */
#include "services/remote/FirebaseHelper.h"

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "services/remote/FirebaseConfig.h"

namespace Game {
using namespace Engine;
using namespace FirebaseConstant;
namespace {

// Gives null both for an unknown key and for a default stored under another type. The pointer
// leads into the static table, so it stays valid after the return.
template <class T>
const T* FindDefault(const std::string& key) {
    const auto found = FirebaseHelper::DefaultConf().find(key);
    return found == FirebaseHelper::DefaultConf().end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

FirebaseHelper& FirebaseHelper::Instance() {
    return Global<FirebaseHelper>();
}

const FirebaseHelper::DefaultTable& FirebaseHelper::DefaultConf() {
    // The type of each literal decides which reader finds it: 72 is found as an int, true as a
    // bool, "10,0,0" as a string.
    static const DefaultTable kDefaults = {
        {kConfigKeyLatestVersion, "1.0.0"},
        {kConfigKeyAdMediation, 1},
        {kConfigKeyInterstitialAdLevels, "31,145,251"},
        {kConfigKeyInterstitialAdWinValue, "30,40,50"},
        {kConfigKeyInterstitialAdFailValue, "20,25,50"},
        {kConfigKeyVideoAdsLevel, 21},
        {kConfigKeyVideoAdBooster, "30,0,0"},
        {kConfigKeyVideoAdPlayOn, "15,21,0"},
        {kConfigKeyVideoAdLife, "20,0,0"},
        {kConfigKeyVideoAdSpin, "10,21,300"},
        {kConfigKeyVideoAdFreeCoins, "10,0,0"},
        {kConfigKeyVideoAdDoubleCoins, "10,0,0"},
        {kConfigKeyVideoAdPlayOnMore, "15,0,0"},
        {kConfigKeyVideoAdTCBooster, "30,0,0"},
        {kConfigKeyVideoAdTCPlayOn, "15,0,0"},
        {kConfigKeyVideoAdTCPlayOnMore, "15,0,0"},
        {kConfigKeyVideoAdEnergy, "5,0,300"},
        {kConfigKeyMergeShopSplash, "5,0,0"},
        {kConfigKeyMergeShopDailyGift, "1,0,0"},
        {kConfigKeyMergeSubCd, "5,0,0"},
        {kConfigKeyMergeBubbleChess, "10,0,0"},
        {kConfigKeyPoolParty, "20,0,60"},
        {kConfigKeyAdMediationFill, 0},
        {kConfigKeyAdANRUserCoolTime, 72},
        {kGameInfoPraiseBuild, true},
        {kGameInfoPraiseLevels, "21,301"},
        {kGameInfoPraiseMerge, "10,20"},
        {kGameInfoUserGroup, 0},
        {kConfigKeyIsOpenCoupon, true},
        {kConfigKeyCouponCd, 1209600},
    };
    return kDefaults;
}

int64_t FirebaseHelper::GetIntValue(const std::string& key) {
    // A cached 0 counts as known, so the key is not looked up again before ClearCache.
    if (const auto known = _dicInts.find(key); known != _dicInts.end()) {
        return known->second;
    }
    const std::string text = FirebaseConfig::GetStringForKey(key);
    // The default stands in for a missing text only. A text that does not parse as a number gives
    // 0, and that is cached as well.
    return _dicInts[key] = text.empty() ? GetDefaultInt(key) : Strings::ParseInt64(text).value_or(0);
}

std::string FirebaseHelper::GetStringValue(const std::string& key) {
    std::string& text = _dicStrings[key];
    // Empty doubles as not cached, so a key with neither a remote value nor a string default is
    // looked up on each call.
    if (text.empty()) {
        text = FirebaseConfig::GetStringForKey(key);
    }
    if (text.empty()) {
        text = GetDefaultString(key);
    }
    return text;
}

bool FirebaseHelper::GetBooleanValue(const std::string& key) const {
    // Not cached here, so it follows FirebaseConfig directly. A remote "false" is a present key
    // and overrides a default of true.
    return FirebaseConfig::HasKey(key) ? FirebaseConfig::GetBoolForKey(key) : GetDefaultBoolean(key);
}

std::vector<int> FirebaseHelper::GetArrayValue(const std::string& key) {
    std::vector<int>& numbers = _dicArrays[key];
    if (numbers.empty()) {
        // Goes through GetStringValue, so a missing remote list is split from its default text.
        numbers = Strings::SplitInts(GetStringValue(key), ',');
    }
    return numbers;
}

int FirebaseHelper::GetParamByIndex(const std::string& key, int index, int defaultValue) {
    constexpr int kParamCount = 3;
    if (index < 0 || index >= kParamCount) {
        return defaultValue;
    }
    const std::vector<int> numbers = GetArrayValue(key);
    // A value without exactly three numbers is rejected whole: "10,21,300" gives 300 for index 2,
    // but "10,21" gives defaultValue even for index 0.
    return std::ssize(numbers) == kParamCount ? numbers[index] : defaultValue;
}

UserGroupType FirebaseHelper::GetUserGroupType() {
    return static_cast<UserGroupType>(GetIntValue(kGameInfoUserGroup));
}

int64_t FirebaseHelper::GetDefaultInt(const std::string& key) {
    // A flag read as a number becomes 1 or 0, so the default of true for kConfigKeyIsOpenCoupon
    // reads as 1.
    if (const bool* flag = FindDefault<bool>(key)) {
        return *flag;
    }
    const int* number = FindDefault<int>(key);
    return number ? *number : 0;
}

std::string FirebaseHelper::GetDefaultString(const std::string& key) {
    // Numeric and flag defaults are not turned into text: kConfigKeyAdMediation gives an empty
    // string here, although its default is 1.
    const auto* text = FindDefault<std::string>(key);
    return text ? *text : "";
}

// The three caches go together, since an array left behind could disagree with a freshly read
// string.
void FirebaseHelper::ClearCache() {
    _dicInts.clear();
    _dicStrings.clear();
    _dicArrays.clear();
}

}  // namespace Game
