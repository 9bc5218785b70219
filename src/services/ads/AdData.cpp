/*
 * Keeps a player's advertising state: the counters of each video placement, which are saved with
 * the player, and the points that lead to an interstitial, which are not. Each level result adds
 * points through AddInterstitialValue, which asks AdManager to prepare an interstitial shortly
 * before the points can reach the threshold. ShowInterstitialAds then spends them once an
 * advertisement has been shown.
 */
#include "services/ads/AdData.h"

#include "app/data/AppInfo.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "framework/coding/Coding.h"
#include "match3/model/Vocabulary.h"
#include "services/ads/AdManager.h"
#include "services/remote/FirebaseHelper.h"

namespace Game {

namespace {

using Bands = std::array<int, 3>;

constexpr int kInterstitialPoints = 100;
// The three tables run in parallel: by default, main levels from 31 earn 30 for a win and 20 for a
// failure, those from 145 earn 40 and 25.
constexpr Bands kBandLevels{31, 145, 251};
constexpr Bands kWinPoints{30, 40, 50};
constexpr Bands kFailPoints{20, 25, 50};

int Remote(const char* key, const Bands& fallback, int band) {
    return FirebaseHelper::Instance().GetParamByIndex(key, band, fallback[band]);
}

// Saving and loading both go through this list, so the keys always agree. A key must stay with its
// placement and never be used twice, or saved counters would be lost or land in another placement.
void ForEachPlacement(auto& ads, auto visit) {
    visit("1", ads.LifeStoreVideoAdData);
    visit("2", ads.PlayOnVideoAdData);
    visit("3", ads.BoosterVideoAdData);
    visit("4", ads.SpinVideoAdData);
    visit("5", ads.FreeCoinsAdData);
    visit("6", ads.LevelCoinsAdData);
    visit("7", ads.PlayOnMoreAdData);
    visit("12", ads.TCPlayOnVideoAdData);
    visit("14", ads.TCPlayOnMoreAdData);
    visit("13", ads.TCBoosterVideoAdData);
    visit("15", ads.EnergyStoreVideoAdData);
    visit("16", ads.MergeShopSplashVideoAdData);
    visit("17", ads.MergeShopDailyGiftAdData);
    visit("18", ads.MergeSubCdAdData);
    visit("20", ads.MergeBubbleChessAdData);
    visit("21", ads.PoolPartyAdData);
}

}  // namespace

AdData& AdData::Current() {
    return DataManager::CurrentUser().GetAdData();
}

bool AdData::IsVideoAdsActive() {
    return DataManager::CurrentUser().UnlockedLevelID >=
           FirebaseHelper::Instance().GetIntValue(FirebaseConstant::kConfigKeyVideoAdsLevel);
}

bool AdData::IsOncePlayOn(LevelType levelType) {
    // Level types other than Main all use the treasure challenge's counters, where the plain
    // continue must have some of its limit left too.
    return levelType == LevelType::Main
               ? !PlayOnMoreAdData.CanWatchVideoAd()
               : TCPlayOnVideoAdData.LimitedCount() < 1 || !TCPlayOnMoreAdData.CanWatchVideoAd();
}

int AdData::GetInterstitialValue(LevelType levelType, int levelID, bool isWin) {
    using namespace FirebaseConstant;
    // Searching from the top finds the highest band reached: with the defaults, main level 150
    // misses 251 and matches 145. Other level types take the top band at once, and main levels
    // below the lowest band earn 0.
    for (int band = kBandLevels.size() - 1; band >= 0; --band) {
        if (levelType != LevelType::Main || levelID >= Remote(kConfigKeyInterstitialAdLevels, kBandLevels, band)) {
            return isWin ? Remote(kConfigKeyInterstitialAdWinValue, kWinPoints, band)
                         : Remote(kConfigKeyInterstitialAdFailValue, kFailPoints, band);
        }
    }
    return 0;
}

void AdData::AddInterstitialValue(LevelType levelType, int levelID, bool isWin, bool isProtected) {
    if (DataManager::SharedAppInfo().IsAdRemoved()) {
        return;
    }
    _interstitialValue = SaturatingAdd(_interstitialValue, GetInterstitialValue(levelType, levelID, isWin));
    if (isProtected && FirebaseHelper::Instance().GetBooleanValue(FirebaseConstant::kConfigKeyInterstitialAdProtect)) {
        // Stops one point short, so 80 + 40 gives 99 instead of 120 and the next result that earns
        // anything makes the interstitial due.
        _interstitialValue = std::min(_interstitialValue, kInterstitialPoints - 1);
    }
    const int mostToCome = std::max(GetInterstitialValue(levelType, levelID + 1, true),
                                    GetInterstitialValue(levelType, levelID + 1, false));
    // Looks one level ahead: with 40 points a win, a total of 40 can reach only 80, but 80 can
    // reach 120. The flag is set only when the total is close enough, and then keeps later results
    // from asking again.
    if (SaturatingAdd(_interstitialValue, mostToCome) >= kInterstitialPoints &&
        !std::exchange(_isInterstitialRequested, true)) {
        AdManager::Instance().PrepareInterstitial();
    }
}

bool AdData::ShowInterstitialAds() {
    const bool isDue = !DataManager::SharedAppInfo().IsAdRemoved() && _interstitialValue >= kInterstitialPoints;
    // The points are kept when nothing could be shown, so the next call tries again.
    if (!isDue || !AdManager::Instance().ShowInterstitial(true)) {
        return false;
    }
    _interstitialValue = 0;
    return true;
}

void AdData::EncodeWithCoder(ZDEncoder& coder) const {
    ForEachPlacement(*this, [&](const char* key, const VideoAdData& placement) { coder.Encode(key, placement); });
}

void AdData::InitWithCoder(const ZDDecoder& decoder) {
    ForEachPlacement(*this, [&](const char* key, VideoAdData& placement) { decoder.Decode(key, placement); });
}

}  // namespace Game
