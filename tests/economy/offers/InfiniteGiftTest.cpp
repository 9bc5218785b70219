// The infinite gift: its rules, a film week and a donut played by taps from the home queue and bought through the
// store's stand-in, and its countdowns at the end of a run.
#include <set>
#include <utility>

#include "app/data/DataConstant.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/festival/FestivalTest.h"
#include "economy/offers/infinite/InfiniteGiftData.h"
#include "economy/offers/infinite/InfiniteGiftViews.h"
#include "economy/offers/special/SpecialOfferData.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDateOnline.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"

namespace Game {
namespace {

using Playtest::Driver;

/// Tuesday 5 January 2027, 10:00 on the device, whose zone is UTC, and the Monday that ends its week.
constexpr int64_t kTuesday = 1799143200;
constexpr int64_t kNextMonday = 1799625600;
constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;

// Called afresh at each use instead of being kept in a variable: after InfiniteGiftData::Unload()
// the next call reads the record back from what was saved, so a reference held from before would
// not see it.
InfiniteGiftData& Record() {
    return InfiniteGiftData::Current();
}

// The total the player holds, with whatever they had before the test, so the checks compare
// differences between two readings.
int Bag(PropID prop) {
    return DataManager::GetBagData().GetPropCount(prop);
}

/// The game at `unixSeconds`, for a player past the chain's level who has never met it, the other events behind them.
class InfiniteGame {
public:
    explicit InfiniteGame(int64_t unixSeconds = kTuesday) : Game(unixSeconds) {
        // The progress is set in the constructor's body because the game member has to exist
        // first. Ten levels above the opening level, the level check cannot be what keeps a run
        // shut.
        Playtest::Progress::SkipTo(InfiniteGiftHelper::kOpenLevel + 10);
    }

    void FirstStart() {
        Game.FirstStart("infinite");
        // The counter is set between the two starts, so that the second start, and not the first,
        // is the one that takes it up and can open the chain.
        Playtest::EventPlugins::Named("infinite").Counters.at("fresh")(1);
        Game.Start();
    }

    /// Home again, with the other events' new openings behind the player.
    void Restart() {
        for (const Playtest::EventPlugin& plugin : Playtest::EventPlugins::All()) {
            // The chain itself is left unsettled, as its run has to carry over the restart. A
            // plugin may come without a Settle, and calling an empty function would throw.
            if (plugin.Name != "infinite" && plugin.Settle) {
                plugin.Settle();
            }
        }
        Game.Start();
    }

    /// The clock at `unixSeconds`, which is later.
    void MoveTo(int64_t unixSeconds) { Game.Play.GetHost().Clock.Advance(double(unixSeconds - UtcTimeUtil::Now())); }

    Driver& Play() { return Game.Play; }

    FestivalGame Game;
};

// Null when there is no home screen, when its buttons are not built yet, or when the button is
// there but hidden. A test can therefore use the result both as the check that the button shows
// and as the way to its children.
Ref<GameObject> Button() {
    const Ref<HomeView> home = HomeView::Instance();
    const Ref<GameObject> button =
        home && home->HasHotButtons() ? home->HotButtons().GetHotButtonTF(HomeButtonType::InfiniteGift) : nullptr;
    return button && button->IsActive() ? button : nullptr;
}

/// The level of the first card of the popup's window.
int FrontLevel(const std::string& popup) {
    const Ref<GameObject> view = Driver::Find(popup);
    const Ref<InfiniteGiftView> gift = view ? view->Get<InfiniteGiftView>() : nullptr;
    // Levels count from 1, so 0 can only mean that the popup is missing or has no cards.
    return gift && !gift->GetActiveItems().empty() ? gift->GetActiveItems().front()->Level() : 0;
}

void UntilPopup(Driver& play, const std::string& popup) {
    // Container/Time stands for the popup being up, here and in Close, because the film week and
    // the donut both have it at the same path. The further 1.5 seconds pass before the caller taps
    // or measures.
    play.Until(popup, [&] { return !!Driver::Find(popup + "/Container/Time"); });
    play.Wait(1.5f);
}

void Close(Driver& play, const std::string& popup) {
    // The donut keeps its close button on its title.
    play.Tap(popup + (Driver::Find(popup + "/Container/Close") ? "/Container/Close" : "/Container/Title/Close"));
    play.Until("the popup to go", [&] { return !Driver::Find(popup + "/Container/Time"); });
}

/// Taps the card, and lets the window move on.
void Claim(Driver& play, const std::string& popup, int card) {
    // The number belongs to the card and does not follow the window: levels 1, 2 and 3 are taken
    // in turn as cards 1, 2 and 3, although the window moves on after each.
    play.Tap(fmt::format("{}/Cards/{}/Btn", popup, card));
    play.Wait(2);
}

// Taps the card, confirms on the store's sheet, then dismisses the thanks. The thanks must be gone
// before the last wait, in which the chain's popup moves on beneath; a caller that read the cards
// sooner could find the old window.
void Buy(Driver& play, const std::string& popup, int card) {
    play.Tap(fmt::format("{}/Cards/{}/Btn", popup, card));
    play.Tap("StoreSheet/Buy");
    play.UntilView("BuySuccessView");
    play.Tap("BuySuccessView/PlayBtn");
    play.Until("the thanks to go", [] { return !Driver::Find("BuySuccessView"); });
    play.Wait(2);
}

// The rules are tested on the record itself: each test sets its fields and calls its methods,
// without cards or popups. The game is started all the same, for the bag, the user's data and the
// clock that those methods work with.
class InfiniteGiftRules : public testing::Test {
protected:
    InfiniteGiftRules() { game.Game.Start(); }

    /// A run of `type` from the player's first.
    void OpenRun(InfiniteGiftType type) {
        // The whole record is replaced, its ledger too, so levels paid in an earlier run of the
        // same week pay again.
        Record() = InfiniteGiftData();
        // The looks alternate with the number of runs joined: 0 before opening gives the film
        // week, 1 gives the donut. Opening raises the number, so it reads 1 in a first film week
        // and 2 in the donut after it.
        Record().JoinNum = type == InfiniteGiftType::Donut ? 1 : 0;
        Record().OpenInfiniteGift();
    }

    InfiniteGame game;
};

TEST_F(InfiniteGiftRules, ARunEndsAtTheNextMondayMidnightAndTheLooksTakeTurns) {
    // Sunday 23:30, Monday 00:30, Wednesday 10:00.
    const std::pair<int64_t, int64_t> cases[] = {{kNextMonday - kDay / 48, kNextMonday + 7 * kDay},
                                                 {kNextMonday + kDay / 48, kNextMonday + 7 * kDay},
                                                 {kNextMonday + 2 * kDay + 10 * kHour, kNextMonday + 7 * kDay}};
    std::vector<InfiniteGiftType> looks;
    Record() = InfiniteGiftData();
    for (const auto& [now, end] : cases) {
        game.MoveTo(now);
        // Only the run's state is cleared. JoinNum stays, and it is what makes the looks alternate
        // from one opening to the next.
        Record().IsOpen = false;
        Record().EndDate = 0;
        Record().OpenInfiniteGift();
        EXPECT_EQ(Record().EndDate, end) << now;
        looks.push_back(Record().CurType);
    }
    EXPECT_EQ(looks, (std::vector{InfiniteGiftType::FilmWeek, InfiniteGiftType::Donut, InfiniteGiftType::FilmWeek}));
    EXPECT_EQ(Record().UIType, InfiniteGiftUIType::Normal);

    // Closed, the next run waits for the end of the week.
    Record().CloseInfiniteGift();
    // Closing leaves EndDate in place, and the move of the clock below relies on that to find the
    // end of the week.
    EXPECT_FALSE(Record().CouldInfiniteGiftOpen());
    game.MoveTo(Record().EndDate + 1);
    EXPECT_TRUE(Record().CouldInfiniteGiftOpen());
    DataManager::CurrentUser().UnlockedLevelID = InfiniteGiftHelper::kOpenLevel - 1;
    EXPECT_FALSE(Record().CouldInfiniteGiftOpen()) << "below level 80";
}

// The week is the player's: its end is Monday midnight in the zone that the record keeps, wherever the phone has gone.
TEST_F(InfiniteGiftRules, ARunEndsAtMondayMidnightInTheSavedZoneNotInThePhonesZone) {
    struct Case {
        // Both zones are in whole hours ahead of UTC.
        int Saved;
        int Phone;
        int64_t End;
    };
    // Wednesday 10:00 UTC.
    const int64_t now = kNextMonday + 2 * kDay + 10 * kHour;
    // Midnight at UTC+9 comes nine hours before midnight UTC, on Sunday at 15:00 UTC; at UTC-8 it
    // comes on Monday at 08:00 UTC. The phones' zones would give Monday 05:00 and Sunday 21:00
    // instead, so an end taken from the wrong zone cannot pass.
    const Case cases[] = {{9, -5, kNextMonday + 7 * kDay - 9 * kHour}, {-8, 3, kNextMonday + 7 * kDay + 8 * kHour}};
    game.Play().Until("the server's time", [] { return ZDDateOnline::IsUpdated(); });
    game.MoveTo(now);
    for (const Case& test : cases) {
        DataManager::CurrentUser().LocalZone = test.Saved;
        // The clock wants seconds: -5 becomes -18000. The zone is captured by value because the
        // fixture's game outlives this test's local cases.
        game.Play().GetHost().Clock.Zone = [phone = test.Phone](int64_t) { return phone * static_cast<int>(kHour); };
        OpenRun(InfiniteGiftType::FilmWeek);
        EXPECT_EQ(Record().EndDate, test.End) << test.Saved << " on a phone at " << test.Phone;
    }
}

TEST_F(InfiniteGiftRules, AFreeLevelPaysOnceAPurchasePaysItsOwnLevelAndTheRestComesAtTheEnd) {
    OpenRun(InfiniteGiftType::Donut);
    const int gold = Bag(PropID::Gold);
    // Claiming pays and marks the level but does not move the chain; NextLevel does that. The
    // second call therefore meets the same level and must add nothing to the 150.
    Record().ClaimReward(1, true);
    Record().ClaimReward(1, true);
    EXPECT_EQ(Bag(PropID::Gold) - gold, 150) << "once";
    Record().NextLevel();
    Record().ClaimReward(2, true);
    Record().NextLevel();
    EXPECT_FALSE(Record().HasRewardToClaim()) << "level 3 is paid";

    // At level 3 the matching product is InfiniteGift_7. The other one still marks the player as
    // paid, but leaves the level alone, and the total below shows that it brought no gold either.
    Record().BuySuccess(IAPProductID::InfiniteGift_8);
    EXPECT_EQ(Record().CurLevel, 3) << "another level's product moves nothing";
    EXPECT_TRUE(Record().IsPaid);
    Record().BuySuccess(IAPProductID::InfiniteGift_7);
    EXPECT_EQ(Record().CurLevel, 4);
    EXPECT_EQ(Bag(PropID::Gold) - gold, 150 + 2400);

    // Levels 4 and 5 are free, 6 is paid.
    EXPECT_EQ(Record().ClaimRemainReward(), (std::vector<int>{1, 300, 22, 1, 11, 1, 23, 1, 101, 1800}));
    EXPECT_EQ(Record().CurLevel, 6);
    EXPECT_TRUE(Record().ClaimRemainReward().empty());
    EXPECT_EQ(Record().CurLevel, 6) << "a paid level stops the walk";

    // Pairs with the same id are merged and their counts added: id 5 comes with 1 and again with
    // 2, which gives 3, and it stays ahead of id 1 with its 100.
    EXPECT_EQ(InfiniteGiftHelper::SortInfiteRewardsList({5, 1, 1, 100, 5, 2}), (std::vector<int>{5, 3, 1, 100}));
    EXPECT_TRUE(InfiniteGiftHelper::SortInfiteRewardsList({}).empty());
}

// A week runs once and pays each of its free levels once, whatever the record's own end and list say (a run opened
// again in the week, a record of the builds before read afresh); a purchase is always paid.
TEST_F(InfiniteGiftRules, AWeekRunsOnceAndPaysEachFreeLevelOnceWhateverItsRecordSays) {
    OpenRun(InfiniteGiftType::Donut);
    const int gold = Bag(PropID::Gold);
    Record().ClaimReward(1, true);
    EXPECT_EQ(Bag(PropID::Gold) - gold, 150);

    Record().IsOpen = false;
    // The end is kept aside, both to compare with the reopened run's and to name the week in the
    // ledger further down.
    const int64_t end = std::exchange(Record().EndDate, 0);
    EXPECT_FALSE(Record().CouldInfiniteGiftOpen()) << "the week has run, though the record forgot its end";
    // Set back by one, so that the reopened run is a donut again with the same rewards.
    // OpenInfiniteGift does not ask CouldInfiniteGiftOpen itself, which lets the test force a
    // second run in a week that the check refuses.
    Record().JoinNum = 1;
    Record().OpenInfiniteGift();
    EXPECT_EQ(Record().EndDate, end);
    Record().ClaimReward(1, true);
    EXPECT_EQ(Bag(PropID::Gold) - gold, 150) << "the week's first level again";
    // The level is marked as taken even though nothing was paid. Without the mark a player in a
    // reopened run would be stuck on a level that the ledger refuses.
    EXPECT_TRUE(Record().IsClaimReward(1)) << "taken, so that the chain moves on";
    Record().NextLevel();
    const std::vector<int> second = InfiniteGiftHelper::GetInfiniteGiftConfig(InfiniteGiftType::Donut).GetRewards(2);
    const int held = Bag(static_cast<PropID>(second[0]));
    Record().ClaimReward(2, true);
    EXPECT_EQ(Bag(static_cast<PropID>(second[0])) - held, second[1]) << "the second, never paid";
    Record().NextLevel();
    const int paid = Bag(PropID::Gold);
    // Enters level 3 as already paid for the week in which the run ends. A free level would now be
    // refused; the purchase on the next line must still pay its 2400.
    Record().Ledger.Pay(InfiniteGiftData::WeekOf(end), 3);
    Record().BuySuccess(IAPProductID::InfiniteGift_7);
    EXPECT_EQ(Bag(PropID::Gold) - paid, 2400) << "a purchase is never refused";

    // A record without a ledger enters what its list holds when it is read.
    Record().Ledger = WindowLedger();
    Record().ClaimRewardLevelList = {1, 2, 3, 4};
    // The save has to come before the unload, as the next Record() reads the saved data. That
    // reading is where the list is carried into the empty ledger.
    Record().Save();
    InfiniteGiftData::Unload();
    EXPECT_TRUE(Record().Ledger.HasRun(InfiniteGiftData::WeekOf(end)));
    // Level 4 is taken off the list again, so only the ledger can still know that it was paid.
    Record().ClaimRewardLevelList = {1, 2, 3};
    const int before = Bag(PropID::Gold);
    Record().ClaimReward(4, true);
    EXPECT_EQ(Bag(PropID::Gold), before) << "level 4, paid by the record before";

    // The next week opens anew.
    game.MoveTo(end + 1);
    Record().CloseInfiniteGift();
    EXPECT_TRUE(Record().CouldInfiniteGiftOpen());
}

TEST_F(InfiniteGiftRules, EachPaidLevelSellsItsOwnProductDearerAlongTheChainAndPaysItsRowsCoinsAsGold) {
    // Shared by both looks, so a product sold by the film week and again by the donut fails as
    // well. The price, in contrast, starts from 0 for each look and has to rise only within its
    // own chain.
    std::set<IAPProductID> sold;
    for (const InfiniteGiftType type : {InfiniteGiftType::FilmWeek, InfiniteGiftType::Donut}) {
        const InfiniteGiftConf& table = InfiniteGiftHelper::GetInfiniteGiftConfig(type);
        // One level more than the window shows, so that the window has somewhere to move.
        ASSERT_GE(table.GetMaxLevel(), InfiniteGiftLook::Of(type).Window + 1);
        float price = 0;
        for (int level = 1; level <= table.GetMaxLevel(); ++level) {
            if (!table.IsPayItem(level)) {
                continue;
            }
            const IAPProductID id = table.GetIAPProductID(level);
            const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(id);
            ASSERT_TRUE(row) << ToInt(id);
            EXPECT_TRUE(sold.insert(id).second) << ToInt(id);
            EXPECT_GT(row->PriceUSD, price) << ToInt(id);
            price = row->PriceUSD;
            // The shop row must carry no goods of its own, or a purchase could hand them out on
            // top of the level's. Its coins are what a purchase pays when the run no longer stands
            // at that level.
            EXPECT_TRUE(row->Rewards.empty()) << "the level pays the goods";
            const std::vector<int> rewards = table.GetRewards(level);
            EXPECT_EQ(rewards[0], ToInt(PropID::Gold));
            EXPECT_EQ(rewards[1], row->Coins) << "a late purchase pays as much gold as the level";
        }
    }
    EXPECT_EQ(sold.size(), size_t(kInfiniteGiftProducts.Count));
}

TEST_F(InfiniteGiftRules, AnExpiredRunClosesUnlessAPaidPlayerHasAFreeLevelDue) {
    OpenRun(InfiniteGiftType::FilmWeek);
    EXPECT_FALSE(Record().CouldInfiniteGiftClose());
    // The border of the allowance is tested from both sides: a beginning 10 seconds ahead of now
    // still counts as running, 11 seconds ahead counts as expired.
    Record().BeginDate = UtcTimeUtil::Now() + 10;
    EXPECT_FALSE(Record().IsExpired()) << "ten seconds of a clock set back are forgiven";
    Record().BeginDate = UtcTimeUtil::Now() + 11;
    EXPECT_TRUE(Record().IsExpired());
    // The beginning is put right first, so that from here on only the passed end makes the run
    // expired.
    Record().BeginDate = UtcTimeUtil::Now();
    Record().EndDate = UtcTimeUtil::Now() - 1;
    EXPECT_TRUE(Record().CouldInfiniteGiftClose()) << "never paid: the free level is lost";
    Record().IsPaid = true;
    EXPECT_FALSE(Record().CouldInfiniteGiftClose()) << "paid: the end popup hands it out";
    // In the film week level 3 is a paid one, so nothing free is waiting even for a player who has
    // paid, and the run may close.
    Record().CurLevel = 3;
    EXPECT_TRUE(Record().CouldInfiniteGiftClose()) << "a paid level is not due";
}

TEST(InfiniteGiftLooks, TheChristmasLookBelongsToTheWinterWindowWithoutItsEnds) {
    // Starts an hour before the window because MoveTo is meant for moving forward, and the cases
    // below are in order of time for the same reason.
    InfiniteGame game(InfiniteGiftHelper::ChristmasInfiniteGiftStartTime - 3600);
    game.Game.Start();
    const std::pair<int64_t, InfiniteGiftUIType> cases[] = {
        {InfiniteGiftHelper::ChristmasInfiniteGiftStartTime, InfiniteGiftUIType::Normal},
        {InfiniteGiftHelper::ChristmasInfiniteGiftStartTime + 1, InfiniteGiftUIType::Christmas},
        {InfiniteGiftHelper::ChristmasInfiniteGiftEndTime, InfiniteGiftUIType::Normal}};
    for (const auto& [now, look] : cases) {
        game.MoveTo(now);
        Record().InitUIType();
        EXPECT_EQ(Record().UIType, look) << now;
    }
    // A game updated from before the Christmas look's end continues an open run in the normal one.
    Record().IsOpen = true;
    Record().UIType = InfiniteGiftUIType::Christmas;
    // The clock still stands at the end time from the last case, where the Christmas look is
    // already over.
    Record().ResetUIType();
    EXPECT_EQ(Record().UIType, InfiniteGiftUIType::Normal);
}

/// Whether the box lies in `outer`, but for a pixel at its edges.
bool LiesIn(const Rect& box, const Rect& outer) {
    constexpr float kPixel = 1;
    // Only the left and right edges are compared, since the rows of holes that the film's picture
    // must be kept clear of run along its sides.
    return box.min.x >= outer.min.x - kPixel && box.max.x <= outer.max.x + kPixel;
}

TEST(InfiniteGift, AFilmCardsRewardsAndCountsStandOnItsPictureAndNoIconHidesAnothersCount) {
    InfiniteGame game;
    Driver& play = game.Play();
    game.FirstStart();
    const std::string popup = "FilmWeekView";
    UntilPopup(play, popup);
    const Ref<InfiniteGiftView> view = Driver::Find(popup)->Get<InfiniteGiftView>();
    std::set<size_t> counts;
    for (const Ref<InfiniteGiftCard>& card : view->GetActiveItems()) {
        const Ref<GameObject> root = card->Child("RewardRoot");
        // The film's picture, inside its two rows of holes: 38 of the frame's 58 units across.
        constexpr float kPictureShare = 38.0f / 58.0f;
        const Rect frame = RectUtility::ScreenBounds(*card->Child("BgBlue"));
        // Half of what the picture leaves over goes to each side, 10 of 58 units. A frame 290
        // pixels wide has margins of 50 and a picture of 190.
        const float margin = frame.Width() * (1 - kPictureShare) / 2;
        const Rect picture{Vec2(frame.min.x + margin, frame.min.y), Vec2(frame.max.x - margin, frame.max.y)};
        EXPECT_TRUE(LiesIn(RectUtility::ScreenBounds(*root), picture)) << "level " << card->Level();
        const auto slots = root->Children();
        counts.insert(slots.size());
        for (size_t at = 0; at < slots.size(); ++at) {
            const std::string where = fmt::format("level {}, reward {}", card->Level(), at + 1);
            EXPECT_TRUE(LiesIn(RectUtility::ScreenBounds(*slots[at]->Find("Icon")), picture)) << where;
            const Ref<GameObject> count = slots[at]->Find("Num");
            // A hidden count may lie anywhere; only one that is shown has to stay on the picture.
            EXPECT_FALSE(count->IsActive() && !LiesIn(RectUtility::ScreenBounds(*count), picture)) << where;
            for (size_t other = 0; other < slots.size(); ++other) {
                const Rect icon = RectUtility::ScreenBounds(*slots[other]->Find("Icon"));
                if (other == at) {
                    continue;
                }
                EXPECT_FALSE(icon.Overlaps(RectUtility::ScreenBounds(*slots[at]->Find("Icon")))) << where;
                // Each icon is held against the counts of the other slots. A count may overlap its
                // own icon, which the skip above leaves out.
                EXPECT_FALSE(count->IsActive() && icon.Overlaps(RectUtility::ScreenBounds(*count))) << where;
            }
        }
    }
    EXPECT_EQ(counts, (std::set<size_t>{2, 3})) << "the first six levels have cards of two rewards and of three";
}

TEST(InfiniteGift, AFilmWeekOpensFromTheQueueIsClaimedAndBoughtOnceAndTheNextWeekIsADonut) {
    InfiniteGame game;
    Driver& play = game.Play();
    // A won level has asked for the special pack, which the queue shows after the chain.
    game.FirstStart();
    SpecialOfferData::Current().CanOpenActivity = true;
    // Saved before the start, so that the request for the pack is there when the game comes up and
    // builds its queue.
    DataManager::SaveUserData();
    game.Game.Start();
    const std::string popup = "FilmWeekView";
    UntilPopup(play, popup);
    ASSERT_TRUE(Record().IsOpen && Record().IsPopView);
    EXPECT_EQ(Record().CurType, InfiniteGiftType::FilmWeek);
    EXPECT_EQ(Record().EndDate, kNextMonday);
    ASSERT_TRUE(Button()) << "the task adds the button the home screen built without";
    EXPECT_EQ(Button()->Child<Text>("ShowTxt/Text")->GetText(),
              TimeUtil::SecStringFormat_Activity(kNextMonday - UtcTimeUtil::Now()));
    EXPECT_TRUE(Button()->Child("GameObject/RedPoint")->IsActive()) << "a free level is due";

    const int gold = Bag(PropID::Gold);
    Claim(play, popup, 3);
    EXPECT_EQ(Record().CurLevel, 1) << "a locked card only shakes";
    Claim(play, popup, 1);
    Claim(play, popup, 2);
    EXPECT_EQ(Record().CurLevel, 3);
    // The gold of levels 1 and 2 together; the tap on the locked third card added nothing.
    EXPECT_EQ(Bag(PropID::Gold) - gold, 100);
    EXPECT_FALSE(Button()->Child("GameObject/RedPoint")->IsActive()) << "level 3 is paid";

    const int bombs = Bag(PropID::Bomb);
    Buy(play, popup, 3);
    EXPECT_EQ(Bag(PropID::Gold) - gold, 100 + 1200) << "the level's goods, not the shop row's coins as well";
    EXPECT_EQ(Bag(PropID::Bomb) - bombs, 1);
    EXPECT_EQ(Record().CurLevel, 4);
    EXPECT_TRUE(Record().IsPaid);
    EXPECT_EQ(FrontLevel(popup), 4) << "a purchase leaves the popup open, and moves it on";

    // The purchase dropped the popups queued behind the chain's.
    EXPECT_FALSE(ControllerManager::GetMainTaskController());
    Close(play, popup);
    play.Wait(3);
    EXPECT_FALSE(Driver::Find("SpecialPackView/Container/Time"));

    // Past Monday the button says so, and leaves the run to the end task: a paid player has level 4 due.
    int finishes = 0;
    ZDEventCenter::Instance().AddListener(DataConstant::InfiniteGiftFinish, SelfContained([&finishes] { ++finishes; }));
    game.MoveTo(kNextMonday + 60);
    play.Wait(3);
    EXPECT_TRUE(Button()->Child("ShowTxt/FinishedTxt")->IsActive());
    EXPECT_TRUE(Record().IsOpen);
    EXPECT_EQ(finishes, 0);

    game.Restart();
    UntilPopup(play, popup);
    const int beforeRest = Bag(PropID::Gold);
    Close(play, popup);
    play.Wait(4);
    // The rest is paid as the end popup closes, which is why the gold is read while it is still
    // up.
    EXPECT_EQ(Bag(PropID::Gold) - beforeRest, 200 + 300) << "levels 4 to 6, up to the paid level 7";
    EXPECT_EQ(Record().CurLevel, 7);
    EXPECT_FALSE(Record().IsOpen);
    EXPECT_FALSE(Button());

    game.Restart();
    UntilPopup(play, "DonutView");
    EXPECT_EQ(Record().CurType, InfiniteGiftType::Donut);
    // The number of runs joined shows that the donut is a second run and not the film week in
    // another look.
    EXPECT_EQ(Record().JoinNum, 2);
    Claim(play, "DonutView", 1);
    Claim(play, "DonutView", 2);
    Buy(play, "DonutView", 3);
    EXPECT_EQ(Record().CurLevel, 4);
    EXPECT_EQ(FrontLevel("DonutView"), 4);
    play.TakeErrors();
}

TEST(InfiniteGift, AnUnpaidRunIsClosedByTheEndTaskNotItsCountdownAndALatePurchasePaysCoins) {
    InfiniteGame game;
    Driver& play = game.Play();
    game.FirstStart();
    UntilPopup(play, "FilmWeekView");

    // Product 2 buys level 7; the run is at level 1.
    const int gold = Bag(PropID::Gold);
    // The payment arrives without a tap on a card, as one that was begun at another time would.
    game.Game.Pay(IAPProductID::InfiniteGift_2);
    play.Wait(1);
    EXPECT_EQ(Bag(PropID::Gold) - gold, ShopConfig::Get().GetItemConfig(IAPProductID::InfiniteGift_2)->Coins);
    EXPECT_EQ(Record().CurLevel, 1);
    // A late purchase goes to the shop row's coins and leaves the record alone, unlike a direct
    // BuySuccess in the rules above, which marks the player as paid for another level's product
    // too. The run below relies on this: as an unpaid one it closes without handing out its free
    // level.
    EXPECT_FALSE(Record().IsPaid);
    play.Until("the thanks", [] { return !!Driver::Find("BuySuccessView"); });
    play.Tap("BuySuccessView/PlayBtn");
    play.Wait(2);
    EXPECT_FALSE(Driver::Find("FilmWeekView/Cards/1/GetIt")) << "no card takes a late purchase";
    Close(play, "FilmWeekView");

    int finishes = 0;
    ZDEventCenter::Instance().AddListener(DataConstant::InfiniteGiftFinish, SelfContained([&finishes] { ++finishes; }));
    // Three seconds before the end, so that the countdown crosses it while the home screen is
    // running and not during a jump of the clock.
    game.MoveTo(kNextMonday - 3);
    play.Until(
        "the button to say so", [] { return Button() && Button()->Child("ShowTxt/FinishedTxt")->IsActive(); }, 20);
    play.Wait(3);
    EXPECT_TRUE(Record().IsOpen) << "the countdown leaves the run to the end task";
    EXPECT_EQ(finishes, 0);

    // The next visit home closes it without its popup, and the week's new run opens behind it.
    game.Restart();
    UntilPopup(play, "DonutView");
    EXPECT_EQ(Record().JoinNum, 2) << "the film week was closed first";
    EXPECT_FALSE(Driver::Find("FilmWeekView/Container/Time"));
}

TEST(InfiniteGift, ThePopupSaysTheRunIsOverAtItsLastSecondTheButtonAfterIt) {
    InfiniteGame game;
    Driver& play = game.Play();
    game.FirstStart();
    UntilPopup(play, "FilmWeekView");
    // The run's last seconds, with the popup up.
    Record().EndDate = TimeUtil::Now() + 3;
    const Ref<GameObject> view = Driver::Find("FilmWeekView");
    ASSERT_TRUE(view);
    const Ref<GameObject> time = view->Child("Container/Time");
    play.Until("the popup to say so", [&time] { return time->Child("FinishedTxt")->IsActive(); }, 10);
    // The popup changes its text when exactly 0 seconds are left, while the button waits until the
    // rest is negative. The 1.5 seconds further down carry the clock over that one second.
    EXPECT_EQ(Record().EndDate - TimeUtil::Now(), 0);
    EXPECT_FALSE(time->Child("Text")->IsActive());
    ASSERT_TRUE(Button());
    EXPECT_FALSE(Button()->Child("ShowTxt/FinishedTxt")->IsActive()) << "the button counts to below zero";
    play.Wait(1.5f);
    EXPECT_TRUE(Button()->Child("ShowTxt/FinishedTxt")->IsActive());
}

TEST(InfiniteGift, ItsCountdownReadsTheServersClockThatItsRulesRead) {
    InfiniteGame game;
    Driver& play = game.Play();
    game.FirstStart();
    UntilPopup(play, "FilmWeekView");
    Close(play, "FilmWeekView");
    // The next start with the device's clock a month back.
    play.MoveDeviceClock(double(-30 * kDay));
    game.Restart();
    play.Wait(2);
    ASSERT_TRUE(Record().IsOpen);
    ASSERT_TRUE(Button());
    EXPECT_EQ(Button()->Child<Text>("ShowTxt/Text")->GetText(),
              TimeUtil::SecStringFormat_Activity(kNextMonday - UtcTimeUtil::Now()));
}

// The servers answered earlier in this boot of the device: a start before they answer again still knows the world's
// time. The clock an hour back, then a week ahead, and a start in which the servers answer two seconds in: the run
// keeps its taken levels and stays open, and no run of a later week opens, then or once they have answered.
TEST(InfiniteGift, InTheBootOfAnAnswerAClockAheadEndsNoRunAndOpensNoLaterWeek) {
    InfiniteGame game;
    Driver& play = game.Play();
    game.FirstStart();
    UntilPopup(play, "FilmWeekView");
    Close(play, "FilmWeekView");
    Record().ClaimReward(1, false);
    Record().NextLevel();
    // Level 1 is taken and the chain stands at level 2 before the clock is touched, so a run that
    // was wrongly closed or opened anew would show in the level as well as in the number of runs.
    Record().Save();
    const int64_t end = Record().EndDate;
    play.MoveDeviceClock(-double(kHour));
    game.Restart();
    play.Wait(2);
    play.MoveDeviceClock(double(7 * kDay));
    game.Restart();
    play.Wait(2);
    // Held before the restart, so that the whole start passes without an answer and has to rely on
    // what was learnt earlier in this boot.
    play.HoldServers(true);
    game.Restart();
    ASSERT_GT(TimeUtil::Now(), end) << "the device's clock is past the run's end";
    for (const char* when : {"before the servers answer", "once they have"}) {
        SCOPED_TRACE(when);
        play.Wait(2);
        EXPECT_TRUE(Record().IsOpen);
        EXPECT_EQ(Record().JoinNum, 1);
        EXPECT_EQ(Record().CurType, InfiniteGiftType::FilmWeek);
        EXPECT_EQ(Record().CurLevel, 2);
        EXPECT_EQ(Record().EndDate, end);
        // Releasing the servers at the end of the first pass makes the second pass repeat the same
        // checks with their answer in. The call after the second pass changes nothing.
        play.HoldServers(false);
    }
}

TEST(InfiniteGift, TheDonutHoldsTheTouchThroughAFreeClaimAndClosesWhileItClimbsTheFilmWeekWaits) {
    InfiniteGame game;
    Driver& play = game.Play();
    game.FirstStart();
    UntilPopup(play, "FilmWeekView");
    // Tapped directly, since Claim would wait two seconds and miss the slide; 0.7 seconds later
    // the window is still moving.
    play.Tap("FilmWeekView/Cards/1/Btn");
    EXPECT_TRUE(EventSystemHelper::Instance()->IsEventSystemEnable()) << "the film week holds no touch";
    play.Wait(0.7f);
    ASSERT_TRUE(Driver::Find("FilmWeekView")->Get<InfiniteGiftView>()->IsAnimating());
    play.Tap("FilmWeekView/Container/Close");
    play.Wait(0.1f);
    EXPECT_TRUE(Driver::Find("FilmWeekView/Container/Time")) << "the film week's close waits for its slide";
    play.Wait(2);
    Close(play, "FilmWeekView");

    // Puts the player at the second run without waiting for the week to pass, so that the next
    // start shows the donut.
    Playtest::EventPlugins::Named("infinite").Counters.at("open")(2);
    game.Restart();
    UntilPopup(play, "DonutView");
    // Clears the errors gathered so far, so that the check at the end judges only the claim and
    // the close.
    play.TakeErrors();
    play.Tap("DonutView/Cards/1/Btn");
    EXPECT_FALSE(EventSystemHelper::Instance()->IsEventSystemEnable()) << "the claim holds the touch";
    EXPECT_EQ(Record().CurLevel, 2);
    play.Wait(1);
    EXPECT_TRUE(EventSystemHelper::Instance()->IsEventSystemEnable()) << "given back as the card has gone";
    ASSERT_TRUE(Driver::Find("DonutView")->Get<InfiniteGiftView>()->IsAnimating()) << "the ladder climbs";
    play.Tap("DonutView/Container/Title/Close");
    // The limit of one second matters: the popup has to go during the climb, not once it is over.
    play.Until("the donut to go", [] { return !Driver::Find("DonutView/Container/Time"); }, 1);
    EXPECT_THAT(play.TakeErrors(), testing::IsEmpty()) << "the lock was given back before its time-out";
}

}  // namespace
}  // namespace Game
