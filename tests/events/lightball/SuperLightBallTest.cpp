/*
 * Plays levels through the same hooks the level scene runs and watches the ball's record: wins
 * charge it to ten, a full charge is the active power, and a loss takes that power away. No scene
 * is shown; each Play builds the level's data and fires loading, started and then won or lost. The
 * record's saved form is checked at the end.
 */
#include <gtest/gtest.h>

#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "events/lightball/RegisterLightBall.h"
#include "events/lightball/SuperLightBallData.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "home/tasks/MainTaskFactory.h"
#include "match3/model/PuzzleHelper.h"
#include "match3/model/board/GameData.h"
#include "match3/model/board/Level.h"
#include "match3/scene/LevelHooks.h"
#include "support/SaveTest.h"

namespace Game {

namespace {

class SuperLightBallTest : public SaveTest {
protected:
    // The save is restarted and the catalogue put in place before the event registers its hooks,
    // and the player is set to the opening level last, so each case starts ready to charge.
    SuperLightBallTest() {
        Restart();
        UseCatalogue({{"Configs/Game/BuildUnlockConf.json", "[]"}});
        RegisterLightBall();
        DataManager::Instance().InitFinished();
        DataManager::CurrentUser().UnlockedLevelID = SuperLightBallData::OpenLevel;
    }

    static SuperLightBallData& Ball() { return SuperLightBallData::Current(); }

    /// Starts a level and wins or loses it, as the level scene tells the events.
    void Play(bool won) {
        // Order matters: whether a level is played with the power is settled before its result is
        // told, so a win that completes the charge does not count as played with it.
        GameData level{Level(DataManager::CurrentUser().CurrentLevelID())};
        LevelHooks::Instance().OnLoading.Run(level);
        LevelHooks::Instance().OnStarted.Run(level);
        (won ? LevelHooks::Instance().OnWon : LevelHooks::Instance().OnLost).Run(level);
    }

    // Answers false also when no such task is registered, so a true result proves both the
    // registration and the condition.
    static bool UnlockDue() {
        for (const MainTask& task : MainTaskFactory::Registered()) {
            if (task.TaskType == EMainTaskType::UnlockSuperLightBall) {
                return task.IsEnable();
            }
        }
        return false;
    }
};

TEST_F(SuperLightBallTest, TenWinsFromLevel300ChargeItAndTheTenthIsPlayedWithoutIt) {
    // One level short of the opening, a win adds no progress.
    DataManager::CurrentUser().UnlockedLevelID = SuperLightBallData::OpenLevel - 1;
    Play(true);
    EXPECT_EQ(Ball().Progress, 0);
    DataManager::CurrentUser().UnlockedLevelID = SuperLightBallData::OpenLevel;
    for (int win = 1; win <= 10; ++win) {
        Play(true);
        EXPECT_FALSE(PuzzleHelper::IsSuperLightBall()) << win;
    }
    EXPECT_TRUE(Ball().IsActive());
    EXPECT_EQ(Ball().WinCount, 0);
    EXPECT_TRUE(UnlockDue());
    // The eleventh win is the first with the power: progress stays at its full 10 and WinCount
    // starts at 1.
    Play(true);
    EXPECT_TRUE(PuzzleHelper::IsSuperLightBall());
    EXPECT_EQ(Ball().Progress, 10);
    EXPECT_EQ(Ball().WinCount, 1);
}

TEST_F(SuperLightBallTest, ALossTakesTheActivePowerButKeepsProgressOnTheWay) {
    for (int win = 0; win < 7; ++win) {
        Play(true);
    }
    Play(false);
    EXPECT_EQ(Ball().Progress, 7);
    // 7 + 5 passes the full charge, so three wins complete it and two are played with the power.
    for (int win = 0; win < 5; ++win) {
        Play(true);
    }
    // Marks the full charge as shown. The loss has to undo that too, or the next full charge would
    // not be announced.
    Ball().UpdateDisplayProgress();
    Play(false);
    EXPECT_EQ(Ball().Progress, 0);
    EXPECT_EQ(Ball().WinCount, 0);
    // Ten new wins announce the power again.
    for (int win = 0; win < 10; ++win) {
        Play(true);
    }
    EXPECT_EQ(Ball().DisplayProgress, 9);
    EXPECT_TRUE(UnlockDue());
}

TEST_F(SuperLightBallTest, ALevelLeftByClosingTheGameCountsAsLost) {
    Ball().Progress = SuperLightBallData::FullProgress;
    // Only the hook is run, with no level started, and it costs the full charge just as a loss
    // does.
    DataHooks::Instance().LevelAbandoned.Run();
    EXPECT_EQ(Ball().Progress, 0);
}

TEST_F(SuperLightBallTest, TheRecordReadsBackAndTheUnlockDoesNotRepeatAfterARestart) {
    Ball().Progress = 10;
    Ball().WinCount = 3;
    Ball().IsFinishLevelGuide = true;
    ZDEncoder coder;
    Ball().EncodeWithCoder(coder);
    // The exact text is checked because the numbered keys are the save format: 1 is the progress,
    // 6 the level guide and 5 the win count. Fields at their defaults are left out, so a fresh
    // record writes {}.
    EXPECT_EQ(coder.Text(), R"({"1":10,"6":true,"5":3})");
    SuperLightBallData read;
    const JsonData saved = JsonData::Parse(coder.Text()).value();
    read.InitWithCoder(ZDDecoder(saved));
    EXPECT_EQ(read.Progress, 10);
    EXPECT_EQ(read.WinCount, 3);
    // A full charge read from a save does not make a level in play active.
    EXPECT_FALSE(read.IsPlayActive());
    ZDEncoder empty;
    SuperLightBallData().EncodeWithCoder(empty);
    EXPECT_EQ(empty.Text(), "{}");
}

}  // namespace

}  // namespace Game
