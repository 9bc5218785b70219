#include "economy/festival/RegisterFestivals.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/startup/AppLifeCycle.h"
#include "app/time/TimeUtil.h"
#include "app/util/GameConstant.h"
#include "app/views/EventSystemHelper.h"
#include "assets/pictures/TexturePoolManager.h"
#include "economy/festival/FestivalViews.h"
#include "economy/festival/FestivalWidgets.h"
#include "economy/festival/WinterSaleData.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/shop/ShopView.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/hotbuttons/RightColumnOrder.h"
#include "home/tasks/DeepLinks.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "match3/popups/PlayOnView.h"

namespace Game {

namespace {

/// The shop features the pack of the festival that runs, before the other offers.
constexpr int kOfferOrder = -1;
/// The continue offer shows the festivals before the other packs, the latest in the year first.
constexpr int kPanelOrder = -100;

/// The festival that sold `id`. Two festivals of different years may sell the same products (the Christmas packs):
/// the one whose open tier holds the id sold it, as only one pack is open at a time; a purchase granted after its
/// pack closed belongs to the one that opened last.
const Festival& SellerOf(IAPProductID id, const Festival& maker) {
    const Festival* seller = nullptr;
    for (const Festival& festival : FestivalTable()) {
        if (!festival.Family.Contains(id)) {
            continue;
        }
        const FestivalGiftData& record = FestivalRecord(festival);
        if (std::ranges::count(record.CurrentTier(), id) > 0) {
            return festival;
        }
        if (record.IsJoin && (!seller || record.BeginDate > FestivalRecord(*seller).BeginDate)) {
            seller = &festival;
        }
    }
    return seller ? *seller : maker;
}

/// A festival's pack is marked bought by its own purchase, and only its own.
class FestivalIAPProduct final : public IAPProduct {
public:
    FestivalIAPProduct(const ShopCfgItem& row, const Festival& festival) : IAPProduct(row), _festival(festival) {}

    void OnCliamReward() override {
        const Festival& seller = SellerOf(ID, _festival);
        FestivalRecord(seller).MarkBought(ID);
        DataManager::SaveUserData();
        if (seller.FreePacks() > 0) {
            ZDEventCenter::Instance().PostEvent(seller.UpdateEvent);
        }
    }

private:
    const Festival& _festival;
};

bool IsUnlocked(const Festival& festival) {
    const GlobalConf& global = ConfigManager::GetConfig<GlobalConf>();
    int level = global.GetInt(festival.UnlockKey);
    if (festival.IsUnlockList) {
        const std::vector<int> list = global.GetArray(festival.UnlockKey);
        if (list.size() < 2) {
            return false;
        }
        if (list.front() < 1) {
            Log::Error("{}GiftOpenLevel is not set", festival.Name);
            return false;
        }
        level = list.front();
    }
    return DataManager::CurrentUser().CurrentLevelID() >= level;
}

bool IsFullyClaimed(const FestivalGiftData& record) {
    return !record.Row.IsBuyAll() && record.IsBought() && !record.HaveRemainFreeRewards();
}

/// Asked once as the home queue is built: it may open the festival for the player, and save.
bool IsTaskDue(const Festival& festival) {
    if (IAPManager::IsLimitedPurchase() || !IsUnlocked(festival)) {
        return false;
    }
    FestivalGiftData& record = FestivalRecord(festival);
    if (record.IsInGiftTime) {
        if (IsFullyClaimed(record)) {
            return false;
        }
        if (festival.IsShownDaily) {
            return record.IsPopDue();
        }
        // Free packs still owed come at every visit, the rest once a start of the game.
        const int visits = AppLifeCycle::Instance().EnterHomePageCount;
        if (festival.IsVisitCountLogged) {
            Log::Info("AppLifeCycle.Instance.EnterHomePageCount:{}", visits);
        }
        return record.HaveRemainFreeRewards() || visits < 2;
    }
    if (!FestiveGiftHelper::IsInWindow(festival) || FestiveGiftHelper::IsHaveFestiveGift() || IsFullyClaimed(record) ||
        record.IsJoin || record.Ledger.HasRun(record.Window())) {
        return false;
    }
    // A pack that the content cannot sell or pay does not open.
    if (const std::vector<std::string> faults = FestivalContentFaults(festival); !faults.empty()) {
        for (const std::string& fault : faults) {
            Log::Error("{}", fault);
        }
        return false;
    }
    record.OpenFestivalGift();
    DataManager::SaveUserData();
    return true;
}

/// Writes a task's line of the developer log: the row's own, else the task's name and `what`; nothing when empty.
void LogTask(const Festival& festival, const char* line, std::string_view what) {
    if (!line) {
        Log::Info("MainTask{}Gift {}", festival.Name, what);
    } else if (*line != '\0') {
        Log::Info("{}", line);
    }
}

void RunTask(const Festival& festival, Action<> completed) {
    FestivalGiftData& record = FestivalRecord(festival);
    LogTask(festival, festival.RunLog, "Run!!!");
    const Action<> complete = SelfContained([&festival, completed = std::move(completed)] {
        LogTask(festival, festival.DismissLog, "OnDismiss!!!");
        completed();
    });
    EventSystemHelper::SetTouchEnable(true, 30);
    // An unbought pack whose time is up has nothing to show.
    if (record.IsOverTime() && (festival.IsBuyAll() || !record.IsBought())) {
        complete();
        return;
    }
    if (festival.IsShownDaily || festival.IsPopTimeNoted) {
        record.SetNextPopTime();
    }
    // The home screen built its buttons before the task opened the pack.
    EventPopups::ShowButton(festival.Button);
    const TAPayScene scene = festival.IsTaskThroughButton ? festival.ButtonPayScene : TAPayScene::FestivalGift;
    PopFestivalGift(festival, scene, EventPopups::Once(complete));
    DataManager::SaveUserData();
}

/// A pack on sale now, as a first visit home after a start finds it.
void StageTask(const Festival& festival, TaskStage stage) {
    FestivalGiftData& record = FestivalRecord(festival);
    for (const Festival& other : FestivalTable()) {
        FestivalRecord(other).IsInGiftTime = false;
    }
    record.IsInGiftTime = false;
    record.ResetFestivalData();
    record.OpenFestivalGift();
    if (stage == TaskStage::EmptyRewards) {
        // Its time is up unbought: there is nothing to show. Its week ended a second ago; an end before its begin
        // would read as one moved on a clock set back, and the next start would give it its week back.
        record.EndDate = TimeUtil::Now() - 1;
        record.BeginDate = record.EndDate - FestivalGiftData::kSaleSeconds;
    }
    AppLifeCycle::Instance().EnterHomePageCount = 1;
    DataManager::SaveUserData();
}

void RegisterTask(const Festival& festival) {
    MainTaskFactory::Register(
        {.TaskType = festival.Task,
         .IsEnable = [&festival] { return IsTaskDue(festival); },
         .Run = [&festival](Action<> complete) { RunTask(festival, std::move(complete)); },
         .IsForce = true,
         .IsDelayRun = [&festival] { return festival.IsDelayRun; },
         // The popup's ground is as large as the screen.
         .Prepare = [] { TexturePoolManager::Instance().PrepareTexture(Vec2i(GameConstant::GiftBgSize), 1); },
         .Stage = [&festival](TaskStage stage) { StageTask(festival, stage); }});
}

void RegisterButton(const Festival& festival) {
    HotButtonController::Registry().Add(
        RightColumnOrder(festival.Button),
        {.Type = festival.Button,
         .Side = HotButton::Column::Right,
         .IsEnable = [&festival] { return !IAPManager::IsLimitedPurchase() && FestivalRecord(festival).IsInGiftTime; },
         .AddressableKey = [&festival] { return std::string(festival.ButtonKey); },
         .OnClick = [&festival](const Action<>& closed) { PopFestivalGift(festival, festival.ButtonPayScene, closed); },
         .FinishEvent = festival.FinishEvent});
}

/// Whether the continue offer's panel shows the festival now: while its pack's window runs and its paid pack is not
/// bought (a pack of several, while the window runs).
bool IsOnOffer(const Festival& festival) {
    const FestivalGiftData& record = FestivalRecord(festival);
    return festival.IsSoldInShop && record.IsInGiftTime && (festival.IsBuyAll() || !record.IsBought());
}

/// Whether the shop's row shows the festival now: as the panel, and not while purchases are limited.
bool IsOnSale(const Festival& festival) {
    return !IAPManager::IsLimitedPurchase() && IsOnOffer(festival);
}

void RegisterProducts(const Festival& festival) {
    OfferRegistry::Instance().Add(
        kOfferOrder,
        {.Products = festival.Family,
         .NewProduct =
             [&festival](const ShopCfgItem& row) { return std::make_shared<FestivalIAPProduct>(row, festival); },
         .CurrentTier = [&festival] { return FestivalRecord(festival).CurrentTier(); },
         .ShopProduct =
             [&festival] { return IsOnSale(festival) ? FestivalRecord(festival).ShopProductId() : IAPProductID::None; },
         .ShopRowName = festival.ShopRowName,
         // Once the paid pack is in, its free packs wait in the popup: that of the festival that sold it, where two
         // share their products.
         .FollowUp =
             [&festival](IAPProductID id, const Action<>& done) {
                 const Festival& seller = SellerOf(id, festival);
                 if (seller.IsReopenedAfterPurchase && FestivalRecord(seller).HaveRemainFreeRewards()) {
                     PopFestivalGift(seller, seller.ButtonPayScene, done);
                 } else {
                     done();
                 }
             }});
}

void RegisterPanel(const Festival& festival, int order) {
    // The two Christmas packs that end while a continue offer may show leave its strip as they end.
    constexpr std::string_view kLeaveAtFinish[] = {"Christmas24", "GoldChristmas"};
    const bool leavesAtFinish = std::ranges::find(kLeaveAtFinish, festival.Name) != std::end(kLeaveAtFinish);
    Global<PlayOnPacks>().Add(kPanelOrder - order,
                              {.Name = festival.PanelName,
                               .IsOnSale = SelfContained([&festival] { return IsOnOffer(festival); }),
                               .Refresh = SelfContained([&festival](GameObject& panel) {
                                   if (festival.IsMultiPack()) {
                                       return;
                                   }
                                   if (const IAPProductPtr product = IAPManager::Instance().GetProduct(
                                           FestivalRecord(festival).GetBuyProductId())) {
                                       if (const Ref<Text> text = panel.Find<Text>("BuyBtn/Text")) {
                                           text->SetText(product->Price());
                                       }
                                   }
                               }),
                               .Buy = SelfContained([&festival](PlayOnView& offer) {
                                   if (festival.IsMultiPack()) {
                                       PopFestivalGift(festival, offer.PayScene(), {});
                                   } else {
                                       offer.Buy(FestivalRecord(festival).GetBuyProductId());
                                   }
                               }),
                               .FinishEvent = leavesAtFinish ? festival.FinishEvent : ""});
}

}  // namespace

void RegisterFestivals() {
    RegisterComponents<GiftClaimView, GiftBuyAllBaseView, ValentineGiftView, FestivalBaseButton, FestivalPlayOnPanel,
                       FestivalShopRow>();
    RegisterFestivalRecords();
    RegisterOldWinterSale();
    const auto table = FestivalTable();
    for (size_t order = 0; order < table.size(); ++order) {
        const Festival& festival = table[order];
        RegisterTask(festival);
        RegisterButton(festival);
        RegisterProducts(festival);
        RegisterPanel(festival, static_cast<int>(order));
    }
    DataHooks::Instance().Settled.Add(RightColumnOrder(table.front().Button), [](bool& save) {
        for (const Festival& festival : FestivalTable()) {
            save = FestivalRecord(festival).TakeOwnEndBack() || save;
        }
    });
    // A link to a festival's sale is good while its window runs.
    DeepLinks::IsHolidayRunning() = [](HomeButtonType button) {
        const auto festival = std::ranges::find(FestivalTable(), button, &Festival::Button);
        return festival != FestivalTable().end() && FestiveGiftHelper::IsInWindow(*festival);
    };
}

}  // namespace Game
