/*
 * Keeps the installation's version stamp and decides when to offer the rating dialog and the
 * consent form. The decisions combine stored counts and times with the rules in `GameCfg`, some of
 * which remote configuration can replace. Changes go through `Change`; the two consent methods
 * also save at once, while the others leave saving to the caller.
 */
#include "app/data/AppInfo.h"

#include "app/config/DataConfig.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "framework/coding/Coding.h"
#include "framework/platform/ZDAppHelper.h"
#include "framework/platform/ZDInAppReview.h"
#include "framework/time/ZDDate.h"
#include "framework/util/ZDMath.h"
#include "services/ads/AdManager.h"
#include "services/remote/FirebaseConfig.h"

namespace Game {

std::string AppInfo::CurrentAppVersionStr() {
    return ZDAppHelper::AppVersion();
}

bool AppInfo::UpdateVersion() {
    const std::string running = CurrentAppVersionStr();
    const bool ranBefore = !_localAppVersionStr.empty();
    if (ranBefore && _localAppVersionStr == running) {
        return false;
    }
    // Must come before the new stamp, as it compares with the old one. `|=` keeps a reward that is
    // still unclaimed when a later version change does not earn one. A first run has no old
    // version and earns nothing.
    _canClaimUpdateReward |= ranBefore && ZDVersion(running).HigherThanTwo(ZDVersion(_localAppVersionStr));
    Change(_localAppVersionStr, running);
    return ranBefore;
}

void AppInfo::SetIsAdSuccessCached(bool cached) {
    // Once true, the mark stays: a later call with false is ignored.
    if (!_isAdSuccessCached) {
        Change(_isAdSuccessCached, cached);
    }
}

void AppInfo::DidShowInAppRated() {
    _isInAppRated = true;
    _inAppRatedNum = SaturatingAdd(_inAppRatedNum, 1);
    // Only this last assignment goes through `Change`, and it stands for all three fields.
    Change(_inAppRatedTime, ZDDate::Timestamp());
}

bool AppInfo::IsRatedWithin(double seconds) const {
    // A time of 0 or less, such as the initial -1, means that the dialog has not been shown.
    return _inAppRatedTime > 0 && ZDDate::Timestamp() - _inAppRatedTime < seconds;
}

bool AppInfo::IsInAppRatedTime() const {
    return IsRatedWithin(2 * DataConstant::SecondsPerDay);
}

bool AppInfo::IsInAppRateEnable() const {
    const GameCfg& rules = DataConfig::GetGameCfg();
    // With a `RateMaxNum` of 3, the counts 0, 1 and 2 pass. The platform is asked last, only when
    // the game's own rules allow the dialog.
    return _inAppRatedNum < rules.RateMaxNum && !IsRatedWithin(rules.RateIntervalTime) && rules.InAppReviewEnabled &&
           ZDInAppReview::IsSupportInAppReview();
}

bool AppInfo::IsUserRateLevel(int levelId) {
    // A copy, not a reference: `GetUserRateLevel` may overwrite the levels it is given, and the
    // shared `GameCfg` must keep its own.
    GameCfg rules = DataConfig::GetGameCfg();
    FirebaseConfig::GetUserRateLevel(rules.RateLevel1, rules.RateLevel2, rules.RateLevel3);
    return levelId == rules.RateLevel1 || levelId == rules.RateLevel2 || levelId == rules.RateLevel3;
}

bool AppInfo::IsUserRateRoom(int roomId) {
    int firstRoom = DataConfig::GetGameCfg().RateRoomID;
    FirebaseConfig::GetUserRateRoom(firstRoom);
    // Every room from the first one on counts, whereas levels must match one of three numbers
    // exactly.
    return roomId >= firstRoom;
}

void AppInfo::DidUMPConsentObtain() {
    // Only the first call records a date. It starts the one-day wait before the first automatic
    // form.
    if (ZDMath::NearlyEqual(_lastPopupUMPDate, 0)) {
        Change(_lastPopupUMPDate, ZDDate::Timestamp());
        DataManager::SaveAppData();
    }
}

void AppInfo::AddAutoPopupUMPConsentTimes() {
    _autoPopupUMPNum = SaturatingAdd(_autoPopupUMPNum, 1);
    Change(_lastPopupUMPDate, ZDDate::Timestamp());
    DataManager::SaveAppData();
}

bool AppInfo::ShouldAutoPopupUMPConsent() const {
    constexpr int kMostPopups = 4;
    // One day before the first automatic form, three days before each later one. Counts 0 to 3
    // pass the limit below, so at most four are shown. A date of 0 means no wait at all.
    const int pause = (_autoPopupUMPNum == 0 ? 1 : 3) * DataConstant::SecondsPerDay;
    return _autoPopupUMPNum < kMostPopups &&
           (_lastPopupUMPDate == 0 || ZDDate::Timestamp() - _lastPopupUMPDate >= pause) &&
           AdManager::Instance().IsUMPConsentRejectedAndReadyAgain();
}

void AppInfo::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("a", _localAppVersionStr);
    coder.EncodeIfPositive("b", _isAdRemoved);
    coder.EncodeIfPositive("1", _isAcceptPrivacy);
    coder.EncodeIfPositive("3", _canClaimUpdateReward);
    coder.Encode("4", _localLatestVersion);
    coder.EncodeIfPositive("5", _canAutoPopUpdateVersion);
    coder.EncodeIfPositive("10", _inAppRatedTime);
    coder.EncodeIfPositive("11", _isInAppRated);
    coder.EncodeIfPositive("12", _inAppRatedNum);
    coder.EncodeIfPositive("13", _isAdSuccessCached);
    coder.Encode("14", _lastPopupUMPDate);
    coder.Encode("15", _autoPopupUMPNum);
    coder.EncodeIfPositive("16", _isTownOldUser);
    CoderCompleted();
}

void AppInfo::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("a", _localAppVersionStr);
    decoder.Decode("b", _isAdRemoved);
    decoder.Decode("1", _isAcceptPrivacy);
    decoder.Decode("3", _canClaimUpdateReward);
    decoder.Decode("4", _localLatestVersion);
    decoder.Decode("5", _canAutoPopUpdateVersion);
    decoder.Decode("10", _inAppRatedTime);
    decoder.Decode("11", _isInAppRated);
    decoder.Decode("12", _inAppRatedNum);
    decoder.Decode("13", _isAdSuccessCached);
    decoder.Decode("14", _lastPopupUMPDate);
    decoder.Decode("15", _autoPopupUMPNum);
    decoder.Decode("16", _isTownOldUser);
    // Data to load means that the installation has run before. The flag is not encoded, so saving
    // during the first run leaves it true until the program ends.
    _isFirstLaunch = false;
}

}  // namespace Game
