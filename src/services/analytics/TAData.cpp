/*
 * Saves and restores the player values last reported to analytics, so that a later run can tell
 * which of them have changed. EncodeWithCoder and InitWithCoder share one set of keys and both
 * take their defaults from a fresh object. A field added to one must be added to the other under
 * the same, so far unused, key.
 */
#include "services/analytics/TAData.h"

#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/time/ZDDate.h"
#include "framework/util/ZDMath.h"

namespace Game {
using namespace Zendal3D;
namespace {

// Each key identifies its field in files already saved, so renumbering or swapping keys would load
// old values into the wrong fields.
constexpr const char* CoderKeyIsFirstLaunched = "1";
constexpr const char* CoderKeyGameLanguage = "2";
constexpr const char* CoderKeyUnlockLevel = "3";
constexpr const char* CoderKeyCoins = "4";
constexpr const char* CoderKeyLastGameTime = "5";
constexpr const char* CoderKeyIsVideoCompleted = "6";
constexpr const char* CoderKeyABTestTag = "7";
constexpr const char* CoderKeyABTestLevel = "8";
constexpr const char* CoderKeyTownLevel = "9";
constexpr const char* CoderKeyABTestFunc = "10";
constexpr const char* CoderKeyABTestFunc3 = "11";

}  // namespace

// Compares local calendar dates, not elapsed time: an instant at 23:59 yesterday gives false at
// 00:01.
bool TAData::IsToday(double timestamp) {
    return !ZDNumber::IsDoubleEqual(timestamp, 0) && ZDDate::DateLocalFromTimestamp(timestamp).Date() ==
                                                         ZDDate::DateLocalFromTimestamp(ZDDate::Timestamp()).Date();
}

void TAData::EncodeWithCoder(ZDEncoder& coder) const {
    // A default-built object supplies the values to compare with, which makes the defaults in the
    // class part of the saved format.
    const TAData fresh;
    coder.EncodeUnless(CoderKeyIsFirstLaunched, IsFirstLaunched, fresh.IsFirstLaunched);
    coder.EncodeUnless(CoderKeyGameLanguage, GameLanguage, fresh.GameLanguage);
    coder.EncodeUnless(CoderKeyUnlockLevel, UnlockLevel, fresh.UnlockLevel);
    coder.EncodeUnless(CoderKeyCoins, Coins, fresh.Coins);
    coder.EncodeUnless(CoderKeyLastGameTime, LastGameTime, fresh.LastGameTime);
    coder.EncodeUnless(CoderKeyIsVideoCompleted, IsVideoCompleted, fresh.IsVideoCompleted);
    coder.EncodeUnless(CoderKeyABTestTag, ABTestTag, fresh.ABTestTag);
    coder.EncodeUnless(CoderKeyABTestLevel, ABTestLevel, fresh.ABTestLevel);
    coder.EncodeUnless(CoderKeyTownLevel, TownLevel, fresh.TownLevel);
    coder.EncodeUnless(CoderKeyABTestFunc, ABTestFunc, fresh.ABTestFunc);
    coder.EncodeUnless(CoderKeyABTestFunc3, ABTestFunc3, fresh.ABTestFunc3);
}

// The reset comes first so that nothing held before survives, including the two app-start fields,
// which have no key.
void TAData::InitWithCoder(const ZDDecoder& decoder) {
    *this = {};
    decoder.Decode(CoderKeyIsFirstLaunched, IsFirstLaunched);
    decoder.Decode(CoderKeyGameLanguage, GameLanguage);
    decoder.Decode(CoderKeyUnlockLevel, UnlockLevel);
    decoder.Decode(CoderKeyCoins, Coins);
    decoder.Decode(CoderKeyLastGameTime, LastGameTime);
    decoder.Decode(CoderKeyIsVideoCompleted, IsVideoCompleted);
    decoder.Decode(CoderKeyABTestTag, ABTestTag);
    decoder.Decode(CoderKeyABTestLevel, ABTestLevel);
    decoder.Decode(CoderKeyTownLevel, TownLevel);
    decoder.Decode(CoderKeyABTestFunc, ABTestFunc);
    decoder.Decode(CoderKeyABTestFunc3, ABTestFunc3);
}

}  // namespace Game
