/*
 * Gives compile-time names to the texts by which features ask for templates, pictures, atlases and
 * scenes; it loads nothing itself. Each constant points to a literal that lives for the whole run,
 * so it can be copied freely and is never freed. The constant's name and its text are independent:
 * renaming the constant affects only code, while changing the text asks for another asset. The
 * compiler cannot check a text against the catalogue, so a misspelt key shows up only when it is
 * used.
 */
#pragma once

/// The catalogue keys that several features share, so that each is written once.
namespace Game::AddressableRes {

// Shared templates and sheets.
constexpr const char* CommonPrefab_LoadingScene = "LoadingScene/LoadingScene";
// The prefix CommonPrefab belongs to the constant and not to the key, whose folder is
// "Common/Game". A key cannot be built from a constant's name.
constexpr const char* CommonPrefab_GoalNode = "Common/Game/GoalNode";
constexpr const char* CommonPrefab_RewardNode = "Common/Game/RewardNode";
// The 1 and 2 are part of two separate texts, not an index worked out here. A third variant would
// need a constant of its own.
constexpr const char* CommonPrefab_SmallRewardNode1 = "Common/Game/SmallRewardNode1";
constexpr const char* CommonPrefab_SmallRewardNode2 = "Common/Game/SmallRewardNode2";
// The four guide keys from here on share one folder, so moving that folder means changing all four
// texts together.
constexpr const char* CommonPrefab_GuideLayer = "Common/Guide/GuideLayer";
constexpr const char* CommonPrefab_GuideContent = "Common/Guide/GuideContent";
constexpr const char* CommonPrefab_GuideArrow = "Common/Guide/GuideArrow";
constexpr const char* CommonPrefab_GuideHand = "Common/Guide/GuideHand";
constexpr const char* GamePrefab_GameSettings = "GameScene/GameSettings";
// Lies one folder deeper than the GameScene keys on either side of it, in "Elements".
constexpr const char* GamePrefab_TileGeneratorNode = "GameScene/Elements/TileGeneratorNode";
constexpr const char* GamePrefab_UseBoosterLayer = "GameScene/UseBoosterLayer";
// These sheets are keyed by a path that ends in ".png", while AvatarAtlas and its neighbours
// further down are bare names. One form cannot stand in for the other.
constexpr const char* CommonSpriteAtlas_Goals = "Goals/Goals.png";
constexpr const char* CommonSpriteAtlas_Common = "Common/Common.png";
constexpr const char* SpriteAtlas_PBMainAlert = "PiggyBank/PBMainAlert.png";
constexpr const char* WeekendGiftButton = "Common/Button/WeekendGiftButton";
// A whole key, ending included, as is the magnifier's. The caller passes it as it is and adds
// nothing, unlike with PropIconWebp.
constexpr const char* WeeklyMissionGem = "WeeklyMission/mission_gem.bytes";
constexpr const char* WeeklyMissionMagnifier = "WeeklyMission/mission_magnifier.bytes";

// The shop.
constexpr const char* ShopWebpResKey = "ShopItems/ShopWebps";
constexpr const char* PropWebpResKey = "ShopItems/PropWebps";
constexpr const char* BuyGoldItemKey = "ShopItems/BuyGoldItem";
constexpr const char* PrinceTreasure = "ShopItems/PrinceTreasure";
constexpr const char* SpecialOffer = "ShopItems/SpecialOffer";
// The spelling "RemoveAbs" is in the text as well as in the constant, so respelling the text alone
// would ask for a different key.
constexpr const char* ShopRemoveAbs = "ShopItems/RemoveAbs";
constexpr const char* ShopAdFreeGold = "ShopItems/AdFreeGold";
constexpr const char* SpecialPackShopItem = "ShopItems/SpecialPackShopItem";
constexpr const char* PiggyShopItem = "ShopItems/PiggyShopItem";

// Building, and the level scene.
constexpr const char* AlertPrefab_Build = "Alert/Build/BuildAlert";
// The goals panel has a plain, a Hard and a SuperHard key, and SkillUI below has the same three.
// HelpGoalsUI has only the plain one, so adding a suffix to it gives a text that is not listed
// here.
constexpr const char* GamePrefab_GoalsUI = "GameScene/GoalsUI";
constexpr const char* GamePrefab_GoalsUIHard = "GameScene/GoalsUIHard";
constexpr const char* GamePrefab_GoalsUISuperHard = "GameScene/GoalsUISuperHard";
constexpr const char* GamePrefab_HelpGoalsUI = "GameScene/HelpGoalsUI";
constexpr const char* GamePrefab_SkillUI = "GameScene/SkillUI";
constexpr const char* GamePrefab_SkillUIHard = "GameScene/SkillUIHard";
constexpr const char* GamePrefab_SkillUISuperHard = "GameScene/SkillUISuperHard";
// The text has underscores that the constant lacks: "Open_Sadfishing", and "Open_Sadfishing_Low"
// for the next one. Copy the text rather than deriving it from the name.
constexpr const char* GamePrefab_OpenSadfishing = "GameScene/Help/Open_Sadfishing";
constexpr const char* GamePrefab_OpenSadfishingLow = "GameScene/Help/Open_Sadfishing_Low";
constexpr const char* GamePrefab_HelpSadfishing = "GameScene/Help/Help_Sadfishing";
constexpr const char* GamePrefab_HelpSelectUI = "GameScene/Help/HelpSelectUI";
constexpr const char* WebpElements = "GameScene/WebpElements";
// Easy to confuse with AlertPrefab_Build. That one is "Alert/Build/BuildAlert", while this one
// lies in "Alert/MainScene" beside the home screen's views.
constexpr const char* ViewPrefab_Build = "Alert/MainScene/BuildView";

// Rewards and their effects.
constexpr const char* Prefab_RewardPanel = "Rewards/RewardPanel";
// This key and RewardLife each have a second form ending in "200". The number is only part of the
// text; nothing here reads it as a size.
constexpr const char* Prefab_ImageFlyProp = "Other/ImageFlyProp";
constexpr const char* Prefab_ImageFlyProp200 = "Other/ImageFlyProp200";
constexpr const char* Prefab_RewardLife = "Other/RewardLife";
constexpr const char* Prefab_RewardLife200 = "Other/RewardLife200";
constexpr const char* Prefab_CoinUI = "Common/UI/CoinUI";
constexpr const char* Prefab_ExpUI = "Common/UI/ExpUI";
// The event variants below repeat this text and add an underscore and a suffix, as in
// "Other/GetPropRewardTextRoot_MergeDessert". Each is written out in full, so a search for a whole
// key finds its constant.
constexpr const char* Prefab_GetPropRewardTextRoot = "Other/GetPropRewardTextRoot";
constexpr const char* Prefab_GetPropRewardTextRoot_ChristmasPass = "Other/GetPropRewardTextRoot_ChristmasPass";
constexpr const char* Prefab_GetPropRewardTextRoot_MergePass_1 = "Other/GetPropRewardTextRoot_MergePass_1";
constexpr const char* Prefab_GetPropRewardTextRoot_MergePass_2 = "Other/GetPropRewardTextRoot_MergePass_2";
constexpr const char* Prefab_GetPropRewardTextRoot_MergeDessert = "Other/GetPropRewardTextRoot_MergeDessert";
constexpr const char* Prefab_GetPropRewardTextRoot_MergeHamburger = "Other/GetPropRewardTextRoot_MergeHamburger";
constexpr const char* Prefab_GetPropRewardTextRoot_InfiniteGift_FilmWeek =
    "Other/GetPropRewardTextRoot_InfiniteGift_FilmWeek";
constexpr const char* Prefab_GetPropRewardTextRoot_InfiniteGift_Donut =
    "Other/GetPropRewardTextRoot_InfiniteGift_Donut";
constexpr const char* Prefab_GetPropRewardTextRoot_MushroomGallery = "Other/GetPropRewardTextRoot_MushroomGallery";
// A gallery's "_Final" text is a key beside the plain one and does not replace it. The mushroom
// and sailing galleries each have both.
constexpr const char* Prefab_GetPropRewardTextRoot_MushroomGallery_Final =
    "Other/GetPropRewardTextRoot_MushroomGallery_Final";
constexpr const char* Prefab_GetPropRewardTextRoot_SailingGallery = "Other/GetPropRewardTextRoot_SailingGallery";
constexpr const char* Prefab_GetPropRewardTextRoot_SailingGallery_Final =
    "Other/GetPropRewardTextRoot_SailingGallery_Final";
constexpr const char* Prefab_GetPropRewardTextRoot_MergeMiniPack_Sailing =
    "Other/GetPropRewardTextRoot_MergeMiniPack_Sailing";
constexpr const char* Prefab_GetPropRewardTextRoot_MergeMiniPack_Mushroom =
    "Other/GetPropRewardTextRoot_MergeMiniPack_Mushroom";
// The weekly missions leave the GetPropRewardTextRoot stem and use "RewardText_", and the three
// RewardTxt constants below use "RewardTxt_". Code that built keys from an event's name by one
// pattern would miss these.
constexpr const char* RewardText_WeeklyMission1 = "Other/RewardText_WeeklyMission1";
constexpr const char* RewardText_WeeklyMission2 = "Other/RewardText_WeeklyMission2";
constexpr const char* Prefab_UIPropTip = "Other/UIPropTip";
// The underscore before "Add" is in the text but not in the constant.
constexpr const char* Prefab_UIPropTipAdd = "Other/UIPropTip_Add";
constexpr const char* Prefab_RewardTxt_PoolParty = "Other/RewardTxt_PoolParty";
constexpr const char* Prefab_RewardTxt_ReturnRewards = "Other/RewardTxt_ReturnRewards";
constexpr const char* Prefab_RewardTxt_CardFinal = "Other/RewardTxt_CardFinal";
constexpr const char* Prefab_PropAvatarFrame = "Other/PropAvatarFrame";
constexpr const char* Prefab_PassPropReward = "Other/PassPropReward";
constexpr const char* Prefab_MoveStar = "Other/MoveStar";
constexpr const char* Prefab_StarIcon = "Other/StarIcon";
constexpr const char* Prefab_MagicStickIcon = "Other/MagicStickIcon";
constexpr const char* Prefab_UI_Sparks = "Rewards/UI_Sparks";
constexpr const char* Bottom_Unlock = "Common/UI/Bottom_Unlock";
constexpr const char* Prefab_MediumSparks = "Rewards/MediumSparks";
constexpr const char* Prefab_SparksPopIn = "Rewards/SparksPopIn";
constexpr const char* Prefab_PropBornStars = "Rewards/PropBornStars";
constexpr const char* PrefabUI_TinyProp = "Rewards/UI/TinyProp";
// Ends like Prefab_MediumSparks, but lies in the subfolder "UI". The last part of a key is
// therefore not unique, so compare or log the whole text.
constexpr const char* PrefabUI_MediumSparks = "Rewards/UI/MediumSparks";
constexpr const char* PrefabUI_TinyStarOverUI = "Rewards/UI/TinyStarOverUI";
constexpr const char* PrefabUI_Effect_PropFlyLight = "Rewards/UI/Effect_PropFlyLight";
constexpr const char* PrefabUI_Effect_PropFlyLight_Mask = "Rewards/UI/Effect_PropFlyLight_Mask";
// Lies in "Other", although the PrefabUI constants above it lie in "Rewards/UI".
constexpr const char* PrefabUI_GetSparks_GameSuccess = "Other/GetSparks_GameSuccess";
constexpr const char* AvatarItem = "Common/Item/AvatarItem";
constexpr const char* StoryItem = "Common/Item/StoryItem";
constexpr const char* PropInPlayOnItem = "Common/Item/PropInPlayOnItem";
constexpr const char* PlotLoading = "Common/Loading/PlotLoading";
// The folder is written "MusicHall" here and "Musichall" in the Treasure pictures below. As
// strings the two differ, so neither can be formed from the other by changing only the last part.
constexpr const char* MusicBox = "MusicHall/MusicBoxObj";
constexpr const char* Prefab_CardPackFlyStar = "Rewards/CardPackFlyStar";

// Pictures. A key without ".bytes" is a prefix that its user completes.
constexpr const char* PropIconWebp = "Props/";
// Shows the form of a completed PropIconWebp: "Props/" followed by "big_star.bytes" gives exactly
// this key.
constexpr const char* BigStar = "Props/big_star.bytes";
constexpr const char* BigKey = "Props/big_key.bytes";
constexpr const char* BigMagicStick = "Props/big_magic_stick.bytes";
// The numbers do not follow the order of these four constants: House is 01, Sky 03, Room 02 and Bg
// 06. A picture cannot be found by counting from the first.
constexpr const char* TreasureHouse = "Musichall/musichall_bg01.bytes";
constexpr const char* TreasureSky = "Musichall/musichall_bg03.bytes";
constexpr const char* TreasureRoom = "Musichall/musichall_bg02.bytes";
constexpr const char* TreasureBg = "Musichall/musichall_bg06.bytes";
constexpr const char* TurntableBg004 = "TurnTable/turntable_bg_004.bytes";
// A prefix, although it looks nearly whole: completed with "1.bytes", for example, it would read
// "PiggyBank/Piggy_bg01.bytes". The ear and the shadow beside it are whole keys and take no
// ending.
constexpr const char* BigPig = "PiggyBank/Piggy_bg0";
constexpr const char* BigPigEar = "PiggyBank/Piggy_ear.bytes";
constexpr const char* BigPigShadow = "PiggyBank/Piggy_shadow.bytes";
// Also a prefix, but from "MainScene" and not "PiggyBank", so the small and big pigs differ in
// more than their endings.
constexpr const char* SmallPig = "MainScene/piggybank_main_0";
constexpr const char* WinStreakReward = "Magicbox/wsbox0";
// The closing underscore means that the number 01 is already complete and a further part follows
// it. The retention pictures after this one are whole keys, numbered 02 to 08.
constexpr const char* WinStreakRetention = "Retention/retention_bg01_";
constexpr const char* AirShipRetention = "Retention/retention_bg02.bytes";
constexpr const char* BalloonRetention = "Retention/retention_bg03.bytes";
constexpr const char* DungeonQuestRetention = "Retention/retention_bg04.bytes";
// These four run Red, Top, Bomb, Rainbow, while the Home_CollectButton constants run Red, Bomb,
// Top, Rainbow. Pairing the two groups by position would swap Top and Bomb, so pair them by name.
constexpr const char* CollectRetention_Red = "Retention/retention_bg05.bytes";
constexpr const char* CollectRetention_Top = "Retention/retention_bg06.bytes";
constexpr const char* CollectRetention_Bomb = "Retention/retention_bg07.bytes";
constexpr const char* CollectRetention_Rainbow = "Retention/retention_bg08.bytes";

// Sprite atlases, by name.
constexpr const char* RoleAnneAtlas = "RoleAnneAtlas";
// In this group the text equals the constant's own name, with no folder or ending. Renaming a
// constant must still leave its text alone.
constexpr const char* RoleCharlesAtlas = "RoleCharlesAtlas";
constexpr const char* AvatarAtlas = "AvatarAtlas";
constexpr const char* FrameAtlas = "FrameAtlas";
constexpr const char* BottomBarAtlas = "BottomBarAtlas";
constexpr const char* VoyageMapAtlas = "VoyageMapAtlas";
constexpr const char* CardPageAtlas = "CardPageAtlas";
constexpr const char* MissionAtlas = "MissionAtlas";

// Scenes.
constexpr const char* Scenes_LevelEditor = "LevelEditor/LevelEditor";
constexpr const char* Scenes_BuildEditor = "LevelEditor/BuildEditor";
constexpr const char* Scenes_LevelList = "LevelEditor/LevelList";
constexpr const char* Scenes_Game = "Game/GameScene";
constexpr const char* Scenes_Home = "Home/HomeScene";
// The scene's key. CommonPrefab_LoadingScene, "LoadingScene/LoadingScene", is a different text
// listed among the templates, so take care which of the two a call expects.
constexpr const char* Scenes_Loading = "Home/LoadingScene";
constexpr const char* Scenes_Merge = "Game/MergeGame";
// The "CG" is only in the constant; the key ends in "HelpGameScene".
constexpr const char* Scenes_HelpCG = "Game/HelpGameScene";

// The home screen.
constexpr const char* WebpAtlas_TownLock = "Merge/MergeScene/TownLockAtlas";
constexpr const char* Home_HomeView = "Alert/MainScene/HomeView";
constexpr const char* Home_EventView = "Alert/MainScene/EventView";
constexpr const char* Home_ShopView = "Alert/MainScene/ShopView";
constexpr const char* Home_AreasView = "Alert/MainScene/AreasView";
// Listed beside AreasView, as Setting3View is beside SettingView. Nothing here chooses between
// them: the caller decides by the constant it names.
constexpr const char* Home_OldAreasView = "Alert/MainScene/OldAreasView";
constexpr const char* Home_SettingView = "Alert/MainScene/SettingView";
constexpr const char* Home_Setting3View = "Alert/MainScene/Setting3View";
constexpr const char* Home_BlackFridayGiftButton = "Common/Button/BlackFridayGiftButton";
constexpr const char* Home_AutumnGiftButton = "Common/Button/AutumnGiftButton";
constexpr const char* Home_SurfSeasonGiftButton = "Common/Button/SurfSeasonGiftButton";
constexpr const char* Home_AnniversaryButton = "Common/Button/AnniversaryButton";
constexpr const char* Home_FatherFestivalButton = "Common/Button/FatherFestivalButton";
constexpr const char* Home_MotherFestivalButton = "Common/Button/MotherFestivalButton";
constexpr const char* Home_PassButton = "Common/Button/PassButton";
// A seasonal variant has its own full key, so the plain PassButton text stays valid beside it.
constexpr const char* Home_PassButton_Christmas = "Common/Button/PassButton_Christmas";
constexpr const char* Home_VersionUpdateBtn = "Common/Button/VersionUpdateBtn";
constexpr const char* Home_ValentineButton = "Common/Button/ValentineButton";
constexpr const char* Home_PatrickGiftButton = "Common/Button/PatrickGiftButton";
constexpr const char* Home_SpringSaleButton = "Common/Button/SpringSaleButton";
constexpr const char* Home_HalloweenButton = "Common/Button/HalloweenButton";
constexpr const char* Home_WinterSaleButton = "Common/Button/WinterSaleButton";
constexpr const char* Home_ChristmasButton = "Common/Button/ChristmasButton";
constexpr const char* Home_GoldChristmasButton = "Common/Button/GoldChristmasButton";
constexpr const char* Home_NewYearButton = "Common/Button/NewYearButton";
// The constant says Gift, but the text ends in "LunarNYButton". Home_MusicSeasonButton and
// Home_SummerParkButton do the reverse, with "GiftButton" only in the text.
constexpr const char* Home_LunarNYGiftButton = "Common/Button/LunarNYButton";
constexpr const char* Home_EasterGiftButton = "Common/Button/EasterGiftButton";
constexpr const char* Home_CollectButton_Red = "Common/Button/CollectButton_Red";
constexpr const char* Home_CollectButton_Bomb = "Common/Button/CollectButton_Bomb";
constexpr const char* Home_CollectButton_Top = "Common/Button/CollectButton_Top";
constexpr const char* Home_CollectButton_Rainbow = "Common/Button/CollectButton_Rainbow";
constexpr const char* Home_PoolPartyButton = "Common/Button/PoolPartyButton";
constexpr const char* Home_ReturnRewardsButton = "Common/Button/ReturnRewardsButton";
constexpr const char* Home_JulyGiftButton = "Common/Button/JulyGiftButton";
// The spelling "Aisa" is part of the key too, so constant and text cannot be respelt as if they
// were one thing.
constexpr const char* Home_CardButton_Aisa = "Common/Button/CardButton_Aisa";
constexpr const char* Home_CardButton_Europe = "Common/Button/CardButton_Europe";
constexpr const char* Home_CardButton_Christmas = "Common/Button/CardButton_Christmas";
constexpr const char* Home_MergePassButton_Vacation = "Common/Button/MergePassButton_Vacation";
constexpr const char* Home_MergePassButton_Christmas = "Common/Button/MergePassButton_Christmas";
constexpr const char* Home_CouponButton = "Common/Button/CouponButton";
constexpr const char* Home_MergeSailingButton = "Common/Button/MergeSailingButton";
constexpr const char* Home_SuperLightBallButton = "Common/Button/SuperLightBallButton";
constexpr const char* Home_MusicSeasonButton = "Common/Button/MusicSeasonGiftButton";
constexpr const char* Home_SummerParkButton = "Common/Button/SummerParkGiftButton";
constexpr const char* Home_HarvestGiftButton = "Common/Button/HarvestGiftButton";
constexpr const char* Home_CampingGiftButton = "Common/Button/CampingGiftButton";
// A different key from Home_HalloweenButton above, which has neither "Gift" nor "_25" in its text.
constexpr const char* Home_HalloweenGiftButton_25 = "Common/Button/HalloweenGiftButton_25";
constexpr const char* Home_InfiniteGiftButton_FilmWeek = "Common/Button/InfiniteGiftButton_FilmWeek";
constexpr const char* Home_InfiniteGiftButton_Donut = "Common/Button/InfiniteGiftButton_Donut";
// Suffixes add up in order, first the theme and then the season: "_FilmWeek" and then
// "_Christmas". The Donut key below is formed the same way.
constexpr const char* Home_InfiniteGiftButton_FilmWeek_Christmas =
    "Common/Button/InfiniteGiftButton_FilmWeek_Christmas";
constexpr const char* Home_InfiniteGiftButton_Donut_Christmas = "Common/Button/InfiniteGiftButton_Donut_Christmas";
constexpr const char* Home_WeeklyMission1Button = "Common/Button/WeeklyMission1Button";
constexpr const char* Home_WeeklyMission2Button = "Common/Button/WeeklyMission2Button";
// The two tips lie in "Common/UI", not in "Common/Button" with the mission buttons above.
constexpr const char* Home_MissionsItemTip1 = "Common/UI/MissionsItemTip1";
constexpr const char* Home_MissionsItemTip2 = "Common/UI/MissionsItemTip2";

// The merge game and the town.
constexpr const char* Merge_Town = "Merge/MergeScene/TownRoot";
// The area keys extend Merge_Town's text with "_Area1" and "_Area2"; the town's own text carries
// no area.
constexpr const char* Merge_Town_Area1 = "Merge/MergeScene/TownRoot_Area1";
constexpr const char* Merge_Town_Area2 = "Merge/MergeScene/TownRoot_Area2";
constexpr const char* Merge_BuildUpTask = "Merge/UI/BuildUpTask";
constexpr const char* Merge_BuildTip = "Merge/UI/BuildTip";
constexpr const char* Merge_BuildLevelUp = "Merge/MergeScene/BuildingLevelUp";
constexpr const char* Merge_Train = "Merge/MergeScene/Prefabs/Train";
constexpr const char* Merge_Fish = "Merge/MergeScene/Prefabs/Fish";
constexpr const char* Merge_Seagull = "Merge/MergeScene/Prefabs/Seagull";
constexpr const char* Merge_FingerTip = "Merge/Effects/Finger_Tip_merge";
constexpr const char* Merge_FingerTip_UI = "Merge/Effects/Finger_Tip_merge_UI";
constexpr const char* Merge_BoardLine = "Merge/Effects/BoardLine";
// The UI forms follow no single pattern. The finger tip's stays in "Merge/Effects" and ends in
// "_UI", while this one moves to "Merge/UIMerge" and puts "UI" in front.
constexpr const char* Merge_UIBoardLine = "Merge/UIMerge/UIBoardLine";
constexpr const char* Merge_TaskView = "Alert/Merge/MergeTaskView";
constexpr const char* Merge_TaskFinishView = "Alert/Merge/MergeTaskFinishView";
constexpr const char* Merge_TaskUnlockView = "Alert/Merge/MergeTaskUnlockView";
// Lies in "WebpAtlas", outside the "Merge" folder, so a search by that folder's name does not find
// it.
constexpr const char* Merge_TargetWebps = "WebpAtlas/MergeTargetWebps";
constexpr const char* Merge_BoardSlotPage = "Merge/Chess/BoardSlotPage";
constexpr const char* Merge_BoardSlotPage_B = "Merge/Chess/BoardSlotPage_B";
constexpr const char* Merge_GamePage = "Merge/Chess/GamePage";
constexpr const char* Merge_RoleBgGlowUI = "Merge/Effects/Merge_RoleBgGlowUI";
constexpr const char* Merge_InfoBlueBg = "Merge/MergeCommon/merge_bg26.bytes";
constexpr const char* Merge_InfoGreenBg = "Merge/MergeCommon/merge_bg27.bytes";
// The numbers go from 26 and 27 straight to 32, so this background cannot be reached by adding one
// to the last.
constexpr const char* Merge_InfoLockBg = "Merge/MergeCommon/merge_bg32.bytes";
constexpr const char* Merge_ChessSell = "Merge/UI/ChessSell";
// The text is just "SellTip"; "ChessInfo" appears only in the constant.
constexpr const char* Merge_ChessInfoSellTip = "Merge/UI/SellTip";

// The help house.
constexpr const char* Help_ChangeAttire = "Help/ChangeAttire";

}  // namespace Game::AddressableRes
