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

    EventRewardsTest() {
        EventRewards& rewards = EventRewards::Instance();
        rewards.Routes.Add(0,
                           {.Claims = [](int id) { return id == kBoardItem || id == ToInt(PropID::Merge_Hamburger); },
                            .Pay = [this](int id, int count, bool) { paid.insert(paid.end(), {id, count}); }});
        rewards.Dropped += SelfContained([this](int id, int count) { dropped.insert(dropped.end(), {id, count}); });
    }

    Pairs paid;
    Pairs dropped;
};

TEST_F(EventRewardsTest, AnEventsRewardsReachItAndNeitherTheBagNorTheBoard) {
    const auto result = ControllerManager::OpenClaimRewards(
        {kBoardItem, 3, ToInt(PropID::Merge_Hamburger), 2, ToInt(PropID::Merge_DessertShovel), 4, 1, 50, 1209, 1});
    ASSERT_TRUE(result);
    EXPECT_EQ(paid, (Pairs{kBoardItem, 3, ToInt(PropID::Merge_Hamburger), 2}));
    EXPECT_EQ(dropped, (Pairs{ToInt(PropID::Merge_DessertShovel), 4})) << "no dig event runs to take the shovels";

    const BagData& bag = DataManager::GetBagData();
    EXPECT_EQ(bag.GetPropCount(PropID::Gold), 50);
    for (const PropID kept : {PropID::Merge_Hamburger, PropID::Merge_DessertShovel, static_cast<PropID>(kBoardItem)}) {
        EXPECT_EQ(bag.GetPropCount(kept), 0) << EnumName(kept);
    }
    EXPECT_EQ(MergeData::Current().TopRewardsListA.size(), 1) << "only the energy item waits over the board";

    DataManager::GetBagData().Add(static_cast<PropID>(kBoardItem), 1);
    EXPECT_EQ(paid.size(), 6) << "the bag hands it on as well";
}

TEST_F(EventRewardsTest, CardPacksAreDrawnWhileTheCollectionIsOpenAndShownAfterThePanel) {
    bool isOpen = false;
    std::vector<std::pair<int, int>> drawn;
    int shown = 0;
    EventRewards::Instance().Packs = {.IsOpen = [&] { return isOpen; },
                                      .Unpack = [&](int stars, int count) { drawn.emplace_back(stars, count); },
                                      .Show =
                                          [&](const Action<>& done) {
                                              ++shown;
                                              done();
                                          }};
    BagData& bag = DataManager::GetBagData();
    bag.Add(PropID::CardPack_3, 2);
    EXPECT_EQ(bag.GetPropCount(PropID::CardPack_3), 2) << "a closed collection leaves the packs in the bag";

    isOpen = true;
    ControllerManager::OpenClaimRewards({ToInt(PropID::CardPack_1), 1, ToInt(PropID::CardPack_5), 2});
    EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{1, 1}, {5, 2}}));
    EXPECT_EQ(bag.GetPropCount(PropID::CardPack_5), 0);

    int done = 0;
    EventRewards::ShowCardPacks(SelfContained([&done] { ++done; }));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(done, 1);

    EventRewards::Instance().Packs = {};
    EventRewards::ShowCardPacks(SelfContained([&done] { ++done; }));
    EXPECT_EQ(done, 2) << "without a collection the flow goes straight on";
}

/// A merge-board event's record, nested in the merge state under its own key.
struct BoardEventRecord final : IZDCoding {
    int Progress = 0;
    void EncodeWithCoder(ZDEncoder& coder) const override { coder.Encode("1", Progress); }
    void InitWithCoder(const ZDDecoder& decoder) override { decoder.Decode("1", Progress); }
};

TEST_F(EventRewardsTest, AMergeBoardEventsRecordTravelsInTheMergeStateUnderItsKey) {
    MergeData::Records().Add<BoardEventRecord>("35");
    MergeData saved;
    saved.Get<BoardEventRecord>().Progress = 7;
    const std::string json = ZDEncoder::ToJson(saved);
    EXPECT_NE(json.find(R"("35":{"1":7})"), std::string::npos) << json;

    MergeData loaded;
    const std::optional<JsonData> document = JsonData::Parse(json);
    ASSERT_TRUE(document && ZDDecoder(*document).ReadInto(loaded));
    EXPECT_EQ(loaded.Get<BoardEventRecord>().Progress, 7);
}

}  // namespace
}  // namespace Game
