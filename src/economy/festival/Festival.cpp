/*
 * Builds the table of seasonal offers on first use and answers lookups into it by name or by
 * product id. The rows are constant and live in one static vector, so the spans and pointers
 * handed out refer to that shared storage and stay valid until the program's statics are
 * destroyed. Both lookups scan from the front and return the first match, which makes the order of
 * the rows part of the behaviour. A new row needs a Name and a PayKey that no other row has, since
 * both serve as keys. The two Festival methods derive their answers from a row's Template and
 * Popup.
 */
#include "economy/festival/Festival.h"

#include "app/views/PrefabFile.h"
#include "assets/AddressableRes.h"
#include "economy/festival/GiftPackData.h"

#include <numeric>

namespace Game {

namespace {

using enum IAPProductID;
using enum GiftTemplate;
using enum TierRule;
using enum PackLook;

/// Ids `first` to `first + count - 1`, the tiers of a 1-plus pack.
std::vector<IAPProductID> Run(IAPProductID first, int count) {
    // The vector gets its full size here because the next step overwrites existing elements and
    // adds none. A count of 0 gives an empty list. A negative count must not be passed: it would
    // turn into a huge unsigned size and the constructor would throw.
    std::vector<IAPProductID> ids(count);
    // The lambda keeps its own counter, hence `mutable`, and returns the value before raising it,
    // so the list starts with `first` itself. If `first` had the value 100 and `count` were 3, the
    // result would be 100, 101, 102. The cast does not check that the enum names such a value, so
    // the products of a run must stay consecutive in IAPProductID; a product inserted in the
    // middle of a run would silently shift the later tiers.
    std::ranges::generate(ids, [id = ToInt(first)]() mutable { return static_cast<IAPProductID>(id++); });
    return ids;
}

// clang-format off
// The windows run from 00:00:00 UTC of the first day to 00:00:00 UTC of the last day, that second included.
std::vector<Festival> MakeTable() {
    // Designated initialisers must follow the order in which Festival declares its fields, and a
    // field left out keeps its default there. The Limit values lie one second past midnight
    // because Contains excludes Limit. MotherFestival ends at 1747526401 and Anniversary begins at
    // 1747526400, so in second 1747526400 both windows are open. The GiftBuyAll rows leave Tiers
    // empty, as their tiers come from Family.Count divided by four: 8 products make the two tiers
    // that TwoTier needs, and 20 make the five of PriceThresholds. Changing the count or the rule
    // alone would break that match.
    return {
        {.Name = "Halloween", .Template = Gift2, .PayKey = "d", .Window = FestiveGiftHelper::Halloween,
         .UnlockKey = "32", .Family = {Halloween1_1, 6}, .Tiers = {Halloween1_2, Halloween2_2, Halloween3_2},
         .Rule = WholeList, .FinishEvent = "Halloween_Finish", .Popup = AlertType::HalloweenGiftView,
         .Button = HomeButtonType::Halloween,
         .ButtonKey = AddressableRes::Home_HalloweenButton,
         .ShopRowName = "ShopHalloweenGiftItem", .PanelName = "PlayOnHalloweenGiftUp",
         .Task = EMainTaskType::HalloweenGift,
         .ButtonPayScene = TAPayScene::Halloween, .IsTaskThroughButton = true, .IsShownDaily = true,
         .IsSoldInShop = false,
         .ShopLook = TierRewards, .PanelLook = TierRewards, .KeepsakeAvatar = 1, .KeepsakeFrame = 1,
         .OpenLog = "OpenHalloweenGift!!!", .FinishLog = "FinishHalloweenGift!!!", .RunLog = "", .DismissLog = ""},
        {.Name = "Christmas24", .Template = Gift1Add2, .PayKey = "g", .Window = FestiveGiftHelper::Christmas24,
         .UnlockKey = "34", .Family = {Christmas24_1, 4}, .Tiers = Run(Christmas24_1, 4), .Rule = WholeList,
         .FinishEvent = "Christmas_Finish", .UpdateEvent = "Christmas_Button_Update",
         .Popup = AlertType::Christmas24GiftView, .Button = HomeButtonType::Christmas24,
         .ButtonKey = "Common/Button/Christmas24GiftButton",
         .ShopRowName = "ShopChristmas24Item", .PanelName = "PlayOnChristmas24GiftUp",
         .Task = EMainTaskType::ChristmasGitf24, .ButtonPayScene = TAPayScene::Christmas24,
         .IsTaskThroughButton = true, .IsPopTimeNoted = true,
         .IsReopenedAfterPurchase = true, .TextKey = "ChristmasSale.instruction2", .TextTable = "ChristmasSaleText",
         .ShopLook = TierRewards, .PanelLook = TierRewards,
         .OpenLog = "OpenChristmas24Gift!!!", .FinishLog = "FinishChristmas24Gift!!!",
         .RunLog = "MainTaskChristmas24 Run!!!", .DismissLog = "MainTaskChristmas OnDismiss!!!",
         .IsVisitCountLogged = true},
        {.Name = "LunarNY", .Template = Gift1Add2, .PayKey = "j", .Window = {1737331200, 1738886401},
         .UnlockKey = "37", .Family = {LunarNYGift_1, 4}, .Tiers = Run(LunarNYGift_1, 4), .Rule = WholeList,
         .FinishEvent = "LunarNY_Finish", .UpdateEvent = "LunarNY_Button_Update",
         .Popup = AlertType::LunarNYGiftView, .Button = HomeButtonType::LunarNYGift,
         .ButtonKey = AddressableRes::Home_LunarNYGiftButton,
         .ShopRowName = "ShopLunarNYItem", .PanelName = "PlayOnLunarNYUp",
         .Task = EMainTaskType::LunarNYGift, .ButtonPayScene = TAPayScene::LunarNYGift, .IsTaskThroughButton = true,
         .IsReopenedAfterPurchase = true, .TextKey = "ChristmasSale.instruction2",
         .TextTable = "ChristmasSaleText", .IdleClip = "Ani_UI_LunarNYButtonIdle",
         .RunLog = "", .DismissLog = ""},
        {.Name = "MotherFestival", .Template = Gift1Add1, .PayKey = "p", .Window = {1746057600, 1747526401},
         .UnlockKey = "48", .Family = {MotherFestivalGift_1, 7}, .Tiers = Run(MotherFestivalGift_1, 7),
         .Rule = FirstFour, .FinishEvent = "Mother_Festival_Gift_Finish",
         .UpdateEvent = "Mother_Festival_Gift_Update", .Popup = AlertType::MotherFestivalGiftView,
         .Button = HomeButtonType::MotherFestivalGift,
         .ButtonKey = AddressableRes::Home_MotherFestivalButton,
         .ShopRowName = "ShopMotherFestivalItem", .PanelName = "PlayOnMotherUp",
         .Task = EMainTaskType::MotherFestivalGift,
         .IsReopenedAfterPurchase = true, .TextKey = "MotherGift.instruction2", .TextTable = "MotherGiftText"},
        {.Name = "Anniversary", .Template = GiftBuyAll, .PayKey = "q", .Window = {1747526400, 1749340801},
         .UnlockKey = "49", .Family = {AnniversaryGift1_1, 8}, .Rule = TwoTier, .Distinction = AnniversaryGift2_1,
         .FinishEvent = "Anniversary_Gift_Finish", .Popup = AlertType::AnniversaryGiftView,
         .Button = HomeButtonType::AnniversaryGift,
         .ButtonKey = AddressableRes::Home_AnniversaryButton,
         .ShopRowName = "ShopAnniversaryItem", .PanelName = "PlayOnAnniversaryUp",
         .Task = EMainTaskType::AnniversaryGift,
         .TextKey = "AnniversaryGift.instruction2", .TextTable = "AnniversaryGiftText", .ShopLook = BundleDiscount,
         .PanelLook = BundleDiscount},
        {.Name = "FatherFestival", .Template = Gift1Add2, .PayKey = "r", .Window = {1749340800, 1750809601},
         .UnlockKey = "50", .Family = {FatherFestivalGift_1, 7}, .Tiers = Run(FatherFestivalGift_1, 7),
         .Rule = WholeList, .FinishEvent = "Father_Festival_Gift_Finish",
         .UpdateEvent = "Father_Festival_Gift_Update", .Popup = AlertType::FatherFestivalGiftView,
         .Button = HomeButtonType::FatherFestivalGift,
         .ButtonKey = AddressableRes::Home_FatherFestivalButton,
         .ShopRowName = "ShopFatherFestivalItem", .PanelName = "PlayOnFatherUp",
         .Task = EMainTaskType::FatherFestivalGift,
         .IsReopenedAfterPurchase = true, .TextKey = "FatherGift.instruction2", .TextTable = "FatherGiftText",
         .ShopLook = TierRewards, .PanelLook = TierRewards},
        {.Name = "July", .Template = Gift1Add1, .PayKey = "s", .Window = {1750809600, 1752364801},
         .UnlockKey = "55", .IsUnlockList = true, .Family = {JulyGift1_1, 11},
         .Tiers = {JulyGift1_1, JulyGift1_2, JulyGift1_3, JulyGift1_4, JulyGift1_5, JulyGift1_6, JulyGift1_7},
         .OtherTypeTiers = Run(JulyGift2_1, 4), .Rule = FirstFour, .FinishEvent = "July_Gift_Finish",
         .UpdateEvent = "July_Gift_Update", .Popup = AlertType::JulyGiftView, .Button = HomeButtonType::JulyGift,
         .ButtonKey = AddressableRes::Home_JulyGiftButton,
         .ShopRowName = "ShopJulyGiftItem", .PanelName = "PlayOnJulyGiftUp",
         .Task = EMainTaskType::JulyGift, .IsReopenedAfterPurchase = true, .TextKey = "JulyGift.instruction2",
         .TextTable = "JulyGiftText", .ShopLook = GiftTypeTier, .PanelLook = GiftTypeTier},
        {.Name = "SurfSeason", .Template = GiftBuyAll, .PayKey = "t", .Window = {1752364800, 1753920001},
         .UnlockKey = "57", .Family = {SurfSeasonGift1_1, 20}, .Rule = PriceThresholds,
         .FinishEvent = "SurfSeason_Gift_Finish", .Popup = AlertType::SurfSeasonGiftView,
         .Button = HomeButtonType::SurfSeasonGift,
         .ButtonKey = AddressableRes::Home_SurfSeasonGiftButton,
         .ShopRowName = "ShopSurfSeasonGiftItem", .PanelName = "PlayOnSurfSeasonGiftUp",
         .Task = EMainTaskType::SurfSeasonGift,
         .TextKey = "SurfSeasonGift.instruction2", .TextTable = "SurfSeasonGiftText", .ShopLook = BundleDiscount,
         .PanelLook = BundleDiscount},
        {.Name = "MusicSeason", .Template = Gift1Add2, .PayKey = "u", .Window = {1754006400, 1755302401},
         .UnlockKey = "59", .Family = {MusicSeasonGift_1, 4}, .Tiers = Run(MusicSeasonGift_1, 4),
         .Rule = WholeList, .FinishEvent = "Music_Season_Gift_Finish", .UpdateEvent = "Music_Season_Gift_Update",
         .Popup = AlertType::MusicSeasonGiftView, .Button = HomeButtonType::MusicSeasonGift,
         .ButtonKey = AddressableRes::Home_MusicSeasonButton,
         .ShopRowName = "ShopMusicSeasonGiftItem", .PanelName = "PlayOnMusicSeasonGiftUp",
         .Task = EMainTaskType::MusicSeasonGift, .IsReopenedAfterPurchase = true, .TextKey = "MusicSeason.instruction2",
         .TextTable = "MusicSeasonText", .ShopLook = TierRewards, .PanelLook = TierRewards},
        {.Name = "SummerPark", .Template = Gift1Add1, .PayKey = "v", .Window = {1755302400, 1756684801},
         .UnlockKey = "60", .Family = {SummerParkGift_1, 4}, .Tiers = Run(SummerParkGift_1, 4), .Rule = FirstFour,
         .FinishEvent = "Summer_Park_Gift_Finish", .UpdateEvent = "Summer_Park_Gift_Update",
         .Popup = AlertType::SummerParkGiftView, .Button = HomeButtonType::SummerParkGift,
         .ButtonKey = AddressableRes::Home_SummerParkButton,
         .ShopRowName = "ShopSummerParkGiftItem", .PanelName = "PlayOnSummerParkGiftUp",
         .Task = EMainTaskType::SummerParkGift,
         .IsReopenedAfterPurchase = true, .TextKey = "SummerPark.instruction2", .TextTable = "SummerParkText",
         .ShopLook = TierRewards, .PanelLook = TierRewards},
        {.Name = "Autumn", .Template = GiftBuyAll, .PayKey = "w", .Window = {1756771200, 1758240001},
         .UnlockKey = "61", .Family = {AutumnGift1_1, 20}, .Rule = PriceThresholds,
         .FinishEvent = "Autumn_Gift_Finish", .Popup = AlertType::AutumnGiftView,
         .Button = HomeButtonType::AutumnGift,
         .ButtonKey = AddressableRes::Home_AutumnGiftButton,
         .ShopRowName = "ShopAutumnGiftItem", .PanelName = "PlayOnAutumnGiftUp",
         .Task = EMainTaskType::AutumnGift,
         .TextKey = "AutumnGift.instruction2", .TextTable = "AutumnGiftText", .ShopLook = BundleDiscount,
         .PanelLook = BundleDiscount, .IdleClip = "ani_AutumnGiftButton"},
        {.Name = "Harvest", .Template = Gift1Add3Diff, .PayKey = "x", .Window = {1758326400, 1759881601},
         .UnlockKey = "63", .Family = {HarvestGift_1, 7}, .Tiers = Run(HarvestGift_1, 7), .Rule = WholeList,
         .FinishEvent = "Harvest_Gift_Finish", .UpdateEvent = "Harvest_Gift_Update",
         .Popup = AlertType::HarvestGiftView, .Button = HomeButtonType::HarvestGift,
         .ButtonKey = AddressableRes::Home_HarvestGiftButton,
         .ShopRowName = "ShopHarvestItem", .PanelName = "PlayOnHarvestGiftUp",
         .Task = EMainTaskType::HarvestGift, .IsDelayRun = true,
         .IsReopenedAfterPurchase = true, .TextKey = "HarvestGift.instruction2",
         .TextTable = "HarvestGiftText"},
        {.Name = "Camping", .Template = Gift1Add1, .PayKey = "y", .Window = {1759881600, 1761350401},
         .UnlockKey = "64", .Family = {CampingGift_1, 7}, .Tiers = Run(CampingGift_1, 7), .Rule = WholeList,
         .FinishEvent = "Camping_Gift_Finish", .UpdateEvent = "Camping_Gift_Update",
         .Popup = AlertType::CampingGiftView, .Button = HomeButtonType::CampingGift,
         .ButtonKey = AddressableRes::Home_CampingGiftButton,
         .ShopRowName = "ShopCampingGiftItem", .PanelName = "PlayOnCampingGiftUp",
         .Task = EMainTaskType::CampingGift, .IsDelayRun = true,
         .IsReopenedAfterPurchase = true, .TextKey = "CampingGift.instruction2",
         .TextTable = "CampingGiftText", .ShopLook = TierRewards, .PanelLook = TierRewards},
        {.Name = "Halloween_25", .Template = Gift1Add2, .PayKey = "z", .Window = {1761350400, 1762905601},
         .UnlockKey = "65", .Family = {HalloweenGift25_1, 7}, .Tiers = Run(HalloweenGift25_1, 7),
         .Rule = WholeList, .FinishEvent = "Halloween_Gift_Finish", .UpdateEvent = "Halloween_Gift_Update",
         .Popup = AlertType::HalloweenGiftView_25, .Button = HomeButtonType::HalloweenGift_25,
         .ButtonKey = AddressableRes::Home_HalloweenGiftButton_25,
         .ShopRowName = "ShopHalloweenGiftItem_25", .PanelName = "PlayOnHalloweenGiftUp_25",
         .Task = EMainTaskType::HalloweenGift_25,
         .IsReopenedAfterPurchase = true, .TextKey = "FestivalGift.instruction1p2_2",
         .TextTable = "FestivalGiftText", .ShopLook = TierRewards, .PanelLook = TierRewards,
         .RunLog = "MainTaskHalloweenGift_25 Run!!!", .DismissLog = "MainTaskHalloweenGift_25 OnDismiss!!!"},
        {.Name = "BlackFriday", .Template = GiftBuyAll, .PayKey = "1", .Window = {1762992000, 1764547201},
         .UnlockKey = "65", .Family = {BlackFridayGift1_1, 20}, .Rule = PriceThresholds,
         .FinishEvent = "BlackFriday_Gift_Finish", .Popup = AlertType::BlackFridayGiftView,
         .Button = HomeButtonType::BlackFridayGift,
         .ButtonKey = AddressableRes::Home_BlackFridayGiftButton,
         .ShopRowName = "ShopBlackFridayGiftItem", .PanelName = "PlayOnBlackFridayGiftUp",
         .Task = EMainTaskType::BlackFridayGift,
         .TextKey = "AutumnGift.instruction2", .TextTable = "AutumnGiftText", .ShopLook = BundleDiscount,
         .PanelLook = BundleDiscount},
        {.Name = "Christmas", .Template = Gift1Add2, .PayKey = "2", .Window = {1764547200, 1765843201},
         .UnlockKey = "65", .Family = {Christmas24_1, 7}, .Tiers = Run(Christmas24_1, 7), .Rule = WholeList,
         .FinishEvent = "Christmas_Gift_Finish", .UpdateEvent = "Christmas_Gift_Update",
         .Popup = AlertType::ChristmasGiftView, .Button = HomeButtonType::ChristmasGift,
         .ButtonKey = AddressableRes::Home_ChristmasButton,
         .ShopRowName = "ShopChristmasItem", .PanelName = "PlayonChristmasUp",
         .Task = EMainTaskType::ChristmasGift,
         .IsReopenedAfterPurchase = true, .TextKey = "FestivalGift.instruction1p2_2",
         .TextTable = "FestivalGiftText"},
        {.Name = "GoldChristmas", .Template = Gift1, .PayKey = "h", .Window = FestiveGiftHelper::GoldChristmas,
         .UnlockKey = "35", .Family = {GoldChristmas1, 7}, .Tiers = Run(GoldChristmas1, 7), .Rule = WholeList,
         .FinishEvent = "Gold_Christmas_Finish", .Popup = AlertType::GoldChristmasView,
         .Button = HomeButtonType::GoldChristmas,
         .ButtonKey = AddressableRes::Home_GoldChristmasButton,
         .ShopRowName = "ShopGoldChristmasItem", .PanelName = "PlayOnGoldChristmasUp",
         .Task = EMainTaskType::GoldChristmas,
         .ButtonPayScene = TAPayScene::GoldChristmas, .IsTaskThroughButton = true, .IsPopTimeNoted = true,
         .ShopLook = Coins, .PanelLook = Coins, .ResetBefore = 125,
         .OpenLog = "OpenGoldChristmasGift!!!", .FinishLog = "FinishGoldChristmas!!!",
         .RunLog = "MainTaskGoldChristmas Run!!!", .DismissLog = "MainTaskGoldChristmas OnDismiss!!!",
         .StartLog = "Starinit!!!"},
        {.Name = "NewYear", .Template = GiftBuyAll, .PayKey = "i", .Window = FestiveGiftHelper::NewYear,
         .UnlockKey = "36", .Family = {NewYearGift1_1, 8}, .Rule = TwoTier, .Distinction = NewYearGift2_1,
         .FinishEvent = "NewYear_Finish", .Popup = AlertType::NewYearGiftView, .Button = HomeButtonType::NewYearGift,
         .ButtonKey = AddressableRes::Home_NewYearButton,
         .ShopRowName = "ShopNewYearItem", .PanelName = "PlayOnNewYearUp",
         .Task = EMainTaskType::NewYearGift, .ButtonPayScene = TAPayScene::NewYearGift, .IsTaskThroughButton = true,
         .TextKey = "NewYearGift.instruction2", .TextTable = "NewYearGiftText", .ShopLook = BundleDiscount,
         .PanelLook = BundleDiscount, .ResetBefore = 126,
         .OpenLog = "OpenNewYearGift!!!", .FinishLog = "FinishNewYear!!!", .RunLog = "", .DismissLog = "",
         .IsMissingPriceIdLogged = true},
        {.Name = "WinterSale", .Template = Gift1Add1, .PayKey = "3", .Window = {1768867200, 1770422401},
         .UnlockKey = "33", .Family = {WinterSaleGift1, 7}, .Tiers = Run(WinterSaleGift1, 7), .Rule = WholeList,
         .FinishEvent = "WinterSale_Finish", .UpdateEvent = "WinterSale_Button_Splash",
         .Popup = AlertType::WinterSaleView, .Button = HomeButtonType::WinterSale,
         .ButtonKey = AddressableRes::Home_WinterSaleButton,
         .ShopRowName = "ShopWinterSaleGiftItem", .PanelName = "PlayOnWinterSaleGiftUp",
         .Task = EMainTaskType::WinterSale, .IsDelayRun = true,
         .IsReopenedAfterPurchase = true, .TextKey = "FestivalGift.instruction1p1_2",
         .TextTable = "FestivalGiftText", .ShopLook = TierRewards, .PanelLook = TierRewards, .ResetBefore = 127,
         .RunLog = "MainTaskWinterSale Run!!!", .DismissLog = "MainTaskWinterSale OnDismiss!!!"},
        {.Name = "Valentine", .Template = GiftBuyAll, .PayKey = "k", .Window = {1770508800, 1771977601},
         .UnlockKey = "38", .Family = {ValentineGift1_1, 8}, .Rule = TwoTier, .Distinction = ValentineGift2_1,
         .FinishEvent = "Valentine_Finish", .Popup = AlertType::ValentineGiftView,
         .Button = HomeButtonType::ValentineGift,
         .ButtonKey = AddressableRes::Home_ValentineButton,
         .ShopRowName = "ShopValentineItem", .PanelName = "PlayOnValentineUp",
         .Task = EMainTaskType::ValentineGift,
         .ButtonPayScene = TAPayScene::Valentine, .IsTaskThroughButton = true,
         .TextKey = "NewYearGift.instruction2", .TextTable = "NewYearGiftText", .ResetBefore = 128},
        {.Name = "Spring", .Template = GiftBuyAll, .PayKey = "n", .Window = {1772064000, 1773360001},
         .UnlockKey = "42", .Family = {SpringGift1_1, 20}, .Rule = PriceThresholds,
         .FinishEvent = "Spring_Gift_Finish", .Popup = AlertType::SpringSaleView,
         .Button = HomeButtonType::SpringSale,
         .ButtonKey = AddressableRes::Home_SpringSaleButton,
         .ShopRowName = "ShopSpringGiftItem", .PanelName = "PlayOnSpringGiftUp",
         .Task = EMainTaskType::SpringGift,
         .ButtonPayScene = TAPayScene::SpringGift, .IsTaskThroughButton = true,
         .TextKey = "SpringSale.instruction2", .TextTable = "SpringSaleText", .ResetBefore = 129},
        {.Name = "Patrick", .Template = Gift1Add2, .PayKey = "m", .Window = {1773446400, 1774915201},
         .UnlockKey = "40", .Family = {PatrickGift_1, 7}, .Tiers = Run(PatrickGift_1, 7), .Rule = WholeList,
         .FinishEvent = "Patrick_Gift_Finish", .UpdateEvent = "Patrick_Gift_Update",
         .Popup = AlertType::PatrickGiftView, .Button = HomeButtonType::PatrickGift,
         .ButtonKey = AddressableRes::Home_PatrickGiftButton,
         .ShopRowName = "ShopPatrickItem", .PanelName = "PlayOnPatrickUp",
         .Task = EMainTaskType::PatrickGift, .ButtonPayScene = TAPayScene::PatrickGift,
         .IsTaskThroughButton = true, .IsReopenedAfterPurchase = true, .TextKey = "StPatrickSale.instruction2",
         .TextTable = "StPatrickSaleText", .ResetBefore = 129},
        {.Name = "Easter", .Template = Gift1Add2, .PayKey = "o", .Window = {1775001600, 1776729601},
         .UnlockKey = "45", .Family = {EasterGift_1, 7}, .Tiers = Run(EasterGift_1, 7), .Rule = WholeList,
         .FinishEvent = "Easter_Gift_Finish", .UpdateEvent = "Easter_Gift_Update",
         .Popup = AlertType::EasterGiftView, .Button = HomeButtonType::EasterGift,
         .ButtonKey = AddressableRes::Home_EasterGiftButton,
         .ShopRowName = "ShopEasterItem", .PanelName = "PlayOnEasterUp",
         .Task = EMainTaskType::EasterGift, .IsReopenedAfterPurchase = true, .TextKey = "EasterSale.instruction2",
         .TextTable = "EasterSaleText", .IdleClip = "Ani_UI_EasterGiftButton_Idle", .IconName = "Iconroot",
         .ResetBefore = 130},
    };
}
// clang-format on

}  // namespace

// Uses the numeric value of Template as an index, so the answer depends on the order of the
// GiftTemplate enumerators and not on their names.
int Festival::FreePacks() const {
    // One entry for each enumerator, in declaration order: 1, 2 and 3 for the three 1-plus
    // templates, then 0 for GiftBuyAll, Gift1 and Gift2, which have no free packs. The Harvest
    // row, for example, has Gift1Add3Diff, whose value is 2, and entry 2 holds 3. The array takes
    // its length from this list and is not checked against the enum, so a new or moved enumerator
    // needs the same change here; one added at the end without an entry would be read past the
    // array's end.
    constexpr int kFreePacks[] = {1, 2, 3, 0, 0, 0};
    // A row that sets no Template has the value 0, which is Gift1Add1, and therefore counts one
    // free pack rather than none.
    return kFreePacks[ToInt(Template)];
}

// Yields the bare name of the popup's template. The file registered for the alert type takes
// precedence, and the enumerator's own name serves only when that lookup gives an empty string.
std::string Festival::PopupKey() const {
    // Some popups' templates have names of their own.
    const std::string file = PrefabFile::GetAlertPrefabFile(Popup);
    // Keeps what follows the last slash: in "Alert/Common/SomeView" the slash is at index 12, so
    // the text from index 13, "SomeView", remains. A path with no slash needs no case of its own,
    // because rfind then returns npos, and npos + 1 wraps round to 0, which keeps the whole
    // string. An extension, if the path had one, would stay in the key.
    return file.empty() ? std::string(EnumName(Popup)) : file.substr(file.rfind('/') + 1);
}

// The caller gets a view and owns nothing. It may keep the span or the address of a row, but
// cannot change a row through it.
std::span<const Festival> FestivalTable() {
    // A local static is built the first time control gets here, and the language makes other
    // threads wait until that is done, so MakeTable runs once. MakeTable must not call this
    // function, directly or through a lookup, because entering the initialisation again is
    // undefined behaviour. The vector is const and never grows afterwards; a later insertion could
    // move the rows and leave every pointer from FindFestival and FestivalOf dangling.
    static const std::vector<Festival> table = MakeTable();
    // The vector converts to a span without copying rows. This works only because the table is
    // static: a span over an ordinary local vector would point to freed memory after the return.
    return table;
}

// The name must match in full and in case: "Christmas" finds the Christmas row and not
// Christmas24, which stands earlier in the table. An empty name finds nothing, as each row has a
// name.
const Festival* FindFestival(std::string_view name) {
    const auto table = FestivalTable();
    // The projection makes the search compare the characters of Name with those of `name`, not the
    // rows themselves. Building a string_view reads up to the terminating zero, so Name must never
    // be null; its default is an empty text.
    const auto found = std::ranges::find(table, name, [](const Festival& row) { return std::string_view(row.Name); });
    // Turns the iterator into the address of the row in the static table, which outlives the local
    // span. Callers must be ready for null.
    return found == table.end() ? nullptr : &*found;
}

// Maps any product of a festival back to its row, whichever tier or gift type the product belongs
// to, because it asks Family and not Tiers. The July row shows the difference: its Tiers hold
// seven ids and its OtherTypeTiers four, while its Family covers eleven.
const Festival* FestivalOf(IAPProductID id) {
    // The loop variable has to be a reference. A copy would have its address returned below and be
    // gone by the time the caller used it.
    for (const Festival& festival : FestivalTable()) {
        // Families may overlap, and then the earlier row wins. Christmas24 and Christmas both
        // start at Christmas24_1, with 4 and 7 products, so an id among the first four gives
        // Christmas24, and only the remaining three reach Christmas. Swapping those two rows would
        // give all seven to Christmas.
        if (festival.Family.Contains(id)) {
            return &festival;
        }
    }
    // Reached for a product that belongs to no festival, so a caller with an arbitrary id must
    // check for null.
    return nullptr;
}

}  // namespace Game
