/*
 * Holds the text names under which the merge game's events travel on the event bus. Sender and
 * listener both name an event by its constant, so a misspelt name fails to compile instead of
 * going unheard. Being inline, the constants can sit in a header that many source files include. A
 * payload is noted where an event carries one, and both sides have to agree on its type.
 */
#pragma once

/// The names that the merge game posts on the event bus.
namespace Game::MergeEvents {

/// With the `OrderPtr`.
inline constexpr const char* kAddOrder = "MergeEvent_AddOrder";
inline constexpr const char* kSplashTopRewards = "MergeEvent_SplashTopRewards";
inline constexpr const char* kSplashBuildItem = "MergeEvent_SplashBuildItem";
/// With the id of the item.
inline constexpr const char* kBuyChessSuccess = "MergeEvent_BuyChessSuccess";
inline constexpr const char* kTaskCompleted = "MergeEvent_TaskCompleted";
inline constexpr const char* kRestoreRefresh = "MergeEvent_RestoreRefresh";
inline constexpr const char* kSplashSellTime = "MergeEvent_SplashSellTime";
// The text shares no prefix with most names here, so search for the constant as well as the string
// when tracing its listeners.
inline constexpr const char* kUnlockGallery = "Unlock_MergeGalleryBottomBtn";
inline constexpr const char* kEnergyAssistChange = "MergeEvent_EnergyAssistChange";
inline constexpr const char* kSplashShopRedPoint = "Splash_Merge_Shop_Red_Point";

inline constexpr const char* kInitMap = "MergeEvent_InitMap";
inline constexpr const char* kHideMergeTip = "MergeEvent_HideMergeTip";
inline constexpr const char* kOpenBag = "MergeEvent_OpenBag";
inline constexpr const char* kCloseBag = "MergeEvent_CloseBag";
inline constexpr const char* kGallerySplashRedPoint = "MergeGallery_Splash_Red_Point";
inline constexpr const char* kGalleryMoveToReward = "MergeGallery_MoveToReward";
inline constexpr const char* kBubbleStopCountDown = "MergeEvent_BubbleStopCountDown";
inline constexpr const char* kBubbleResumeCountDown = "MergeEvent_BubbleResumeCountDown";
inline constexpr const char* kEndBubbleGuide = "MergeEvent_EndBubbleGuide";
inline constexpr const char* kSplashBottom = "MergeEvent_SplashBottom";
// These two come with a cell.
inline constexpr const char* kShowBottom = "MergeEvent_ShowBottom";
inline constexpr const char* kJudgeSplashBottom = "MergeEvent_JudgeSplashBottom";

}  // namespace Game::MergeEvents
