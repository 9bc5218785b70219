/*
 * Names the remote configuration keys in one place, for FirebaseConfig, which reads them, and
 * FirebaseHelper, which maps many of them to defaults. The texts must match the keys on the
 * service exactly: a misspelt one reads as missing and falls back quietly.
 */
#pragma once

/// The keys of remote configuration. A video placement's value is "limit count,unlock level,cool-down seconds".
namespace Game::FirebaseConstant {

constexpr const char* kConfigKeyLatestVersion = "latest_client_version";
// The number of an AdMediation value: 2 selects IronSource, and FirebaseConfig takes anything else
// as Admob.
constexpr const char* kConfigKeyAdMediation = "ad_mediation";
constexpr const char* kConfigKeyInterstitialAdLevels = "interstitial_ad_levels";
constexpr const char* kConfigKeyInterstitialAdWinValue = "interstitial_ad_win_value";
constexpr const char* kConfigKeyInterstitialAdFailValue = "interstitial_ad_fail_value";
// Has no entry in the default table, so without a remote value it reads as empty or 0.
constexpr const char* kConfigKeyInterstitialAdProtect = "interstitial_ad_protect";
// A single number, not a triple like the placements below.
constexpr const char* kConfigKeyVideoAdsLevel = "video_ad_level";
constexpr const char* kConfigKeyVideoAdBooster = "video_ad_booster";
constexpr const char* kConfigKeyVideoAdPlayOn = "video_ad_play_on";
constexpr const char* kConfigKeyVideoAdLife = "video_ad_life";
// The default "10,21,300" reads as a limit of 10, unlocked at level 21, with 300 seconds between.
constexpr const char* kConfigKeyVideoAdSpin = "video_ad_spin";
constexpr const char* kConfigKeyVideoAdFreeCoins = "video_ad_free_coins";
constexpr const char* kConfigKeyVideoAdDoubleCoins = "video_ad_double_coins";
constexpr const char* kConfigKeyVideoAdPlayOnMore = "video_ad_play_on_more";
constexpr const char* kConfigKeyVideoAdTCBooster = "video_ad_booster_tc";
constexpr const char* kConfigKeyVideoAdTCPlayOn = "video_ad_play_on_tc";
constexpr const char* kConfigKeyVideoAdTCPlayOnMore = "video_ad_play_on_more_tc";
constexpr const char* kConfigKeyVideoAdEnergy = "video_ad_energy";
constexpr const char* kConfigKeyMergeShopSplash = "video_ad_merge_shop_splash";
constexpr const char* kConfigKeyMergeShopDailyGift = "video_ad_merge_shop_daily_gift";
constexpr const char* kConfigKeyMergeSubCd = "video_ad_merge_sub_cd";
constexpr const char* kConfigKeyMergeBubbleChess = "video_ad_merge_bubble_chess";
constexpr const char* kConfigKeyPoolParty = "video_ad_pool_party";
// Up to three levels separated by commas. There is no built-in default, so callers of
// GetUserRateLevel bring their own.
constexpr const char* kConfigKeyUserRateLevel = "user_rate_level";
constexpr const char* kConfigKeyUserRateRoom = "user_rate_room";
constexpr const char* kConfigKeyIsLimitedPurchase = "is_limited_purchase";
// 1 means OnlyHigh; other values mean All.
constexpr const char* kConfigKeyAdMediationFill = "ad_mediation_fill";
constexpr const char* kConfigKeyAdANRUserCoolTime = "ad_anr_cool_hours";
// A flag written as "true" or "1"; when missing, consent stays enabled.
constexpr const char* kConfigKeyAdConsentDisabled = "ad_consent_disabled";
constexpr const char* kConfigKeyAdAutoCacheDisabled = "ad_auto_cache_disabled";
constexpr const char* kGameInfoPraiseBuild = "gameinfo_praise_build";
constexpr const char* kGameInfoPraiseLevels = "gameinfo_praise_levels";
constexpr const char* kGameInfoPraiseMerge = "gameinfo_praise_merge";
constexpr const char* kGameInfoUserGroup = "gameinfo_user_group";
constexpr const char* kConfigKeyIsOpenCoupon = "gameinfo_coupon_is_open";
constexpr const char* kConfigKeyCouponCd = "gameinfo_coupon_cd";

}  // namespace Game::FirebaseConstant
