/*
 * Gives the program one place for values that several features must agree on: plain limits and
 * times, text colours, and the strings by which events are told apart. An event constant is only a
 * pointer to its text, so sender and listener meet when both use the same constant or spell the
 * same text. Everything is static and constexpr, so there is no state, no start-up order to
 * respect and no object to create. The text is what counts at run time, and in many places it
 * differs from the constant's own name.
 */
#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Numbers, colours and event names that features share.
struct DataConstant {
    // These three build on each other: 60 * 60 = 3600 and 24 * 3600 = 86400. They are written out
    // as numbers, so changing one does not carry over to the others.
    static constexpr int SecondsPerMinute = 60;
    static constexpr int SecondsPerHour = 3600;
    // An int product of days and this constant fits 32 bits up to 24855 days (2147472000); one day
    // more passes 2147483647. Widen the operands first when the number of days is not known to be
    // small.
    static constexpr int SecondsPerDay = 86400;
    // Two separate ceilings, 5 and 8, and nothing here ties one to the other or says which
    // applies. Code that clamps a count has to pick the ceiling for its case, as a count of 8 cut
    // to this one would lose 3.
    static constexpr int MaxLifeCount = 5;
    static constexpr int MaxPassLifeCount = 8;
    // Read in seconds, as the constants above are, this is 30 * 60, or half of SecondsPerHour. It
    // is a number of its own and does not follow if those constants are edited.
    static constexpr int LifeRefillTime = 1800;
    static constexpr int MaxMergeEnergyCount = 100;
    // Read in seconds this is 2 * 60, so 100 steps of it take 12000 seconds, which is 3 hours and
    // 20 minutes.
    static constexpr int MergeEnergyRefillTime = 120;
    // This and the next constant differ by one word and are both plain int, so the compiler does
    // not notice when one is passed for the other: 10 is the number of levels, 300 is a level.
    static constexpr int SuperLightBallLevels = 10;
    static constexpr int SuperLightBallOpenLevel = 300;
    static constexpr int DailyMaxSignedDays = 7;

    // Colour components run from 0 to 1, not from 0 to 255. Each is an 8-bit value divided by 255:
    // here 114 / 255 = 0.44705883 and 221 / 255 = 0.8666667, so the colour is 0, 114, 221. To put
    // in a new colour, divide its 8-bit values the same way.
    static constexpr Color BlueOutlineColor{0, 0.44705883f, 0.8666667f, 1};
    // The same value as the blue outline, yet a constant of its own, so changing one leaves the
    // other as it was. Edit both to keep outline and shadow alike.
    static constexpr Color BlueShadowColor{0, 0.44705883f, 0.8666667f, 1};
    // Green is the one pair whose two colours differ: the outline is 158 / 255 = 0.61960787 and
    // the shadow below is the darker 135 / 255 = 0.5294118.
    static constexpr Color GreenOutlineColor{0, 0.61960787f, 0, 1};
    static constexpr Color GreenShadowColor{0, 0.5294118f, 0, 1};
    // All three components are 135 / 255, the same level as the green shadow, and outline and
    // shadow are equal again. A grey stays neutral only while its red, green and blue are kept the
    // same.
    static constexpr Color GrayOutlineColor{0.5294118f, 0.5294118f, 0.5294118f, 1};
    static constexpr Color GrayShadowColor{0.5294118f, 0.5294118f, 0.5294118f, 1};

    // The application
    static constexpr const char* AppEvent_SafeAreaChange = "AppEvent_SafeAreaChange";
    // In this group the text repeats the constant's name letter for letter, except for the last
    // entry. Renaming a constant here does not change its text, so code that spells the text out
    // goes on matching.
    static constexpr const char* IOSEvent_NewRoom = "IOSEvent_NewRoom";
    static constexpr const char* IOSEvent_NewEvent = "IOSEvent_NewEvent";
    static constexpr const char* IOSEvent_NewHelpRoom = "IOSEvent_NewHelpRoom";
    static constexpr const char* IOSEvent_NewHoliday = "IOSEvent_NewHoliday";
    static constexpr const char* EditorEvent_RMSlotMachineRule = "EditorEvent_RMSlotMachineRule";
    static constexpr const char* EditorEvent_UpdateMissionInfo = "EditorEvent_UpdateMissionInfo";
    // The text drops the leading A of the name and gains an underscore, so it has to be looked up
    // and cannot be derived from the name.
    static constexpr const char* ANewDay = "New_Day";

    // Counters, bars and buttons
    static constexpr const char* CustomEvent_UpdatedBoosters = "CustomEvent_UpdatedBoosters";
    // The CustomEvent_ entries use their own name as text, but two wordings stand side by side:
    // Updated, as in this one, and Update, as in CustomEvent_UpdateMergeEnergy. A text typed by
    // hand with the wrong one compiles and matches nothing, which the constant prevents.
    static constexpr const char* CustomEvent_UpdatedLives = "CustomEvent_UpdatedLives";
    static constexpr const char* CustomEvent_UpdatedCoins = "CustomEvent_UpdatedCoins";
    static constexpr const char* CustomEvent_UpdatedStars = "CustomEvent_UpdatedStars";
    static constexpr const char* CustomEvent_UpdatedLanguage = "CustomEvent_UpdatedLanguage";
    static constexpr const char* CustomEvent_UpdatedProfile = "CustomEvent_UpdatedProfile";
    static constexpr const char* CustomEvent_UpdateMergeEnergy = "CustomEvent_UpdateMergeEnergy";
    // The Display and ShowUp events come in threes, for coins, build coins and the magic stick.
    // The three are separate texts, so a listener for one hears nothing of the other two.
    static constexpr const char* CustomEvent_DisplayCoins = "CustomEvent_DisplayCoins";
    static constexpr const char* CustomEvent_DisplayBuildCoins = "CustomEvent_DisplayBuildCoins";
    static constexpr const char* CustomEvent_DisplayMagicStick = "CustomEvent_DisplayMagicStick";
    static constexpr const char* CustomEvent_ShowCoinUp = "CustomEvent_ShowCoinUp";
    static constexpr const char* CustomEvent_ShowBuildCoinUp = "CustomEvent_ShowBuildCoinUp";
    static constexpr const char* CustomEvent_ShowMagicStickUp = "CustomEvent_ShowMagicStickUp";
    static constexpr const char* CustomEvent_WebpAtlasFinish = "CustomEvent_WebpAtlasFinish";
    // From here on the naming changes: some texts equal the name, as this one does, and others add
    // underscores, as Update_Avatar does for UpdateAvatar.
    static constexpr const char* UpdateHotButton = "UpdateHotButton";
    static constexpr const char* Event_PropUpdate = "Event_PropUpdate";
    static constexpr const char* Event_TopBarUpdateAni = "Event_TopBarUpdateAni";
    static constexpr const char* UpdateAvatar = "Update_Avatar";
    static constexpr const char* UpdateName = "Update_Name";
    static constexpr const char* UpdateLifeBar = "Update_LifeBar";
    static constexpr const char* MaxLifeChange = "Max_Life_Change";
    // This text is the beginning of the next one, Update_EnergyBarAni. The two are told apart only
    // by comparing whole strings; a match on the prefix would take one for the other.
    static constexpr const char* UpdateEnergyBar = "Update_EnergyBar";
    static constexpr const char* UpdateEnergyBarAni = "Update_EnergyBarAni";
    static constexpr const char* UpdateCoinBarTip = "Update_CoinBar_Tip";
    // The text is shorter than the name: it says TurnBtn where the constant says TurnTableBtn. A
    // search for the constant's name therefore does not find places that use the raw text.
    static constexpr const char* UpdateTurnTableBtn = "Update_TurnBtn";
    static constexpr const char* UpdateAdsBtnState = "Update_AdsBtn_State";
    static constexpr const char* UpdateMemoirItem = "Update_MemoirItem";
    // Here the Event_ prefix belongs to the constant alone and is not in the text, while
    // Event_PropUpdate above carries it in both.
    static constexpr const char* Event_UseProp = "Use_Prop";
    static constexpr const char* UpdateBottomBtn = "Update_BottomBtn";

    // The home screen
    static constexpr const char* RoomEvent_Enter = "RoomEvent_Enter";
    // The moves out and in are paired by name for the home, main and town interfaces, each with a
    // text of its own. Code that sends one half has to send the other half of the same pair, as
    // MainUI_MoveIn does not match a listener for Event_HomeUIMoveIn.
    static constexpr const char* Event_HomeUIMoveOut = "Event_HomeUIMoveOut";
    static constexpr const char* Event_HomeUIMoveIn = "Event_HomeUIMoveIn";
    static constexpr const char* MainUI_MoveOut = "MainUI_MoveOut";
    static constexpr const char* MainUI_MoveIn = "MainUI_MoveIn";
    static constexpr const char* TownUI_SetOut = "TownUI_SetOut";
    static constexpr const char* TownUI_SetIn = "TownUI_SetIn";
    // The rest of this group puts underscores into the text, though not before every capital:
    // Unlock_HomeBottomBtn keeps its second part in one piece.
    static constexpr const char* EnterNextRoom = "Enter_Next_Room";
    static constexpr const char* DestoryRebuildItems = "Destory_Rebuild_Items";
    static constexpr const char* EnterNextHelpRoom = "Enter_Next_Help_Room";
    static constexpr const char* EnterMusicRoom = "Enter_Music_Room";
    static constexpr const char* UnlockHomeBottomBtn = "Unlock_HomeBottomBtn";
    static constexpr const char* UnlockTownBottomBtn = "Unlock_TownBottomBtn";
    static constexpr const char* UnlockMergeGalleryBottomBtn = "Unlock_MergeGalleryBottomBtn";

    // The level being played
    static constexpr const char* GameEvent_TestReFly = "GameEvent_TestReFly";
    // The first entries of this group, down to GameEvent_RoundStart, have a text equal to their
    // name. The ones after it do not.
    static constexpr const char* GameEvent_UFOClean = "GameEvent_UFOClean";
    static constexpr const char* GameEvent_EmitterFinish = "GameEvent_EmitterFinish";
    static constexpr const char* GameEvent_EmitterClose = "GameEvent_EmitterClose";
    static constexpr const char* GameEvent_RoundStart = "GameEvent_RoundStart";
    // From here to GameEvent_PlayOn the text leaves out Event_ and keeps only Game and the rest,
    // so this one is GameComboSkill and not GameEvent_ComboSkill.
    static constexpr const char* GameEvent_ComboSkill = "GameComboSkill";
    static constexpr const char* GameEvent_NotEnoughMove = "GameNotEnoughMove";
    // The name already holds Game twice, once as its prefix and once in GameMoveRemain2, and only
    // the second part is the text.
    static constexpr const char* GameEvent_GameMoveRemain2 = "GameMoveRemain2";
    static constexpr const char* GameEvent_Fail = "GameFail";
    static constexpr const char* GameEvent_Success = "GameSuccess";
    static constexpr const char* GameEvent_SuccessApplaud = "GameSuccessApplaud";
    static constexpr const char* GameEvent_PlayOn = "GamePlayOn";
    // From this entry to the end of the group the text keeps the word Event but loses the
    // underscore. The start and the end of a round are thus spelled by different patterns,
    // GameEvent_RoundStart and GameEventRoundEnd, and one cannot be formed from the other.
    static constexpr const char* GameEvent_RoundEnd = "GameEventRoundEnd";
    static constexpr const char* GameEvent_Collect = "GameEventCollect";
    static constexpr const char* GameEvent_UpdateGmInfo = "GameEventUpdateGmInfo";

    // The merge board and the town
    static constexpr const char* MergeEvent_TownLoadFinished = "MergeEvent_TownLoadFinished";
    // Every text in this group equals its constant's name, so a search for either finds both. A
    // new entry should keep to that.
    static constexpr const char* MergeEvent_TownRelease = "MergeEvent_TownRelease";
    static constexpr const char* MergeEvent_BecameVisible = "MergeEvent_BecameVisible";
    static constexpr const char* MergeEvent_BecameInvisible = "MergeEvent_BecameInvisible";
    // ShowTip and HideTip are a pair. MergeEvent_HideMergeTip further down is another event, and
    // hiding through it does not reach listeners of this pair.
    static constexpr const char* MergeEvent_ShowTip = "MergeEvent_ShowTip";
    static constexpr const char* MergeEvent_HideTip = "MergeEvent_HideTip";
    static constexpr const char* MergeEvent_TaskCompleted = "MergeEvent_TaskCompleted";
    static constexpr const char* MergeEvent_BuildUpgrade = "MergeEvent_BuildUpgrade";
    static constexpr const char* MergeEvent_TownLevelUp = "MergeEvent_TownLevelUp";
    static constexpr const char* MergeEvent_UpdateLevelBar = "MergeEvent_UpdateLevelBar";
    static constexpr const char* MergeEvent_SplashLevelLayer = "MergeEvent_SplashLevelLayer";
    static constexpr const char* MergeEvent_AddOrder = "MergeEvent_AddOrder";
    static constexpr const char* MergeEvent_SplashTopRewards = "MergeEvent_SplashTopRewards";
    static constexpr const char* MergeEvent_SplashBuildItem = "MergeEvent_SplashBuildItem";
    static constexpr const char* MergeEvent_RestoreRefresh = "MergeEvent_RestoreRefresh";
    static constexpr const char* MergeEvent_OpenBag = "MergeEvent_OpenBag";
    static constexpr const char* MergeEvent_CloseBag = "MergeEvent_CloseBag";
    static constexpr const char* MergeEvent_InitMap = "MergeEvent_InitMap";
    // Three events about the bottom differ by their verb alone: Splash, Show and JudgeSplash. They
    // are separate texts, and sending one does not imply the others.
    static constexpr const char* MergeEvent_SplashBottom = "MergeEvent_SplashBottom";
    static constexpr const char* MergeEvent_ShowBottom = "MergeEvent_ShowBottom";
    static constexpr const char* MergeEvent_JudgeSplashBottom = "MergeEvent_JudgeSplashBottom";
    static constexpr const char* MergeEvent_EnergyAssistChange = "MergeEvent_EnergyAssistChange";
    static constexpr const char* MergeEvent_HideMergeTip = "MergeEvent_HideMergeTip";
    static constexpr const char* MergeEvent_EndBubbleGuide = "MergeEvent_EndBubbleGuide";
    static constexpr const char* MergeEvent_BuyChessSuccess = "MergeEvent_BuyChessSuccess";
    static constexpr const char* MergeEvent_SplashSellTime = "MergeEvent_SplashSellTime";
    static constexpr const char* MergeEvent_SplashTopActivityMerge = "MergeEvent_SplashTopActivityMerge";
    static constexpr const char* MergeEvent_ActivityMergeShowCliamRewardTip =
        "MergeEvent_ActivityMergeShowCliamRewardTip";
    static constexpr const char* MergeEvent_ActivityMergeHideCliamRewardTip =
        "MergeEvent_ActivityMergeHideCliamRewardTip";
    static constexpr const char* MergeEvent_ActivityMergeSplashGalleryRedPoint =
        "MergeEvent_ActivityMergeSplashGalleryRedPoint";
    static constexpr const char* MergeEvent_ActivityMergeSplashRewardChessList =
        "MergeEvent_ActivityMergeSplashRewardChessList";
    // Stop and Resume belong together: code that sends the first needs a path to the second on
    // each way out, or whatever was halted by it has no event to start it again.
    static constexpr const char* MergeEvent_BubbleStopCountDown = "MergeEvent_BubbleStopCountDown";
    static constexpr const char* MergeEvent_BubbleResumeCountDown = "MergeEvent_BubbleResumeCountDown";
    static constexpr const char* MergeEvent_ChessBaseTransparencyOn = "MergeEvent_ChessBaseTransparencyOn";
    static constexpr const char* MergeEvent_ChessBaseTransparencyOff = "MergeEvent_ChessBaseTransparencyOff";
    static constexpr const char* MergeEvent_ShowMergePassTaskTip = "MergeEvent_ShowMergePassTaskTip";
    static constexpr const char* MergeEvent_JudgeShowMergeDessert = "MergeEvent_JudgeShowMergeDessert";
    static constexpr const char* MergeEvent_JudgeShowHamburger = "MergeEvent_JudgeShowHamburger";
    static constexpr const char* MergeEvent_JudgeShowSailing = "MergeEvent_JudgeShowSailing";
    static constexpr const char* MergeEvent_JudgeShowMushroom = "MergeEvent_JudgeShowMushroom";
    static constexpr const char* MergeEvent_JudgeShowAirDrop = "MergeEvent_JudgeShowAirDrop";
    static constexpr const char* MergeEvent_EnergyConsumed = "MergeEvent_EnergyConsumed";
    // SplashProgress and UpdateProgress are two events for the same top item, and ChangeToNext is
    // a third. Pick by the constant, as the names are close enough to be mixed up.
    static constexpr const char* MergeEvent_AirDropTopItemSplashProgress = "MergeEvent_AirDropTopItemSplashProgress";
    static constexpr const char* MergeEvent_AirDropTopItemUpdateProgress = "MergeEvent_AirDropTopItemUpdateProgress";
    static constexpr const char* MergeEvent_AirDropTopItemChangeToNext = "MergeEvent_AirDropTopItemChangeToNext";
    static constexpr const char* MergeEvent_HamburgerTimerStart = "MergeEvent_HamburgerTimerStart";
    static constexpr const char* MergeEvent_JudgeAddHairyOrder = "MergeEvent_JudgeAddHairyOrder";
    static constexpr const char* MergeEvent_EnterHairyRound = "MergeEvent_EnterHairyRound";
    static constexpr const char* MergeEvent_HairyOrderShowAnimation = "MergeEvent_HairyOrderShowAnimation";

    // Scripted scenes of the help house
    static constexpr const char* HelpScene_KidLayToSit = "HelpScene_KidLayToSit";
    // The scene number is part of the text, and a name without a number is not a wildcard:
    // HelpScene_RoleHappy does not match HelpScene2_RoleHappy.
    static constexpr const char* HelpScene_AnneHappy = "HelpScene_AnneHappy";
    static constexpr const char* HelpScene_OpenAni = "HelpScene_OpenAni";
    static constexpr const char* HelpScene_RoleHappy = "HelpScene_RoleHappy";
    static constexpr const char* HelpScene2_KidLayToSit = "HelpScene2_KidLayToSit";
    static constexpr const char* HelpScene2_RoleHappy = "HelpScene2_RoleHappy";
    static constexpr const char* HelpScene4_AnneLayToSit = "HelpScene4_AnneLayToSit";
    static constexpr const char* HelpScene5_ClearShark = "HelpScene5_ClearShark";
    static constexpr const char* HelpScene5_SharkAttack = "HelpScene5_SharkAttack";
    static constexpr const char* HelpScene5_RubyLayToSit = "HelpScene5_RubyLayToSit";
    static constexpr const char* HelpScene5_StopAnimation = "HelpScene5_StopAnimation";
    static constexpr const char* HelpScene6_RoleLayToSit = "HelpScene6_RoleLayToSit";
    static constexpr const char* HelpScene6_RoleChange = "HelpScene6_RoleChange";
    static constexpr const char* HelpScene6_HideRain = "HelpScene6_HideRain";
    // The steps named here are 1, 2, 4 and 10, with gaps between them. A text built at run time
    // from a step counter would also give names such as HelpScene7_Step3, for which there is no
    // constant.
    static constexpr const char* HelpScene7_Step1 = "HelpScene7_Step1";
    static constexpr const char* HelpScene7_Step2 = "HelpScene7_Step2";
    static constexpr const char* HelpScene7_Step4 = "HelpScene7_Step4";
    static constexpr const char* HelpScene7_Step10 = "HelpScene7_Step10";
    static constexpr const char* HelpScene8_ShowRole = "HelpScene8_ShowRole";
    static constexpr const char* HelpScene8_Step20 = "HelpScene8_Step20";
    // ShowRole has a constant for scenes 7, 8 and 10 to 15, but none for 9, so a loop over scene
    // numbers cannot take every number in between for granted.
    static constexpr const char* HelpScene10_ShowRole = "HelpScene10_ShowRole";
    static constexpr const char* HelpScene10_Step3 = "HelpScene10_Step3";
    static constexpr const char* HelpScene10_Step6 = "HelpScene10_Step6";
    static constexpr const char* HelpScene10_Step7 = "HelpScene10_Step7";
    static constexpr const char* HelpScene11_ShowRole = "HelpScene11_ShowRole";
    static constexpr const char* HelpScene12_ShowRole = "HelpScene12_ShowRole";
    static constexpr const char* HelpScene13_ShowRole = "HelpScene13_ShowRole";
    static constexpr const char* HelpScene14_ShowRole = "HelpScene14_ShowRole";
    static constexpr const char* HelpScene15_ShowRole = "HelpScene15_ShowRole";
    static constexpr const char* HelpScene_CheckLoopAni = "HelpScene_CheckLoopAni";
    // The one text in this group that differs from its name: it ends in ShowRoleAni. A text put
    // together as HelpScene, number and _ShowRole fits the other ShowRole entries but misses this
    // one.
    static constexpr const char* HelpScene7_ShowRole = "HelpScene7_ShowRoleAni";

    // Live events and offers
    static constexpr const char* Event_BuyPassSuccess = "Event_BuyPassSuccess";
    // The ordinary pass and the merge pass have separate events throughout: this one and
    // Event_MergePassEnd do not stand in for each other. The texts equal their names as far as
    // MissionEvent_PuzzleBoxRewardClaimed.
    static constexpr const char* Event_PassEnd = "Event_PassEnd";
    static constexpr const char* Event_SplashPassSpecialRewardBtn = "Event_SplashPassSpecialRewardBtn";
    static constexpr const char* Event_CheckPassTip = "Event_CheckPassTip";
    static constexpr const char* Event_CheckMergePassTip = "Event_CheckMergePassTip";
    static constexpr const char* Event_MergePassEnd = "Event_MergePassEnd";
    static constexpr const char* Event_BuyMergeVipPassSuccess = "Event_BuyMergeVipPassSuccess";
    static constexpr const char* Event_BuyMergeDeluxePassSuccess = "Event_BuyMergeDeluxePassSuccess";
    static constexpr const char* Event_BuyMergeUpgradePassSuccess = "Event_BuyMergeUpgradePassSuccess";
    static constexpr const char* Event_BuyInfiniteGiftSuccess = "Event_BuyInfiniteGiftSuccess";
    static constexpr const char* Event_BuyMergeMiniPackSuccess = "Event_BuyMergeMiniPackSuccess";
    // Not to be confused with MissionEvent_UpdateTaskProgress, the last constant of the struct:
    // the names hold the same words in another order, but the texts differ and so do their
    // listeners.
    static constexpr const char* MissionEvent_TaskProgressUpdate = "MissionEvent_TaskProgressUpdate";
    static constexpr const char* MissionEvent_TaskProgressCompleted = "MissionEvent_TaskProgressCompleted";
    static constexpr const char* MissionEvent_PuzzleBoxRewardClaimed = "MissionEvent_PuzzleBoxRewardClaimed";
    // From here on the texts mostly split the name with underscores, but not by a fixed rule:
    // PiggyBank_LevelUp keeps words together that Special_Offer_Finish takes apart. Copying the
    // constant is the only reliable way to get the text.
    static constexpr const char* ReturnNormalRoom = "Return_Normal_Room";
    static constexpr const char* FinishMusicInTreasure = "Finish_Music_InTreasure";
    static constexpr const char* FinishMusicInRoom = "Finish_Music_InRoom";
    static constexpr const char* PiggyBankLevelUp = "PiggyBank_LevelUp";
    static constexpr const char* SpecialOfferFinish = "Special_Offer_Finish";
    // A different event from HalloweenGift25Finish below, whose text has Gift in it.
    static constexpr const char* HalloweenFinish = "Halloween_Finish";
    static constexpr const char* EnergyGiftFinish = "EnergyGift_Finish";
    static constexpr const char* PlayerAvatarChange = "Player_Avatar_Change";
    static constexpr const char* RaceStartNewRound = "Race_Start_NewRound";
    static constexpr const char* RaceButtonSplash = "RaceButton_Splash";
    static constexpr const char* WinterSaleFinish = "WinterSale_Finish";
    // Name and text disagree on two words: the constant says Winter and Update, the text says
    // WinterSale and Splash.
    static constexpr const char* WinterButtonUpdate = "WinterSale_Button_Splash";
    static constexpr const char* DungeonQuestBtnUpdate = "Dungeon_Quest_Btn_Update";
    // Three endings are close here: Christmas_Finish, Gold_Christmas_Finish and, further down,
    // Christmas_Gift_Finish. Each is its own event, so ending one offer does not signal the
    // others.
    static constexpr const char* ChristmasFinish = "Christmas_Finish";
    static constexpr const char* ChristmasButtonUpdate = "Christmas_Button_Update";
    static constexpr const char* GoldChristmasFinish = "Gold_Christmas_Finish";
    static constexpr const char* NewYearFinish = "NewYear_Finish";
    static constexpr const char* LunarNYFinish = "LunarNY_Finish";
    static constexpr const char* LunarNYButtonUpdate = "LunarNY_Button_Update";
    static constexpr const char* ValentineFinish = "Valentine_Finish";
    static constexpr const char* PatrickGiftFinish = "Patrick_Gift_Finish";
    static constexpr const char* PatrickGiftUpdate = "Patrick_Gift_Update";
    static constexpr const char* DungeonQuestWin = "Dungeon_Quest_Win";
    static constexpr const char* WeekendGiftFinish = "Weekend_Gift_Finish";
    static constexpr const char* WeekendGiftUpdate = "Weekend_Gift_Update";
    // Some offers have only a Finish event, as this one does, while others, such as the Easter
    // gift, have an Update event as well. Code that treats offers alike cannot count on both being
    // there.
    static constexpr const char* SpringGiftFinish = "Spring_Gift_Finish";
    static constexpr const char* PassProgressUpdate = "Pass_Progress_Update";
    // This text begins Pass_Button_Splash_Tip, which in turn is the tail of
    // MergePass_Button_Splash_Tip. Only a comparison of whole strings keeps the three apart.
    static constexpr const char* PassButtonSplash = "Pass_Button_Splash";
    static constexpr const char* PassButtonSplashTip = "Pass_Button_Splash_Tip";
    static constexpr const char* EasterGiftFinish = "Easter_Gift_Finish";
    static constexpr const char* EasterGiftUpdate = "Easter_Gift_Update";
    static constexpr const char* MotherFestivalGiftFinish = "Mother_Festival_Gift_Finish";
    static constexpr const char* MotherFestivalGiftUpdate = "Mother_Festival_Gift_Update";
    static constexpr const char* AnniversaryGiftFinish = "Anniversary_Gift_Finish";
    static constexpr const char* FatherFestivalGiftFinish = "Father_Festival_Gift_Finish";
    static constexpr const char* FatherFestivalGiftUpdate = "Father_Festival_Gift_Update";
    static constexpr const char* JulyGiftFinish = "July_Gift_Finish";
    static constexpr const char* JulyGiftUpdate = "July_Gift_Update";
    static constexpr const char* CardPackMainViewSplash = "CardPack_MainView_Splash";
    static constexpr const char* CardPackGroupItemHideNew = "CardPack_GroupItem_Hide_New";
    static constexpr const char* CardPackOpen = "CardPack_Open";
    static constexpr const char* CardPackSplashButtonRedPoint = "CardPack_Splash_Button_Red_Point";
    static constexpr const char* CardPackSplashShopRedPoint = "CardPack_Splash_Shop_Red_Point";
    static constexpr const char* SurfSeasonGiftFinish = "SurfSeason_Gift_Finish";
    static constexpr const char* MergePassButtonSplashTip = "MergePass_Button_Splash_Tip";
    // This and the next entry have Event_ in the constant but not in the text, unlike
    // Event_MergePassEnd above, where both have it.
    static constexpr const char* Event_MergePassTaskFinish = "MergePass_Task_Finish";
    static constexpr const char* Event_SuperLightBallEnd = "SuperLightBall_End";
    static constexpr const char* MusicSeasonGiftFinish = "Music_Season_Gift_Finish";
    static constexpr const char* MusicSeasonGiftUpdate = "Music_Season_Gift_Update";
    static constexpr const char* SummerParkGiftFinish = "Summer_Park_Gift_Finish";
    static constexpr const char* SummerParkGiftUpdate = "Summer_Park_Gift_Update";
    static constexpr const char* AutumnGiftFinish = "Autumn_Gift_Finish";
    static constexpr const char* MergeDessertUpdateShovel = "MergeDessert_Update_Shovel";
    static constexpr const char* MergeDessertTopItemSplashProgress = "MergeDessert_TopItem_Splash_Progress";
    static constexpr const char* MergeDessertJudgeShowButton = "MergeDessert_Judge_Show_Button";
    static constexpr const char* MergeDessertGiftBuy = "MergeDessert_Gift_Buy";
    static constexpr const char* MergeDessertGiftOpen = "MergeDessert_Gift_Open";
    static constexpr const char* HarvestGiftUpdate = "Harvest_Gift_Update";
    static constexpr const char* HarvestGiftFinish = "Harvest_Gift_Finish";
    static constexpr const char* MergeHamburgerUpdateTopItemRedTip = "MergeHamburger_Update_TopItem_Red_Tip";
    static constexpr const char* MergeHamburgerTopItemSplashProgress = "MergeHamburger_TopItem_Splash_Progress";
    static constexpr const char* MergeHamburgerTopItemSplashRanking = "MergeHamburger_TopItem_Splash_Ranking";
    static constexpr const char* CampingGiftFinish = "Camping_Gift_Finish";
    static constexpr const char* CampingGiftUpdate = "Camping_Gift_Update";
    static constexpr const char* InfiniteGiftFinish = "Infinite_Gift_Finish";
    static constexpr const char* InfiniteGiftUpdate = "Infinite_Gift_Update";
    // The number 25 is in the constant's name only. The text is Halloween_Gift_Finish, and the
    // Update entry that follows leaves the number out in the same way.
    static constexpr const char* HalloweenGift25Finish = "Halloween_Gift_Finish";
    static constexpr const char* HalloweenGift25Update = "Halloween_Gift_Update";
    static constexpr const char* MergeMiniGalleryCheckReward = "MergeMini_Gallery_Check_Reward";
    static constexpr const char* MergeMiniGalleryUpdateTopProgress = "MergeMini_Gallery_Update_Top_Progress";
    static constexpr const char* BlackFridayGiftFinish = "BlackFriday_Gift_Finish";
    static constexpr const char* ChristmasGiftFinish = "Christmas_Gift_Finish";
    static constexpr const char* ChristmasGiftUpdate = "Christmas_Gift_Update";
    static constexpr const char* MergeMiniPackUpdate = "MergeMiniPack_Update";
    static constexpr const char* MergeMiniPackFinish = "MergeMiniPack_Finish";
    static constexpr const char* MergeMiniPackSplashPackRedPoint = "MergeMiniPack_Splash_Pack_Red_Point";
    static constexpr const char* CollectProgressUpdate = "Collect_Progress_Update";
    static constexpr const char* CollectActivityFinish = "Collect_Activity_Finish";
    static constexpr const char* CollectButtonSplash = "Collect_Button_Splash";
    static constexpr const char* CouponFinish = "Coupon_Finish";
    static constexpr const char* SplashCouponUI = "Splash_Coupon_UI";
    static constexpr const char* SplashMergeShopRedPoint = "Splash_Merge_Shop_Red_Point";
    // These three start with ActivityMerge, while the entries for the merge board that mention
    // ActivityMerge start with MergeEvent_. A listener has to take the constant from the right
    // group.
    static constexpr const char* ActivityMergeSplashButton = "ActivityMerge_Splash_Button";
    static constexpr const char* ActivityMergeEnd = "ActivityMerge_End";
    static constexpr const char* ActivityMergeSplashTopItemRedPoint = "ActivityMerge_Splash_TopItem_Red_Point";
    static constexpr const char* MergeGalleryMoveToReward = "MergeGallery_MoveToReward";
    static constexpr const char* MergeGallerySplashRedPoint = "MergeGallery_Splash_Red_Point";
    static constexpr const char* PoolPartyButtonSplash = "PoolParty_Button_Splash";
    static constexpr const char* PoolPartyFinish = "PoolParty_Finish";
    static constexpr const char* ReturnRewardsFinish = "ReturnRewards_Finish";
    static constexpr const char* ReturnRewardsButtonSplash = "ReturnRewards_Button_Splash";
    // The text stops at UpdateTask, without the Progress of the name, which also sets it apart
    // from MissionEvent_TaskProgressUpdate.
    static constexpr const char* MissionEvent_UpdateTaskProgress = "MissionEvent_UpdateTask";
};

}  // namespace Game
