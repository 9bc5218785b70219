#pragma once

#include <optional>
#include <string>

#include "framework/Prelude.h"
#include "framework/util/ZDVersion.h"

namespace Game {

/// The installation's bookkeeping: the version that ran last, ad removal, ratings and the consent form.
class AppInfo final : public ZDCoding {
public:
    const std::string& LocalAppVersionStr() const { return _localAppVersionStr; }
    static std::string CurrentAppVersionStr();
    /// Stamps the running version, and answers whether another one ran before.
    bool UpdateVersion();
    bool CanClaimUpdateReward() const { return _canClaimUpdateReward; }
    void DidClaimUpdateReward() { Change(_canClaimUpdateReward, false); }

    /// True throughout the first run of an installation.
    bool IsFirstLaunch() const { return _isFirstLaunch; }
    bool IsAcceptPrivacy() const { return _isAcceptPrivacy; }
    void SetIsAcceptPrivacy(bool accepted) { Change(_isAcceptPrivacy, accepted); }
    bool IsTownOldUser() const { return _isTownOldUser; }
    void SetIsTownOldUser(bool isOldUser) { Change(_isTownOldUser, isOldUser); }

    // Neither of these two ever turns off again.
    bool IsAdRemoved() const { return _isAdRemoved; }
    void SetIsAdRemoved() { Change(_isAdRemoved, true); }
    bool IsAdSuccessCached() const { return _isAdSuccessCached; }
    void SetIsAdSuccessCached(bool cached);

    bool IsInAppRated() const { return _isInAppRated; }
    int InAppRatedNum() const { return _inAppRatedNum; }
    void DidShowInAppRated();
    /// Whether the rating dialog was shown within the last two days.
    bool IsInAppRatedTime() const;
    bool IsInAppRateEnable() const;
    static bool IsUserRateLevel(int levelId);
    static bool IsUserRateRoom(int roomId);

    double LastPopupUMPDate() const { return _lastPopupUMPDate; }
    int AutoPopupUMPNum() const { return _autoPopupUMPNum; }
    void DidUMPConsentObtain();
    void AddAutoPopupUMPConsentTimes();
    /// Whether consent was refused, and enough time has passed and few enough forms were shown to ask again.
    bool ShouldAutoPopupUMPConsent() const;

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    bool IsRatedWithin(double seconds) const;

    std::string _localAppVersionStr;
    std::optional<ZDVersion> _localLatestVersion;
    bool _isFirstLaunch = true;
    bool _isAdRemoved = false;
    bool _isAcceptPrivacy = false;
    bool _canClaimUpdateReward = false;
    bool _canAutoPopUpdateVersion = false;
    bool _isAdSuccessCached = false;
    bool _isTownOldUser = false;
    bool _isInAppRated = false;
    int _inAppRatedNum = 0;
    double _inAppRatedTime = -1;
    int _autoPopupUMPNum = 0;
    double _lastPopupUMPDate = 0;
};

}  // namespace Game
