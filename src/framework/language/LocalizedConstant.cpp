/*
 * Maps string-table tags to file paths and back, and fits font, size and line spacing to a
 * language. Both directions of the mapping read one table of stems, so a new row serves both at
 * once. Plot tables are numbered instead, and their paths are built from the number. The font
 * values come from the language's row in ZDLanguage.
 */
#include "framework/language/LocalizedConstant.h"

#include <cmath>

#include "engine/core/Strings.h"

namespace Zendal3D {

namespace {

using enum LocalizedFileTag;

// A stem is both the folder and the file name, and often differs from its tag, so it cannot be
// derived from it. Order matters where a stem occurs twice: Guide and GuideMain share "GuideText",
// and the path leads back to Guide because its row comes first. Tags such as Game and Room have no
// row and give an empty path.
constexpr std::pair<LocalizedFileTag, const char*> kTableStems[] = {
    {Common, "CommonText"},
    {Plot, "Plot"},
    {Guide, "GuideText"},
    {LevelBegin, "LevelBeginText"},
    {AboutUs, "AboutUsText"},
    {Setting, "SettingsText"},
    {CoinStore, "CoinStoreText"},
    {StoryBuilding, "StoryBuildingText"},
    {QuitLevel, "QuitLevelText"},
    {PlayOn, "PlayOnText"},
    {LivesStore, "LivesStoreText"},
    {CrownNotEnough, "CrownNotEnoughText"},
    {Prop, "PropText"},
    {StarHelp, "StarText"},
    {ComingSoon, "ComingSoonText"},
    {UnlockNewRoom, "UnlockNewRoomText"},
    {Language, "LanguageText"},
    {Avatar, "AvatarText"},
    {PlotRoleName, "RoleName"},
    {RoomName, "RoomNameText"},
    {GuideMain, "GuideText"},
    {FreeCoins, "FreeCoinText"},
    {LuckySpin, "LuckySpinText"},
    {VersionUpdate, "UpdateRemindText"},
    {GDPR, "GDPRText"},
    {Memoir, "StoryText"},
    {QuitGame, "QuitGameText"},
    {Treasure, "TreasureText"},
    {PiggyBank, "PiggyBankText"},
    {SpecialPack, "SpecialOfferText"},
    {MagicBox, "MagicBoxTest"},
    {Merge_Shop, "SynthesisstoreText"},
    {Merge_BuildTask, "BuildingTaskText"},
    {Merge_StoreHouse, "StorehouseText"},
    {Merge_ChessInfo, "InformationText"},
    {Merge_Main, "CheckerboardText"},
    {Merge_BuyEnergy, "EnergyText"},
    {Merge_ChessName, "ChessNameText"},
    {Merge_LevelUp, "TownLevelupText"},
    {Merge_Town, "TownText"},
    {HalloweenGift, "HalloweenPackText"},
    {EnergyGift, "EnergyPackText"},
    {Race, "BreakoutText"},
    {WinterSale, "WinterSaleText"},
    {ChristmasSale, "ChristmasSaleText"},
    {GoldChristmas, "ChristmasCoinPackText"},
    {HelpAnne, "HelpText"},
    {HelpGuide, "HelpGuideText"},
    {NewYearGift, "NewYearGiftText"},
    {HelpAreaName, "HelpRoomNameText"},
    {LunarNYGift, "LunarNewYearText"},
    {Valentine, "ValentineSaleText"},
    {DungeonQuest, "TempleQuestText"},
    {WeekendGift, "WeekendSaleText"},
    {StPatrickSale, "StPatrickSaleText"},
    {SpringGift, "SpringSaleText"},
    {Pass, "HomePassText"},
    {TownGuide, "TownGuide"},
    {EasterGift, "EasterSaleText"},
    {Coupon, "GoldenCouponText"},
    {Merge_Sailing, "HuntEventText"},
    {MotherFestivalGift, "MotherGiftText"},
    {AnniversaryGift, "AnniversaryGiftText"},
    {FatherFestivalGift, "FatherGiftText"},
    {Collect, "Collect"},
    {Merge_Gallery, "IllustrationsText"},
    {PoolParty, "Poolparty"},
    {ReturnRewards, "Return"},
    {JulyGift, "JulyGiftText"},
    {CardPack_Asia, "AsiaTravelText"},
    {CardPack_Europe, "EuropeTravelText"},
    {SurfSeasonGift, "SurfSeasonGiftText"},
    {SuperLightBall, "SuperLightBallText"},
    {MergePass, "MergePassText"},
    {MusicSeasonGift, "MusicSeasonText"},
    {SummerParkGift, "SummerParkText"},
    {AutumnGift, "AutumnGiftText"},
    {MergeDessert, "MergeDessertText"},
    {HarvestGift, "HarvestGiftText"},
    {Hamburger, "HamburgerText"},
    {CampingGift, "CampingGiftText"},
    {InfiniteGift, "InfinitegiftText"},
    {FestivalGift, "FestivalGiftText"},
    {Merge_Mushroom, "HuntEventText_1"},
    {CardPack_Christmas, "ChristmasAlbumText"},
    {Mission, "MissionText"},
    {Hairy, "HairyText"},
    {AirDrop, "AirDropText"},
};

}  // namespace

std::string LocalizedConstant::GetLocalizedFile(LocalizedFileTag tag) {
    for (const auto& [known, stem] : kTableStems) {
        if (known == tag) {
            // Plot gives "Plot/Plot.xml". The language suffix is not part of this path.
            return Strings::Format("{0}/{0}.xml", stem);
        }
    }
    return "";
}

LocalizedFileTag LocalizedConstant::GetLocalizedFileTag(std::string_view file) {
    for (const auto& [known, stem] : kTableStems) {
        // The whole path is compared, case included, so the name of a language's copy, such as
        // "Plot/Plot-Ru.xml", matches no row and gives None.
        if (Strings::Format("{0}/{0}.xml", stem) == file) {
            return known;
        }
    }
    return LocalizedFileTag::None;
}

// Index 12 gives "Plot_12/Plot_12.xml", a different table from the "Plot/Plot.xml" of the Plot
// tag.
std::string LocalizedConstant::GetPlolXml(int plotIndex) {
    return Strings::Format("Plot_{0}/Plot_{0}.xml", plotIndex);
}

std::string LocalizedConstant::GetHelpPlotXml(int plotIndex) {
    return Strings::Format("HelpPlot_{0}/HelpPlot_{0}.xml", plotIndex);
}

std::string LocalizedConstant::GetMergeXml(int buildId) {
    return Strings::Format("MergePlotText_{0}/MergePlotText_{0}.xml", buildId);
}

std::string LocalizedConstant::GetWhitchPlotXml(int plotIndex, PlotType type) {
    // Only Help is tested for, so any other value gets the main plot's path.
    return type == PlotType::Help ? GetHelpPlotXml(plotIndex) : GetPlolXml(plotIndex);
}

// A language without a row gets the font of the None row, which is the default one.
std::string LocalizedConstant::GetLocalizedFont(ZDLanguageType language) {
    return std::string(ZDLanguage::Of(language).Font);
}

int LocalizedConstant::GetLocalizedFontSize(ZDLanguageType language, int fontSize) {
    // Rounds up, so scaling down never turns a positive size into 0: size 30 at a scale of 0.95 is
    // about 28.5 and becomes 29. At a scale of 1 the size stays as it is.
    return static_cast<int>(std::ceil(static_cast<float>(fontSize) * ZDLanguage::Of(language).FontScale));
}

float LocalizedConstant::GetLocalizedLineSpacing(ZDLanguageType language, float lineSpacing) {
    // Unlike the font size this is not rounded: 20 at a scale of 0.95 gives about 19.
    return lineSpacing * ZDLanguage::Of(language).LineScale;
}

}  // namespace Zendal3D
