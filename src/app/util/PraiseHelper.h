#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Decides when to ask for a store rating: after certain levels, scene unlocks and town buildings, and never often.
class PraiseHelper {
public:
    static bool HasPraise();
    static int GetMaxPraiseNum();
    static bool IsFinishPraise();

    /// `level` is the next one to play. A dialog that fails to show is tried once more, a level later.
    static bool IsLevelPassReview(int level);
    static int GetReviewLevel(int level);
    static bool LevelPassPrepare(int level);
    static void TryShowInAppReview();

    static bool IsOpenBuildPraise();
    static void UnlockScenePrepare();
    static void UnlockSceneTryReview();

    static bool IsMergeBuideReview(int buildId);
    static void MergeBuildPrepare(int buildId);
    static void MergeTryShowAppReview(int buildId);

private:
    static PraiseHelper& State() { return Global<PraiseHelper>(); }
    void NextReviewLevel(int level);

    int _retryCount = 0;
    int _reviewLevel = -1;
};

}  // namespace Game
