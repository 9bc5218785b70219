#pragma once

#include <cstdint>
#include <string>

namespace Game {

enum class AdMediation { None = 0, Admob = 1, IronSource = 2 };
enum class AdMediationFill { All = 0, OnlyHigh = 1 };

/// Fetches remote configuration and reads single values of it. Before the service is up every read is empty,
/// false or 0: FirebaseHelper is the reader that knows the defaults.
class FirebaseConfig {
public:
    /// Whether fetched values have been activated in this run.
    static bool IsUpdated();
    static void UpdateConfig();

    static bool HasKey(const std::string& key);
    static std::string GetStringForKey(const std::string& key);
    static bool GetBoolForKey(const std::string& key);
    static int64_t GetLongForKey(const std::string& key);
    static double GetDoubleForKey(const std::string& key);

    static AdMediation GetAdMediation();
    static bool IsUpdatedAdMediationConfig();
    static AdMediationFill GetAdMediationFill();
    static int64_t GetAdANRUserCoolTimeHours();
    static bool IsAdConsentDisabled();
    static bool IsAdAutoCacheDisabled();
    static bool IsLimitedPurchase();

    /// These leave their arguments as they are when no remote value applies.
    static void GetUserRateLevel(int& rateLevel1, int& rateLevel2, int& rateLevel3);
    static void GetUserRateRoom(int& roomID);

private:
    static void FetchCompleted(bool succeeded);
    static void UpdateConfigCompleted();
};

}  // namespace Game
