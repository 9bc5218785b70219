/*
 * Checks the festival offers from their calendar and prices to the purchase, the free packs and
 * the end of the offer. Most tests open a festival's record by hand at a date outside the windows,
 * change it through purchases, claims or an end date in the past, and then read its flags, its
 * events or the player's belongings. The records live in the shared user data, so a test that
 * saves and starts the game again fetches its record anew. Tests that need the popup run the game
 * on until its view is up before they tap or count.
 */
#include <algorithm>
#include <set>

#include "app/config/ConfigManager.h"
#include "app/data/DataHooks.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "economy/festival/FestivalDisplay.h"
#include "economy/festival/FestivalTest.h"
#include "economy/festival/FestivalWidgets.h"
#include "economy/festival/WinterSaleData.h"
#include "economy/purchases/AppPurchase.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/purchases/PayData.h"
#include "engine/catalogue/Catalogue.h"
#include "engine/scene/Template.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/avatars/AvatarData.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/MainTaskFactory.h"
#include "match3/popups/PlayOnView.h"

namespace Game {
namespace {

using Playtest::Driver;

// The lookup by name gives a pointer that is followed unchecked, so the name has to be one from
// the festival table.
FestivalGiftData& Record(std::string_view name) {
    return *FestivalRecord(name);
}

// A window includes its Begin and excludes its Limit. With a Limit of 86401 the midnight at 86400
// is still inside, and the next window may begin at that same 86400, but no earlier.
TEST(FestivalCalendar, EachWindowHoldsItsLastMidnightAndMeetsTheNextAtMostThere) {
    std::vector<FestivalWindow> windows;
    for (const Festival& festival : FestivalTable()) {
        windows.push_back(festival.Window);
    }
    // The comparison of neighbours below needs the windows in order of time, whatever order the
    // table has.
    std::ranges::sort(windows, {}, &FestivalWindow::Begin);
    constexpr int64_t kDay = 86400;
    for (size_t at = 0; at < windows.size(); ++at) {
        const FestivalWindow& window = windows[at];
        EXPECT_EQ(window.Begin % kDay, 0);
        EXPECT_EQ(window.Limit % kDay, 1) << "the last day's midnight is in, its next second out";
        EXPECT_TRUE(window.Contains(window.Begin) && window.Contains(window.Limit - 1));
        EXPECT_FALSE(window.Contains(window.Begin - 1) || window.Contains(window.Limit));
        if (at + 1 < windows.size()) {
            EXPECT_GE(windows[at + 1].Begin, window.Limit - 1) << "windows meet at one second at most";
        }
    }
}

// The cents go only where they end the text, so "12,00 €" keeps them, and "1.001.00" stays whole
// although it ends in zeros. The size follows the length of the shown text: 60 up to 8 characters
// here, 50 for 10, 41 for 12 and 36 for 13.
TEST(FestivalShopRowPrice, DropsZeroCentsThatEndTheTextAndSizesByLength) {
    const struct {
        const char* store;
        const char* shown;
        int size;
    } cases[] = {
        {"$4.00", "$4", 60},
        {"US$ 12.00", "US$ 12", 60},
        {"12,00 €", "12,00 €", 60},
        {"1.001.00", "1.001.00", 60},
        {"R$ 1.000,00", "R$ 1.000", 60},
        {"$1,299.99 ab", "$1,299.99 ab", 41},
        {"$1,299.99 abc", "$1,299.99 abc", 36},
        {"$1,299.99a", "$1,299.99a", 50},
    };
    for (const auto& [store, shown, size] : cases) {
        EXPECT_EQ(FitPrice(store), std::pair(std::string(shown), size)) << store;
    }
}

// Gives each test a started game with no festival running, so a record is open only if the test
// opens it.
class FestivalRules : public testing::Test {
protected:
    FestivalRules() { game.Start(); }

    // Leaves the given price as the only payment on record. Without the reset a dearer payment
    // from an earlier case would go on deciding the tier.
    static void PaidAtMost(float price) {
        PayData& pay = DataManager::CurrentUser().GetPayData();
        pay.Reset();
        pay.CompleteTransaction(price, 1);
    }

    // Between two festivals' windows, so that no pack opens by itself.
    FestivalGame game{1762948800};
};

// A sale staged as over, unbought, stays over across the start's settling, which gives an end that an earlier version
// moved before its sale's begin its own week back.
TEST_F(FestivalRules, ASaleStagedAsOverStaysOverAcrossTheStartsSettling) {
    const Festival& spring = *FindFestival("Spring");
    const std::vector<MainTask> tasks = MainTaskFactory::Registered();
    const auto task = std::ranges::find(tasks, spring.Task, &MainTask::TaskType);
    ASSERT_NE(task, tasks.end());
    // Staging puts the record into the state of a sale that ran out unbought, through the same
    // task that the festival is registered with.
    task->Stage(TaskStage::EmptyRewards);
    bool save = false;
    // Runs the settling step once more by hand, now that the staged dates are in place.
    DataHooks::Instance().Settled.Run(save);
    const FestivalGiftData& sale = Record("Spring");
    EXPECT_LT(sale.EndDate, TimeUtil::Now()) << "its week is over";
    // An end before the begin is what the settling takes for a moved date and repairs, so the
    // staged dates must keep their order to be left alone.
    EXPECT_LE(sale.BeginDate, sale.EndDate);
}

// While purchases are limited no festival opens, and the shop sells none; a pack opened before they were still has
// its panel under the continue offer, while its window runs and its paid pack is not bought.
TEST(FestivalPanels, StayUnderTheContinueOfferWhilePurchasesAreLimited) {
    FestivalGame game(Playtest::Options{.UnixSeconds = 1762948800,
                                        .Settings = R"({"remote_config": {"values": {"is_limited_purchase": "true"}}})",
                                        .Language = "Ru"});
    game.Start();
    // The limit comes from the remote settings, which are not there as soon as the game starts.
    // Checking earlier would test the unlimited shop.
    game.Play.Until("the remote settings are read", [] { return IAPManager::IsLimitedPurchase(); });
    // A panel has to be both listed and on sale; a festival without a panel in the list counts as
    // not offered.
    const auto panelOnOffer = [](const Festival& festival) {
        const auto& panels = Global<PlayOnPacks>();
        const auto panel = std::ranges::find(panels, std::string(festival.PanelName), &PlayOnPack::Name);
        return panel != panels.end() && panel->IsOnSale();
    };
    // Looks for an offer that holds the festival's first product and currently names something to
    // sell. An offer may have no ShopProduct function, so that is tested before the call.
    const auto inShop = [](const Festival& festival) {
        for (const Offer& offer : OfferRegistry::Instance()) {
            if (offer.Products.Contains(festival.Family.First) && offer.ShopProduct &&
                offer.ShopProduct() != IAPProductID::None) {
                return true;
            }
        }
        return false;
    };
    int panels = 0;
    for (const Festival& festival : FestivalTable()) {
        if (!festival.IsSoldInShop) {
            continue;
        }
        SCOPED_TRACE(festival.Name);
        FestivalGiftData& record = *FestivalRecord(festival.Name);
        record.OpenFestivalGift();
        EXPECT_TRUE(panelOnOffer(festival));
        EXPECT_FALSE(inShop(festival));
        // A buy-all pack ends with its purchase, so buying it here would already close the window
        // that the last check is meant to close.
        if (!festival.IsBuyAll()) {
            record.MarkBought();
            EXPECT_FALSE(panelOnOffer(festival)) << "a bought pack leaves the strip";
        }
        record.IsInGiftTime = false;
        EXPECT_FALSE(panelOnOffer(festival)) << "nor does a closed window";
        ++panels;
    }
    // Guards against a loop that skipped nearly everything and so proved nothing.
    EXPECT_GT(panels, 15);
}

// A festival's window opens once and pays each free pack once: a record of the builds before, which keeps no ledger,
// has its window and its packs entered at the start, and a record that then forgets them opens and pays nothing
// again; what is bought is entered, never refused.
TEST(FestivalLedger, AWindowOpensOnceAndPaysEachFreePackOnceWhateverTheRecordForgets) {
    const Festival& christmas = *FindFestival("Christmas");
    // Starts ten hours into the window, 36000 seconds after its first midnight, because the ledger
    // enters this very window.
    FestivalGame game(christmas.Window.Begin + 36000);
    game.Start();
    FestivalGiftData* record = &FestivalRecord(christmas);
    record->OpenFestivalGift();
    record->MarkBought();
    // Pack 2 must hold something, or the zero coins and empty rewards expected of it further down
    // would prove nothing.
    ASSERT_GT(record->FreeCoins(2) + std::ssize(record->FreeRewards(2)), 0);
    record->ClaimFree(2);
    // An empty ledger beside flags that say bought and claimed is how a record without a ledger
    // looks. It is saved so that the next start has to fill the ledger from those flags.
    record->Ledger = WindowLedger();
    DataManager::SaveUserData();
    game.Start();
    record = &FestivalRecord(christmas);

    EXPECT_TRUE(record->Ledger.HasRun(record->Window()));
    EXPECT_TRUE(record->Ledger.HasPaid(record->Window(), 1)) << "the bought pack";
    // Packs counts from 0 and the pack numbers from 1, so this forgets that pack 2 was claimed.
    // The ledger alone now keeps it from being paid again.
    record->Packs[1] = false;
    EXPECT_TRUE(record->IsFreeClaimed(2));
    EXPECT_EQ(record->FreeCoins(2), 0);
    EXPECT_THAT(record->FreeRewards(2), testing::IsEmpty());
    EXPECT_FALSE(record->IsFreeClaimed(3)) << "the next is still owed";

    // Wipes what the record itself knows of the window having been open, so that the refusal below
    // can come only from the ledger.
    record->IsInGiftTime = false;
    record->IsJoin = false;
    record->Packs = {};
    const std::vector<MainTask> tasks = MainTaskFactory::Registered();
    const auto task = std::ranges::find(tasks, christmas.Task, &MainTask::TaskType);
    ASSERT_NE(task, tasks.end());
    EXPECT_FALSE(task->IsEnable()) << "its window opened once";
    // Asking the task whether it is enabled must not open the window as a side effect.
    EXPECT_FALSE(record->IsInGiftTime);
}

TEST_F(FestivalRules, TheTierIsTheCheapestPackDearerThanAnythingPaid) {
    struct Case {
        const char* festival;
        float paid;
        int tier;
    };
    const Case cases[] = {
        {"Christmas", 0, 1},       {"Christmas", 1.99f, 2},     {"Christmas", 2, 2},        {"Christmas", 99.99f, 7},
        {"Christmas", 500, 7},     {"LunarNY", 500, 4},         {"MotherFestival", 500, 4}, {"July", 500, 4},
        {"Camping", 500, 7},       {"WinterSale", 49.99f, 7},   {"Valentine", 1.98f, 1},    {"Valentine", 1.99f, 2},
        {"Anniversary", 80, 2},    {"Spring", 4.98f, 1},        {"Spring", 4.99f, 2},       {"Autumn", 12.99f, 3},
        {"SurfSeason", 29.98f, 4}, {"BlackFriday", 29.99f, 5},  {"Christmas24", 0, 1},      {"Christmas24", 9.99f, 4},
        {"Christmas24", 500, 4},   {"GoldChristmas", 4.99f, 3}, {"GoldChristmas", 500, 7},  {"NewYear", 1.98f, 1},
        {"NewYear", 1.99f, 2},     {"Halloween", 4.98f, 1},     {"Halloween", 4.99f, 2},    {"Halloween", 9.99f, 3},
        {"Halloween", 500, 3},
    };
    for (const Case& c : cases) {
        PaidAtMost(c.paid);
        EXPECT_EQ(Record(c.festival).ReturnGiftLevelByPurchase(), c.tier) << c.festival << " " << c.paid;
    }
}

TEST_F(FestivalRules, EveryProductHasARowAndTheTiersRiseInPrice) {
    for (const Festival& festival : FestivalTable()) {
        EXPECT_THAT(FestivalContentFaults(festival), testing::IsEmpty());
        const auto price = [](IAPProductID id) { return ShopConfig::Get().GetItemConfig(id)->PriceUSD; };
        // With less_equal as the order, is_sorted also refuses equal neighbours, so two tiers at
        // 4.99 fail. A list of one or none would count as sorted, hence the check of its size.
        const auto rises = [&](const std::vector<IAPProductID>& ids) {
            return std::ranges::is_sorted(ids, std::less_equal<>(), price) && ids.size() > 1;
        };
        if (!festival.IsBuyAll()) {
            EXPECT_TRUE(rises(festival.Tiers)) << festival.Name;
            continue;
        }
        std::vector<IAPProductID> bundles;
        for (int tier = 0; tier < festival.BuyAllTiers(); ++tier) {
            // A buy-all family is laid out in groups of four, three single packs and then their
            // bundle: tier 0 has its bundle at index 3 and tier 1 at index 7.
            bundles.push_back(festival.Family[tier * 4 + 3]);
            float packs = 0;
            for (int pack = 0; pack < 3; ++pack) {
                packs += price(festival.Family[tier * 4 + pack]);
            }
            EXPECT_LT(price(bundles.back()), packs) << festival.Name << " the bundle costs less than its packs";
        }
        EXPECT_TRUE(rises(bundles)) << festival.Name;
    }
}

// The shop features the New Year pack by its first pack, of the price set that the record holds: set 1, and set 2 for
// any other level.
TEST_F(FestivalRules, TheShopFeaturesTheNewYearPackByItsFirstPack) {
    FestivalGiftData& newYear = Record("NewYear");
    newYear.OpenFestivalGift();
    const std::pair<int, IAPProductID> cases[] = {{1, IAPProductID::NewYearGift1_1},
                                                  {2, IAPProductID::NewYearGift2_1},
                                                  {0, IAPProductID::NewYearGift2_1},
                                                  {3, IAPProductID::NewYearGift2_1}};
    for (const auto& [level, first] : cases) {
        // The level is set directly instead of through payments, which lets the test reach 0 and 3
        // as well as the two real price sets.
        newYear.GiftLevel = level;
        EXPECT_EQ(newYear.ShopProductId(), first) << "level " << level;
        // The registry's offer is asked too, since the record and the shop must name the same
        // product for the row to sell what it shows.
        const Offer* offer = OfferRegistry::Instance().Of(first);
        ASSERT_TRUE(offer && offer->ShopProduct);
        EXPECT_EQ(offer->ShopProduct(), first) << "level " << level;
    }
}

// A key that the content does not hold leaves that way to the pack unbuilt on the festival's dates: its button, its
// shop row or its continue-offer panel; two festivals on one key would show one of them under the other's dates.
TEST_F(FestivalRules, EveryFestivalsTemplatesAreInTheCatalogue) {
    // One set serves all festivals, so a key used twice is caught whether the two uses are in one
    // festival or in different ones.
    std::set<std::string> keys;
    for (const Festival& festival : FestivalTable()) {
        const std::string festivalKeys[] = {festival.ButtonKey, fmt::format("ShopItems/{}", festival.ShopRowName),
                                            fmt::format("ShopItems/{}", festival.PanelName)};
        for (const std::string& key : festivalKeys) {
            EXPECT_TRUE(Catalogue::Contains(key + std::string(Template::kExtension))) << festival.Name << " " << key;
            // The second part of insert's result is false when the key was already in the set.
            EXPECT_TRUE(keys.insert(key).second) << festival.Name << " shares " << key;
        }
    }
}

// The keys are the field names in the player's save. Renaming one would make the saves already
// written lose that field, so the test asks for the literal keys besides reading the record back.
TEST_F(FestivalRules, ARecordKeepsItsFlagsUnderItsTemplatesKeys) {
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"WinterSale", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"Christmas", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"Harvest", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"Valentine", {"1", "2", "3", "4", "5", "6"}},
        {"Christmas24", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {"GoldChristmas", {"1", "2", "3", "4", "5", "6", "7"}},
        {"NewYear", {"1", "2", "3", "4", "5", "6"}},
        {"Halloween", {"1", "2", "3", "4", "5", "6", "7", "8"}},
    };
    for (const auto& [name, keys] : cases) {
        FestivalGiftData& record = Record(name);
        record.OpenFestivalGift();
        record.MarkBought();
        // Noted after the purchase, because a buy-all pack has closed by then while the others are
        // still open.
        const bool isOpen = record.IsInGiftTime;
        ZDEncoder coder;
        record.EncodeWithCoder(coder);
        const JsonData saved = *JsonData::Parse(coder.Text());
        for (const char* key : keys) {
            EXPECT_TRUE(saved.Has(key)) << name << " " << key;
        }
        record.IsInGiftTime = false;
        // The same object is emptied and checked before it is read back, so the flags seen
        // afterwards can come only from the saved text.
        record.ResetFestivalData();
        EXPECT_FALSE(record.IsBought() || record.IsJoin) << name;
        record.InitWithCoder(ZDDecoder(saved));
        EXPECT_TRUE(record.IsBought() && record.IsJoin) << name;
        EXPECT_EQ(record.IsInGiftTime, isOpen) << name << ": a buy-all pack ends with its purchase";
    }
}

/// Each of the two packs is bought once, by any tier's product of its place; the second to come in ends the offer.
/// The next start gives the avatar for a pack bought, and the frame too once both are.
TEST_F(FestivalRules, ABuyEachPackEndsWhenBothPacksAreInAndLeavesItsKeepsakes) {
    // A payment of 9.99 puts Halloween at tier 3, yet the first purchase below uses tier 1's
    // product. That shows that a purchase is matched by its place in the tier, not by the tier on
    // sale.
    PaidAtMost(9.99f);
    Record("Halloween").OpenFestivalGift();
    ASSERT_EQ(Record("Halloween").GiftLevel, 3);
    EXPECT_EQ(Record("Halloween").CurrentTier(), (std::vector{IAPProductID::Halloween3_1, IAPProductID::Halloween3_2}));
    Record("Halloween").MarkBought(IAPProductID::Halloween1_1);
    DataManager::SaveUserData();
    game.Start();
    FestivalGiftData& halloween = Record("Halloween");
    EXPECT_TRUE(halloween.IsPackBought(1) && !halloween.IsPackBought(2)) << "a pack of its place in any tier";
    EXPECT_TRUE(halloween.IsInGiftTime && !halloween.IsBought());
    EXPECT_EQ(halloween.ShopProductId(), IAPProductID::Halloween3_2) << "the shop sells the pack still on sale";
    // Gives the avatar and the frame as a pair. It asks the current user at every call, because
    // the game is started again between the two uses.
    const auto owns = [] {
        const AvatarData& avatars = DataManager::CurrentUser().Get<AvatarData>();
        return std::pair(avatars.IsGetAvatarById(1), avatars.IsGetFrameById(1));
    };
    EXPECT_EQ(owns(), std::pair(true, false));

    int finishes = 0;
    // The listener is added before the second purchase, which is the one that ends the offer and
    // sends the event.
    ZDEventCenter::Instance().AddListener("Halloween_Finish", SelfContained([&finishes] { ++finishes; }));
    halloween.MarkBought(IAPProductID::Halloween3_2);
    EXPECT_TRUE(halloween.IsBought());
    EXPECT_FALSE(halloween.IsInGiftTime);
    EXPECT_EQ(finishes, 1);
    // The frame is handed out at a start, not at the purchase, so the record has to go through a
    // save and a new start first.
    DataManager::SaveUserData();
    game.Start();
    EXPECT_EQ(owns(), std::pair(true, true));
}

// Covers two ways of totalling what is owed: Christmas repeats the paid pack's contents in packs 2
// and 3, while Harvest has separate contents for packs 2 to 4.
TEST_F(FestivalRules, FreePacksAddUpAndEndThePackWhenAllAreClaimed) {
    FestivalGiftData& christmas = Record("Christmas");
    christmas.OpenFestivalGift();
    const ShopCfgItem& row = *ShopConfig::Get().GetItemConfig(christmas.GetBuyProductId());
    EXPECT_EQ(christmas.GetRemainFreeCoins(), 0) << "nothing is owed before the purchase";
    christmas.MarkBought();
    // Two free packs are owed, each worth the paid row. For a row of 1000 coins that makes 2000,
    // and 1000 after one claim.
    EXPECT_EQ(christmas.GetRemainFreeCoins(), 2 * row.Coins);
    // Equal rewards are merged by adding up their amounts, so the second entry doubles instead of
    // the list growing longer.
    EXPECT_EQ(christmas.GetRemainFreeRewards()[1], 2 * row.Rewards[1]);
    christmas.FinishFestivalGift();
    EXPECT_TRUE(christmas.IsInGiftTime) << "a pack that owes free packs stays open";
    christmas.ClaimFree(2);
    EXPECT_EQ(christmas.GetRemainFreeRewards(), row.Rewards);
    christmas.ClaimFree(3);
    EXPECT_FALSE(christmas.IsInGiftTime);
    // The record still remembers the festival after it has closed, which keeps it from opening a
    // second time.
    EXPECT_TRUE(christmas.IsJoin);

    FestivalGiftData& harvest = Record("Harvest");
    harvest.OpenFestivalGift();
    harvest.MarkBought();
    const int id = ToInt(harvest.GetBuyProductId());
    // Harvest's lists are joined in the order of the packs and not merged, so the comparison
    // depends on that order.
    std::vector<int> all;
    for (int pack = 2; pack <= 4; ++pack) {
        const std::vector<int> own = GiftAdd3Conf::Get().GetRewards(id, pack);
        all.insert(all.end(), own.begin(), own.end());
    }
    EXPECT_EQ(harvest.GetRemainFreeRewards(), all);
    EXPECT_EQ(harvest.GetRemainFreeCoins(), 0);
    int finished = 0;
    ZDEventCenter::Instance().AddListener("Harvest_Gift_Finish", SelfContained([&finished] { ++finished; }));
    // Hands over everything at once, with no claim of the single packs, and has to close the offer
    // just as the last claim does.
    harvest.GetRemainRewards();
    EXPECT_FALSE(harvest.IsInGiftTime);
    EXPECT_EQ(finished, 1) << "handing over all that is owed ends the pack once";
}

// IsJoin is what keeps a finished festival from opening again. The update clears it for the
// returning festival only, and only if the save comes from a version before its return and the
// pack is not open at that moment.
TEST_F(FestivalRules, AnUpdateFromAnOlderVersionLetsTheFestivalsThatComeBackOpenAgain) {
    const std::pair<const char*, ZDVersion> cases[] = {
        {"WinterSale", {1, 26, 9}}, {"Valentine", {1, 27, 0}}, {"Spring", {1, 28, 3}},
        {"Patrick", {1, 28, 0}},    {"Easter", {1, 29, 5}},
    };
    for (const auto& [name, from] : cases) {
        FestivalGiftData& record = Record(name);
        record.OpenFestivalGift();
        record.FinishFestivalGift();
        // Christmas goes through the same steps as a control, to show that the update does not
        // clear every finished record.
        FestivalGiftData& christmas = Record("Christmas");
        christmas.OpenFestivalGift();
        christmas.FinishFestivalGift();
        DataHooks::Instance().Migrating.Run(DataManager::Instance(), from);
        EXPECT_FALSE(record.IsJoin) << name;
        EXPECT_TRUE(christmas.IsJoin) << "no other record is reset";
        record.OpenFestivalGift();
        DataHooks::Instance().Migrating.Run(DataManager::Instance(), from);
        EXPECT_TRUE(record.IsJoin && record.IsInGiftTime) << name << ": an open pack is left as it is";
        // Closes the record again, so that the last run differs from the first only in the version
        // it comes from.
        record.FinishFestivalGift();
        DataHooks::Instance().Migrating.Run(DataManager::Instance(), ZDVersion(1, 30, 0));
        EXPECT_TRUE(record.IsJoin) << name << ": not from a version as new";
    }
}

TEST_F(FestivalRules, APackWhoseFreePacksCannotBePaidIsClosed) {
    FestivalGiftData& harvest = Record("Harvest");
    harvest.OpenFestivalGift();
    harvest.MarkBought();
    // The free packs' table is emptied only after the purchase, so the pack is bought while its
    // contents are known and then owes something that cannot be looked up.
    ConfigManager::GetConfig<GiftAdd3Conf>().Parse(JsonData::NewArray());
    EXPECT_THAT(FestivalContentFaults(*FindFestival("Harvest")), testing::SizeIs(7));
    // A pack that owes free packs normally refuses to finish. Here it has to be closed all the
    // same, or it would stay open for good and keep the next festival out.
    CloseUnpayableFestivals();
    game.Play.TakeErrors();
    EXPECT_FALSE(harvest.IsInGiftTime);
    EXPECT_FALSE(FestiveGiftHelper::IsHaveFestiveGift()) << "the next festival may open";
}

TEST_F(FestivalRules, EveryProductMarksTheRecordThatSoldItAndNoOther) {
    // Reads one mark per festival, in the order of the table. IsAnyBought is used because a single
    // product need not complete a festival that sells several packs.
    const auto bought = [] {
        std::vector<bool> marks;
        for (const Festival& festival : FestivalTable()) {
            marks.push_back(FestivalRecord(festival).IsAnyBought());
        }
        return marks;
    };
    for (const Festival& festival : FestivalTable()) {
        for (int at = 0; at < festival.Family.Count; ++at) {
            // Empties the records before every product, so that a mark left by the previous one
            // cannot be counted.
            for (const Festival& other : FestivalTable()) {
                FestivalRecord(other).IsInGiftTime = false;
                FestivalRecord(other).ResetFestivalData();
            }
            // Only the pack on sale sells: the Christmas packs of two years share their products.
            FestivalRecord(festival).OpenFestivalGift();
            const IAPProductID id = festival.Family[at];
            const ShopCfgItem& row = *ShopConfig::Get().GetItemConfig(id);
            // Goes through the registry as a real purchase does, which tests the path from a
            // product to its record as well as the record.
            OfferRegistry::Instance().Of(id)->NewProduct(row)->OnCliamReward();
            const std::vector<bool> marks = bought();
            // The index comes from the distance between addresses, which works only while the loop
            // variable is a reference into the table. With a copy it would be meaningless.
            const size_t own = &festival - FestivalTable().data();
            EXPECT_EQ(std::ranges::count(marks, true), 1) << ToInt(id);
            EXPECT_TRUE(marks[own]) << ToInt(id);
        }
    }
}

// The popup shows a pack whose SKU then passes to another product. The tap must stop before the
// store, since the store would sell the other product.
TEST_F(FestivalRules, APackWhoseSkuHasPassedToAnotherIsNeitherRememberedNorBought) {
    Record("Christmas").OpenFestivalGift();
    PopFestivalGift(*FindFestival("Christmas"), TAPayScene::FestivalGift, {});
    game.Play.UntilView("GiftClaimView");
    game.Play.Wait(1);
    // The winter sale's packs take the SKUs of the same prices.
    IAPManager::Instance().UpdateProducts(FindFestival("WinterSale")->Tiers);
    game.Play.Tap("ChristmasGiftView/Container/BuyBtn");
    game.Play.Wait(1);
    EXPECT_FALSE(Driver::Find("StoreSheet"));
    // The product must not be noted as a pending holiday purchase either, or a later payment could
    // be credited to this pack.
    EXPECT_THAT(DataManager::SharedAppPurchase().HolidayIDs(), testing::IsEmpty());
    game.Play.TakeErrors();
}

TEST_F(FestivalRules, AnEndedPackIsFinishedAndAnnouncedOnceHoweverLongItsPopupStaysOpen) {
    FestivalGiftData& christmas = Record("Christmas");
    christmas.OpenFestivalGift();
    // An end before the begin is past at whatever time the test runs, while the record still
    // counts as open. The popup is therefore the one to find that the time is up.
    christmas.EndDate = christmas.BeginDate - 1;
    int finished = 0;
    ZDEventCenter::Instance().AddListener("Christmas_Gift_Finish", SelfContained([&finished] { ++finished; }));
    PopFestivalGift(*FindFestival("Christmas"), TAPayScene::FestivalGift, {});
    game.Play.UntilView("GiftClaimView");
    // Five seconds let the popup's clock run on well after the end, so an announcement repeated at
    // each update would push the count above 1.
    game.Play.Wait(5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(christmas.IsInGiftTime);
    EXPECT_TRUE(Driver::Find("ChristmasGiftView/Container/Time/FinishedTxt")->IsActive());
}

// A free pack claimed in the popup, by a tap or by the claim of all that is owed once the time is up, drops the home
// popups queued behind it, which would cover its flight: this year's Christmas pack and the advent pack of 2024, which
// share the popup. (A purchase drops them too: FestivalSeason.)
TEST_F(FestivalRules, ClaimingAFreePackDropsThePopupsQueuedBehindIt) {
    // Claim taps while the offer still runs; ClaimAfterTheEnd first lets the time run out under
    // the open popup, where the tap takes all that is owed.
    enum class Way { Claim, ClaimAfterTheEnd };
    for (const auto& [name, popup] :
         {std::pair{"Christmas", "ChristmasGiftView"}, {"Christmas24", "ChristmasGift24View"}}) {
        FestivalGiftData& record = Record(name);
        for (const Way way : {Way::Claim, Way::ClaimAfterTheEnd}) {
            // Each round uses the same record again, so its window is closed and its data emptied
            // before it is opened and bought anew.
            record.IsInGiftTime = false;
            record.ResetFestivalData();
            record.OpenFestivalGift();
            record.MarkBought();
            PopFestivalGift(*FindFestival(name), TAPayScene::FestivalGift, {});
            game.Play.UntilView("GiftClaimView");
            game.Play.Wait(1);
            // Fills the queue afresh behind the open popup. The assertion makes sure that there is
            // something to drop, since an empty queue would pass the final check by itself.
            ControllerManager::ClearMainTaskQueue();
            ControllerManager::InitMainTask();
            ASSERT_TRUE(ControllerManager::GetMainTaskController());
            if (way == Way::ClaimAfterTheEnd) {
                record.EndDate = UtcTimeUtil::Now() - 1;
                // Waits a little over a second, so that the popup's countdown has noticed the end
                // before the tap.
                game.Play.Wait(1.2f);
            }
            game.Play.Tap(std::string(popup) + "/Container/FreeBtn1/GetBtn");
            game.Play.Wait(0.2f);
            // Checked shortly after the tap, while the claim is still playing, because a queued
            // popup would cover it then.
            EXPECT_FALSE(ControllerManager::GetMainTaskController()) << name << " " << static_cast<int>(way);
            game.Play.Until("the popups to go", [popup] { return !Driver::Find(popup); });
            game.Play.Wait(3);
        }
    }
}

TEST_F(FestivalRules, ABoughtPackWhoseTimeIsUpPaysAllItOwesAtOnceAndOnce) {
    FestivalGiftData& christmas = Record("Christmas");
    christmas.OpenFestivalGift();
    christmas.MarkBought();
    // With pack 2 claimed only pack 3 is still owed, so the payout must be exactly one row's
    // coins, not two.
    christmas.ClaimFree(2);
    christmas.EndDate = christmas.BeginDate - 1;
    const ShopCfgItem& row = *ShopConfig::Get().GetItemConfig(christmas.GetBuyProductId());
    // Counted before the popup opens, because the payout comes with its opening and needs no tap.
    const int coins = DataManager::GetBagData().GetPropCount(PropID::Gold);
    PopFestivalGift(*FindFestival("Christmas"), TAPayScene::FestivalGift, {});
    game.Play.UntilView("GiftClaimView");
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), coins + row.Coins) << "the one pack still owed";
    EXPECT_FALSE(christmas.IsInGiftTime);
    EXPECT_FALSE(christmas.HaveRemainFreeRewards());
    game.Play.Wait(1.5f);
    game.Play.Back();
    game.Play.Wait(4);
    // Closing the popup is a second occasion to pay, so the balance is compared once more after it
    // has gone.
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), coins + row.Coins) << "paid once";
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

/// The old winter sale opens no more, but its products still mark its record, and only its record.
TEST_F(FestivalRules, TheOldWinterSalesProductsMarkItsPaidPackAndItsSaveReadsBack) {
    WinterSaleData& sale = WinterSaleData::Current();
    int splashes = 0;
    int finishes = 0;
    ZDEventCenter::Instance().AddListener("WinterSale_Button_Splash", SelfContained([&splashes] { ++splashes; }));
    ZDEventCenter::Instance().AddListener("WinterSale_Finish", SelfContained([&finishes] { ++finishes; }));
    for (int at = 0; at < 4; ++at) {
        // Assigns a new record in place, so the reference stays good and each product starts from
        // an unbought sale.
        sale = WinterSaleData();
        // Relies on the four products having consecutive numbers, from 801 to 804.
        const auto id = static_cast<IAPProductID>(ToInt(IAPProductID::WinterSale1) + at);
        const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(id);
        ASSERT_TRUE(row) << ToInt(id);
        OfferRegistry::Instance().Of(id)->NewProduct(*row)->OnCliamReward();
        EXPECT_TRUE(sale.IsBuyGift1) << ToInt(id);
        for (const Festival& festival : FestivalTable()) {
            EXPECT_FALSE(FestivalRecord(festival).IsBought()) << ToInt(id) << " marked " << festival.Name;
        }
    }
    EXPECT_EQ(splashes, 4);
    EXPECT_EQ(finishes, 0) << "the free pack is still owed";
    // The sale still holds the purchase of the last round, so claiming its free pack settles
    // everything and sends the one finish event.
    sale.GetWinterSaleGift2();
    EXPECT_EQ(finishes, 1);

    // Levels 1 to 4 choose products 801 to 804, as 4 gives 804. A level outside that range, such
    // as 0 or 5, falls back to the first.
    for (const auto [level, id] : {std::pair{0, 801}, {1, 801}, {2, 802}, {4, 804}, {5, 801}}) {
        sale.WinterSaleLevel = level;
        EXPECT_EQ(ToInt(sale.GetBuyProductId()), id) << level;
    }
    // Level 3 differs from the default of 1, so finding it again shows that it was read from the
    // save.
    sale.WinterSaleLevel = 3;
    sale.EndDate = 1734307200;
    ZDEncoder coder;
    sale.EncodeWithCoder(coder);
    const JsonData saved = *JsonData::Parse(coder.Text());
    for (const char* key : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
        EXPECT_TRUE(saved.Has(key)) << key;
    }
    WinterSaleData read;
    read.InitWithCoder(ZDDecoder(saved));
    EXPECT_EQ(read.WinterSaleLevel, 3);
    EXPECT_EQ(read.EndDate, 1734307200);
    EXPECT_TRUE(read.IsBuyGift1 && read.IsGetGift2);
    // A save without any of the keys must still give a usable record, at level 1 and unbought.
    const JsonData nothing = *JsonData::Parse("{}");
    WinterSaleData empty;
    empty.InitWithCoder(ZDDecoder(nothing));
    EXPECT_EQ(empty.WinterSaleLevel, 1);
    EXPECT_FALSE(empty.IsBuyGift1);
}

}  // namespace
}  // namespace Game
