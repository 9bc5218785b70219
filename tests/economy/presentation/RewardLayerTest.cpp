/*
 * Tests for the animations that carry rewards to their counters, the panels that present them, and
 * the prop views and list helpers behind both. The fixture opens the real catalogue and makes a
 * fresh screen the root of the shared `RewardsEffect`, whose flights and panels then run on
 * simulated time. Each test starts effects, moves the clock with `StepSeconds`, and reads the
 * result from the node tree, the displayed coin count and the number of callbacks. The checks are
 * tied to timing: a step has to end inside a flight, past a panel's reveal or after the last
 * landing for its expectation to hold.
 */
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "app/data/AppSettings.h"
#include "app/data/DataManager.h"
#include "app/data/RuntimeData.h"
#include "app/startup/AppLifeCycle.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/EventLooks.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/popups/FreeRewardsView.h"
#include "economy/presentation/popups/NormalGift.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/presentation/tips/UIPropTipView.h"
#include "economy/wallet/BagData.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ZDNode.h"
#include "home/screen/HomeButtonType.h"
#include "main/Features.h"
#include "services/analytics/TAEnums.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

/// The real templates, on a bare screen.
class RewardLayerTest : public SaveTest, public Trackable {
protected:
    RewardLayerTest() {
        // The catalogue folder is looked up beside the running test binary through
        // `/proc/self/exe`, so the working directory does not matter. A file that cannot be opened
        // reads as an empty string, since streaming a closed buffer adds nothing.
        Catalogue::Open([folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                  "catalogue"](const std::string& path) {
            return (std::stringstream() << std::ifstream(folder / path).rdbuf()).str();
        });
        RegisterFeatures();
        DataManager::SharedAppSettings().SetIsHapticOccurredOn(false);
        screen = GameObject::CreateRect("Screen");
        screen->GetRectTransform()->SetSize({1080, 1920});
        // At this scale the 1080 by 1920 canvas spans 10.8 by 19.2 units of its parent's space.
        screen->SetLocalScale(0.01f);
        AlertManager::Instance().SetTopNode(screen);
        AlertManager::Instance().SetAlertNode(screen->Add<ZDNode>());
        // The layer is one shared instance, while the screen belongs to this fixture, so each test
        // has to point the layer at its own screen before it plays anything.
        Layer().SetRoot(screen);
    }

    static RewardsEffect& Layer() { return RewardsEffect::Instance(); }
    static int ShownCoins() { return DataManager::Instance().GetRuntimeData().DisplayCoins; }
    static std::string TextAt(const Ref<GameObject>& root, std::string_view path) {
        return root->Child<Text>(path)->GetText();
    }

    // Each action made here raises the same counter, so a test that starts several effects checks
    // their sum. The binding is tied to the fixture, which is why the fixture is `Trackable`.
    Action<> Done() {
        return Bind(this, [this] { ++calls; });
    }

    Ref<GameObject> screen;
    // GoogleTest builds a new fixture for each test, so the count starts at zero there; within a
    // test it runs on unless it is reset.
    int calls = 0;
};

TEST_F(RewardLayerTest, EveryFlightCallsBackOnceAndLeavesNothingBehind) {
    RewardsEffect& layer = Layer();
    const Ref<GameObject> to = GameObject::Create("Icon", GameObject::Create("Bar", GameObject::Create("Row", screen)));
    // A flat list of prop id and count in turn: twelve pairs, from one of prop 11 to one of prop
    // 1209.
    const std::vector<int> twelveProps{11, 1, 12, 1, 13,  1,    21,  1, 22,  1, 23,   1,
                                       24, 1, 31, 1, 102, 1800, 201, 1, 602, 2, 1209, 1};
    const Action<> done = Done();
    // Order matters here: the entries that belong to `EffectMgr` must stay at the end, because the
    // second pass drops them by position. The lambdas capture by reference and only run while the
    // locals above are alive.
    const std::function<void()> flights[] = {
        [&] { layer.PlayRewards({1, 100, 101, 5400, 1002, 10, 12, 2})->OnPlayFinished += done; },
        [&] { layer.PlayRewards({1002, 10})->OnPlayFinished += done; },
        [&] { layer.PlayRewards(PropClassify())->OnPlayFinished += done; },
        [&] { layer.PlayRewards(twelveProps, RewardsEffect::PosGroupType::Group2)->OnPlayFinished += done; },
        [&] { layer.FullLifeFly(done); },
        [&] { layer.GetEnergyFly(to, to, 1, done); },
        [&] { layer.FlyStar(done); },
        [&] { layer.FlyPLCoin(done); },
        [&] { layer.FlyMergeEnergy(done); },
        [&] { layer.FlyMagicStick(3, done); },
        [&] { layer.PlayExpFly(5, to, done); },
        [&] { layer.PlayMergePropFly(PropID::BuildGold, {}, to, 1, done); },
        [&] { layer.PlayMergePropFlyTopLayer(PropID::Gold, {}, nullptr, 100, done); },
        [&] { layer.OrderChessFlyToRequire({{100101, {}, to}, {100102, {}, to}}, done); },
        [&] { layer.OrderRewardChessFly({}, to, 100101, 0.5f, true, done); },
        [&] { layer.SellChessFly({}, to, 100101, done); },
        [&] { layer.BuildRewardFly({}, nullptr, 100101, done); },
        [&] { layer.ChessRewardFlyToMergeGame({}, to, 100101, done); },
        [&] { layer.ActivityChessRewardFlyToMergeGame({}, to, 100101, done); },
        [&] { layer.ActivityRewardChessFly({}, to, 100101, 2, true, 0.1f, done); },
        [&] { layer.FlyHamburgerIcon({}, {}, Vec3(1), done); },
        [&] { layer.FlyClockToLimitOrder(to, done); },
        [&] { layer.FlyClockToLimitOrder(nullptr, done); },
        [&] { layer.FlyGasolineReward({}, {}, 12, done); },
        [&] { layer.FlyAirDropRewardWithPositions({{}, {}}, {}, {100101, 100102}, {}, done); },
        [&] { layer.PlayGetKey({}, to, 12, done); },
        [&] { layer.PlayGetCollectIcon(CollectType::Top, {}, to, 25, done); },
        [&] { layer.PlayGetPassIcon(PassUIType::Christmas, {}, to, 3, done); },
        [&] { layer.PlayGetRaceIcon(RaceChallengeType::AirShip, {}, to, 1, done); },
        [&] { layer.PlayGetRaceIcon(RaceChallengeType::None, {}, to, 1, done); },
        [&] { layer.FlyAirDropReward({100101}, {-1}, {}, done); },
        [&] { layer.PlayJumpGold(layer.CoinTopBar(), 50, done); },
        [&] { layer.FlyToHotButton(HomeButtonType::Race, 1, done); },
        [&] { layer.FlyStarToShop(3, {}, {}, to, 1.6f, done); },
        [&] { layer.PlayPropListFlyUpFade({1, 5, 12, 1}, {}, done); },
        // The last are the effects' own, which the layer does not park.
        [&] { EffectMgr::Instance().PlayUseStar(to, to, 20, done); },
        [&] { EffectMgr::Instance().PlayUseMagicStick(to, to, 0, done); },
    };
    // Has to equal the number of `EffectMgr` entries that close the table. The landing pass plays
    // all 37 entries, the leaving pass the first 35.
    constexpr int kEffectsOwn = 2;
    // Each lands by itself, or at once when the player leaves the scene while it is in the air.
    for (const bool isLeft : {false, true}) {
        for (const auto& fly : std::span(flights).first(std::size(flights) - (isLeft ? kEffectsOwn : 0))) {
            // The distance from the start of the array is the entry's index, so a failure names
            // the flight and the way it ended.
            SCOPED_TRACE(fmt::format("{} {}", &fly - flights, isLeft ? "left" : "landed"));
            calls = 0;
            fly();
            // After 0.3 seconds the flight is still under way, which is the state the leaving pass
            // needs; six seconds are enough for each entry to land.
            StepSeconds(isLeft ? 0.3f : 6);
            if (isLeft) {
                // Leaving must call back during this very call: the count is checked before the
                // clock moves again.
                AppLifeCycle::Instance().ReadyExitScene();
                EXPECT_EQ(calls, 1);
                // The same screen becomes the root again for the next flight. The six seconds that
                // follow would expose a tween that outlived the exit and called back a second
                // time.
                layer.SetRoot(screen);
                StepSeconds(6);
            }
            EXPECT_EQ(calls, 1);
            EXPECT_TRUE(layer.IsAllFinish());
            EXPECT_EQ(layer.Panel()->ChildCount(), 0);
            // `Row`, made at the top of this test, is one of the two children. A flight that left
            // a node on the screen would raise the count.
            EXPECT_EQ(screen->ChildCount(), 2);
        }
    }
    // A panel that waits for a tap is taken as tapped.
    calls = 0;
    // Nothing taps this panel, so the single callback can only come from leaving the scene, which
    // also has to take the black mask down.
    layer.PlayPassEndRewards({1, 100, 14, 1}, PassUIType::Christmas, done);
    StepSeconds(0.3f);
    AppLifeCycle::Instance().ReadyExitScene();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(layer.IsAllFinish());
    EXPECT_FALSE(layer.BlackMask()->IsActive());
}

// A clear, as a switch between the home's places makes, lets the counters catch up at once; whoever waits for the
// flight hears back then, and only then.
TEST_F(RewardLayerTest, CoinsAreCountedAsTheyLandAndNeverTwiceAfterAClear) {
    // The counter is compared with its value at the start, so the test does not depend on how many
    // coins the save holds.
    const int before = ShownCoins();
    // As a feature does, the bag is paid first, and the counter follows the coins as they land.
    DataManager::GetBagData().Add(PropID::Gold, 1003, false);
    Layer().PlayRewards({1, 1003});
    // The counter climbs in steps: 100 coins are counted after 1.75 seconds, and all 1003 after
    // 2.2. An amount that does not divide evenly shows that the remainder is not lost on the way.
    StepSeconds(1.75f);
    EXPECT_EQ(ShownCoins(), before + 100);
    StepSeconds(0.45f);
    EXPECT_EQ(ShownCoins(), before + 1003);

    DataManager::GetBagData().Add(PropID::Gold, 500, false);
    Layer().PlayRewards({1, 500})->OnPlayFinished += Done();
    // This lies between the two moments measured above, so the clear comes while the counter is
    // still behind the bag.
    StepSeconds(1.9f);
    Layer().Clear();
    EXPECT_TRUE(Layer().IsAllFinish());
    EXPECT_EQ(calls, 1);
    // A coin that survived the clear would land in this second and push the counter past the bag,
    // or call back again.
    StepSeconds(1);
    EXPECT_EQ(ShownCoins(), DataManager::GetBagData().GetPropCount(PropID::Gold));
    EXPECT_EQ(calls, 1);
}

TEST_F(RewardLayerTest, ThePanelWaitsForItsRevealThenFliesItsOwnRewards) {
    // A plain flight is already in the air when the panel opens, so the two share the layer and
    // the empty panel at the end covers both.
    Layer().PlayRewards({13, 1});
    Layer().PlayManyRewards({12, 2, 1, 300, 101, 5400, 1002, 20, 21, 1}, "Other/GetPropRewardTextRoot", Done());
    // The two positions fit five rewards laid out as three above two, with 300 between columns and
    // 250 between rows. The coins take the first place although the list begins with prop 12.
    EXPECT_EQ(Vec2(Layer().Panel()->Child("Coins")->LocalPosition()), Vec2(-300, 105));
    EXPECT_EQ(Vec2(Layer().Panel()->Child("P1")->LocalPosition()), Vec2(150, -145));
    // This press comes before the reveal is over and must be ignored, so the mask is still up 1.2
    // seconds later. The second press takes it down at once, and the rewards then need time to
    // land before the callback.
    Layer().OnKeyBackClicked();
    StepSeconds(1.2f);
    EXPECT_TRUE(Layer().BlackMask()->IsActive());
    Layer().OnKeyBackClicked();
    EXPECT_FALSE(Layer().BlackMask()->IsActive());
    StepSeconds(4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Layer().Panel()->ChildCount(), 0);
}

// Thirteen pairs scroll. A tap that a title's control passes on closes the panel as the mask does, and the scroll view
// stays until the last reward has landed.
TEST_F(RewardLayerTest, APanelThatScrollsClosesOnAnyTapAndKeepsItsViewUntilTheLastLanding) {
    std::vector<int> pairs{1, 300};
    // Twelve ids with one each, added to the coins, make the thirteen pairs that need the scroll
    // view.
    for (const int id : {11, 12, 13, 21, 22, 23, 24, 31, 1209, 1210, 1211, 1212}) {
        pairs.insert(pairs.end(), {id, 1});
    }
    Layer().PlayManyRewards(pairs, "Other/GetPropRewardTextRoot", Done());
    EXPECT_TRUE(Layer().RewardScrollView()->IsActive());
    StepSeconds(3);
    Layer().OnAnyClicked();
    EXPECT_FALSE(Layer().BlackMask()->IsActive());
    // Half a second after the tap the mask is gone but rewards are still flying, so the view has
    // to be active yet; it goes once they have landed.
    StepSeconds(0.5f);
    EXPECT_TRUE(Layer().RewardScrollView()->IsActive());
    StepSeconds(6);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Layer().RewardScrollView()->IsActive());
    // With nothing open it only says so.
    Layer().OnAnyClicked();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Layer().IsAllFinish());
}

TEST_F(RewardLayerTest, EveryEventsPanelHasItsTitleAndCallsBack) {
    using R = RewardsEffect;
    const R::Pairs gifts{1, 100, 14, 1};
    // These entry points take a type besides the rewards. `AlertType::None` is among them, so a
    // panel opened without a particular pack must show its title too.
    std::vector<std::function<void()>> panels = {
        [&] { Layer().PlayMergeMiniPackRewards(gifts, AlertType::SailingPackView, Done()); },
        [&] { Layer().PlayMergeMiniPackRewards(gifts, AlertType::None, Done()); },
        [&] { Layer().PlayInfiniteGiftRewards(gifts, InfiniteGiftType::FilmWeek, Done()); },
        [&] { Layer().PlayInfiniteGiftRewards(gifts, InfiniteGiftType::Donut, Done()); },
        [&] { Layer().PlayPassEndRewards(gifts, PassUIType::Christmas, Done()); },
    };
    // These methods share one signature, so pointers to them can be listed. Each pointer is
    // captured by value because the loop variable ends with its iteration, before the lambda runs.
    for (const auto entry :
         {&R::PlayMergeHamburgerRewards, &R::PlayMergeDessertRewards, &R::PlayMushroomGalleryRewards,
          &R::PlayMushroomGalleryFinalRewards, &R::PlaySailingGalleryRewards, &R::PlaySailingGalleryFinalRewards,
          &R::PlayMergePassBuyInEndRewards, &R::PlayMergePassRemainRewards, &R::PlayPoolPartyRewards,
          &R::PlayReturnRewards, &R::PlayCardFinalRewards}) {
        panels.emplace_back([&, entry] { (Layer().*entry)(gifts, Done()); });
    }
    for (const auto& open : panels) {
        open();
        // The press on back only counts once the reveal is over, so the wait comes first. The
        // three seconds after it let the rewards land before the next panel opens on the same
        // layer.
        StepSeconds(1.5f);
        EXPECT_TRUE(Layer().Panel()->Child("TextRoot/Titleroot")->IsActive());
        Layer().OnKeyBackClicked();
        StepSeconds(3);
    }
    // Five panels with a type and eleven without add up to sixteen callbacks.
    EXPECT_EQ(calls, std::ssize(panels));
}

TEST_F(RewardLayerTest, FlightsThatOverlapEachKeepTheirOwnCallback) {
    EffectMgr& effects = EffectMgr::Instance();
    const Ref<GameObject> to = GameObject::Create("Icon", GameObject::Create("Bar", screen));
    std::vector<std::string> landed;
    // The name is copied into each action, while the list of landings is shared, so the list
    // records which callback ran and in what order.
    const auto note = [&](const std::string& name) { return Bind(this, [&landed, name] { landed.push_back(name); }); };
    const auto listOf = [&](PropID id) {
        return UIPropViews{PropFactory::NewUIPropView(PropFactory::NewRewardProp(id, screen), id, 1)};
    };
    // Four effects start in the same frame, in the order stars, coins, bomb, wand. They finish in
    // another order, so callbacks kept in one shared slot would be lost or swapped.
    effects.PlayUseStar(to, to, 8, note("stars"));
    effects.RunRewardsUIFly(listOf(PropID::Gold), note("coins"));
    effects.RunRewardsUIFly(listOf(PropID::Bomb), note("bomb"));
    effects.PlayUseMagicStick(to, to, 1, note("wand"));
    StepSeconds(3);
    EXPECT_EQ(landed, (std::vector<std::string>{"bomb", "wand", "stars"}));

    // The list with the coins has waited for these.
    effects.PlayCoinRewardFlyOverView(EffectMgr::kCoinsInFlight, 100);
    StepSeconds(3);
    EXPECT_EQ(landed.size(), 4);
    EXPECT_TRUE(effects.CheckAllFlyCompleted());
}

TEST_F(RewardLayerTest, EveryCoinOfACoinFlightIsHeardAsItLands) {
    EffectMgr& effects = EffectMgr::Instance();
    using Fly = void (EffectMgr::*)(int, int, Action<int>);
    for (const Fly fly : {&EffectMgr::PlayCoinRewardFly, &EffectMgr::PlayCoinRewardFlyOverView}) {
        for (const int coins : {1, EffectMgr::kCoinsInFlight}) {
            std::vector<int> heard;
            (effects.*fly)(coins, 100, Bind(this, [&heard](int landed) { heard.push_back(landed); }));
            StepSeconds(3);
            // The listener gets a running number, not an amount: one coin gives {1}, and a full
            // flight gives 1 up to `kCoinsInFlight` with no gap or repeat.
            std::vector<int> expected(coins);
            std::iota(expected.begin(), expected.end(), 1);
            EXPECT_EQ(heard, expected) << coins;
            EXPECT_TRUE(effects.CheckAllFlyCompleted());
        }
    }
}

TEST_F(RewardLayerTest, EachKindOfPropShowsItsCountInItsOwnPlace) {
    // The kind of prop decides both the label and the format. A bomb's count has an "x" and is
    // shown even at zero, coins are a bare number, and the endless TNT reads its count as seconds:
    // 5400 is one hour and 1800 seconds, so "1h30m". The pile of gold uses the same `Limit/Time`
    // label for a plain number.
    const struct {
        PropID id;
        int num;
        const char *path, *text;
    } cases[] = {{PropID::Bomb, 0, "Num", "x0"},
                 {PropID::Gold, 250, "GoldNum", "250"},
                 {PropID::MergeEnergy, 9, "GoldNum", "9"},
                 {PropID::PileOfGold, 900, "Limit/Time", "900"},
                 {PropID::PassMaxLives, 8, "LifeNum", "8"},
                 {PropID::InfiniteTNT, 5400, "Limit/Time", "1h30m"}};
    for (const auto& [id, num, path, text] : cases) {
        const Ref<GameObject> slot = PropFactory::NewRewardProp(id, screen);
        PropFactory::NewUIPropView(slot, id, num)->SetActive(true);
        EXPECT_TRUE(slot->Child(path)->IsActive()) << text;
        EXPECT_EQ(TextAt(slot, path), text);
    }
    // Guards additions to the enum: each id but `None` needs both sprites, and the failure message
    // names the id that lacks one.
    for (const PropID id : EnumValues<PropID>()) {
        EXPECT_TRUE(id == PropID::None || (PropFactory::GetPropSprite(id) && PropFactory::GetPropWebpSprite(id)))
            << EnumName(id);
    }
}

TEST_F(RewardLayerTest, ABubbleSumsRepeatsAndSortsItsRewards) {
    // The tip's root stands under the gift, inactive, before the component is added; showing the
    // tip is left to the view.
    GameObject::CreateRect("TipRoot", GameObject::CreateRect("Gift", screen))->SetActive(false);
    const auto gift = screen->Child("Gift")->Add<UIPropTipView>();
    // Prop 1 comes twice, 100 and 50, and must end as a single entry of 150. That leaves four
    // entries, with the coins ahead of prop 12 in the row.
    gift->SetRewards({1, 100, 12, 2, 201, 1, 1002, 10, 1, 50});
    gift->ShowTipView();
    const Ref<GameObject> row = gift->GetTip()->Child("1");
    EXPECT_NEAR(row->GetRectTransform()->Width(), 722.6f, 0.01f);
    EXPECT_EQ(TextAt(row->ChildAt(2), "GoldNum"), "150");
    EXPECT_EQ(TextAt(row->ChildAt(6), "Num"), "x2");
    // The press returns false, and the bubble is still gone half a second later.
    EXPECT_FALSE(gift->OnKeyBackClicked());
    StepSeconds(0.5f);
    EXPECT_FALSE(gift->Child("TipRoot")->IsActive());
}

TEST_F(RewardLayerTest, TheGiftAndTheRouletteRunToTheirEnds) {
    const auto gift = AlertManager::Instance().PopView<NormalGift>(AlertType::NormalGiftView);
    gift->SetRewardsList(std::vector{1, 100, 12, 1, 1002, 5, 21});
    gift->OnGiftEndCallBack = Done();
    StepSeconds(7);
    gift->OnCloseClicked();
    StepSeconds(3);
    EXPECT_EQ(calls, 1);
    // The reference is const and was never reassigned, so it tests false only because the closed
    // view has been destroyed.
    EXPECT_FALSE(gift);

    const auto roulette = AlertManager::Instance().PopView<FreeRewardsView>(AlertType::FreeStartRewards);
    roulette->SetCallBack(Done());
    // No tap is sent: the roulette has to spin, pay and close by itself in this time. The counter
    // was not reset after the gift, so its callback makes two.
    StepSeconds(5);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(roulette);
}

TEST(PropFactory, ReshapesRewardLists) {
    // Prop 14 stands for one each of 11, 12 and 13, so two of it become two of each, in its place
    // in the list; the coins after it are untouched.
    EXPECT_EQ(PropFactory::GetThreePropsSplittingRewards({14, 2, 1, 500}), (std::vector{11, 2, 12, 2, 13, 2, 1, 500}));
    // Only the id changes, from 1 to 41; the amount and the other pairs stay as they were.
    EXPECT_EQ(PropFactory::GoldToPileOfGold({1, 300, 12, 1}), (std::vector{41, 300, 12, 1}));
    std::vector merged{1, 12};
    // The first list is changed in place: 12 and 5 coins become 17, and prop 12, which it did not
    // have, is appended with its count.
    PropFactory::MergeRewards(merged, {12, 3, 1, 5});
    EXPECT_EQ(merged, (std::vector{1, 17, 12, 3}));
    EXPECT_EQ(PropFactory::GetChessIdByPropId(PropID::Merge_Energy_3), 100303);
    // The result fits the given 20001 times 100 plus the 2 of the prop's level: 2000102.
    EXPECT_EQ(PropFactory::GetMergeMiniChessIdByPropID(PropID::Merge_MiniChess_2, 20001), 2000102);
}

}  // namespace
}  // namespace Game
