/*
 * Decides when the rating dialog is due and keeps count of the times it was shown. Each of the
 * three occasions has a prepare step and a later step that tries to show the dialog. After a
 * level, `IsLevelPassReview` compares the level with a target kept in the shared state, and
 * `TryShowInAppReview` moves that target on. The level list, the building list and the scene
 * switch come from remote configuration and are read again at each use.
 */
#include "app/util/PraiseHelper.h"

#include "app/data/AppInfo.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/LogHelp.h"
#include "framework/platform/ZDInAppReview.h"
#include "services/ads/AdManager.h"
#include "services/remote/FirebaseHelper.h"

namespace Game {

namespace {

std::vector<int> ReviewLevels() {
    return FirebaseHelper::Instance().GetArrayValue("gameinfo_praise_levels");
}

bool WasNeverAsked() {
    return DataManager::SharedAppInfo().InAppRatedNum() < 1;
}

bool TryToShow() {
    const bool shown = ZDInAppReview::TryToShow();
    // Only a dialog that was shown is recorded and saved, so a failed try does not use up one of
    // the player's ratings.
    if (shown) {
        DataManager::SharedAppInfo().DidShowInAppRated();
        DataManager::SaveAppData();
    }
    return shown;
}

// Both the prepare and the show step for buildings use this test, so they follow the same rule.
// Buildings 1 and 2 count only for a player never asked before; others must be in the remote list.
bool IsDueAfterBuilding(int buildId) {
    const bool isEarlyBuilding = buildId == 1 || buildId == 2;
    return PraiseHelper::HasPraise() && ZDInAppReview::IsSupportInAppReview() &&
           (isEarlyBuilding ? WasNeverAsked() : PraiseHelper::IsMergeBuideReview(buildId));
}

}  // namespace

// A player whose device the advertisements stall badly is not asked for a rating either.
bool PraiseHelper::HasPraise() {
    return !AdManager::Instance().IsAdDisabled() && !DataManager::SharedAppInfo().IsInAppRatedTime();
}

int PraiseHelper::GetMaxPraiseNum() {
    // With three levels listed the limit is four.
    return static_cast<int>(ReviewLevels().size()) + 1;
}

bool PraiseHelper::IsFinishPraise() {
    return DataManager::SharedAppInfo().InAppRatedNum() >= GetMaxPraiseNum();
}

void PraiseHelper::NextReviewLevel(int level) {
    const std::vector<int> levels = ReviewLevels();
    // Takes the first match in list order, so the list must rise for this to be the nearest level.
    // With fewer than two levels, or none high enough, the old target stays.
    const auto next = std::ranges::find_if(levels, [level](int candidate) { return candidate >= level; });
    if (levels.size() >= 2 && next != levels.end()) {
        _reviewLevel = *next;
    }
}

int PraiseHelper::GetReviewLevel(int level) {
    // A negative target means none was looked up yet. Setting 0 first keeps the lookup from
    // running again here when the list offers nothing.
    if (State()._reviewLevel < 0) {
        State()._reviewLevel = 0;
        State().NextReviewLevel(level);
    }
    return State()._reviewLevel;
}

bool PraiseHelper::IsLevelPassReview(int level) {
    constexpr int kMostTries = 2;
    if (!ZDInAppReview::IsSupportInAppReview() && IsFinishPraise()) {
        return false;
    }
    // With 20 and 50 listed, failures at 20 and 21 bring the count to 2; the check at level 22
    // then moves the target to 50.
    if (State()._retryCount >= kMostTries) {
        State().NextReviewLevel(level);
        State()._retryCount = 0;
    }
    return level == GetReviewLevel(level);
}

bool PraiseHelper::LevelPassPrepare(int level) {
    const bool due = IsLevelPassReview(level);
    if (due && ZDInAppReview::IsSupportInAppReview()) {
        ZDInAppReview::Prepare();
    }
    return due;
}

void PraiseHelper::TryShowInAppReview() {
    if (IsFinishPraise()) {
        return;
    }
    PraiseHelper& state = State();
    // Moved before the try, so that after a failure the next level is the target. A success
    // overwrites it when the list has a later level.
    ++state._reviewLevel;
    if (TryToShow()) {
        state.NextReviewLevel(DataManager::CurrentUser().CurrentLevelID());
        state._retryCount = 0;
    } else {
        ++state._retryCount;
    }
}

bool PraiseHelper::IsOpenBuildPraise() {
    return FirebaseHelper::Instance().GetBooleanValue("gameinfo_praise_build");
}

void PraiseHelper::UnlockScenePrepare() {
    if (ZDInAppReview::IsSupportInAppReview() && WasNeverAsked()) {
        ZDInAppReview::Prepare();
    }
}

void PraiseHelper::UnlockSceneTryReview() {
    constexpr int kLastLevel = 100;
    if (!HasPraise()) {
        return;
    }
    if (!IsOpenBuildPraise()) {
        // Only the remote switch being off is logged; the other refusals are silent.
        LogHelp::Debug("UnlockSceneTryReview Firebase Close!");
    } else if (ZDInAppReview::IsSupportInAppReview() && DataManager::CurrentUser().CurrentLevelID() <= kLastLevel &&
               WasNeverAsked()) {
        TryToShow();
    }
}

bool PraiseHelper::IsMergeBuideReview(int buildId) {
    return std::ranges::count(FirebaseHelper::Instance().GetArrayValue("gameinfo_praise_merge"), buildId) > 0;
}

void PraiseHelper::MergeBuildPrepare(int buildId) {
    if (IsDueAfterBuilding(buildId)) {
        ZDInAppReview::Prepare();
    }
}

void PraiseHelper::MergeTryShowAppReview(int buildId) {
    if (IsDueAfterBuilding(buildId)) {
        TryToShow();
    }
}

}  // namespace Game
