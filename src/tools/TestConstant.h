#pragma once

namespace Game::Tests {

/// The keys under which the developer tools keep their values in the stored settings. The game outside the tools reads
/// none of them but `EditorName`, which the error report also sends as the user's name.
struct TestConstant {
    /// The designer's name, under which this device uploads levels.
    static constexpr const char* EditorName = "EditorName";
    /// The designer whose levels were downloaded last.
    static constexpr const char* OtherEditorName = "OtherEditorName";
    static constexpr const char* MusicMainId = "PL:MusicMainId";
    static constexpr const char* MusicGameId = "PL:MusicGameId";
    static constexpr const char* CloseGM = "PL:CloseGM";
    /// The level that a level quits at.
    static constexpr const char* GmLevel = "Gm:Level";
    static constexpr const char* GmIsOncePlayon = "Gm:OncePlayOn";
    static constexpr const char* GmCloseUpdateTip = "Gm:CloseUpdateTip";
    static constexpr const char* GmCloseWinStreak = "Gm:CloseWinStreak";
    static constexpr const char* GmPlayLevelMinTime = "Gm:PlayLevelMinTime";
    static constexpr const char* GmPlayLevelMinTimeAfter = "Gm:PlayLevelMinTimeAfter";
    static constexpr const char* GmIsPurchaseArea = "Gm:IsPurchaseArea";
    static constexpr const char* GmCGFlag = "PL:CGFlag";
    static constexpr const char* GmDoClear = "PL:DoClear";
    static constexpr const char* GmGameProtectFlag = "PL:GameProtectFlag";
    static constexpr const char* GmRoomListNum = "PL:RoomListNum";
    static constexpr const char* GmQuestFinalNum = "GM:QuestFinalNum";
    static constexpr const char* GmOpenChessInfo = "GM:Merge:OpenChessInfo";
    static constexpr const char* GmOpenSuperLightBall = "PL:OpenSuperLightBall";
    static constexpr const char* GmCloseSuperLightBall = "PL:CloseSuperLightBall";
    static constexpr const char* GmMergeDessertBoardConf = "PL:MergeDessertBoardConf";
    static constexpr const char* GmOpenHamburgerViewGM = "PL:OpenHamburgerViewGM";
};

}  // namespace Game::Tests
