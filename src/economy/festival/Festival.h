#pragma once

#include <span>

#include "app/views/AlertType.h"
#include "economy/purchases/IAPProductID.h"
#include "home/screen/HomeButtonType.h"
#include "home/tasks/EMainTaskType.h"
#include "services/analytics/TAEnums.h"

namespace Game {

/// The kinds of seasonal pack: one paid pack that unlocks one, two or three free ones, three discounted packs and their
/// bundle, of which buying any ends the offer, one paid pack alone, whose purchase ends it, or two paid packs side by
/// side, each bought once, which end the offer when both are in.
enum class GiftTemplate { Gift1Add1, Gift1Add2, Gift1Add3Diff, GiftBuyAll, Gift1, Gift2 };

/// How a festival chooses its price tier from the most that the player has paid at once.
enum class TierRule {
    /// The cheapest of the first four ids that costs more, else the fourth.
    FirstFour,
    /// The cheapest of all ids that costs more, else the dearest.
    WholeList,
    /// Tier 2 from the price of the distinguishing product on.
    TwoTier,
    /// Five tiers parted at 4.99, 12.99, 19.99 and 29.99 dollars.
    PriceThresholds,
};

/// What a row of the shop or a panel of the continue offer shows of the pack beside its countdown.
enum class PackLook {
    Nothing,
    /// The picture of the tier's pack.
    TierRewards,
    /// The picture of the gift type's tier, and the pack's discount.
    GiftTypeTier,
    /// The bundle's discount.
    BundleDiscount,
    /// The coins of the pack ("GoldNum").
    Coins,
};

/// A window of the calendar: from `Begin` up to, not including, `Limit`, in Unix seconds of the device's clock.
struct FestivalWindow {
    int64_t Begin = 0;
    int64_t Limit = 0;

    bool Contains(int64_t now) const { return Begin <= now && now < Limit; }
};

/// One festival: a row of the festival table. Everything that tells one festival from another lies here and in its
/// content (`content/economy/festival/`, keyed by `Name`); the four templates do the rest.
struct Festival {
    /// The content's and the driver's name: its popup's template is "Alert/Common/<Name>GiftView" and so on.
    const char* Name = "";
    GiftTemplate Template{};
    /// The record's key inside the pay record.
    const char* PayKey = "";
    FestivalWindow Window;
    /// The global key of its unlock level; a list whose first entry is the level for `IsUnlockList`.
    const char* UnlockKey = "";
    bool IsUnlockList = false;
    /// Every product of the festival, for the product factory.
    ProductRange Family;
    /// The 1-plus packs by tier, dearer each. The buy-all festivals have four products to a tier, in `Family` order; a
    /// buy-each festival lists the last pack of each tier, by which its tier is chosen.
    std::vector<IAPProductID> Tiers;
    /// The tiers of a record whose gift type is not 1.
    std::vector<IAPProductID> OtherTypeTiers;
    TierRule Rule{};
    /// The product that parts tier 1 from tier 2 under the two-tier rule.
    IAPProductID Distinction = IAPProductID::None;
    /// Posted when the pack closes for the player, and, for the 1-plus packs, when the paid pack or a free one is in.
    const char* FinishEvent = "";
    const char* UpdateEvent = "";

    AlertType Popup{};
    HomeButtonType Button{};
    /// The catalogue keys of its templates: its button on the home screen, and its row in the shop and its panel under
    /// the continue offer, both under "ShopItems/".
    const char* ButtonKey = "";
    const char* ShopRowName = "";
    const char* PanelName = "";
    EMainTaskType Task{};
    /// The report's scene for a popup opened from the button.
    TAPayScene ButtonPayScene = TAPayScene::FestivalGift;
    /// Its task opens the popup as a tap on its button does.
    bool IsTaskThroughButton = false;
    /// Its task gives way to a long queue.
    bool IsDelayRun = false;
    /// While open, its task shows the popup once a local day, rather than once a start of the game.
    bool IsShownDaily = false;
    /// Its task notes, as it shows the popup, the next local midnight in the record (which no rule reads).
    bool IsPopTimeNoted = false;
    /// It has a row in the shop and a panel under the continue offer.
    bool IsSoldInShop = true;
    /// The home screen opens the popup again once a purchase of it has been shown, for the free packs.
    bool IsReopenedAfterPurchase = false;
    /// A tap on a locked free pack shows this (1-plus), or the bundle's button reads it (buy-all): key and table.
    const char* TextKey = "";
    const char* TextTable = "";
    PackLook ShopLook = PackLook::Nothing;
    PackLook PanelLook = PackLook::Nothing;
    /// The idle clip of the button's icon, and the icon that it moves.
    const char* IdleClip = "Ani_UI_IconBtnIdle";
    const char* IconName = "Icon";
    /// What its packs leave the player for good, seen to at every start: this avatar for any pack bought, and this
    /// frame too for the last; 0 for none.
    int KeepsakeAvatar = 0;
    int KeepsakeFrame = 0;
    /// A record closed in a version before this one (major × 100 + minor) starts afresh after the update; 0 never.
    int ResetBefore = 0;
    /// The developer log's lines as the record opens and finishes, and as its task runs and completes: the task's
    /// default is "MainTask<Name>Gift Run!!!" and "... OnDismiss!!!"; an empty text logs nothing.
    const char* OpenLog = "OpenFestivalGift!!!";
    const char* FinishLog = "FinishFestivalGift!!!";
    const char* RunLog = nullptr;
    const char* DismissLog = nullptr;
    /// The popup's line as it is first set up; an empty text logs nothing.
    const char* StartLog = "";
    /// Its task logs the visits to the home screen of this run as it asks whether the open pack is shown again.
    bool IsVisitCountLogged = false;
    /// A price that cannot be shown logs the product's id too.
    bool IsMissingPriceIdLogged = false;

    bool IsBuyAll() const { return Template == GiftTemplate::GiftBuyAll; }
    /// The free packs that follow the paid one.
    int FreePacks() const;
    /// The packs that are each bought on their own: two for the buy-each template, else one.
    int PaidPacks() const { return Template == GiftTemplate::Gift2 ? 2 : 1; }
    /// The products of a tier, in `Family` order: four of a buy-all tier, two of a buy-each one, else one.
    int PacksPerTier() const { return IsBuyAll() ? 4 : PaidPacks(); }
    /// It sells several packs of a tier in its popup, which its shop row and panel open.
    bool IsMultiPack() const { return PacksPerTier() > 1; }
    /// The tiers of a buy-all or buy-each festival.
    int MultiPackTiers() const { return Family.Count / PacksPerTier(); }
    int BuyAllTiers() const { return MultiPackTiers(); }
    std::string PopupKey() const;
};

/// The festivals and the older seasonal packs of their kinds, in the order of the calendar.
std::span<const Festival> FestivalTable();
/// Null for a name that no festival has.
const Festival* FindFestival(std::string_view name);
const Festival* FestivalOf(IAPProductID id);

}  // namespace Game
