/*
 * Connects the music-hall treasure to the rest of the game by hanging callbacks on shared hooks:
 * which level is due, what a won round adds, what an update grants and which views a round needs.
 * RegisterMusicHall is the entry point that installs them, and their work happens later, when the
 * hooks run. Each callback fetches the current treasure record at that moment, so none holds on to
 * one from registration time.
 */
#include "events/musichall/RegisterMusicHall.h"

#include "app/config/DataConfig.h"
#include "app/data/AppInfo.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/RoundLevels.h"
#include "app/data/UserData.h"
#include "app/startup/AppLifeCycle.h"
#include "app/views/AlertType.h"
#include "assets/ResManager.h"
#include "events/musichall/MusicHallHome.h"
#include "events/musichall/MusicTreasureData.h"
#include "match3/model/board/GameData.h"
#include "match3/model/board/Level.h"
#include "match3/model/levelfile/LevelCfg.h"
#include "match3/scene/LevelHooks.h"

namespace Game {

namespace {

/// Among the level observers, with the core's own bookkeeping of a won round.
constexpr int kLevelOrder = 240;

MusicTreasureData& Treasure() {
    return MusicTreasureData::Current();
}

void RegisterRounds() {
    RoundLevels::Due() = []() -> std::optional<Level> {
        if (!Treasure().IsInTreasureRoom) {
            return std::nullopt;
        }
        return GetTreasureLevel();
    };
    RoundLevels::JoinNum() = [] { return Treasure().JoinNum; };
    // The level itself decides what counts: a won main level adds nothing here, and any other won
    // level goes to AddGiftLevel.
    LevelHooks::Instance().OnWon.Add(kLevelOrder, [](GameData& level) {
        if (!level.IsMainLevel()) {
            Treasure().AddGiftLevel();
        }
    });
    // A newer version gives an endless treasure two more days.
    DataHooks::Instance().Migrating.Add(kLevelOrder, [](DataManager&, const ZDVersion&) {
        MusicTreasureData& treasure = Treasure();
        // All three conditions must hold, and the record is saved straight after so that the new
        // end time outlasts the session.
        if (treasure.IsOpenTreasure && treasure.IsInfinityTime && DataManager::SharedAppInfo().CanClaimUpdateReward()) {
            treasure.UpdateSetEndTime();
            DataManager::SaveUserData();
        }
    });
}

/// A round ends in the hall's own success view, which shows the key it wins.
void RegisterRoundViews() {
    AppLifeCycle::Instance().OnEnterGameScene.Add(kLevelOrder, [] {
        if (!Treasure().IsInTreasureRoom) {
            return false;
        }
        ResManager::Instance().TextAssetGroup.TryPrepare("Musichall/key_game.bytes");
        ResManager::PrepareView(AlertType::TreasureSuccess);
        ResManager::PrepareView(AlertType::LevelSuccess);
        return true;
    });
}

}  // namespace

Level GetTreasureLevel() {
    MusicTreasureData& treasure = Treasure();
    const int levelId = treasure.ReturnGiftLevel();
    std::shared_ptr<LevelCfg> cfg = DataConfig::Instance().GetLevelCfg(levelId);
    // Without a config the level is built from its number, with 0 extra moves.
    if (!cfg) {
        return {levelId, treasure.GiftLevel, 0};
    }
    // This has to be worked out before cfg is moved into the level, since the pointer is null
    // afterwards.
    const int extra = MusicTreasureData::RoundExtraMoves(treasure.GiftLevel, cfg->Moves);
    return {std::move(cfg), treasure.GiftLevel, extra};
}

void RegisterMusicHall() {
    UserData::Records().Add<MusicTreasureData>(MusicTreasureData::CoderKey);
    RegisterRounds();
    RegisterRoundViews();
    RegisterMusicHallHome();
}

}  // namespace Game
