#pragma once

// These are saved and reported by number, so the numbers never change.
namespace Game {

/// The player's main A/B group.
enum class ABTestTag {
    Unknow = -1,
    None = 0,
    Open_WinStreak = 1,
    Close_WinStreak = 2,
    OpenMergeIn19 = 3,
    OpenMergeIn40 = 4,
    CloseHelp = 5,
    OpenHelp = 6,
    CloseQuest = 7,
    OpenQuest = 8,
    ClosePass = 9,
    OpenPass = 10,
    CloseMergeMini = 11,
    OpenMergeMini = 12,
    CloseCollect = 13,
    OpenCollect = 14,
    CloseMergePass = 15,
    OpenMergePass = 16,
    CloseMergeDessert = 17,
    OpenMergeDessert = 18,
    CloseMergeHamburger = 19,
    OpenMergeHamburger = 20,
    CloseMergeMushroom = 21,
    OpenMergeMushroom = 22,
    CloseDailyOrder = 23,
    OpenDailyOrder = 24,
    RaceAirShipLevel_A = 25,
    RaceAirShipLevel_B = 26,
    Hairy_A = 27,
    Hairy_B = 28,
    AirDrop_A = 29,
    AirDrop_B = 30
};

/// Which set of level files the player gets.
enum class ABTestLevel { Unknow = -1, None = 0, LevelA_Default = 1, LevelB_New = 2 };

/// The first feature group.
enum class ABTestFunc {
    Unknow = -1,
    None = 0,
    PlayOn_Old = 1,
    PlayOn_New = 2,
    BuyEnergy_Old = 3,
    BuyEnergy_New = 4,
    CloseCardPack = 5,
    OpenCardPack = 6,
    BuildSelect_Old = 7,
    BuildSelect_New = 8,
    SuperLightBall_Ads3 = 9,
    SuperLightBall_Ads5 = 10,
    HelpRoom1_Old = 11,
    HelpRoom1_New = 12,
    MusicTreasureRewardLevel_A = 13,
    MusicTreasureRewardLevel_B = 14,
    MergeSailingConf_A = 15,
    MergeSailingConf_B = 16
};

/// The third feature group.
enum class ABTestFunc3 {
    Unknow = -1,
    None = 0,
    MergeChess_Old = 1,
    MergeChess_New = 2,
    CloseSuperLightBall = 3,
    OpenSuperLightBall = 4,
    PoolParty_Old = 5,
    PoolParty_New = 6,
    CloseWeeklyMission = 7,
    OpenWeeklyMission = 8,
    WeeklyMission_OldReward = 9,
    WeeklyMission_NewReward = 10
};

}  // namespace Game
