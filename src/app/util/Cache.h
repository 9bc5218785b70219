#pragma once

#include <vector>

#include "app/scenes/MainSource.h"
#include "framework/runtime/Singleton.h"

namespace Game {

/// The two tools offered in the intro level.
enum class HelpTool { Draft, Awl };

/// What scenes and popups hand to each other within one run, and a few gates on features.
class Cache : public Singleton<Cache> {
public:
    /// The home camera's size at rest.
    float CaramDefaultSize = 9.6f;
    Game::MainSource MainSource = Game::MainSource::None;
    int HomePageIndex = 2;
    int LevelSelectBooster = 0;
    int WinStreakNum = 0;
    bool IsPopPlGameStart = false;
    bool IsWinGameBack = false;
    bool InPlotReplay = false;
    bool StopMainTaskRun = false;
    bool StopUpdateTopBar = false;

    bool IsHelpGame = false;
    HelpTool HelpToolType = HelpTool::Draft;
    bool IsInHelpBuildGuide = false;
    bool IsInPLBuildGuide = false;

    int ChessInfoViewNum = 0;
    std::vector<int> FromStoreSlotList;

    bool IsCollect = false;
    bool IsShowDungeonQuest = false;
    int DungeonQuestGuideId = 0;
    bool IsShowPassGuide = false;
    bool IsShowFrameRewards = false;
    std::vector<int> ShowPassRewardsList;
    std::vector<int> ShowMergePassRewardsList;
    Action<> CardGuideCallBack;

    /// Set by the help house, to answer whether its first room is complete.
    std::function<bool()> IsFirstHelpRoomComplete;

    static bool IsHome();
    static bool IsTown();
    static bool IsHelpPage();
    static bool IsNewPlayOn() { return false; }
    static bool IsHaveHelpBuild() { return true; }
    static bool IsOldPlayer190();
    static bool IsNewPlayerHaveHelp() { return !IsOldPlayer190(); }
    static bool IsFinishFirstHelpBuild();
    /// New players finish the first help room before the main house opens.
    static bool IsUnlockMainPL();
    static bool IsGoldLevel(int levelId);
};

}  // namespace Game
