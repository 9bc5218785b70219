/*
 * Declares the panel's state and the handlers that the scene's buttons reach through Awake. Row
 * numbers are members that Awake passes by reference to the input fields, while the three flags
 * are only keys here, with their values in PlayerPrefs. The hooks are bound as pointers to members
 * without arguments, so a new one has to keep that shape to fit the tables in Awake.
 */
#pragma once

#include "engine/ui/Text.h"
#include "framework/widgets/ZDNode.h"
#include "tools/TestConstant.h"

namespace Game::Tests {

/// The merge mode's GM panel: number fields for building tasks, build coins, the merge level and the merge-board
/// events, three developer flags, and the hooks that would apply the numbers, which change nothing in this game.
class MergeTestLayer final : public ZDNode {
public:
    // Stored as 0 or 1 by the CloseChessPower button; 0 is shown as on.
    static constexpr const char* kChessPowerFlag = TestConstant::GmOpenChessInfo;
    // Stored as 0 or 1 by the ChangeChessConf button; 1 is shown as the default board, 0 as the
    // random one.
    static constexpr const char* kDessertBoardFlag = TestConstant::GmMergeDessertBoardConf;
    // Flipped by the ShowHamburgerViewGM button; this class shows no label for it.
    static constexpr const char* kHamburgerViewFlag = TestConstant::GmOpenHamburgerViewGM;

    // The hooks of the merge state and the merge-board events: none of them changes anything here.
    void OpenBuildTaskView() {}
    void AddBuildCoin() {}
    void AddBuildObj() {}
    void AddMergeLevel() {}
    void ResetMergeBuildData() {}
    void SetMergeBuildId() {}
    void ClearBuildCoin() {}
    void ClearBuildObj() {}
    void SkipBeginOrder() {}
    void SkipMergeGuide() {}
    void SailingResetData() {}
    void SailingResetGuide() {}
    void SailingSetFinishTime() {}
    void AddSailingChess1() {}
    void AddSailingChess2() {}
    void ResetMergeGalleryGuide() {}
    void ResetMergeGalleryData() {}
    void DessetResetData() {}
    void DessertResetGuide() {}
    void DessertSetLevel() {}
    void DessertAddShovel() {}
    void DessertSetEndTime() {}
    void DessertClearShovel() {}
    void DessertOpen() {}
    void DessertOpenGift() {}
    void DessertResetGiftNextPopTime() {}
    // Bound to the SetDessertGiftEndTime row, whose number is _setDessertGiftEndTime.
    void DessertCloseGiftIn15s() {}
    void DessertClearGiftAllData() {}
    void DessertSetGiftLevel() {}
    void HamburgerResetData() {}
    void HamburgerOpen() {}
    void HamburgerSetAbility() {}
    void HamburgerAddPlayerHamburgerNum() {}
    void HamburgerAddNPCHamburgerNum() {}
    void HamburgerResetFinishGuid() {}
    void HamburgerSetSplashLevelTime() {}
    // Bound to the SetHamburgerEndTime row, whose number is _setHamburgerEndTime.
    void HamburgerCloseIn15s() {}
    void MushroomResetData() {}
    void MushroomResetGuide() {}
    void MushroomSetFinishTime() {}
    void AddMushroomChess1() {}
    void AddMushroomChess2() {}
    void ResetActivityMergeJoinNum() {}
    void SetNextActivityMergeType() {}
    void SplashHamburgerAIShow() {}
    void UpdateNextActivityMergeTypeShow() {}
    void UpdateShowHamburgerViewGM() {}

    // Rewrites the button's text from the stored flag and does not change the flag.
    void UpdateMergeDessertBoardConf();
    void UpdateCloseChessPower();

private:
    void Awake() override;

    Ref<GameObject> _container;
    // Parent of the rows and buttons; null until Awake has run, so the label updates must not be
    // called earlier.
    Ref<GameObject> _systemContainer;
    // The numbers from here on are bound by reference in Awake, each to one row with its own
    // range. _buildCoin, for example, starts at 1000000 in a row that runs from 1 to 10000000.
    int _buildTaskId = 1;
    int _buildCoin = 1000000;
    int _buildObj = 100;
    int _mergeLevel = 1;
    int _mergeBuildId = 1;
    int _setSailingFinishTime = 0;
    int _addSailingChess1Lv = 1;
    int _addSailingChess2Lv = 1;
    int _setDessertLevel = 1;
    int _addDessertShovel = 100;
    int _setDessertEndTime = 5;
    int _setDessertGiftLevel = 1;
    int _setDessertGiftEndTime = 5;
    int _addPlayerHamburgerNum = 10;
    int _addNPCHamburgerNum = 10;
    int _setHamburgerSplashLevelTime = 10;
    int _setHamburgerEndTime = 15;
    int _setMushroomFinishTime = 0;
    int _addMushroomChess1Lv = 1;
    int _addMushroomChess2Lv = 1;
};

}  // namespace Game::Tests
