// Every festival of the table, played through its window by real taps: the home queue opens its pack, the button
// counts down, the shop and the continue offer sell it, the store's stand-in takes the money, the free packs are
// claimed, and seven days later, or at the second after its window, nothing is left of it.
#include "app/views/AlertManager.h"
#include "economy/festival/FestivalTest.h"
#include "economy/purchases/AppPurchase.h"
#include "economy/purchases/IAPManager.h"
#include "economy/shop/BuyFlows.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"
#include "playtest/Inspector.h"
#include "support/FailingDisk.h"

namespace Game {
namespace {

using Playtest::Driver;

constexpr int64_t kMorning = int64_t{9} * 3600;
const int kFestivals = static_cast<int>(FestivalTable().size());

std::string FestivalName(const testing::TestParamInfo<int>& info) {
    std::string name = FestivalTable()[info.param].Name;
    std::erase(name, '_');
    return name;
}

class FestivalSeason : public testing::TestWithParam<int> {
protected:
    const Festival& Row() const { return FestivalTable()[GetParam()]; }
    FestivalGiftData& Record() const { return FestivalRecord(Row()); }
    std::string Popup() const { return Row().PopupKey(); }

    static Ref<GameObject> Button(const Festival& festival) {
        const Ref<HomeView> home = HomeView::Instance();
        const Ref<GameObject> button =
            home && home->HasHotButtons() ? home->HotButtons().GetHotButtonTF(festival.Button) : nullptr;
        return button && button->IsActive() ? button : nullptr;
    }

    void UntilPopup(Driver& play) const {
        play.Until(Popup(), [&] { return !!Driver::Find(Popup() + "/Container/Time"); });
        play.Wait(1.5f);
    }

    void TapButton(Driver& play) const {
        const Ref<GameObject> button = Button(Row());
        ASSERT_TRUE(button);
        // A button scrolled out of its column's sight is clicked as the column would.
        if (const std::optional<Vec2> point = Playtest::Inspector::TapPoint(*button)) {
            play.Tap(*point);
        } else {
            HomeView::Instance()->HotButtons().OnHotButtonEvent(Row().Button);
        }
        UntilPopup(play);
    }
};

TEST_P(FestivalSeason, OpensFromTheQueueIsBoughtItsFreePacksClaimedAndEnds) {
    const Festival& festival = Row();
    FestivalGame game(festival.Window.Begin + kMorning);
    Driver& play = game.Play;
    game.FirstStart();
    UntilPopup(play);
    ASSERT_TRUE(Record().IsInGiftTime && Record().IsJoin);
    EXPECT_FALSE(Record().IsBought());

    // The button came with the pack, and counts its seven days.
    const Ref<GameObject> button = Button(festival);
    ASSERT_TRUE(button) << "the task adds the button that the home screen built without";
    EXPECT_EQ(button->Child<Text>("ShowTxt/Text")->GetText(), "6d 23h");
    play.Tap(Popup() + "/Container/Close");
    play.Until("the popup to go", [&] { return !AlertManager::Instance().IsHavePopView(); });

    // The shop lists it, unless it is sold in its popup alone. Its row stands for the pack on sale: a buy-all
    // festival's first pack, whose row shows what the bundle takes off where its look has a place for it.
    BuyFlows::OpenShop(TAPayScene::MainCoinStore);
    play.UntilView("ShopView");
    const IAPProductID featured = festival.IsBuyAll() ? Record().GetBuyGiftProductId(1) : Record().ShopProductId();
    const std::string row = fmt::format("Product{}/Time/Text", ToInt(featured));
    if (festival.IsSoldInShop) {
        play.Until("its row", [&] { return !!Driver::Find(row); });
        EXPECT_EQ(Driver::Find(row)->Get<Text>()->GetText(), "6d 23h");
        if (festival.ShopLook == PackLook::BundleDiscount) {
            const ShopCfgItem* bundle = ShopConfig::Get().GetItemConfig(Record().GetBuyGiftProductId(4));
            ASSERT_TRUE(bundle);
            const Ref<GameObject> discount = Driver::Find(fmt::format("Product{}/Text1", ToInt(featured)));
            ASSERT_TRUE(discount);
            EXPECT_EQ(discount->Get<Text>()->GetText(), std::to_string(bundle->Discount));
        }
    } else {
        play.Wait(1);
        EXPECT_FALSE(Driver::Find(row)) << "no shop row";
    }
    play.Back();
    play.Until("the shop to go", [&] { return !AlertManager::Instance().IsHavePopView(); });

    // Bought through the store's stand-in: each pack that is sold on its own, the first of a buy-all tier.
    for (int pack = 1; pack <= festival.PaidPacks(); ++pack) {
        if (!Driver::Find(Popup() + "/Container/Time")) {
            TapButton(play);
        }
        const int coinsBefore = DataManager::GetBagData().GetPropCount(PropID::Gold);
        const IAPProductID paid = Record().GetBuyGiftProductId(pack);
        play.Tap(Popup() +
                 (festival.IsMultiPack() ? fmt::format("/Container/BuyRoot{}/BuyBtn", pack) : "/Container/BuyBtn"));
        play.Tap("StoreSheet/Buy");
        play.UntilView("BuySuccessView");
        play.Tap("BuySuccessView/PlayBtn");
        play.Until("the goods to land", [] { return !Driver::Find("BuySuccessView"); });
        EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold),
                  coinsBefore + ShopConfig::Get().GetItemConfig(paid)->Coins);
        EXPECT_EQ(Record().IsBought(), pack == festival.PaidPacks()) << pack;
        play.Wait(1);
    }

    // The free packs, one opening each; the popup opens again by itself once the goods have landed.
    if (festival.FreePacks() > 0) {
        UntilPopup(play);
    }
    for (int pack = 1; pack <= festival.FreePacks(); ++pack) {
        play.Wait(2);
        if (!Driver::Find(Popup() + "/Container/Time")) {
            TapButton(play);
        }
        EXPECT_TRUE(Driver::Find(Popup() + "/Container/FreeBtn" + std::to_string(pack) + "/GetBtn")->IsActive());
        play.Tap(Popup() + "/Container/FreeBtn" + std::to_string(pack) + "/GetBtn");
        play.Until("the popup to go", [&] { return !Driver::Find(Popup() + "/Container/Time"); });
        EXPECT_TRUE(Record().IsFreeClaimed(pack + 1)) << pack;
    }
    play.Wait(3);
    EXPECT_FALSE(Record().IsInGiftTime) << "everything bought and claimed ends the pack";
    EXPECT_FALSE(Button(festival)) << "and its button";
    EXPECT_FALSE(FestiveGiftHelper::IsHaveFestiveGift());
}

TEST_P(FestivalSeason, AnUnboughtPackClosesWhenItsSevenDaysPassAndNeverOpensAgain) {
    const Festival& festival = Row();
    FestivalGame game(festival.Window.Begin + kMorning);
    Driver& play = game.Play;
    game.FirstStart();
    UntilPopup(play);
    play.Tap(Popup() + "/Container/Close");
    play.GetHost().Clock.Advance(double(FestivalGiftData::kSaleSeconds) + 1);
    game.Start();
    play.Wait(4);
    EXPECT_FALSE(Record().IsInGiftTime);
    EXPECT_FALSE(Driver::Find(Popup() + "/Container/Time")) << "its task has nothing to show";
    EXPECT_FALSE(Button(festival));
    game.Start();
    play.Wait(3);
    EXPECT_FALSE(Record().IsInGiftTime) << "a festival opens once for a player";
}

TEST_P(FestivalSeason, TheSecondAfterItsWindowItDoesNotOpen) {
    FestivalGame game(Row().Window.Limit);
    game.FirstStart();
    game.Play.Wait(4);
    EXPECT_FALSE(Record().IsJoin);
}

/// A purchase inside the popup that the task opened drops the popups still queued on the home screen, which would
/// cover the goods, and the popup gives way to their presentation.
TEST_P(FestivalSeason, APurchaseInTheTasksPopupDropsTheQueuedHomePopups) {
    const Festival& festival = Row();
    FestivalGame game(festival.Window.Begin + kMorning);
    Driver& play = game.Play;
    game.FirstStart();
    UntilPopup(play);
    ASSERT_TRUE(ControllerManager::GetMainTaskController());
    play.Tap(Popup() + (festival.IsMultiPack() ? "/Container/BuyRoot2/BuyBtn" : "/Container/BuyBtn"));
    play.Tap("StoreSheet/Buy");
    play.UntilView("BuySuccessView");
    EXPECT_FALSE(ControllerManager::GetMainTaskController());
    play.Tap("BuySuccessView/PlayBtn");
    // A pack reopened for its free packs is the purchase's own, and goes with the player's close.
    if (festival.FreePacks() > 0) {
        UntilPopup(play);
        play.Tap(Popup() + "/Container/Close");
    }
    play.Wait(2);
    EXPECT_FALSE(Driver::Find(Popup() + "/Container/Time"));
    EXPECT_FALSE(ControllerManager::GetMainTaskController());
    EXPECT_THAT(play.TakeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryFestival, FestivalSeason, testing::Range(0, kFestivals), FestivalName);

/// A buy-all pack bought in the popup that the shop's row (or the continue offer) opened: the view under the popup
/// presents the purchase, and the popup goes with it rather than staying behind the goods.
TEST(FestivalPopupOverTheShop, GoesWithItsPurchase) {
    const Festival& festival = *FindFestival("Spring");
    const std::string popup = festival.PopupKey();
    FestivalGame game(festival.Window.Begin + kMorning);
    Driver& play = game.Play;
    game.FirstStart();
    play.Until(popup, [&] { return !!Driver::Find(popup + "/Container/Time"); });
    play.Wait(1.5f);
    play.Tap(popup + "/Container/Close");
    play.Until("the popup to go", [&] { return !AlertManager::Instance().IsHavePopView(); });
    BuyFlows::OpenShop(TAPayScene::MainCoinStore);
    play.UntilView("ShopView");
    play.Wait(1);
    play.Tap(fmt::format("Product{}/BuyBtn", ToInt(FestivalRecord(festival).ShopProductId())));
    play.Until(popup, [&] { return !!Driver::Find(popup + "/Container/Time"); });
    play.Wait(1.5f);
    play.Tap(popup + "/Container/BuyRoot1/BuyBtn");
    play.Tap("StoreSheet/Buy");
    play.UntilView("BuySuccessView");
    play.Tap("BuySuccessView/PlayBtn");
    play.Until("every view to go", [] { return !AlertManager::Instance().IsHavePopView(); });
    EXPECT_FALSE(Driver::Find(popup + "/Container/Time"));
    EXPECT_THAT(play.TakeErrors(), testing::IsEmpty());
}

/// The Valentine popup's heart is hidden until the popup has opened, then beats every five seconds; closed, it hides
/// again, and the popup opened once more starts the beat afresh.
TEST(ValentineHeart, BeatsWhileThePopupIsUpAndHidesBetweenOpenings) {
    const Festival& valentine = *FindFestival("Valentine");
    const std::string popup = valentine.PopupKey();
    const std::string heart = popup + "/Container/Eff_Heart";
    FestivalGame game(valentine.Window.Begin + kMorning);
    Driver& play = game.Play;
    game.FirstStart();
    play.Until(popup, [&] { return !!Driver::Find(popup + "/Container/Time"); });
    EXPECT_FALSE(Driver::Find(heart)) << "not while it opens";
    // Beats that start within 12 s of the popup's coming: once it has opened, and 5 s and 10 s later.
    const auto beats = [&] {
        int count = 0;
        bool wasBeating = false;
        for (int frame = 0; frame < 12 * 60; ++frame, play.Wait(1.0f / 60)) {
            const Ref<GameObject> node = Driver::Find(heart);
            const bool isBeating = node && node->Get<Animation>()->IsPlaying("Ani_ValentineGiftView_Heart");
            count += isBeating && !wasBeating;
            wasBeating = isBeating;
        }
        return count;
    };
    EXPECT_EQ(beats(), 3);
    play.Tap(popup + "/Container/Close");
    play.Until("the popup to go", [] { return !AlertManager::Instance().IsHavePopView(); });
    HomeView::Instance()->HotButtons().OnHotButtonEvent(valentine.Button);
    play.Until(popup, [&] { return !!Driver::Find(popup + "/Container/Time"); });
    EXPECT_FALSE(Driver::Find(heart)) << "not while it opens again";
    EXPECT_EQ(beats(), 3);
    EXPECT_THAT(play.TakeErrors(), testing::IsEmpty());
}

/// A link to a festival's sale opens it while the festival's window runs, and not once the window is over, though the
/// pack may still be on sale for some of its seven days.
TEST(FestivalLinks, OpenTheSaleOnlyInsideTheFestivalsWindow) {
    const Festival& winter = *FindFestival("WinterSale");
    FestivalGame game(winter.Window.Limit - int64_t{2} * 3600);
    Driver& play = game.Play;
    game.FirstStart();
    const std::string popup = winter.PopupKey() + "/Container/Time";
    play.Until("the sale", [&] { return !!Driver::Find(popup); });
    play.Wait(1.5f);
    play.Tap(winter.PopupKey() + "/Container/Close");
    play.Until("the sale to go", [] { return !AlertManager::Instance().IsHavePopView(); });
    const auto follow = [&play] {
        play.GetHost().Services.Phone.OpenLink("zendalparlow://event?holiday=wintersale");
        play.Wait(3);
    };
    follow();
    EXPECT_TRUE(Driver::Find(popup)) << "inside the window";
    play.Tap(winter.PopupKey() + "/Container/Close");
    play.Until("the sale to go", [] { return !AlertManager::Instance().IsHavePopView(); });
    play.GetHost().Clock.Advance(3 * 3600);
    follow();
    EXPECT_TRUE(FestivalRecord(winter).IsInGiftTime);
    EXPECT_FALSE(Driver::Find(popup)) << "after the window";
}

/// Every product of the festivals, with its festival.
std::vector<std::pair<const Festival*, IAPProductID>> EveryProduct() {
    std::vector<std::pair<const Festival*, IAPProductID>> products;
    for (const Festival& festival : FestivalTable()) {
        for (int at = 0; at < festival.Family.Count; ++at) {
            products.emplace_back(&festival, festival.Family[at]);
        }
    }
    return products;
}

/// Sets the open record to the tier, and for July the gift type, that sells `id`, as a player who paid that much
/// would have it.
void SellAtItsTier(const Festival& festival, IAPProductID id) {
    FestivalGiftData& record = FestivalRecord(festival);
    if (festival.IsMultiPack()) {
        record.GiftLevel = (ToInt(id) - ToInt(festival.Family.First)) / festival.PacksPerTier() + 1;
    } else {
        const bool isOtherType = std::ranges::count(festival.OtherTypeTiers, id) > 0;
        record.GiftType = isOtherType ? 2 : 1;
        const std::vector<IAPProductID> tiers = record.GetAllProductIds();
        record.GiftLevel = static_cast<int>(std::ranges::find(tiers, id) - tiers.begin()) + 1;
    }
    DataManager::SaveUserData();
    IAPManager::Instance().UpdateOfferConfig();
}

/// Pays for `id` at its festival's window with the disk refusing every file after the first `step`, kills the game,
/// and checks what the next start grants.
void KillThePurchase(const Festival& festival, IAPProductID id, int step) {
    FestivalGame game(festival.Window.Begin + kMorning);
    game.FirstStart();
    // With the popup closed no view sells, and the store holds the order until one does.
    const std::string popup = festival.PopupKey();
    game.Play.Until(popup, [&] { return !!Driver::Find(popup + "/Container/Time"); });
    game.Play.Wait(1.5f);
    game.Play.Tap(popup + "/Container/Close");
    game.Play.Until("the popup to go", [] { return !AlertManager::Instance().IsHavePopView(); });
    ASSERT_TRUE(FestivalRecord(festival).IsInGiftTime);
    SellAtItsTier(festival, id);
    ASSERT_TRUE(IAPManager::Instance().GetProduct(id)) << ToInt(id) << " holds its SKU";
    PayThenKill(game, id, step, [&] {
        EXPECT_TRUE(FestivalRecord(festival).IsAnyBought()) << ToInt(id);
        for (const Festival& other : FestivalTable()) {
            EXPECT_TRUE(&other == &festival || !FestivalRecord(other).IsAnyBought())
                << ToInt(id) << " marked " << other.Name;
        }
    });
}

/// The parameter: the festival, and how many files are saved between the payment and the kill.
class KilledFestivalPurchase : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(KilledFestivalPurchase, IsGrantedOnceAndMarksOnlyItsOwnRecord) {
    const auto [row, step] = GetParam();
    const Festival& festival = FestivalTable()[row];
    KillThePurchase(festival, festival.IsBuyAll() ? festival.Family[3] : festival.Tiers.front(), step);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, KilledFestivalPurchase,
                         testing::Combine(testing::Range(0, kFestivals), testing::Range(0, 5)));

/// Every product of every festival at its own tier, each killed at one of the steps in turn.
class KilledProductPurchase : public testing::TestWithParam<int> {};

TEST_P(KilledProductPurchase, IsGrantedOnceAndMarksOnlyItsOwnRecord) {
    const auto [festival, id] = EveryProduct()[GetParam()];
    KillThePurchase(*festival, id, GetParam() % 5);
}

INSTANTIATE_TEST_SUITE_P(EveryProduct, KilledProductPurchase,
                         testing::Range(0, static_cast<int>(EveryProduct().size())));

}  // namespace
}  // namespace Game
