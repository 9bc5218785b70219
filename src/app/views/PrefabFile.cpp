/*
 * Turns a popup's type into the path of its template. Each table lists the popups of one folder,
 * kFolders pairs the tables with their folder paths, and GetAlertPrefabFile searches them in that
 * order and joins path and name. BaseView::InitAlertType stores the result as the view's key. A
 * new popup needs a row in the table of its folder, and a new folder needs both a table and a row
 * in kFolders.
 */
#include "app/views/PrefabFile.h"

#include <span>

namespace Game {
namespace {

using enum AlertType;

/// A popup and the name of its template, where that is not the popup's own name.
struct AlertFile {
    // The lookup compares this field alone, so the order of rows within a table matters only if a
    // type is repeated.
    AlertType type{};
    // Null means that the template is named as the enum constant is. Renaming such a constant
    // therefore changes the path, unless the former name is written here.
    const char* file = nullptr;
};

// One folder and the popups whose templates lie directly in it.
struct AlertFolder {
    // Ends with a slash, because the name is appended to it as it stands.
    const char* path;
    // Only a view of a table above; those are constants of the whole program, so it stays valid.
    std::span<const AlertFile> files;
};

// clang-format off
constexpr AlertFile kCommonFiles[] = {
    {GooglePlay, "GooglePlayView"}, {LevelView}, {LevelViewHard}, {LevelViewSuperHard}, {LevelCoinsView}, {BuyPropView},
    {BuyPropViewHard}, {BuyPropViewSuperHard}, {AboutUsView}, {AvatarView}, {LanuageView, "LanguageView"},
    {BuyLifeView}, {EarnStartView, "EarnStarsView"}, {ComingSoonView}, {UnlockNewRoomView, "UnlockView"}, {NameView},
    {BuildGiftView, "BuildGift"}, {PlotView}, {HelpStarView}, {AreaComplete, "AreaCompleteView"},
    {DoubleCoins, "DoubleCoinsView"}, {FreeStartRewards, "FreeRewardView"}, {ExtraMovesView, "ExtraMoves"},
    {VideoBuilding, "VideoBuildingView"}, {BigRewardsVeiw, "RewardsView"}, {TurnTableView, "Turntable"},
    {TurnTableHelp, "HelpTurnTableView"}, {TurnTableGift, "TurntableGift"}, {VersionUpdateTip, "VersionUpdate"},
    {VersionUpdateRewards}, {PlotOpenView, "Plot_Opening"}, {UnlockPropView}, {PromptView}, {AdvertiseView},
    {QuitGameView}, {MusicGift, "MusicGiftView"}, {EnterMusicAreaView}, {LevelTreasure, "LevelViewTreasure"},
    {MusicHelpView, "HelpMusicView"}, {TreasureFinishView}, {ExtraMovesViewHard, "ExtraMovesHard"},
    {ExtraMovesViewSuperHard, "ExtraMovesSuperHard"}, {PiggyPageView, "PiggyView"}, {HelpPiggyView}, {SpecialPackView},
    {HelpWinStreak, "HelpWinStreakView"}, {HalloweenGiftView}, {RaceStartView}, {RaceAirshipView}, {RaceBalloonView},
    {RaceAirshipHelpView}, {RaceBalloonHelpView}, {RaceGiftView, "RaceGift"}, {WinterSaleView}, {DungeonQuestStartView},
    {DungeonQuestMatchingView}, {DungeonQuestView}, {DungeonQuestGetRewardView}, {DungeonQuestHelpView},
    {Christmas24GiftView, "ChristmasGift24View"}, {GoldChristmasView}, {LevelViewFirst}, {LevelCoinsViewFirst},
    {EarnMagicStickView}, {NewYearGiftView}, {HelpBuildGiftView, "HelpBuildGift"},
    {HelpUnlockNewRoomView, "HelpUnlockView"}, {ShowBuildView}, {HelpMagicStickView}, {LunarNYGiftView},
    {ValentineGiftView}, {DungeonQuestCDView, "DungeonQuestCdView"}, {WeekendGiftView}, {PatrickGiftView},
    {SpringSaleView}, {PassMainView}, {PassStartView}, {PassEndView}, {HelpPassView}, {BuyPassView}, {BuyPassInEndView},
    {PassBonusBankView}, {PassSpecialRewardView}, {EasterGiftView}, {CouponView}, {MotherFestivalGiftView},
    {AnniversaryGiftView}, {FatherFestivalGiftView}, {CollectMainView_Single}, {CollectMainView_More},
    {HelpCollectView_Bomb, "CollectHelpView_Bomb"}, {HelpCollectView_Top, "CollectHelpView_Top"},
    {HelpCollectView_Rainbow, "CollectHelpView_Rainbow"}, {NormalGiftView, "NormalGift"}, {PoolPartyView},
    {ReturnRewardsView}, {JulyGiftView}, {CardStartView_Asia, "CardStartView"}, {CardMainView_Asia, "CardMainView"},
    {CardCollectView}, {CardPackOpenView}, {HelpCardView_Asia, "HelpCardView"},
    {CardStarShopView_Asia, "CardStarShopView"}, {CardPageView}, {CardPackInformationView},
    {CardGroupFinishView, "CardGroupFInishView"}, {HelpCardView_Europe}, {CardStarShopView_Europe},
    {CardMainView_Europe}, {CardStartView_Europe}, {SurfSeasonGiftView}, {MergePassStartView_Vacation},
    {MergePassFinishView_Vacation}, {MergePassTaskStartView_Vacation}, {MergePassBuyView_Vacation},
    {MergePassBuyUpgradeView_Vacation}, {MergePassBuyTipView_Vacation}, {MergePassBuyInEndView_Vacation},
    {MergePassBuySuccessView_Vacation}, {MergePassBuyDeluxeSuccessView_Vacation}, {MergePassMainView_Vacation},
    {MergePassGiftView}, {MergePassTaskFinishView}, {MergePassRemainView}, {SuperLightBallView},
    {HelpSuperLightBallView}, {UnlockSuperLightBallView}, {MusicSeasonGiftView}, {SummerParkGiftView},
    {CardEndView_Asia, "CardEndView"}, {CardEndView_Europe}, {AutumnGiftView}, {HarvestGiftView}, {CampingGiftView},
    {HalloweenGiftView_25}, {BlackFridayGiftView}, {ChristmasGiftView}, {HelpCardView_Christmas},
    {CardStarShopView_Christmas}, {CardMainView_Christmas}, {CardStartView_Christmas}, {CardEndView_Christmas},
    {PassMainView_Christmas}, {PassStartView_Christmas}, {PassEndView_Christmas}, {HelpPassView_Christmas},
    {BuyPassView_Christmas}, {BuyPassInEndView_Christmas}, {MergePassStartView_Christmas},
    {MergePassFinishView_Christmas}, {MergePassTaskStartView_Christmas}, {MergePassBuyView_Christmas},
    {MergePassBuyUpgradeView_Christmas}, {MergePassBuyTipView_Christmas}, {MergePassBuyInEndView_Christmas},
    {MergePassBuySuccessView_Christmas}, {MergePassBuyDeluxeSuccessView_Christmas}, {MergePassMainView_Christmas},
    {MergePassTaskFinishView_Christmas}, {MergeSailingHelpView, "HelpMergeSailingView"},
    {MushroomHelpView, "HelpMushroomView"},
    {SavesUnreadableView}, {SavesHeldView}, {SavesSavedView},
};
// Lies directly under "Alert/". The difficulty follows the word Alert in the file name, so
// GameStartHard gives "Alert/GameStartAlertHard" and the name has to be written out. BuildView and
// HelpBuildView go by their own names.
constexpr AlertFile kAlertFiles[] = {
    {GameStart, "GameStartAlert"}, {GameStartHard, "GameStartAlertHard"},
    {GameStartSuperHard, "GameStartAlertSuperHard"}, {GameFail, "GameFailAlert"}, {GameFailHard, "GameFailAlertHard"},
    {GameFailSuperHard, "GameFailAlertSuperHard"}, {LevelCompleted, "LevelCompletedAlert"},
    {LevelCompletedHard, "LevelCompletedAlertHard"}, {LevelCompletedSuperHard, "LevelCompletedAlertSuperHard"},
    {LevelGoals, "LevelGoalsAlert"}, {LevelGoalsHard, "LevelGoalsAlertHard"},
    {LevelGoalsSuperHard, "LevelGoalsAlertSuperHard"}, {LivesShop, "LifeShopAlert"}, {BuildView}, {HelpBuildView},
};
// The folder has the same name as the template, which makes the whole path
// "Alert/SpecialOfferAlert/SpecialOfferAlert".
constexpr AlertFile kSpecialOfferAlertFiles[] = {
    {SpecialOffer, "SpecialOfferAlert"},
};
// Built the same way, as "Alert/CoinShopAlert/CoinShopAlert". A row in kAlertFiles instead would
// lose the inner folder.
constexpr AlertFile kCoinShopAlertFiles[] = {
    {CoinShop, "CoinShopAlert"},
};
// The one folder outside "Alert/": TCStartAlert gives "TreasureChallenge/TCStartAlert". A name is
// no guide to the table, as LevelTreasure and TreasureFinishView are in kCommonFiles and
// TreasureSuccess is in kGameSceneFiles.
constexpr AlertFile kTreasureChallengeFiles[] = {
    {TCGameSuccess, "TCGameSuccessAlert"}, {TCStartAlert}, {TCEndAlert}, {TCHelpAlert},
};
// PBSaveCoins gives "Alert/PiggyBank/PBSaveCoinsAlert". PiggyPageView and HelpPiggyView are found
// in kCommonFiles, and PiggyGoldView in kGameSceneFiles.
constexpr AlertFile kPiggyBankFiles[] = {
    {PBMainAlert}, {PBSaveCoins, "PBSaveCoinsAlert"},
};
// Spelling is part of the path here: PasueView gives "Alert/GameScene/PasueView", and LevelSuccess
// gives "Alert/GameScene/LevelComPleteView". The Hard, SuperHard, First and Ads variants each need
// a row, since no suffix is worked out from the plain popup.
constexpr AlertFile kGameSceneFiles[] = {
    {PasueView}, {PasueViewHard}, {PasueViewSuperHard}, {QuitLevelView}, {QuitLevelViewHard}, {QuitLevelViewSuperHard},
    {PlayOn, "PlayOnView"}, {PlayOnHard, "PlayOnViewHard"}, {PlayOnSuperHard, "PlayOnViewSuperHard"},
    {GameSuccess, "GameSuccessView"}, {Pasue3View}, {Pasue3ViewHard}, {Pasue3ViewSuperHard}, {OutMoveView},
    {OutMoveViewHard}, {OutMoveViewSuperHard}, {LevelFailView}, {LevelFailViewHard}, {LevelFailViewSuperHard},
    {LevelCoinsFailView}, {ElementGuideView}, {LevelSuccess, "LevelComPleteView"},
    {TreasureSuccess, "TreasureSuccessView"}, {LevelFailViewTreasure}, {PiggyGoldView, "PiggyGold"}, {PlayOnViewFirst},
    {NewPlayOnView}, {NewPlayOnViewFirst}, {NewPlayOnViewHard}, {NewPlayOnViewSuperHard}, {NewPlayOnViewAds},
    {NewPlayOnViewAdsFirst}, {NewPlayOnViewAdsHard}, {NewPlayOnViewAdsSuperHard}, {NewExtraMovesView},
    {NewExtraMovesViewFirst}, {NewExtraMovesViewHard}, {NewExtraMovesViewSuperHard},
};
// Gives "Alert/MainScene/ShopView", a different folder from that of the purchase results in
// kShopFiles.
constexpr AlertFile kMainSceneFiles[] = {
    {ShopView},
};
// The prefix Merge is dropped from some file names and kept in others: MergeStoneInfoView gives
// "Alert/Merge/StoneInfoView", but MergeTipView keeps its name. MergeEnergyGiftView leads to a
// quite different one, "SpecialEnergyView". The MergePass popups, MergeSailingHelpView and
// MushroomHelpView are in kCommonFiles instead.
constexpr AlertFile kMergeFiles[] = {
    {HelpCashView}, {ChessInfoView}, {ChessInfoView1}, {ChessInfoView2}, {ChessInfoView3}, {MergeLevelUpView},
    {MergeStorehouseView}, {BuyEnergyView}, {BuyEnergyViewMaxLevel}, {MaterialHelpView}, {WareHouseHelpView},
    {MergePlotView}, {MergeToiletriesInfoView, "ToiletriesInfoView"}, {MergeEnergyGiftView, "SpecialEnergyView"},
    {BuyEnergyViewNoAds}, {FinishOrderView}, {MergeIceCreamInfoView, "IceCreamInfoView"},
    {MergeRequireInfoView, "RequireInfoView"}, {MergePokeBubbleView, "PokeBubbleView"},
    {MergeEnergyAssistView, "EnergyAssistView"}, {MergeSailingView}, {MergeSailingStartView}, {MergeSailingEndView},
    {MergeTipView}, {MergeSailingRemainView}, {MergeUpgradeItemView}, {MergeScissorsView},
    {MergeScissorsInfoView, "ScissorsInfoView"}, {MergeStoneInfoView, "StoneInfoView"},
    {MergeItemBoxInfoView, "ItemBoxInfoView"}, {MergeThreeChoiceBoxInfoView, "ThreeChoiceBoxInfoView"},
    {MergeThreeChoiceBoxView}, {MergeGalleryView},
    {MergeRequireInfoView_FinishingGear, "RequireInfoView_FinishingGear"}, {MergeBatteryOpenView, "BatteryOpenView"},
    {TapLevelUpChessInfoView}, {MergeAutoRequireInfoView, "AutoRequireInfoView"},
    {MergeBatteryInfoView, "BatteryInfoView"}, {MergeRequireInfoView_Bee, "RequireInfoView_Bee"},
    {MergeRequireInfoView_ElectricTool, "RequireInfoView_ElectricTool"}, {MushroomView}, {MushroomStartView},
    {MushroomEndView}, {MushroomRemainRewardsView}, {MushroomGalleryView}, {PrizeTicketInfoView}, {SailingGalleryView},
    {MergeRequireInfoView_Camera, "RequireInfoView_Camera"}, {MergeMultiRequireInfoView, "MultiRequireInfoView"},
};
// Both go by their own names, so BuyFailView gives "Alert/Shop/BuyFailView".
constexpr AlertFile kShopFiles[] = {
    {BuySuccessView}, {BuyFailView},
};
// The folder lies inside that of kMergeFiles, but nothing is inherited from it: kFolders spells
// the path in full, and DessertOpenView gives "Alert/Merge/Dessert/DessertOpenView".
constexpr AlertFile kDessertFiles[] = {
    {DessertMainView}, {DessertOpenView}, {HelpDessertView}, {DessertGiftView}, {DessertFinishView},
    {DessertRemainView},
};
constexpr AlertFile kHamburgerFiles[] = {
    {HamburgerMainView}, {HamburgerStartView}, {HelpHamburgerView}, {HamburgerFinishView}, {HamburgerPKView},
};
// The file name comes from the ending of the constant, so each row has to give it:
// InfiniteGiftView_Donut_Christmas gives "Alert/Common/InfiniteGift/DonutView_Christmas".
constexpr AlertFile kInfiniteGiftFiles[] = {
    {InfiniteGiftView_FilmWeek, "FilmWeekView"}, {InfiniteGiftView_Donut, "DonutView"},
    {InfiniteGiftView_FilmWeek_Christmas, "FilmWeekView_Christmas"},
    {InfiniteGiftView_Donut_Christmas, "DonutView_Christmas"},
};
// The digit is part of the name and separates two sets of views: WeeklyMission2View gives
// "Alert/Common/WeeklyMission/WeeklyMission2View".
constexpr AlertFile kWeeklyMissionFiles[] = {
    {WeeklyMission1HelpView}, {WeeklyMission2HelpView}, {WeeklyMission1View}, {WeeklyMission2View}, {MissionRemainView},
};
// These packs lie under Common, away from the views they are named after: MushroomPackView gives
// "Alert/Common/MergeMiniPack/MushroomPackView", while MushroomView gives
// "Alert/Merge/MushroomView".
constexpr AlertFile kMergeMiniPackFiles[] = {
    {SailingPackView}, {MushroomPackView},
};
constexpr AlertFile kHairyFiles[] = {
    {HairyStartView}, {HairyGiftView}, {HairyChessInfoView}, {HairyFinishView},
};
// Like the tables before it, this one is searched only through its row in kFolders.
constexpr AlertFile kAirDropFiles[] = {
    {AirDropMainView}, {AirDropEndView}, {AirDropRewardView},
};
// clang-format on

constexpr AlertFolder kFolders[] = {
    {"Alert/Common/", kCommonFiles},
    {"Alert/", kAlertFiles},
    {"Alert/SpecialOfferAlert/", kSpecialOfferAlertFiles},
    {"Alert/CoinShopAlert/", kCoinShopAlertFiles},
    {"TreasureChallenge/", kTreasureChallengeFiles},
    {"Alert/PiggyBank/", kPiggyBankFiles},
    {"Alert/GameScene/", kGameSceneFiles},
    {"Alert/MainScene/", kMainSceneFiles},
    {"Alert/Merge/", kMergeFiles},
    {"Alert/Shop/", kShopFiles},
    {"Alert/Merge/Dessert/", kDessertFiles},
    {"Alert/Merge/Hamburger/", kHamburgerFiles},
    {"Alert/Common/InfiniteGift/", kInfiniteGiftFiles},
    {"Alert/Common/WeeklyMission/", kWeeklyMissionFiles},
    {"Alert/Common/MergeMiniPack/", kMergeMiniPackFiles},
    {"Alert/Merge/Hairy/", kHairyFiles},
    {"Alert/Merge/AirDrop/", kAirDropFiles},
};

}  // namespace

// Searches folder by folder and stops at the first match, so a type listed twice would get the
// path of the earlier folder. GameStart is not among the common files, is found in the second
// table and gives "Alert/GameStartAlert".
std::string PrefabFile::GetAlertPrefabFile(AlertType alertType) {
    for (const auto& [path, files] : kFolders) {
        for (const auto& [type, file] : files) {
            if (type == alertType) {
                // AvatarView has no file name of its own, so the constant's name is used:
                // "Alert/Common/AvatarView".
                return path + (file ? file : EnumName(type));
            }
        }
    }
    // Reached by a type that stands in no table, such as None; the caller gets an empty path and
    // no error is logged here.
    return {};
}

}  // namespace Game
