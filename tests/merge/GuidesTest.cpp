#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "framework/widgets/behaviours/BreathingEffect.h"
#include "home/guides/GuideConstant.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideMainData.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessIds.h"
#include "merge/config/ChessTypeConf.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/energy/EnergyAssistButton.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/guides/MergeGuides.h"
#include "merge/items/ChessFactory.h"
#include "merge/orderbar/OrderLayer.h"
#include "merge/scene/MergeBottomLayer.h"
#include "merge/scene/MergeGamePage.h"
#include "merge/scene/MergeScene.h"
#include "playtest/GuideAnswer.h"
#include "playtest/GuideDetours.h"
#include "playtest/Inspector.h"
#include "playtest/merge/MergeBot.h"
#include "playtest/soak/Monkey.h"
#include "support/DetourSteps.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

using Playtest::MergePlayer;
using enum GuideID;
using Texts = std::vector<std::string>;

class MergeGuide : public MergeTest {
protected:
    MergeGuide() = default;
    explicit MergeGuide(Playtest::Options options) : MergeTest(std::move(options)) {}

    static void Forget(GuideID id) { DataManager::CurrentUser().GetGuideData().RemoveFinishMergeGuide(id); }

    /// Does as the guide says until it has said so many things and let go (or, with `toTheEnd` false, until it has said
    /// them), and answers with what it said.
    Texts Follow(size_t steps, bool toTheEnd = true) {
        Texts said;
        Playtest::MergeBot bot(Play);
        bot.OnGuideStep = [&](const GuideStepConfig& step) {
            if (const std::string text = step.GuideContent.substr(step.GuideContent.find('.') + 1);
                said.empty() || said.back() != text) {
                said.push_back(text);
            }
        };
        bot.PlayUntil(
            [&] { return said.size() >= steps && (!toTheEnd || !GuideMainData::Instance().HasMergeGuide()); });
        Settle();
        return said;
    }
};

/// The errors of guides that the guard ended for having no way on, since the last call.
Texts Stranded(Playtest::Driver& play) {
    Texts stranded;
    for (const std::string& error : play.TakeErrors()) {
        if (error.starts_with(GuideLayer::kNoWayOn)) {
            stranded.push_back(error);
        }
    }
    return stranded;
}

/// Every guide of the board, from the states that its choice of item can meet: each is started as the game starts
/// it, answered by the bot as a player would (the bot fails a step that does not take its answer), and must end with
/// the board free to play and the way home open. With `restart`, the game is killed once the first step is done.
class MergeGuideSweep : public MergeGuide {
public:
    struct Case {
        const char* what;
        GuideID guide;
        int mergeLevel;
        Layout items;
        std::function<void(MergeGuideSweep&)> start;
        size_t steps;
        std::function<void()> before = nullptr;
    };

protected:
    using MergeGuide::MergeGuide;

    void StartAndFollow(const Case& each, bool restart) {
        Start(each);
        EXPECT_EQ(Follow(restart ? 2 : each.steps, !restart).size(), restart ? 2 : each.steps);
        if (restart) {
            Crash();
            Enter();
            Follow(0);
        }
        EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
        while (AlertManager::Instance().IsHavePopView()) {
            Play.Back();
            Settle();
        }
        Press("ReturnHome");
        Play.UntilScene(SceneType::Room);
    }

public:
    static std::vector<Case> Cases() {
        const auto mergeTwo = [](int from, int to) { return [=](MergeGuideSweep& test) { test.Drag(from, to); }; };
        const auto openAndCloseStorehouse = [](MergeGuideSweep& test) {
            test.Press("WareHouse");
            test.Play.Back();
        };
        const auto pressRewardBox = [](MergeGuideSweep& test) { test.Press("RewardIcon"); };
        const auto bubbleArrives = [](MergeGuideSweep& test) {
            Merge().GetChessData(10)->Status = ChessItemStatus::Bubble;
            test.Enter();
            MergeScene::Current()->Guides()->OnProduceNewChessToSlot(10);
            test.Settle();
        };
        Layout fullBoard;
        for (int cell = 0; cell < MergeHelper::BoardSlotRow * MergeHelper::BoardSlotCol; ++cell) {
            fullBoard[cell] = 300101;
        }
        return {
            {"the storehouse, a full board", MergeWareHouse, 7, fullBoard, nullptr, 3},
            {"the storehouse, a producer", MergeWareHouse, 7, {{10, 200104}}, nullptr, 3},
            {"the storehouse, beside top materials",
             MergeWareHouse,
             7,
             {{56, 100905}, {57, 101205}, {5, 300305}},
             nullptr,
             3},
            {"the producers' places", MergeWareHouse_Product, 30, {{10, 200109}}, nullptr, 4},
            {"the materials", MergeBuildMaterial, 7, {{10, 100904}, {11, 100904}}, mergeTwo(10, 11), 3},
            {"the bricks", MergeBuildCoin, 7, {{10, 100201}, {40, 100201}}, openAndCloseStorehouse, 2},
            {"the bubble", MergeBubble, 7, {{10, 300305}}, bubbleArrives, 2},
            // The first entry after the shop opens may show its limited order's opening instead.
            {"the shop",
             MergeShop,
             7,
             {},
             [](MergeGuideSweep& test) {
                 if (!GuideMainData::Instance().HasMergeGuide()) {
                     test.Enter();
                 }
             },
             1,
             [] { MergePlayer::OpenShop(); }},
            {"the scissors", MergeScissors, 7, {}, pressRewardBox, 1, [] { Merge().SaveRewardToTopListA(100501); }},
            {"the stone", MergeStone, 7, {}, pressRewardBox, 1, [] { Merge().SaveRewardToTopListA(100601); }},
            {"the item information",
             MergeChessInfo,
             7,
             {},
             nullptr,
             1,
             [] {
                 constexpr int kGuidedOrder = 30;
                 const OrderPtr order =
                     std::make_shared<OrderData>(OrderType::Beginner, std::vector{300302}, std::vector{1001, 5});
                 order->OrderId = kGuidedOrder;
                 Merge().OrderList.push_back(order);
             }},
            {"the energy boost", MergeEnergyAssist, 10, {}, nullptr, 2},
            {"the energy boost's second mode",
             MergeHighEnergyAssist,
             10,
             {},
             nullptr,
             2,
             [] {
                 DataManager::CurrentUser().GetMergeEnergyData().Add(MergeHelper::MergeHighEnergyAssistGuideNeedEnergy);
                 DataManager::SaveUserData();
             }},
        };
    }

protected:
    /// Sets the board out for the guide and starts it as the game does.
    void Start(const Case& each) {
        Forget(each.guide);
        MergePlayer::ClearBoard();
        Merge().StoreChessDic.clear();
        Merge().OrderList.clear();
        MergePlayer::SetLevel(each.mergeLevel);
        if (each.before) {
            each.before();
        }
        Enter(each.items);
        if (each.start) {
            each.start(*this);
        }
    }

    void Sweep() {
        for (const Case& each : Cases()) {
            // A guide of one step has no second one to be restarted before.
            for (const bool restart : {false, each.steps > 1}) {
                SCOPED_TRACE(fmt::format("{}{}", each.what, restart ? ", restarted after its first step" : ""));
                try {
                    StartAndFollow(each, restart);
                } catch (const std::runtime_error& error) {
                    ADD_FAILURE() << error.what();
                    return;
                }
            }
        }
    }
};

TEST_F(MergeGuideSweep, EveryBoardGuideEndsWithThePlayerFree) {
    Sweep();
}

class MergeGuideSweepOnATallPhone : public MergeGuideSweep {
protected:
    MergeGuideSweepOnATallPhone() : MergeGuideSweep({.ScreenSize = {1080, 2400}}) {}
};

TEST_F(MergeGuideSweepOnATallPhone, EveryBoardGuideEndsWithThePlayerFree) {
    Sweep();
}

class MergeGuideSweepOnAShortPhone : public MergeGuideSweep {
protected:
    MergeGuideSweepOnAShortPhone() : MergeGuideSweep({.ScreenSize = {1080, 1620}}) {}
};

TEST_F(MergeGuideSweepOnAShortPhone, EveryBoardGuideEndsWithThePlayerFree) {
    Sweep();
}

/// What some step of each guide of the board lets through, by its case's name (see MergeGuideDetourName).
const Playtest::DetourTable kLetThrough = {
    {"Bricks", "back shade again source target reverse aside restart"},
    {"Bubble", "back shade again beside restart"},
    {"EnergyBoost", "back shade again restart"},
    {"EnergyBoostSSecondMode", "back shade again beside restart"},
    {"ItemInformation", "back shade again restart"},
    {"Materials", "back shade again beside restart"},
    {"ProducersPlaces", "back shade again source target reverse beside restart"},
    {"Scissors", "back shade again restart"},
    {"Shop", "back shade again restart"},
    {"Stone", "back shade again restart"},
    {"StorehouseAFullBoard", "back shade again source target reverse beside restart"},
    {"StorehouseAProducer", "back shade again source target reverse beside restart"},
    {"StorehouseBesideTopMaterials", "back shade again source target reverse beside restart"},
};

std::string MergeGuideDetourName(size_t index);

/// Each guide of the board at each of its steps, given each other input that the step lets through (Back, a tap on
/// the shade, the answer twice, a tap on either end of a drag, the drag the other way, a restart), and then answered on
/// as a player would: it must end with no guide up, no error logged, and the way home open.
class MergeGuideDetour : public MergeGuideSweep,
                         public testing::WithParamInterface<std::tuple<size_t, Playtest::Detour>> {};

TEST_P(MergeGuideDetour, EndsWithThePlayerFree) {
    const auto [index, detour] = GetParam();
    const Case each = Cases()[index];
    int tried = 0;
    bool isFirstRun = true;
    // A run for each step and input: whether the guide reached that step, and whether there is another control
    // beside what it asks for to try there.
    const auto tryAt = [&](int step, size_t which) {
        if (!std::exchange(isFirstRun, false)) {
            Play.Restart();
            Play.UntilScene(SceneType::Room);
        }
        Start(each);
        std::string context = fmt::format("{}, at step {}", each.what, step + 1);
        bool isReached = false;
        bool hasMore = false;
        try {
            // What comes before the guide (the help on the producers' places, the energy boost's view) is answered
            // as the bot answers it.
            Playtest::MergeBot bot(Play);
            bot.PlayUntil([] { return Playtest::ShownGuideStep().has_value(); });
            isReached = Playtest::AnswerUpToStep(Play, step);
            const std::optional<std::string> words =
                isReached ? Playtest::DescribeDetour(detour, which) : std::optional<std::string>();
            hasMore = isReached && Playtest::DescribeDetour(detour, which + 1).has_value();
            if (words) {
                ++tried;
                context = fmt::format("{}, step {}: {}", each.what, step + 1, *words);
                Playtest::TakeDetour(Play, detour, which);
                if (detour == Playtest::Detour::Restart) {
                    // The player comes back to the board, and meets whatever the guide left.
                    Playtest::AnswerGuidesThrough(Play);
                    Enter();
                }
                Playtest::AnswerOnAfterDetour(Play, "");
                if (Playtest::IsGuideUp()) {
                    throw std::runtime_error("still up: " + Playtest::GuidesShown());
                }
                for (int backs = 0; backs < 6 && AlertManager::Instance().IsHavePopView(); ++backs) {
                    Play.Back();
                    Settle();
                    Playtest::AnswerGuidesThrough(Play);
                }
                // The detour may have taken the player home already.
                if (MergeScene::Current()) {
                    Press("ReturnHome");
                }
                Play.UntilScene(SceneType::Room);
                if (Playtest::IsGuideUp()) {
                    throw std::runtime_error("still up at home: " + Playtest::GuidesShown());
                }
            }
        } catch (const std::exception& failure) {
            ADD_FAILURE() << context << ": " << failure.what();
        }
        for (const std::string& error : Play.TakeErrors()) {
            ADD_FAILURE() << context << ": logged " << error;
        }
        return std::pair{isReached, hasMore};
    };
    Playtest::TryEachDetourStep(tryAt);
    RecordProperty("detours", tried);
    EXPECT_GT(tried, 0) << "no step of the guide lets the input through, though kLetThrough lists it";
}

/// The case's words, as a test's name may hold them: "the storehouse, a full board" is "StorehouseAFullBoard".
std::string MergeGuideDetourName(size_t index) {
    std::string name;
    bool isWordStart = true;
    for (const char letter : std::string(MergeGuideSweep::Cases()[index].what)) {
        if (std::isalnum(static_cast<unsigned char>(letter)) == 0) {
            isWordStart = true;
        } else {
            name += std::exchange(isWordStart, false) ? static_cast<char>(std::toupper(letter)) : letter;
        }
    }
    return name.starts_with("The") ? name.substr(3) : name;
}

std::vector<std::tuple<size_t, Playtest::Detour>> DetourCases() {
    std::vector<std::tuple<size_t, Playtest::Detour>> cases;
    for (size_t index = 0; index < MergeGuideSweep::Cases().size(); ++index) {
        // Only the inputs that some step of the guide lets through: the others would find nothing to give.
        for (const Playtest::Detour detour : Playtest::ListedDetours(kLetThrough, MergeGuideDetourName(index))) {
            cases.emplace_back(index, detour);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryBoardGuide, MergeGuideDetour, testing::ValuesIn(DetourCases()), [](const auto& tried) {
    return fmt::format("{}_{}", MergeGuideDetourName(std::get<0>(tried.param)),
                       Playtest::NameOf(std::get<1>(tried.param)));
});

class MergeGuideDetourTable : public MergeGuideSweep, public testing::WithParamInterface<size_t> {};

TEST_P(MergeGuideDetourTable, ListsWhatItsStepsLetThrough) {
    const std::string name = MergeGuideDetourName(GetParam());
    Start(Cases()[GetParam()]);
    // As each run of the sweep reaches the guide.
    Playtest::MergeBot(Play).PlayUntil([] { return Playtest::ShownGuideStep().has_value(); });
    const std::vector<Playtest::Detour> found = Playtest::DetoursOfEachStep(Play);
    EXPECT_EQ(Playtest::TableLine(name, found), Playtest::TableLine(name, Playtest::ListedDetours(kLetThrough, name)))
        << "the steps of the guide let through other inputs than its line of kLetThrough lists";
    for (const std::string& error : Play.TakeErrors()) {
        ADD_FAILURE() << name << ": logged " << error;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBoardGuide, MergeGuideDetourTable,
                         testing::Range(size_t{0}, MergeGuideSweep::Cases().size()),
                         [](const auto& guide) { return MergeGuideDetourName(guide.param); });

/// The album's guide begins on the town's page, over the album's button, and goes on inside the album over the first
/// cell of its first chain. It is started from each state that cell can meet, and with a reward waiting further down
/// the first tab, so that the album scrolls to it as it opens; each step is answered by a tap on what it lifts, which
/// must be on show and free to tap. With a restart, the game is killed once the first step shows, or once the button
/// is pressed, before the album's step. Every case must end with no guide up, the album scrolling and closing, and
/// opening again without a guide.
class CodexGuideSweep : public MergeGuide {
protected:
    using MergeGuide::MergeGuide;

    enum class Restart { Never, AtTheButton, AsTheAlbumOpens };

    /// The chains on the album's first tab, in its order.
    static std::vector<EChessType> FirstTabChains() {
        std::vector<EChessType> chains;
        for (const auto& [type, chain] : ChessConf::Get().GetChessTypeIdDic()) {
            if (ChessTypeConf::Get().GetGalleryRewardId(type) > 0 && !MergeHelper::IsMainProductInGallery(type) &&
                !MergeHelper::IsBuildObjInGallery(type) && !MergeHelper::IsRewardInGallery(type)) {
                chains.push_back(type);
            }
        }
        return chains;
    }

    static int FirstOf(EChessType chain) { return ChessConf::Get().GetChessBaseItemList(chain).front()->ChessId; }

    static Ref<MergeGuideLayer> ShownLayer() {
        const Ref<GameObject> node = Playtest::Driver::Find("MergeGuideLayer");
        const Ref<MergeGuideLayer> layer = node ? node->Get<MergeGuideLayer>() : nullptr;
        return layer && layer->ShownStep() ? layer : nullptr;
    }

    static Ref<ScrollRect> ShownAlbumList() {
        const Ref<GameObject> album = Playtest::Driver::Find("MergeGalleryView");
        for (const Ref<ScrollRect>& scroll :
             album ? album->GetAllInChildren<ScrollRect>() : std::vector<Ref<ScrollRect>>{}) {
            if (scroll->Node().IsActive()) {
                return scroll;
            }
        }
        return nullptr;
    }

    /// Waits for the guide's next step, looks at it as a player does, and taps what it lifts (unless `taps` is false);
    /// answers with its text.
    std::string TapWhatTheStepLifts(bool taps = true) {
        Play.Until("a step of the album's guide", [] { return ShownLayer() != nullptr; });
        Settle();
        const Ref<MergeGuideLayer> layer = ShownLayer();
        if (!layer) {
            throw std::runtime_error("the album's guide went before it was answered");
        }
        const GuideStepConfig step = *layer->ShownStep();
        const Ref<GameObject> lifted = layer->GetGuideButton(step.ButtonID);
        if (!lifted) {
            throw std::runtime_error(fmt::format("\"{}\" lifts nothing", step.GuideContent));
        }
        if (const Ref<ScrollRect> list = Playtest::Driver::Find("MergeGalleryView") ? ShownAlbumList() : nullptr) {
            const Rect view = list->ViewRect().WorldRect();
            const Rect cell = lifted->GetRectTransform()->WorldRect();
            if (!lifted->IsActive() || cell.min.y < view.min.y || cell.max.y > view.max.y) {
                throw std::runtime_error(fmt::format("\"{}\" lifts {}, which is out of the album's view",
                                                     step.GuideContent, lifted->Path()));
            }
        }
        // A step that any tap ends lifts a cell to show it, which may take no touch of its own.
        const std::optional<Vec2> point = step.OpType == GuideOpType::ClickButton
                                              ? Playtest::Inspector::TapPoint(*lifted)
                                              : MergePlayer::PointOf(lifted->GetRectTransform()->WorldRect().Center());
        if (!point) {
            throw std::runtime_error(fmt::format("\"{}\" lifts {}, where no finger reaches: {}", step.GuideContent,
                                                 lifted->Path(), Playtest::Inspector::WhyUntappable(*lifted)));
        }
        if (taps) {
            Play.Tap(*point);
        }
        return step.GuideContent.substr(step.GuideContent.find('.') + 1);
    }

    void ExpectAlbumFree() {
        Play.UntilView("MergeGalleryView");
        Settle();
        EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
        EXPECT_FALSE(Playtest::Driver::Find("MergeGuideLayer"));
        const Ref<ScrollRect> list = ShownAlbumList();
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->IsEnabled());
        Play.Back();
        Play.Until("the album closed", [] { return !Playtest::Driver::Find("MergeGalleryView"); });
    }

    void StartAndFollow(const std::function<void()>& mark, Restart restart) {
        Forget(MergeGallery);
        MergePlayer::SetLevel(ConfigManager::GetGlobalConfigInt(GlobalConfig::MergeGalleryOpenLv));
        Merge().ChessInfoDic.clear();
        mark();
        Merge().Save();
        DataManager::CurrentUser().SetPageIndex(GameConstant::TownViewIndex);
        DataManager::SaveUserData();
        Crash();
        Texts said{TapWhatTheStepLifts(restart != Restart::AtTheButton)};
        if (restart == Restart::Never) {
            Play.UntilView("MergeGalleryView");
            said.push_back(TapWhatTheStepLifts());
            EXPECT_EQ(said, (Texts{"Illustrations_1", "Illustrations_2"}));
            ExpectAlbumFree();
        } else {
            // Killed with the first step on show, or as the album begins to open: the guide is not shown again.
            Crash();
            Play.Wait(3);
            EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
            const Ref<GameObject> lock = Playtest::Driver::Find("MergeCodexBtn/Lock");
            EXPECT_FALSE(lock && lock->IsActive());
        }
        // The album is the player's now, and opens without a guide.
        Press("MergeCodexBtn");
        ExpectAlbumFree();
    }

    void Sweep() {
        const std::vector<EChessType> chains = FirstTabChains();
        ASSERT_GE(chains.size(), 2U);
        const int first = FirstOf(chains.front());
        const auto mark = [](int chessId, ChessStatus status) {
            return [=] { Merge().SaveChessInfo(chessId, status); };
        };
        const std::pair<const char*, std::function<void()>> cases[] = {
            {"nothing found yet", [] {}},
            {"the first item seen", mark(first, ChessStatus::Appear)},
            {"the first item made, its reward waiting", mark(first, ChessStatus::Created)},
            {"the first item's reward taken", mark(first, ChessStatus::Finish)},
            {"a reward waiting in the first tab's last chain", mark(FirstOf(chains.back()), ChessStatus::Created)},
        };
        for (const auto& [what, marking] : cases) {
            for (const auto& [restart, when] : {std::pair{Restart::Never, ""},
                                                {Restart::AtTheButton, ", restarted at the button"},
                                                {Restart::AsTheAlbumOpens, ", restarted as the album opens"}}) {
                SCOPED_TRACE(fmt::format("{}{}", what, when));
                try {
                    StartAndFollow(marking, restart);
                } catch (const std::runtime_error& error) {
                    ADD_FAILURE() << error.what();
                    return;
                }
            }
        }
    }
};

TEST_F(CodexGuideSweep, EndsWithThePlayerFree) {
    Sweep();
}

class CodexGuideSweepOnATallPhone : public CodexGuideSweep {
protected:
    CodexGuideSweepOnATallPhone() : CodexGuideSweep({.ScreenSize = {1080, 2400}}) {}
};

TEST_F(CodexGuideSweepOnATallPhone, EndsWithThePlayerFree) {
    Sweep();
}

class CodexGuideSweepOnAShortPhone : public CodexGuideSweep {
protected:
    CodexGuideSweepOnAShortPhone() : CodexGuideSweep({.ScreenSize = {1080, 1620}}) {}
};

TEST_F(CodexGuideSweepOnAShortPhone, EndsWithThePlayerFree) {
    Sweep();
}

TEST_F(MergeGuide, ToTheStorehouseStoresAnItemAndFetchesItBack) {
    Forget(MergeWareHouse);
    MergePlayer::SetLevel(7);
    Enter({{10, 300305}});
    EXPECT_EQ(Follow(3), (Texts{"Storehouse_1_1", "Storehouse_1_2", "Storehouse_1_3"}));
    EXPECT_EQ(Board(), (Layout{{56, 300305}}));
}

// The guide asks for an item that the storehouse keeps as one, the first from the bottom left. A top material let go
// there is paid into the bag, an item in a bubble or a locked one cannot go, and a full storehouse takes nothing: from
// every such board the guide either starts at the item that it can take and plays through, or does not start.
TEST_F(MergeGuide, ToTheStorehousePicksOnlyWhatItKeeps) {
    using enum ChessItemStatus;
    struct Case {
        const char* what;
        int bottomItem;
        ChessItemStatus bottomStatus;
        bool isStoreFull;
        int picked;
    };
    const Case cases[] = {
        {"a top wood below", 100905, Normal, false, 10},
        {"a top saw below", 101005, Normal, false, 10},
        {"a top paint below", 101105, Normal, false, 10},
        {"a top hammer below", 101205, Normal, false, 10},
        {"an item in a bubble below", 300305, Bubble, false, 10},
        {"a locked item below", 300305, Lock, false, 10},
        {"a producer below", 200104, Normal, false, 56},
        {"a battery below", ChessIds::kBattery, Normal, false, 10},
        {"a full storehouse", 300305, Normal, true, -1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Forget(MergeWareHouse);
        MergePlayer::ClearBoard();
        MergePlayer::SetLevel(7);
        Merge().StoreChessDic.clear();
        while (each.isStoreFull && Merge().IsHaveEmptyStoreItem()) {
            Merge().AddToStore(ChessFactory::CreateData(300101));
        }
        Put({{56, each.bottomItem}}, each.bottomStatus);
        Enter({{10, 300305}});
        const MergeGuideCfgPtr guide = GuideMainData::Instance().RunningGuide();
        if (each.picked == -1) {
            EXPECT_FALSE(guide);
            continue;
        }
        ASSERT_TRUE(guide && guide->ID == MergeWareHouse);
        EXPECT_EQ(guide->Steps.front().BeginCell.Slot(), each.picked);
        EXPECT_EQ(Follow(3), (Texts{"Storehouse_1_1", "Storehouse_1_2", "Storehouse_1_3"}));
        EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
    }
}

// As the guide once did, its first step asks for a top material: let go over the storehouse, it is paid into the bag
// and has gone in as far as it can, so the step ends. The storehouse then holds nothing, and its own guide, which
// asks to take something back out, does not show: the player closes it and goes home.
TEST_F(MergeGuide, ToTheStorehouseOverATopMaterialLeavesThePlayerFree) {
    Forget(MergeWareHouse);
    MergePlayer::SetLevel(7);
    Enter({{10, 300305}, {56, 100905}});
    ASSERT_TRUE(GuideMainData::Instance().HasMergeGuide(MergeWareHouse));
    GuideMainData::Instance().RunningGuide()->Steps.front().BeginCell = GuideCell::OfSlot(56);
    Player.DragToStorehouse(56);
    Settle();
    EXPECT_EQ(Held(PropID::Build_Wood), 1);
    ASSERT_TRUE(GuideMainData::Instance().HasMergeGuide(MergeWareHouse));
    EXPECT_EQ(GuideMainData::Instance().RunningGuide()->Steps.front().GuideContent, "TownGuide.Storehouse_1_2");
    Press("WareHouse");
    ASSERT_TRUE(Playtest::Driver::Find("MergeStorehouseView"));
    EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
    Play.Back();
    Play.Until("the storehouse to close", [] { return !Playtest::Driver::Find("MergeStorehouseView"); });
    Press("ReturnHome");
    Play.UntilScene(SceneType::Room);
}

// A guide whose item leaves the board some other way (taken by an order, gone with its event) would wait for a drag
// that can never be made: it ends, and the board is the player's again.
TEST_F(MergeGuide, ToTheStorehouseEndsWhenItsItemGoes) {
    Forget(MergeWareHouse);
    MergePlayer::SetLevel(7);
    Enter({{10, 300305}, {5, 300101}});
    ASSERT_TRUE(GuideMainData::Instance().HasMergeGuide(MergeWareHouse));
    Merge().DeleteChessInMap(10);
    BoardSlotPageMgr::Page()->GetBoardSlot(10)->TurnToEmpty();
    Play.Wait(2);
    EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
    EXPECT_FALSE(Playtest::Driver::Find("MergeGuideLayer"));
    Drag(5, 30);
    EXPECT_EQ(Board(), (Layout{{30, 300101}}));
}

// The order guide merges two items of the first column and has the player serve the first order with what they made.
// A game closed half way through the first merges leaves other items there than the order asks for: with nothing to
// serve, the guide ends after its merge, the tutorial goes on, and the board is the player's again.
TEST_F(MergeGuide, ToTheFirstOrderEndsWhenTheOrderCannotBeServed) {
    DataManager::CurrentUser().GetGuideData().MergeGuideID = MergeOrder;
    Merge().OrderList.clear();
    Merge().OrderList.push_back(
        std::make_shared<OrderData>(OrderType::Beginner, std::vector{300103}, std::vector{1001, 5}));
    Enter({{31, 300301}, {45, 300301}});
    MergeScene::Current()->Guides()->OnChessToSlot(45);
    Settle();
    ASSERT_TRUE(GuideMainData::Instance().HasMergeGuide(MergeOrder));
    Drag(31, 45);
    Play.Wait(2);
    EXPECT_FALSE(Playtest::Driver::Find("MergeGuideLayer"));
    EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
    EXPECT_EQ(DataManager::CurrentUser().GetGuideData().MergeGuideID, FinishOrder);
    Drag(45, 10);
    EXPECT_EQ(Board(), (Layout{{10, 300302}}));
}

// A game killed half way through the first merges comes back with the chain at the first order's guide, which waits
// for two like items in the middle column that the player may never make again. Serving the orders without it goes on
// to the guides after it: the first pays too little to build, the second leads home, and a kill between the two
// keeps that.
TEST_F(MergeGuide, TheFirstOrdersServedWithoutTheirGuideLeadHome) {
    DataManager::CurrentUser().GetGuideData().MergeGuideID = MergeOrder;
    DataManager::GetBagData().Sub(PropID::BuildGold, Held(PropID::BuildGold));
    Merge().OrderList.clear();
    Merge().OrderList.push_back(
        std::make_shared<OrderData>(OrderType::Beginner, std::vector{300102}, std::vector{1001, 2}));
    Merge().OrderList.push_back(
        std::make_shared<OrderData>(OrderType::Beginner, std::vector{300103}, std::vector{1001, 3}));
    Enter({{10, 300102}, {11, 300103}});
    Press("OrderLayer/Finish");
    Play.Wait(2);
    EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
    Crash();
    EXPECT_EQ(DataManager::CurrentUser().GetGuideData().MergeGuideID, FinishOrder);
    Player.Enter();
    Settle();
    Press("OrderLayer/Finish");
    Play.Wait(2);
    EXPECT_TRUE(GuideMainData::Instance().HasMergeGuide(MergeBackHome));
    EXPECT_EQ(Follow(1), Texts{"Task_1_9"});
    Play.UntilScene(SceneType::Room);
}

/// The first building repaired, as the town's part of the tutorial has the player do before its gift's guide.
void RepairFirstBuilding() {
    constexpr int kFirstTask = 40010101;
    MergeData::Current().FinishBuildTask(MergeBuildingTaskConf::Get().GetBuildId(kFirstTask), kFirstTask);
}

// The guide to the first building's gift begins at the reward box. Its step may be skipped: where the box shows
// nothing (the gift not come, or fetched already), the guide ends after a moment as its host foresees, not by the
// guard, and the board is the player's.
TEST_F(MergeGuide, ToTheFirstGiftEndsQuietlyWithNothingInTheBox) {
    constexpr int kGift = GuideConstant::MergeClaimRewardChessID;
    for (const bool isWaiting : {true, false}) {
        SCOPED_TRACE(isWaiting ? "the gift in the reward box" : "nothing in the reward box");
        RepairFirstBuilding();
        DataManager::CurrentUser().GetGuideData().MergeGuideID = MergeClaimReward;
        DataManager::SaveUserData();
        MergePlayer::ClearBoard();
        // The tutorial's last locked part, into which the gift merges.
        Put({{53, kGift}}, ChessItemStatus::Lock);
        if (isWaiting) {
            Merge().SaveRewardToTopListA(kGift);
        }
        Play.TakeErrors();
        Enter({{5, 300101}});
        if (isWaiting) {
            EXPECT_EQ(Follow(2), (Texts{"Task_1_14", "Task_1_15"}));
        } else {
            Play.Wait(2);
        }
        EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
        EXPECT_FALSE(Playtest::Driver::Find("MergeGuideLayer"));
        EXPECT_EQ(Stranded(Play), Texts{});
        EXPECT_GT(DataManager::CurrentUser().GetGuideData().MergeGuideID, MergeClaimReward);
        Drag(5, 30);
        EXPECT_EQ(Board().at(30), 300101);
        Crash();
    }
}

/// The guide to the first building's gift, up at its first step: the gift in the reward box, and its locked twin on
/// the tutorial's last locked part.
class FirstGiftGuide : public MergeGuide {
protected:
    void Start() {
        constexpr int kGift = GuideConstant::MergeClaimRewardChessID;
        RepairFirstBuilding();
        DataManager::CurrentUser().GetGuideData().MergeGuideID = MergeClaimReward;
        DataManager::SaveUserData();
        MergePlayer::ClearBoard();
        Put({{53, kGift}}, ChessItemStatus::Lock);
        Merge().SaveRewardToTopListA(kGift);
        Enter({{5, 300101}});
        ASSERT_TRUE(GuideMainData::Instance().HasMergeGuide(MergeClaimReward));
    }
};

// The gift's guide is saved as done only once the gift is out of the box and the merge it asks for next shows. A game
// killed as the gift flies to the board finds it there, and the guide goes on at that merge.
TEST_F(FirstGiftGuide, KilledAsItFliesGoesOnAtItsMerge) {
    for (const float moment : {0.0f, 0.2f, 0.5f}) {
        SCOPED_TRACE(fmt::format("killed {} s after the tap on the box", moment));
        Start();
        Play.TakeErrors();
        Playtest::AnswerShownGuide(Play);
        Play.Wait(moment);
        Crash();
        ASSERT_EQ(DataManager::CurrentUser().GetGuideData().MergeGuideID, MergeClaimReward);
        EXPECT_EQ(Merge().GetNewRewardId(), -1);
        Player.Enter();
        Settle();
        EXPECT_EQ(Follow(1), Texts{"Task_1_15"});
        EXPECT_EQ(Stranded(Play), Texts{});
        EXPECT_GT(DataManager::CurrentUser().GetGuideData().MergeGuideID, MergeClaimReward);
        Crash();
    }
}

// A drag asks for a merge: where its target no longer holds the twin (another item put there, or the cell emptied),
// the step could never be done, and the guard ends the guide after a moment with the player free.
TEST_F(FirstGiftGuide, ItsDragWhoseTargetLostTheTwinEndsWithAnError) {
    for (const int other : {300101, 0}) {
        SCOPED_TRACE(other == 0 ? "the target emptied" : "another item at the target");
        Start();
        Playtest::AnswerShownGuide(Play);
        Settle();
        ASSERT_EQ(GuideMainData::Instance().RunningGuide()->Steps.front().GuideContent, "TownGuide.Task_1_15");
        Play.TakeErrors();
        Merge().DeleteChessInMap(53);
        BoardSlotPageMgr::Page()->GetBoardSlot(53)->TurnToEmpty();
        if (other != 0) {
            Put({{53, other}});
        }
        Play.Wait(2);
        EXPECT_FALSE(Playtest::Driver::Find("MergeGuideLayer"));
        EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
        const Texts stranded = Stranded(Play);
        ASSERT_EQ(stranded.size(), 1U);
        EXPECT_THAT(stranded.front(), testing::HasSubstr("at \"TownGuide.Task_1_15\": what its step is about is gone"));
        Drag(5, 30);
        EXPECT_EQ(Board().at(30), 300101);
        Crash();
    }
}

// The bot answers a step as a player would; when the guide stays where it was, it says which guide and step hold it.
TEST_F(MergeGuide, TheBotFailsAGuideThatDoesNotTakeItsAnswer) {
    Forget(MergeWareHouse);
    MergePlayer::SetLevel(7);
    Enter({{10, 300305}, {5, 300101}});
    ASSERT_TRUE(GuideMainData::Instance().HasMergeGuide(MergeWareHouse));
    // Let go on another item, which the step lets through but which stores nothing. The guard would end such a step
    // after a moment, for want of a twin at its target: the bot must tell it of itself.
    GuideMainData::Instance().RunningGuide()->Steps.front().TargetCell = GuideCell::OfSlot(5);
    Playtest::Driver::Find("MergeGuideLayer")->Get<MergeGuideLayer>()->HasStepTarget = {};
    Playtest::MergeBot bot(Play);
    try {
        bot.Act();
        ADD_FAILURE() << "the bot took a guide that stayed for answered";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("guide 20000 stays at its step \"TownGuide.Storehouse_1_1\""));
    }
}

// Only a guide that points at something on the order bar holds the bar still.
TEST_F(MergeGuide, ABoardGuideLeavesTheOrderBarScrolling) {
    Forget(MergeWareHouse);
    MergePlayer::SetLevel(7);
    Enter({{10, 300305}});
    Settle();
    ASSERT_TRUE(GuideMainData::Instance().HasMergeGuide(MergeWareHouse));
    EXPECT_TRUE(MergeScene::Current()->GetOrderLayer()->Get<ScrollRect>()->IsEnabled());
}

// The first step of the guides into the storehouse lights the item and the storehouse's button together, and a
// player may tap the button instead of dragging. The storehouse opens, and the guide goes on in it with its own step
// where it has something to show, or is over: either way the player is led on and let go, and the guard never has
// to end a guide left behind on the board.
TEST_F(MergeGuide, ATapOnTheLitStorehouseLeadsIntoIt) {
    struct Case {
        const char* what;
        GuideID guide;
        int mergeLevel;
        int stored;
        Texts said;
    };
    const Case cases[] = {
        {"to the storehouse, nothing stored", MergeWareHouse, 7, 0, {}},
        {"to the storehouse, something stored", MergeWareHouse, 7, 300305, {"Storehouse_1_3"}},
        {"to the producers' places, the place empty", MergeWareHouse_Product, 30, 0, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Forget(each.guide);
        MergePlayer::ClearBoard();
        Merge().StoreChessDic.clear();
        Merge().ProductStoreDic.clear();
        MergePlayer::SetLevel(each.mergeLevel);
        if (each.stored != 0) {
            Merge().AddToStore(ChessFactory::CreateData(each.stored));
        }
        const int item = each.guide == MergeWareHouse ? 300101 : ChessIds::kTopTravelBox;
        Enter({{56, item}});
        if (each.guide == MergeWareHouse_Product) {
            // Its help page comes first.
            Play.UntilView("WareHouseHelpView");
            Play.Back();
        }
        Play.Until("the drag into the storehouse", [] {
            return GuideMainData::Instance().HasMergeGuide() && Playtest::Driver::Find("MergeGuideLayer");
        });
        Settle();
        ASSERT_EQ(GuideMainData::Instance().RunningGuide()->Steps.front().OpType, GuideOpType::DragToTarget);
        Play.TakeErrors();
        Press("WareHouse");
        Play.UntilView("MergeStorehouseView");
        Settle();
        // What is left of the guide is answered as a player would; then the storehouse is closed.
        EXPECT_EQ(Follow(each.said.size()), each.said);
        while (Playtest::Driver::Find("MergeStorehouseView")) {
            Play.Back();
            Settle();
        }
        Play.Wait(2);
        EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
        EXPECT_FALSE(Playtest::Driver::Find("MergeGuideLayer"));
        EXPECT_EQ(Stranded(Play), Texts{});
        EXPECT_EQ(Board().at(56), item);
        Drag(56, 30);
        EXPECT_EQ(Board().at(30), item);
    }
    Press("ReturnHome");
    Play.UntilScene(SceneType::Room);
}

// The guide to the producers' places asks for a drag into the storehouse only where the storehouse can take the
// producer: into its place, or into a slot while another holds the place. With the place taken and every slot full,
// it begins at the storehouse's button, over the one already stored.
TEST_F(MergeGuide, ToTheProducersPlacesAsksOnlyForADragThatTheStorehouseTakes) {
    struct Case {
        const char* what;
        bool isPlaceTaken;
        bool areSlotsFull;
        Texts said;
    };
    const Texts dragged{"MotherPiece_1_1", "MotherPiece_1_2"};
    const Case cases[] = {
        {"the place empty", false, false, dragged},
        {"the place empty, the slots full", false, true, dragged},
        {"the place taken, a slot free", true, false, dragged},
        {"the place taken, the slots full", true, true, {"MotherPiece_1_5", "MotherPiece_1_3"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Forget(MergeWareHouse_Product);
        MergePlayer::ClearBoard();
        Merge().StoreChessDic.clear();
        Merge().ProductStoreDic.clear();
        MergePlayer::SetLevel(30);
        if (each.isPlaceTaken) {
            Merge().AddToStore(ChessFactory::CreateData(ChessIds::kTopTravelBox));
        }
        while (each.areSlotsFull && Merge().IsHaveEmptyStoreItem()) {
            Merge().AddToStore(ChessFactory::CreateData(300101));
        }
        Enter({{10, ChessIds::kTopTravelBox}});
        Play.UntilView("WareHouseHelpView");
        Play.Back();
        // The second step shows once the first has been answered.
        EXPECT_EQ(Follow(2, false), each.said);
        Crash();
    }
}

// Whatever leaves a guide's layer without a way on (its guide ended elsewhere, its button hidden or closed with its
// view, or left under the shadow), the layer ends and lets the player go, and the game logs the error that fails the
// playtests.
TEST_F(MergeGuide, ALayerWithNoWayOnEndsWithAnError) {
    const auto storehouseGuide = [this](int stored) {
        Forget(MergeWareHouse);
        MergePlayer::ClearBoard();
        Merge().StoreChessDic.clear();
        MergePlayer::SetLevel(7);
        if (stored != 0) {
            Merge().AddToStore(ChessFactory::CreateData(stored));
        }
        Enter({{10, 300305}, {5, 300101}});
        Settle();
        ASSERT_TRUE(GuideMainData::Instance().HasMergeGuide(MergeWareHouse));
    };
    struct Case {
        const char* what;
        std::function<void()> strand;
        const char* why;
    };
    const Case cases[] = {
        {"its guide ended elsewhere",
         [&] {
             storehouseGuide(0);
             GuideMainData::Instance().EndGuide();
         },
         "at \"TownGuide.Storehouse_1_1\": it no longer runs"},
        {"its button hidden",
         [&] {
             storehouseGuide(0);
             Player.DragToStorehouse(10);
             Settle();
             ASSERT_EQ(GuideMainData::Instance().RunningGuide()->Steps.front().GuideContent,
                       "TownGuide.Storehouse_1_2");
             MergeScene::Current()->GetMergeBottomLayer()->WareHouseTF()->SetActive(false);
         },
         "at \"TownGuide.Storehouse_1_2\": its button is not on show"},
        {"its button under the shadow",
         [&] {
             storehouseGuide(0);
             Player.DragToStorehouse(10);
             Settle();
             // The button keeps a canvas of its own, below the guide's.
             GameObject& button = *MergeScene::Current()->GetMergeBottomLayer()->WareHouseTF();
             button.Get<Canvas>()->SetSortingLayerName("Default");
         },
         "MergeBottomLayer/WareHouse lies under the guide's MergeScene/GameAlert/MergeGuideLayer/MaskLayer/Shadow"},
        {"its view closed",
         [&] {
             storehouseGuide(300101);
             Press("WareHouse");
             Play.UntilView("MergeStorehouseView");
             Settle();
             ASSERT_TRUE(GuideMainData::Instance().HasMergeGuide(MergeWareHouse));
             Playtest::Driver::Find("MergeStorehouseView")->Get<BaseView>()->PlayDismissAnimaton();
         },
         "at \"TownGuide.Storehouse_1_3\": its button is not on show"},
    };
    for (const auto& [what, strand, why] : cases) {
        SCOPED_TRACE(what);
        Play.TakeErrors();
        strand();
        Play.Wait(2);
        EXPECT_FALSE(Playtest::Driver::Find("MergeGuideLayer"));
        EXPECT_FALSE(GuideMainData::Instance().HasMergeGuide());
        const Texts stranded = Stranded(Play);
        ASSERT_EQ(stranded.size(), 1U);
        EXPECT_THAT(stranded.front(), testing::HasSubstr(why));
        MergeScene::Current()->GetMergeBottomLayer()->WareHouseTF()->SetActive(true);
        Drag(5, 30);
        EXPECT_EQ(Board().at(30), 300101);
        Crash();
    }
}

TEST_F(MergeGuide, ToTheProducersPlacesFollowsItsHelpPage) {
    Forget(MergeWareHouse_Product);
    MergePlayer::SetLevel(30);
    Enter({{10, 200109}});
    EXPECT_EQ(Follow(4), (Texts{"MotherPiece_1_1", "MotherPiece_1_2", "MotherPiece_1_3", "MotherPiece_1_4"}));
    EXPECT_EQ(Board(), (Layout{{0, 200109}}));
}

TEST_F(MergeGuide, ToTheProducersPlacesBeginsAtTheStorehouseWhenTheProducerIsInIt) {
    Forget(MergeWareHouse_Product);
    MergePlayer::SetLevel(30);
    Merge().AddToStore(ChessFactory::CreateData(200109));
    Merge().Save();
    Enter();
    EXPECT_EQ(Follow(3), (Texts{"MotherPiece_1_5", "MotherPiece_1_3", "MotherPiece_1_4"}));
    EXPECT_EQ(Board(), (Layout{{0, 200109}}));
}

TEST_F(MergeGuide, ToMaterialsStartsWhenOneIsFinished) {
    Forget(MergeBuildMaterial);
    Enter({{10, 100904}, {11, 100904}});
    Drag(10, 11);
    EXPECT_EQ(Follow(3), (Texts{"BuildMaterial_1_1", "BuildMaterial_1_2", "BuildMaterial_1_3"}));
    EXPECT_EQ(Held(PropID::Build_Wood), 1);
}

TEST_F(MergeGuide, ToBricksMergesTwoAndCollectsThem) {
    Forget(MergeBuildCoin);
    Enter({{10, 100201}, {40, 100201}});
    Press("WareHouse");
    Play.Back();
    EXPECT_EQ(Follow(2), (Texts{"CashMerge_1_1", "CashMerge_1_2"}));
    EXPECT_EQ(Held(PropID::BuildGold), 3);
}

// The guide waits for one drag only, three rows and three columns long; the brick taps that would collect them are
// refused meanwhile. Trying every control, tap and short drag does not find it; the drag that the hand shows does.
TEST_F(MergeGuide, ToBricksFarApartIsFoundByTryingEverything) {
    Forget(MergeBuildCoin);
    Enter({{22, 100201}, {46, 100201}});
    Press("WareHouse");
    Play.Back();
    Settle();
    ASSERT_TRUE(GuideMainData::Instance().HasMergeGuide(MergeBuildCoin));
    Playtest::Monkey monkey(Play, 7);
    EXPECT_TRUE(monkey.Probe());
    EXPECT_EQ(Board(), (Layout{{46, 100202}}));
}

// The guide ends when the item's chain is open; a hairy item's view of its own is not what it asks for.
TEST_F(MergeGuide, ToTheItemInformationEndsWithTheItemsChainOnly) {
    constexpr int kGuidedOrder = 30;
    for (const auto& [chessId, view, ends] :
         {std::tuple{300302, "ChessInfoView", true}, std::tuple{102301, "HairyChessInfoView", false}}) {
        Forget(MergeChessInfo);
        Merge().OrderList.clear();
        const OrderPtr order =
            std::make_shared<OrderData>(OrderType::Beginner, std::vector{chessId}, std::vector{1001, 5});
        order->OrderId = kGuidedOrder;
        Merge().OrderList.push_back(order);
        Enter();
        ASSERT_TRUE(GuideMainData::Instance().HasMergeGuide(MergeChessInfo)) << chessId;
        Play.Tap("OrderLayer/Item0");
        Settle();
        EXPECT_TRUE(Playtest::Driver::Find(view)) << chessId;
        EXPECT_EQ(GuideMainData::Instance().HasMergeGuide(MergeChessInfo), !ends)
            << chessId << Strings::Join(Play.TakeErrors(), "; ");
    }
}

TEST_F(MergeGuide, ToTheScissorsLeavesTheBoardPlayable) {
    Forget(MergeScissors);
    Merge().SaveRewardToTopListA(100501);
    Enter();
    Press("RewardIcon");
    EXPECT_EQ(Follow(1), Texts{"Scissors"});
    Drag(0, 5);
    EXPECT_EQ(Board(), (Layout{{5, 100501}}));
}

TEST_F(MergeGuide, ToTheEnergyBoostOpensOneModeAndLaterTheOther) {
    Forget(MergeEnergyAssist);
    Forget(MergeHighEnergyAssist);
    MergePlayer::SetLevel(10);
    Enter();
    EXPECT_EQ(Follow(2), (Texts{"Energyboost_1_1", "Energyboost_1_2"}));
    EXPECT_EQ(Merge().EnergyAssistType, EnergyAssistType::Double);

    DataManager::CurrentUser().GetMergeEnergyData().Add(200);
    DataManager::SaveUserData();
    Crash();
    Enter();
    EXPECT_EQ(Follow(2), (Texts{"Energyboost_2_1", "Energyboost_2_2"}));
    EXPECT_EQ(Merge().EnergyAssistType, EnergyAssistType::Quadruple);
}

// The second guide to the boost points at its button twice running: the button stays raised and pulsing between.
TEST_F(MergeGuide, TwoStepsAboutOneButtonKeepItRaised) {
    MergePlayer::SetLevel(10);
    DataManager::CurrentUser().GetGuideData().FinishMergeFuncGuide(MergeEnergyAssist);
    Forget(MergeHighEnergyAssist);
    DataManager::CurrentUser().GetMergeEnergyData().Add(300);
    DataManager::SaveUserData();
    Enter();
    Settle();
    ASSERT_TRUE(GuideMainData::Instance().HasMergeGuide(MergeHighEnergyAssist));
    GameObject& button = MergeGamePage::Instance()->GetEnergyAssistButton()->Node();
    const Ref<BreathingEffect> pulse = button.Get<BreathingEffect>();
    ASSERT_TRUE(pulse);
    Play.Tap(Vec2(540, 1500));
    Settle();
    ASSERT_EQ(GuideMainData::Instance().RunningGuide()->Steps.size(), 1U);
    EXPECT_EQ(button.Get<BreathingEffect>(), pulse);
}

TEST(GuideSteps, EveryHoleLiesAcrossTheScreenThatItExplains) {
    // A hole is placed by its centre; one given by its corner would hang off the screen's edge.
    constexpr float kHalfScreenWidth = 540;
    using Builder = MergeGuideCfgPtr (GuideMainData::*)();
    const Builder builders[] = {&GuideMainData::GetMergeGuideCfg,
                                &GuideMainData::MergeGuideFirstMerge,
                                &GuideMainData::MergeGuideMergeOrder,
                                &GuideMainData::MergeGuideFinishOrder,
                                &GuideMainData::MergeGuideBackHome,
                                &GuideMainData::GetMergeMapGuideCfg,
                                &GuideMainData::MergeGuideUnlockView,
                                &GuideMainData::MergeClaimReward,
                                &GuideMainData::MergeGuideWareHouse,
                                &GuideMainData::MergeGuideWareHouseInAlert,
                                &GuideMainData::MergeGuideShop,
                                &GuideMainData::MergeBuildMaterial,
                                &GuideMainData::MergeGuideBuildMaterialInAlert,
                                &GuideMainData::MergeGuideBubble,
                                &GuideMainData::MergeGuideBuildCoin,
                                &GuideMainData::MergeGuideChessInfo,
                                &GuideMainData::MergeGuideEnergyAssist,
                                &GuideMainData::MergeGuideEnergyAssistInAlert,
                                &GuideMainData::MergeGuideHighEnergyAssist,
                                &GuideMainData::MergeGuideWareHouseProduct,
                                &GuideMainData::MergeGuideWareHouseProductInAlert,
                                &GuideMainData::GetMergeGalleryGuideCfg,
                                &GuideMainData::GetMergeGalleryGuideInAlertCfg,
                                &GuideMainData::MergeGuideScissors,
                                &GuideMainData::MergeGuideStone,
                                &GuideMainData::MergeGuideSailing,
                                &GuideMainData::MergeGuideSailingInAlert,
                                &GuideMainData::MergeGuideMushroom,
                                &GuideMainData::MergeGuideMushroomInAlert,
                                &GuideMainData::MergeGuideDessert,
                                &GuideMainData::MergeGuideHambuergerStart,
                                &GuideMainData::MergeGuideHamburgerMain,
                                &GuideMainData::WeeklyMission1GuideConfig,
                                &GuideMainData::WeeklyMission2GuideConfig,
                                &GuideMainData::MergeGuideAirDrop};
    for (const Builder builder : builders) {
        const MergeGuideCfgPtr guide = (GuideMainData::Instance().*builder)();
        for (const GuideStepConfig& step : guide->Steps) {
            if (step.MaskArea.Size().x > 0) {
                SCOPED_TRACE(step.GuideContent);
                EXPECT_LE(std::abs(step.MaskArea.min.x) + step.MaskArea.Size().x / 2, kHalfScreenWidth);
            }
        }
    }
    GuideMainData::Instance().EndGuide();
}

}  // namespace
}  // namespace Game
