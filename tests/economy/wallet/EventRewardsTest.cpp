/*
 * Checks where a granted reward ends up: with an event, in the bag, over the merge board, or
 * opened as a card pack. The fixture installs a small props catalogue and a recording event route
 * on the EventRewards singleton, and the tests then grant through
 * ControllerManager::OpenClaimRewards or BagData::Add. The card pack test swaps in a collection
 * made of lambdas to watch the drawing and showing of packs. The last test covers the saved side:
 * an event's record making a round trip through the merge state's JSON.
 */
#include <gtest/gtest.h>

#include "app/data/DataManager.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "framework/coding/Coding.h"
#include "home/tasks/ControllerManager.h"
#include "merge/state/MergeData.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

using Pairs = std::vector<int>;

/// An event that owns the items of its board and the duel's burger, and counts what it is paid.
class EventRewardsTest : public SaveTest {
protected:
    static constexpr int kBoardItem = 1000042;
    /// No row of the props table and no event's.
    static constexpr int kUnknownProp = 777;

    EventRewardsTest() {
        UseCatalogue({{"Configs/Game/Global.json", R"([{"Id": 28, "Num": 10}])"},
                      {"Configs/Game/BuildUnlockConf.json", "[]"},
                      {"Configs/Game/Props.json", R"([{"Id": 1, "PropType": 5}, {"Id": 1209, "PropType": 7},
                          {"Id": 201, "PropType": 8}, {"Id": 202, "PropType": 8}, {"Id": 203, "PropType": 8},
                          {"Id": 204, "PropType": 8}, {"Id": 205, "PropType": 8}])"}});
        EventRewards& rewards = EventRewards::Instance();
        // Claims picks the ids this route takes, and Pay then receives them in place of the bag.
        rewards.Routes.Add(0,
                           {.Claims = [](int id) { return id == kBoardItem || id == ToInt(PropID::Merge_Hamburger); },
                            .Pay = [this](int id, int count, bool) { paid.insert(paid.end(), {id, count}); }});
        // Hears of event items that no route took, such as the shovels below.
        rewards.Dropped += SelfContained([this](int id, int count) { dropped.insert(dropped.end(), {id, count}); });
    }

    // Both lists are flat, id then count, so one payment adds two entries.
    Pairs paid;
    Pairs dropped;
};

TEST_F(EventRewardsTest, AnEventsRewardsReachItAndNeitherTheBagNorTheBoard) {
    // The argument is a flat list of id and count pairs. The board item and the burger go to the
    // route, the shovels are dropped, id 1 adds 50 gold to the bag, 1209 waits over the board, and
    // 777 is in neither the catalogue nor the route, so it shows up nowhere.
    const auto result =
        ControllerManager::OpenClaimRewards({kBoardItem, 3, ToInt(PropID::Merge_Hamburger), 2,
                                             ToInt(PropID::Merge_DessertShovel), 4, 1, 50, 1209, 1, kUnknownProp, 5});
    ASSERT_TRUE(result);
    EXPECT_EQ(paid, (Pairs{kBoardItem, 3, ToInt(PropID::Merge_Hamburger), 2}));
    EXPECT_EQ(dropped, (Pairs{ToInt(PropID::Merge_DessertShovel), 4})) << "no dig event runs to take the shovels";

    const BagData& bag = DataManager::GetBagData();
    EXPECT_EQ(bag.GetPropCount(PropID::Gold), 50);
    for (const int kept :
         {ToInt(PropID::Merge_Hamburger), ToInt(PropID::Merge_DessertShovel), kBoardItem, kUnknownProp}) {
        EXPECT_EQ(bag.GetPropCount(static_cast<PropID>(kept)), 0) << kept;
    }
    EXPECT_EQ(MergeData::Current().TopRewardsListA.size(), 1) << "only the energy item waits over the board";

    DataManager::GetBagData().Add(static_cast<PropID>(kBoardItem), 1);
    // Four entries from the claim and two from this Add make six: a direct grant to the bag passes
    // through the same route.
    EXPECT_EQ(paid.size(), 6) << "the bag hands it on as well";
}

TEST_F(EventRewardsTest, CardPacksAreDrawnWhileTheCollectionIsOpenAndShownAfterTheirGrant) {
    bool isOpen = false;
    std::vector<int> drawn;
    std::vector<std::vector<int>> shown;
    // Reduces packs to their CardPackId, which the fake Unpack below fills with the star count, so
    // that whole lists can be compared.
    const auto packsOf = [](const std::vector<CardPackRewards>& packs) {
        std::vector<int> stars;
        stars.reserve(packs.size());
        for (const CardPackRewards& pack : packs) {
            stars.push_back(pack.CardPackId);
        }
        return stars;
    };
    EventRewards::Instance().Packs = {
        .IsOpen = [&] { return isOpen; },
        .Unpack = [&](int stars) -> std::optional<CardPackRewards> {
            // Recorded before the outcome is known, so the 4-star pack counts as drawn although it
            // yields nothing.
            drawn.push_back(stars);
            // A 4-star pack finds no card that it could give.
            return stars == 4 ? std::nullopt : std::optional(CardPackRewards(stars, {{stars * 10, true}}));
        },
        .Show =
            [&](const std::vector<CardPackRewards>& packs, const Action<>& done) {
                shown.push_back(packsOf(packs));
                // Runs at once, so the done counter can be checked straight after ShowCardPacks
                // returns.
                done();
            }};
    BagData& bag = DataManager::GetBagData();
    bag.Add(PropID::CardPack_3, 2);
    EXPECT_EQ(bag.GetPropCount(PropID::CardPack_3), 2) << "a closed collection leaves the packs in the bag";
    EXPECT_TRUE(ControllerManager::OpenClaimRewards({ToInt(PropID::CardPack_2), 1})->CardPackRewardsList.empty());
    EXPECT_EQ(bag.GetPropCount(PropID::CardPack_2), 1);

    isOpen = true;
    // A count of 2 opens two packs, hence 5 twice in the result.
    const std::optional<RewardResult> claimed = ControllerManager::OpenClaimRewards(
        {ToInt(PropID::CardPack_1), 1, ToInt(PropID::CardPack_4), 1, ToInt(PropID::CardPack_5), 2, 1, 30});
    ASSERT_TRUE(claimed);
    EXPECT_EQ(packsOf(claimed->CardPackRewardsList), (std::vector<int>{1, 5, 5}))
        << "the empty 4-star pack is left out";
    EXPECT_EQ(claimed->CoinNum, 30);
    EXPECT_EQ(bag.GetPropCount(PropID::CardPack_5), 0);
    bag.Add(PropID::CardPack_3, 1);
    // Opening the collection does not draw the two 3-star packs already in the bag: the single 3
    // comes from the Add just above.
    EXPECT_EQ(drawn, (std::vector<int>{1, 4, 5, 5, 3}));

    int done = 0;
    EventRewards::ShowCardPacks(SelfContained([&done] { ++done; }));
    EventRewards::ShowCardPacks(SelfContained([&done] { ++done; }));
    // Packs opened by a claim travel in its result and are not queued; the one opened by bag.Add
    // waits for ShowCardPacks. The first call shows it and clears the queue, so the second goes
    // straight to done.
    EXPECT_EQ(shown, (std::vector<std::vector<int>>{{3}})) << "the claim's packs are the result's, the bag's wait";
    EXPECT_EQ(done, 2) << "nothing waits the second time";

    // Stands for a game with no collection, and also lets go of the lambdas that refer to this
    // test's local variables.
    EventRewards::Instance().Packs = {};
    bag.Add(PropID::CardPack_1, 1);
    EventRewards::ShowCardPacks(SelfContained([&done] { ++done; }));
    EXPECT_EQ(done, 3) << "without a collection the flow goes straight on";
    EXPECT_EQ(bag.GetPropCount(PropID::CardPack_1), 1);
}

/// A merge-board event's record, nested in the merge state under its own key.
struct BoardEventRecord final : IZDCoding {
    int Progress = 0;
    // The key must match the one InitWithCoder reads, or Progress would not survive a save and
    // load.
    void EncodeWithCoder(ZDEncoder& coder) const override { coder.Encode("1", Progress); }
    void InitWithCoder(const ZDDecoder& decoder) override { decoder.Decode("1", Progress); }
};

TEST_F(EventRewardsTest, AMergeBoardEventsRecordTravelsInTheMergeStateUnderItsKey) {
    MergeData::Records().Add<BoardEventRecord>("35");
    MergeData saved;
    saved.Get<BoardEventRecord>().Progress = 7;
    const std::string json = ZDEncoder::ToJson(saved);
    // Pins the saved form itself, the record's own object under "35", which a round trip alone
    // would not reveal.
    EXPECT_NE(json.find(R"("35":{"1":7})"), std::string::npos) << json;

    MergeData loaded;
    const std::optional<JsonData> document = JsonData::Parse(json);
    // The parse result is tested first, so a failed parse stops the test before the document is
    // dereferenced.
    ASSERT_TRUE(document && ZDDecoder(*document).ReadInto(loaded));
    // 7 differs from the default 0, so a record that was never read back could not pass.
    EXPECT_EQ(loaded.Get<BoardEventRecord>().Progress, 7);
}

}  // namespace
}  // namespace Game
