/*
 * Wraps the video ads around a level: loading, readiness, the counters, the playing mark and the
 * completion report. Main levels and the others use separate counters, all taken from the current
 * ad data.
 */
#include "match3/scene/LevelVideos.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/wallet/PlayData.h"
#include "match3/model/board/GameData.h"
#include "services/ads/AdData.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TAManager.h"

namespace Game::LevelVideos {

void TryPrepareVideo() {
    AdManager::Instance().PrepareVideoIfOffered();
}

bool IsReady() {
    return AdManager::Instance().IsVideoCached(true);
}

VideoAdData& PlayOnCounter(const GameData& level) {
    // The result refers into the current AdData, so changes made through it land there rather than
    // in a copy.
    return level.IsMainLevel() ? AdData::Current().PlayOnVideoAdData : AdData::Current().TCPlayOnVideoAdData;
}

PlayOnMoreAdData& ExtraMovesCounter(const GameData& level) {
    return level.IsMainLevel() ? AdData::Current().PlayOnMoreAdData : AdData::Current().TCPlayOnMoreAdData;
}

bool IsOncePlayOn(const GameData& level) {
    return AdData::Current().IsOncePlayOn(level.GetLevelType());
}

void MarkPlaying(bool playing) {
    DataManager::CurrentUser().GetPlayData().SetIsAdsPlaying(playing);
    // Saved with every change, because a mark held only in memory would be lost if the app were
    // killed during the video.
    DataManager::SaveUserData();
}

void ReportCompleted(const GameData& level, TAVideoAdScene scene, int watchedToday) {
    TAEventVideoAd event(scene, watchedToday);
    event.SetLevelType(level.IsMainLevel() ? TALevelType::Main : TALevelType::TreasureChallenge);
    TAManager::VideoAdCompleted(event);
}

}  // namespace Game::LevelVideos
