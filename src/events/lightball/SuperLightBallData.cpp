/*
 * Counts won levels toward the super light ball and decides whether a level is played with it.
 * InitSuperLightBall must run as a level loads, because it stores the decision in PuzzleHelper,
 * where LevelCompleted reads it back. A win then adds to either the progress or the win count, and
 * a loss goes through Reset. The state sits in the current user's record, which the static methods
 * fetch through Current.
 */
#include "events/lightball/SuperLightBallData.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "match3/model/PuzzleHelper.h"
#include "match3/model/board/GameData.h"

namespace Game {

void SuperLightBallData::AddProgress() {
    if (Progress < FullProgress) {
        // Keeping the old value makes the tenth win announce itself: 9 stays displayed while
        // Progress becomes 10, so IsPlayActive turns true.
        DisplayProgress = Progress;
        ++Progress;
    }
}

void SuperLightBallData::Reset() {
    if (Progress == FullProgress) {
        WinCount = 0;
        Progress = 0;
    }
}

SuperLightBallData& SuperLightBallData::Current() {
    return DataManager::CurrentUser().Get<SuperLightBallData>();
}

bool SuperLightBallData::IsSuperLightBallOpen() {
    return DataManager::CurrentUser().CurrentLevelID() >= OpenLevel;
}

bool SuperLightBallData::IsSuperLightBallActive() {
    return IsSuperLightBallOpen() && Current().IsActive();
}

void SuperLightBallData::InitSuperLightBall(GameData& level) {
    // Written for every level, false included, so an earlier level's power can't carry over.
    PuzzleHelper::SetSuperLightBall(IsSuperLightBallActive());
    if (PuzzleHelper::IsSuperLightBall()) {
        level.EventLevel.SetSuperLightBall();
    }
}

void SuperLightBallData::LevelCompleted() {
    if (!IsSuperLightBallOpen()) {
        return;
    }
    if (PuzzleHelper::IsSuperLightBall()) {
        Current().AddWinCount();
    } else {
        Current().AddProgress();
    }
}

void SuperLightBallData::LevelFailed() {
    Current().Reset();
}

void SuperLightBallData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.EncodeIfPositive("1", Progress);
    coder.EncodeIfPositive("2", EndDate);
    coder.EncodeUnless("3", IsFinishGuide, false);
    coder.EncodeUnless("4", IsFinishHelp, false);
    coder.EncodeUnless("6", IsFinishLevelGuide, false);
    coder.EncodeIfPositive("5", WinCount);
}

void SuperLightBallData::InitWithCoder(const ZDDecoder& decoder) {
    Progress = decoder.DecodeIntForKey("1", 0);
    EndDate = decoder.DecodeInt64ForKey("2", 0);
    IsFinishGuide = decoder.DecodeBoolForKey("3", false);
    IsFinishHelp = decoder.DecodeBoolForKey("4", false);
    IsFinishLevelGuide = decoder.DecodeBoolForKey("6", false);
    WinCount = decoder.DecodeIntForKey("5", 0);
    // The displayed value isn't saved, so a loaded record has nothing left to announce.
    DisplayProgress = Progress;
}

}  // namespace Game
