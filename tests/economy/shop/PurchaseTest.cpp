#include <filesystem>

#include "app/config/ConfigManager.h"
#include "app/data/AppInfo.h"
#include "app/data/SaveSums.h"
#include "economy/purchases/AppPurchase.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/purchases/PayData.h"
#include "economy/shop/BuyFlows.h"
#include "economy/shop/ShopOffers.h"
#include "engine/ports/Ports.h"
#include "framework/coding/ZDDecoder.h"
#include "host/posix/TemporaryDirectory.h"
#include "support/FailingDisk.h"
#include "support/HomeTest.h"

namespace Game {
namespace {

using Playtest::Driver;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kCoinsSku = "parlow.coins.1";
constexpr int kCoins = 2400;

class PurchaseTest : public HomeTest {
protected:
    PurchaseTest() { Start(); }

    void Pay(const std::vector<std::string>& skus, int quantity = 1) {
        Services().Store.Pay(skus, quantity);
        Play.Wait(0.2f);
    }

    static auto& Pending() { return DataManager::SharedAppPurchase().PendingTransactions; }

    /// Opens the shop, and presses buy on the first coins; `beforePaying` runs before the store's sheet is answered.
    void Buy(const std::function<void()>& beforePaying = [] {}) {
        BuyFlows::OpenShop(TAPayScene::MainCoinStore);
        Play.UntilView("ShopView");
        Play.Tap("Product301/BuyBtn");
        beforePaying();
        Play.Tap("StoreSheet/Buy");
    }
};

/// The parameter is how many files the game hands to the save journal after the payment before every later one is
/// refused. A kill itself lands below the journal, on the disk (see `KilledAtAnyRenameOrSyncOfItsRunIsGrantedOnce`).
class KilledPurchaseTest : public PurchaseTest, public testing::WithParamInterface<int> {};

TEST_P(KilledPurchaseTest, PaidGoodsAreNeverLost) {
    Pay({kCoinsSku});
    std::vector<std::string> saved;
    FailingDisk disk(Play.GetHost());
    disk.Refuses = [&](const std::string& path) {
        const bool isDead = std::ssize(saved) == GetParam();
        // The sums of the saves go with each of them, and are not a step of their own.
        if (!isDead && !path.ends_with(SaveSums::kFileName)) {
            saved.push_back(path);
        }
        return isDead;
    };
    IAPManager::Instance().Register();
    const auto wasSaved = [&](const char* name) { return testing::Value(saved, testing::Contains(EndsWith(name))); };
    const bool hasGoods = wasSaved("/userdata.bin");
    const bool hasLedger = wasSaved("/appdata.bin");
    const bool isFinished = wasSaved("/standin-orders.json");
    EXPECT_TRUE(hasGoods >= hasLedger && hasLedger >= isFinished) << testing::PrintToString(saved);
    EXPECT_EQ(isFinished, GetParam() == 4) << "the cases no longer reach the order's last step";

    Start();
    IAPManager::Instance().Register();
    EXPECT_THAT(Journal("store finished"), SizeIs(isFinished ? 0 : 1));
    // Goods that the journal took with a ledger that it refused (no kill does that: the two go in one commit) leave the
    // doubt in the player's favour.
    EXPECT_EQ(Held(PropID::Gold), hasGoods && !hasLedger ? 2 * kCoins : kCoins);
    EXPECT_TRUE(DataManager::SharedAppInfo().IsAdRemoved());
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, KilledPurchaseTest, testing::Range(0, 5));

// Killed at any rename or sync that the disk sees from the press of buy on the store's sheet to the end of its order, a
// purchase is granted once: at once, or at a later start, where the store delivers the order again. One killed before
// the store had it on the disk was never paid, and grants nothing.
TEST_F(PurchaseTest, KilledAtAnyRenameOrSyncOfItsRunIsGrantedOnce) {
    namespace fs = std::filesystem;
    const std::string folder = Play.DataDirectory();
    const std::string book = folder + "/standin-orders.json";
    const std::string journal = folder + "/" + Host::SaveJournal::kFileName;
    Play.Kill();
    const Host::TemporaryDirectory before;
    fs::copy(folder, before.Path(), fs::copy_options::recursive);
    std::map<std::string, int> kills;
    int paid = 0;
    for (int kill = 0;; ++kill) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            fs::remove_all(entry.path());
        }
        fs::copy(before.Path(), folder, fs::copy_options::recursive);
        Play.Restart();
        Play.UntilScene(SceneType::Room);
        Host::HeadlessHost& host = Play.GetHost();
        int calls = 0;
        std::string killedAt;
        bool isPaid = false;
        const auto aim = [&](const std::string& call) {
            if (!killedAt.empty()) {
                return;
            }
            // The order is paid once the store has it on the disk, in its book or in the journal that takes it there.
            for (const std::string& path : {book, journal}) {
                isPaid |= host.Disk.Read(path).value_or("").find("\"test-") != std::string::npos;
            }
            if (calls++ == kill) {
                killedAt = call;
                // From here on nothing reaches the disk, as after a kill; the run plays on in memory alone.
                host.Faults.Failure = Host::FaultyDisk::Fault::ReadOnly;
            }
        };
        Buy([&] {
            host.Faults.BeforeRename = [&](const std::string&, const std::string& to) {
                aim("rename to " + fs::path(to).filename().string());
            };
            host.Faults.BeforeSync = [&] { aim("sync"); };
        });
        // The order ends within a second.
        Play.Wait(1);
        if (killedAt.empty()) {
            // The run is over before this call: every one of them has been killed.
            EXPECT_EQ(Held(PropID::Gold), kCoins);
            EXPECT_GT(paid, 0);
            EXPECT_LT(paid, kill);
            break;
        }
        SCOPED_TRACE(fmt::format("killed at call {}, a {}", kill, killedAt));
        ++kills[killedAt];
        paid += isPaid;
        for (int start = 0; start < 2; ++start) {
            Start();
            IAPManager::Instance().Register();
            Play.Wait(0.5f);
        }
        EXPECT_EQ(Held(PropID::Gold), isPaid ? kCoins : 0);
        EXPECT_EQ(DataManager::CurrentUser().GetPayData().IsPaid(), isPaid);
        // Nothing is left for the store to deliver again.
        const JsonData left = JsonData::Parse(Ports::Files().Read(book).value_or("")).value_or(nullptr);
        EXPECT_THAT(left["unfinished"].AsObject(), IsEmpty());
        Play.Kill();
    }
    for (const auto& [call, count] : kills) {
        RecordProperty(call, count);
    }
    RecordProperty("paid", paid);
}

/// How every other call of some kinds is interrupted, from a start on.
struct InterruptedCalls {
    const char* Name;
    std::set<Host::FolderCalls::Call> Calls;
    int Error = EINTR;

    friend std::ostream& operator<<(std::ostream& out, const InterruptedCalls& calls) { return out << calls.Name; }
};

class InterruptedPurchaseTest : public PurchaseTest, public testing::WithParamInterface<InterruptedCalls> {
protected:
    void TearDown() override { Host::FolderCalls::Interrupt(nullptr); }
};

// A network or user-space file system interrupts its calls when a signal comes: with every other sync, open, close
// and rename interrupted, from a start on, the store takes the order, the goods are granted once, and a quit keeps
// them, as the session's other progress.
TEST_P(InterruptedPurchaseTest, RefusesNoPurchaseAndLosesNothing) {
    Host::FolderCalls::Interrupt(Host::FaultyDisk::InterruptEvery(2, GetParam().Calls, GetParam().Error));
    Start();
    IAPManager::Instance().Register();
    Buy();
    Play.UntilView("BuySuccessView");
    EXPECT_THAT(Journal("phone toast"), IsEmpty());
    EXPECT_EQ(Held(PropID::Gold), kCoins);
    const int stars = Held(PropID::Star) + 3;
    DataManager::GetBagData().Add(PropID::Star, 3, true);
    Play.Quit();
    Play.Restart();
    Play.UntilScene(SceneType::Room);
    IAPManager::Instance().Register();
    Play.Wait(1);
    EXPECT_EQ(Held(PropID::Gold), kCoins);
    EXPECT_EQ(Held(PropID::Star), stars);
    EXPECT_THAT(Journal("store delivered"), IsEmpty()) << "nothing is owed after the quit";
    EXPECT_FALSE(Ports::Files().IsFrozen());
}

INSTANTIATE_TEST_SUITE_P(
    EveryOtherCall, InterruptedPurchaseTest,
    testing::Values(InterruptedCalls{"sync", {Host::FolderCalls::Call::Sync}},
                    InterruptedCalls{"open", {Host::FolderCalls::Call::Open}},
                    InterruptedCalls{"close", {Host::FolderCalls::Call::Close}},
                    InterruptedCalls{"rename", {Host::FolderCalls::Call::Rename}}, InterruptedCalls{"every kind", {}},
                    InterruptedCalls{"sync, open, write and rename, asked again",
                                     {Host::FolderCalls::Call::Sync, Host::FolderCalls::Call::Open,
                                      Host::FolderCalls::Call::Write, Host::FolderCalls::Call::Rename},
                                     EAGAIN}),
    [](const auto& info) {
        std::string name = info.param.Name;
        std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
        return name;
    });

/// A product, the coins that it pays this player (whose passes and boards are not open, so that their packs pay their
/// coins instead; the pool party's ladder has 1200 coins left), and a disk that is full or read-only from the payment
/// on.
struct FaultyDiskPurchase {
    const char* Sku;
    int Coins;
    Host::FaultyDisk::Fault Fault;

    friend std::ostream& operator<<(std::ostream& out, const FaultyDiskPurchase& purchase) {
        return out << purchase.Sku << " on disk fault " << ToInt(purchase.Fault);
    }
};

class FaultyDiskPurchaseTest : public PurchaseTest, public testing::WithParamInterface<FaultyDiskPurchase> {};

TEST_P(FaultyDiskPurchaseTest, AnOrderSavedOnceTheDiskIsBackIsGrantedOnce) {
    IAPManager::Instance().Register();
    // The store has booked the order when the disk fails under the game.
    ASSERT_TRUE(Services().Store.Pay({GetParam().Sku}));
    Play.SetDiskFault(GetParam().Fault);
    Play.Wait(0.2f);
    EXPECT_EQ(Held(PropID::Gold), GetParam().Coins);
    Play.SetDiskFault(Host::FaultyDisk::Fault::None);
    Play.Wait(3);

    // The order was left unfinished, and comes again at the next start: the ledger knows it now.
    Start();
    IAPManager::Instance().Register();
    Play.Wait(1);
    EXPECT_EQ(Held(PropID::Gold), GetParam().Coins);
    EXPECT_THAT(Journal("store finished"), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(EventsAndCoins, FaultyDiskPurchaseTest, testing::ValuesIn([] {
                             std::vector<FaultyDiskPurchase> cases;
                             for (const Host::FaultyDisk::Fault fault :
                                  {Host::FaultyDisk::Fault::Full, Host::FaultyDisk::Fault::ReadOnly}) {
                                 for (const auto& [sku, coins] : {std::pair{kCoinsSku, kCoins},
                                                                  {"parlow.pass.deluxe", 14000},
                                                                  {"parlow.poolparty", 1200},
                                                                  {"parlow.minipack.1", 2400}}) {
                                     cases.push_back({sku, coins, fault});
                                 }
                             }
                             return cases;
                         }()));

/// How the store's own order book cannot be written, which the store sees when it books a purchase.
enum class Unbookable { Full, ReadOnly, Frozen, Unreadable };

class UnbookablePurchaseTest : public PurchaseTest, public testing::WithParamInterface<Unbookable> {};

// An order that the store cannot write down would be known to nobody after a quit, paid for and never delivered
// again: it is not taken.
TEST_P(UnbookablePurchaseTest, IsRefusedAndALaterOneGoesThrough) {
    using enum Host::FaultyDisk::Fault;
    switch (GetParam()) {
        case Unbookable::Full: Play.SetDiskFault(Full); break;
        case Unbookable::ReadOnly: Play.SetDiskFault(ReadOnly); break;
        case Unbookable::Frozen: Ports::Files().Freeze("the saves cannot be read"); break;
        case Unbookable::Unreadable:
            // A book that the disk refuses to read may hold orders, and is not written over.
            ASSERT_TRUE(Ports::Files().Replace(Ports::Files().DataDirectory() + "/standin-orders.json",
                                               R"({"count": 0, "unfinished": {}})"));
            Play.SetUnreadable({"standin-orders.json"});
            Start();
            break;
    }
    Buy();
    Play.Wait(1);
    EXPECT_THAT(Journal("phone toast"), ElementsAre(EndsWith("The test store could not take the order (error 2).")));
    EXPECT_THAT(Journal("store failed"), ElementsAre(EndsWith(" 2")));
    EXPECT_THAT(Journal("store delivered"), IsEmpty());
    EXPECT_EQ(Held(PropID::Gold), 0);
    EXPECT_FALSE(Driver::Find("BuySuccessView"));

    // The disk comes back: the next start, where nothing is owed, and the next purchase.
    Play.SetDiskFault(None);
    Play.SetUnreadable({});
    Start();
    IAPManager::Instance().Register();
    Play.Wait(1);
    EXPECT_THAT(Journal("store delivered"), IsEmpty());
    Buy();
    Play.UntilView("BuySuccessView");
    EXPECT_EQ(Held(PropID::Gold), kCoins);
    EXPECT_THAT(Journal("store finished"), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(EachWay, UnbookablePurchaseTest,
                         testing::Values(Unbookable::Full, Unbookable::ReadOnly, Unbookable::Frozen,
                                         Unbookable::Unreadable));

/// Whether the disk gives the order book again after it refused it at the start, or keeps refusing it.
class UnreadBookTest : public PurchaseTest, public testing::WithParamInterface<bool> {};

// A book that the disk refused to read at the start may hold a paid order that waits, and it is never written over
// without it: read again once the disk gives it, its order is delivered beside the next one; while the disk still
// refuses it, the store takes no order, and leaves the book as it is for a start that can read it.
TEST_P(UnreadBookTest, KeepsTheOrderThatWaitsInIt) {
    const bool isReadAgain = GetParam();
    const std::string book = Ports::Files().DataDirectory() + "/standin-orders.json";
    // Paid while no view sells, and left to wait.
    Pay({kCoinsSku});
    Play.SetUnreadable({"standin-orders.json"});
    Start();
    const std::optional<std::string> waiting = Play.GetHost().Disk.Read(book);
    ASSERT_THAT(waiting, testing::Optional(HasSubstr(R"("test-)")));
    if (isReadAgain) {
        Play.SetUnreadable({});
    }
    EXPECT_EQ(Services().Store.Pay({kCoinsSku}), isReadAgain);
    IAPManager::Instance().Register();
    Play.Wait(1);
    EXPECT_EQ(Held(PropID::Gold), isReadAgain ? 2 * kCoins : 0);
    if (!isReadAgain) {
        EXPECT_EQ(Play.GetHost().Disk.Read(book), waiting);
    }

    Play.SetUnreadable({});
    Start();
    IAPManager::Instance().Register();
    Play.Wait(1);
    EXPECT_EQ(Held(PropID::Gold), isReadAgain ? 2 * kCoins : kCoins);
    EXPECT_THAT(Journal("store finished"), SizeIs(isReadAgain ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(OnceOrForGood, UnreadBookTest, testing::Bool());

// An order waits for the next view that sells, and a mini pack's time runs on meanwhile: one that finds its pack gone
// pays its row's coins, which is no fault.
TEST_F(PurchaseTest, AMiniPackWhosePackHasGonePaysItsCoins) {
    Play.TakeErrors();
    Pay({"parlow.minipack.1"});
    IAPManager::Instance().Register();
    Play.Wait(0.2f);
    EXPECT_EQ(Held(PropID::Gold), 2400);
    EXPECT_THAT(Play.TakeErrors(), IsEmpty());
}

// The ledger keeps only the order and the product's id; a record read back finds its SKU and product from the id.
TEST_F(PurchaseTest, ARecordReadBackFindsItsProductById) {
    IAPManager::Instance().Register();
    for (const IAPProductID id : {IAPProductID::Coins_1, IAPProductID::None}) {
        SCOPED_TRACE(ToInt(id));
        const JsonData saved = JsonData::Parse(fmt::format(R"({{"b": "order-1", "a": {}}})", ToInt(id))).value();
        IAPTransaction read;
        read.InitWithCoder(ZDDecoder(saved));
        const IAPProductPtr product = IAPManager::Instance().GetProduct(id);
        EXPECT_EQ(product != nullptr, id != IAPProductID::None);
        EXPECT_EQ(read.Product(), product);
        EXPECT_EQ(read.ProductIdentifier(), id == IAPProductID::None ? "" : kCoinsSku);
    }
}

TEST_F(PurchaseTest, AnUnknownProductStaysUnfinished) {
    IAPManager::Instance().Register();
    Pay({kCoinsSku, "parlow.of.tomorrow"});
    EXPECT_EQ(Held(PropID::Gold), 0);
    EXPECT_THAT(Pending(), IsEmpty());
    Start();
    EXPECT_THAT(Journal("store delivered"), SizeIs(1));
}

TEST_F(PurchaseTest, OrdersAreHeldOnlyWhileNoViewSells) {
    IAPManager& store = IAPManager::Instance();
    store.Register();
    store.Register();
    store.Unregister();
    Pay({kCoinsSku});
    EXPECT_EQ(Held(PropID::Gold), kCoins);

    store.Unregister();
    Pay({kCoinsSku});
    EXPECT_EQ(Held(PropID::Gold), kCoins);
    store.Register();
    EXPECT_EQ(Held(PropID::Gold), 2 * kCoins);
    EXPECT_THAT(Journal("analytics track zq_pay"),
                ElementsAre(HasSubstr("is_first_pay=true"), HasSubstr("is_first_pay=false")));
}

TEST_F(PurchaseTest, EveryProductOfAnOrderIsGrantedAndPresentedInTurn) {
    Pay({kCoinsSku, "parlow.lives.2h"}, 2);
    int endings = 0;
    BuyFlows::OpenShop(TAPayScene::MainCoinStore, SelfContained([&] { ++endings; }));
    for (const char* picture : {"BuySuccessView/CoinImg", "BuySuccessView/LifeImg"}) {
        Play.Until(picture, [&] { return !!Driver::Find(picture); });
        Play.UntilView("BuySuccessView");
        EXPECT_EQ(endings, 0);
        Play.Tap("BuySuccessView/PlayBtn");
    }
    Play.Wait(6);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Held(PropID::Gold), 2 * kCoins);
    EXPECT_FLOAT_EQ(DataManager::CurrentUser().GetPayData().GetMaxPaid(), 2 * 1.99f);
    EXPECT_THAT(Pending(), IsEmpty());
}

TEST_F(PurchaseTest, APlainListenerHearsAPurchaseAfterTheListenersOfItsValues) {
    IAPCallback& callback = IAPManager::Instance().Callback();
    std::vector<std::string> heard;
    const Action<IAPTransactionPtr> withValues =
        SelfContained([&](const IAPTransactionPtr&) { heard.push_back("values"); });
    const Action<> plain = SelfContained([&] { heard.push_back("plain"); });
    callback.AddListener(IAPListenerType::OnPurchaseCompleted, plain);
    callback.AddListener(IAPListenerType::OnPurchaseCompleted, plain);
    callback.AddListener(IAPListenerType::OnPurchaseCompleted, nullptr);
    callback.OnPurchaseCompleted.AddListener(withValues);
    IAPManager::Instance().Register();
    Pay({kCoinsSku});
    EXPECT_THAT(heard, ElementsAre("values", "plain"));

    callback.RemoveListener(IAPListenerType::OnPurchaseCompleted, plain);
    callback.OnPurchaseCompleted.RemoveListener(withValues);
    Pay({kCoinsSku});
    EXPECT_THAT(heard, SizeIs(2));
}

TEST_F(PurchaseTest, APassWithoutASeasonPaysItsCoinsOnce) {
    const struct {
        const char* sku;
        int coins;
        const char* line;
    } passes[] = {
        {"parlow.pass.home", 14000, "NoPass PassIAPProduct OnCliamReward coin: 14000"},
        {"parlow.pass.vip", 6500, "NoPass MergeVipPassIAPProduct OnCliamReward coin: 6500"},
        {"parlow.pass.deluxe", 14000, "NoPass MergeDeluxePassIAPProduct OnCliamReward coin: 14000"},
        {"parlow.pass.upgrade", 6500, "NoPass MergeUpgradePassIAPProduct OnCliamReward coin: 6500"},
    };
    struct Listener : Trackable {
        std::vector<std::string> Errors;
    } listener;
    Log::OnMessage() += Bind(&listener, [&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) {
            listener.Errors.emplace_back(message);
        }
    });
    IAPManager::Instance().Register();
    for (const auto& pass : passes) {
        const int before = Held(PropID::Gold);
        Pay({pass.sku}, 2);
        EXPECT_EQ(Held(PropID::Gold) - before, pass.coins) << pass.sku;
        EXPECT_THAT(std::exchange(listener.Errors, {}), ElementsAre(pass.line)) << pass.sku;
    }
}

TEST_F(PurchaseTest, ASharedSkuPaysThePackThatWasPressed) {
    using enum IAPProductID;
    // A family that no offer of the game sells: ids past the last of the game's.
    constexpr auto kTier1 = static_cast<IAPProductID>(3901);
    constexpr auto kTier2 = static_cast<IAPProductID>(3902);
    ConfigManager::GetConfig<ShopConfig>().Parse(*JsonData::Parse(R"([
        {"ID": 3901, "ProductID": "holidaysale.1", "PriceUSD": "0.99", "Coins": 100},
        {"ID": 3902, "ProductID": "holidaysale.1", "PriceUSD": "0.99", "Coins": 7000}])"));
    IAPProductID tier = kTier1;
    OfferRegistry::Instance().Add(0, {.Products = {kTier1, 2},
                                      .CurrentTier = [&] { return std::vector{tier}; },
                                      .ShopProduct = [&] { return tier; },
                                      .ShopRowName = "BuyGoldItem"});
    IAPManager& store = IAPManager::Instance();
    store.UpdateOfferConfig();
    EXPECT_THAT(ShopOffers::Featured(true), ElementsAre(kTier1, Package_1, Coins_1));

    BuyFlows::OpenShop(TAPayScene::MainCoinStore);
    Play.UntilView("ShopView");
    Play.Tap("Product3901/BuyBtn");
    tier = kTier2;
    store.UpdateOfferConfig();
    EXPECT_FALSE(store.GetProduct(kTier1));
    Play.Tap("StoreSheet/Buy");
    Play.UntilView("BuySuccessView");
    EXPECT_EQ(Held(PropID::Gold), 100);
    EXPECT_TRUE(store.GetProduct(kTier2));
    EXPECT_THAT(DataManager::SharedAppPurchase().HolidayIDs(), IsEmpty());
}

TEST_F(PurchaseTest, TheFeaturedPackagesFollowPastSpending) {
    using enum IAPProductID;
    const std::pair<float, std::vector<IAPProductID>> cases[] = {
        {0, {Package_1, Package_2}},
        {4.99f, {Package_2, Package_3}},
        {60, {Package_6, Package_5}},
        {150, {Package_6, Package_5}},
    };
    for (const auto& [highestSpending, featured] : cases) {
        EXPECT_EQ(ShopOffers::ChooseBySpending(kPackageProducts, highestSpending, 2), featured) << highestSpending;
    }
    EXPECT_THAT(ShopOffers::Featured(false), ElementsAre(Package_1, Package_2, Coins_1, Coins_2));
    EXPECT_THAT(ShopOffers::Featured(true), ElementsAre(Package_1, Package_2, Coins_1));
    // Under the free coins' and the coupon's rows: one package, two piles of coins.
    EXPECT_THAT(ShopOffers::Featured(true, true), ElementsAre(Package_1, Coins_1, Coins_2));
}

}  // namespace
}  // namespace Game
