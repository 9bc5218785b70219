/*
 * Drives the album's views in a running game and checks what they show against the album's data.
 * SetUp opens a fresh season, Open pops a view, and the tests then press its buttons or call its
 * handlers and let game time pass before they look. The waits are part of what is tested: several
 * checks fall between two moments of an animation, so changing a wait can change what a check
 * proves. The row layout test stands apart and needs only bare nodes.
 */
#include "app/data/DataManager.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "assets/ResManager.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/RewardResult.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "events/album/CardConfigs.h"
#include "events/album/CardMainView.h"
#include "events/album/CardPackOpenView.h"
#include "events/album/CardPageView.h"
#include "events/album/CardRowLayout.h"
#include "events/album/CardStarShopView.h"
#include "events/album/CardStyleView.h"
#include "framework/time/ZDDateOnline.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/MainTaskFactory.h"
#include "playtest/Inspector.h"
#include "support/HomeTest.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

// Asks for the current album on each call, so no test holds on to an older one.
CardPackData& Album() {
    return CardPackData::Current();
}

using RowLayout = Engine::WorldTest;

TEST_F(RowLayout, BalancesSmallCountsAndFillsRowsOfThree) {
    struct Case {
        int Count;
        std::vector<Vec2> Places;
    };
    // Cards and rows stand 120 apart and the block is centred on its parent. Five cards make a row
    // of three at y 60 and a row of two at y -60, and the short row is centred by itself, at x -60
    // and 60.
    const Case cases[] = {
        {1, {{0, 0}}},
        {2, {{-60, 0}, {60, 0}}},
        {5, {{-120, 60}, {0, 60}, {120, 60}, {-60, -60}, {60, -60}}},
        {7, {{-120, 120}, {0, 120}, {120, 120}, {-120, 0}, {0, 0}, {120, 0}, {0, -120}}},
    };
    for (const Case& test : cases) {
        const Ref<GameObject> node = GameObject::CreateRect("Cards");
        const Ref<CardRowLayout> layout = node->Add<CardRowLayout>();
        for (int card = 0; card < test.Count; ++card) {
            GameObject::CreateRect("Card", node);
        }
        // No frame runs in this test, so the layout is asked for directly.
        layout->Layout();
        std::vector<Vec2> places;
        for (const Ref<GameObject>& card : node->Children()) {
            places.push_back(card->Get<RectTransform>()->AnchoredPosition());
        }
        EXPECT_EQ(places, test.Places) << test.Count;
        node->Destroy();
    }
}

/// The home screen of a player for whom a Christmas season is open, with the server's time known.
class AlbumViews : public HomeTest {
protected:
    void SetUp() override {
        Start();
        // The season is opened only once the server's time is known, so that it is placed by that
        // time and not by a guess.
        Play.Until("the server's time", [] { return ZDDateOnline::IsUpdated(); });
        // Past seasons and an open one are cleared first, so that OpenCardPack starts from a
        // closed album whatever the start of the game did.
        Album().FinishCardEndTimeList.clear();
        Album().IsOpen = false;
        Album().OpenCardPack();
        Album().IsFinishGuide = true;
    }

    // Half a second lets the view come in. A test that needs its entrance to be over waits longer
    // by itself.
    template <class View>
    Ref<View> Open(AlertType type) {
        const Ref<View> view = AlertManager::Instance().PopView<View>(type);
        Play.Wait(0.5f);
        return view;
    }
};

// Counted from the moment the cards are given, the first tap comes at 1.0 s and is ignored, and
// the second at 1.7 s is taken. At 2.3 s a pack of new cards has gone while one with a duplicate
// still shows; by 3.8 s both have.
TEST_F(AlbumViews, APackOfNewCardsLeavesHalfASecondAfterTheTapAndOneWithADuplicateLater) {
    for (const bool hasDuplicate : {false, true}) {
        std::vector<CardItemData> cards{{10, true}, {11, true}};
        if (hasDuplicate) {
            cards.emplace_back(10, false);
        }
        const Ref<CardPackOpenView> view = Open<CardPackOpenView>(AlertType::CardPackOpenView);
        view->InitCardPackRewardsData({CardPackRewards(3, cards)});
        Play.Wait(1.0f);
        view->OnCloseClicked();
        EXPECT_TRUE(view->Node().IsActiveSelf()) << "taps wait for the cards to come in";
        Play.Wait(0.7f);
        view->OnCloseClicked();
        Play.Wait(0.6f);
        // A closed view may be destroyed or only hidden, so either counts as gone. The expected
        // value flips with hasDuplicate.
        EXPECT_EQ(!view || !view->Node().IsActiveSelf(), !hasDuplicate) << hasDuplicate;
        Play.Wait(1.5f);
        EXPECT_FALSE(view && view->Node().IsActiveSelf()) << hasDuplicate;
    }
}

TEST_F(AlbumViews, TheSummaryShowsNewCardsFirstThenByGradeAndCardOfThePacksLeft) {
    const Ref<CardPackOpenView> view = Open<CardPackOpenView>(AlertType::CardPackOpenView);
    view->InitCardPackRewardsData({CardPackRewards(2, {{1, true}}), CardPackRewards(3, {{2, false}, {9, true}}),
                                   CardPackRewards(4, {{4, true}, {3, false}})});
    Play.Wait(2);
    EXPECT_TRUE(view->Find("Container/SkipBtn")->IsActiveSelf());
    // This tap leaves the first pack for the second, so skipping afterwards sums up packs two and
    // three only. Card 1 would make a fifth row if the first pack were still counted.
    view->OnCloseClicked();
    Play.Wait(2);
    view->OnSkipBtnClicked();
    std::vector<int> shown;
    for (const Ref<GameObject>& row : view->Child("Container/AllCardScrollRect/Viewport/Content")->Children()) {
        shown.push_back(row->Get<CardViews::CardRewardItem>()->IsNewCard() ? 1 : 0);
    }
    // Packs two and three: cards 9 and 4 are new, then 2 and 3.
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 0, 0}));
    // From the summary, one more tap closes the view.
    view->OnCloseClicked();
    Play.Wait(1);
    EXPECT_FALSE(view && view->Node().IsActiveSelf());
}

TEST_F(AlbumViews, TheShopDrawsThePackBeforeItTakesTheStars) {
    // One star more than the 400 that the third offer takes, so at least 1 must be left. The
    // balance is checked from below because the cards drawn can bring stars back.
    Album().StarNum = 401;
    const Ref<CardStarShopView> shop = Open<CardStarShopView>(CardHelper::GetCardStarShopAlertType(Album().CardType));
    const int before = Album().GetCurAllCardNum();
    shop->BuyCardPack(3);
    EXPECT_GE(Album().StarNum, 1);
    // The cards are in the album as soon as the purchase returns, before the view that shows them
    // is up.
    EXPECT_GT(Album().GetCurAllCardNum(), before);
    EXPECT_TRUE(shop->Find("Container/BuyRoot/BuyRoot3/GrayButton")->IsActiveSelf() || Album().StarNum >= 400);
    Play.UntilView("CardPackOpenView");
}

// The pill's own "0" would sit under the balance and blot it out: 249 reads "2Q9".
TEST_F(AlbumViews, TheShopsBalanceIsTheOnlyTextInItsPillAndOffersWhatItAffords) {
    Album().StarNum = 249;
    const Ref<CardStarShopView> shop = Open<CardStarShopView>(CardHelper::GetCardStarShopAlertType(Album().CardType));
    // Every text under the pill is collected, so a leftover label fails the test even when the
    // balance itself is right.
    std::vector<std::string> texts;
    for (const Ref<Text>& text : shop->Child("Container/StarTxt")->GetAllInChildren<Text>()) {
        texts.push_back(text->GetText());
    }
    EXPECT_EQ(texts, std::vector<std::string>{"249"});
    EXPECT_TRUE(shop->Child("Container/BuyRoot/BuyRoot1/BuyButton")->IsActiveSelf());
    // 249 stars pay for the first offer but for neither of the others, which must show their gray
    // buttons.
    for (const int offer : {2, 3}) {
        EXPECT_TRUE(shop->Child(fmt::format("Container/BuyRoot/BuyRoot{}/GrayButton", offer))->IsActiveSelf());
    }
}

// A row lets go of its card's atlas only when it took hold of it: a card whose picture the atlas lacks, as a sheet of
// an older version may, must not free the atlas under the rows beside it.
TEST_F(AlbumViews, ARowWhosePictureIsMissingLeavesTheAtlasToTheRowsThatHoldIt) {
    WebpAtlasManager& atlases = WebpAtlasManager::Instance();
    const std::string atlasName = CardHelper::GetCardStyleAtlasName(Album().CardType, 1);
    const std::string missing = atlasName + "-" + CardRewardConf::Get(Album().CardType).GetCardName(2);
    const Ref<WebpAtlas> atlas = atlases.InitAtlas(atlasName, AtlasGroupType::Card);
    ASSERT_TRUE(atlas && atlas->GetSprite(missing));
    // Removes card 2's picture from the loaded sheet. Cards 1 and 2 are both in group 1, so their
    // rows share this atlas.
    Fields(*atlas).Find("imageSheet")->As<std::map<std::string, Vec4>>()->erase(missing);
    // The sprites were made from the full sheet, so they are cleared and built again from the
    // changed one.
    atlas->ClearAtlas();
    atlas->InitAtlas();
    ASSERT_FALSE(atlas->GetSprite(missing));
    ASSERT_EQ(atlas->RefCount, 0) << "no row holds it yet";

    const auto row = [](int card) {
        const Ref<GameObject> node = ResManager::PrefabInstantiate("Card/CardRewardItem", nullptr);
        node->Get<CardViews::CardRewardItem>()->InitCardRewardItem(card);
        return node;
    };
    const Ref<GameObject> pictured = row(1);
    const Ref<GameObject> blank = row(2);
    // Two rows exist but only the one with a picture counts as a user.
    EXPECT_EQ(atlas->RefCount, 1);
    // Hiding a row is what makes it let go. The row without a picture is hidden first, since a
    // wrong release here would take the count from 1 to 0 and free the atlas under its neighbour.
    blank->SetActive(false);
    EXPECT_EQ(atlas->RefCount, 1);
    EXPECT_TRUE(atlases.HasAtlas(atlasName)) << "the pictured row still shows its card";
    pictured->SetActive(false);
    EXPECT_FALSE(atlases.HasAtlas(atlasName)) << "the last user let it go";
    // The rows have no parent that would take them along, so the test destroys them.
    pictured->Destroy();
    blank->Destroy();
}

// Scrolled to its end, the list of sets shows its last row at the bottom, with no empty stretch of list after it.
TEST_F(AlbumViews, TheListOfSetsEndsAtItsLastRow) {
    for (const AlertType look :
         {AlertType::CardMainView_Asia, AlertType::CardMainView_Europe, AlertType::CardMainView_Christmas}) {
        SCOPED_TRACE(EnumName(look));
        const Ref<CardMainView> album = Open<CardMainView>(look);
        const Ref<ScrollRect> list = album->Child<ScrollRect>("Container/CardScrollRect");
        // 0 is the bottom end of the list and 1 its top.
        list->SetVerticalNormalizedPosition(0);
        Play.Wait(0.5f);
        const Rect view = list->ViewRect().WorldRect();
        const Rect last = album->GetCardGroupItem(CardHelper::CardGroupNum)->Node().GetRectTransform()->WorldRect();
        // The two checks bound the last row from both sides: its centre may not drop out of the
        // view, and its lower edge may not stand a quarter of its height above the view's. A row
        // 200 high must end less than 50 above the bottom.
        EXPECT_TRUE(view.Contains(last.Center()));
        EXPECT_LT(last.min.y - view.min.y, last.Height() / 4) << "the list runs on past its last row";
        album->OnCloseClicked();
        Play.Wait(1);
    }
}

TEST_F(AlbumViews, PagesLeafThroughTheRingAndTheMiddleGroupLosesItsNewMarks) {
    // With nine cards to a group, group 12 holds cards 100 to 108, so these are its first and last
    // cards and the first card of group 1.
    for (const int card : {1, 100, 108}) {
        Album().AddGroupCardData(card);
    }
    const Ref<CardPageView> pages = Open<CardPageView>(AlertType::CardPageView);
    pages->SetCardStyle(Album().CardType, 12);
    Play.Wait(1);
    EXPECT_FALSE(Album().IsNewCard(100));
    EXPECT_FALSE(Album().IsNewCard(108));
    // Group 1 follows 12 in the ring, but being next to the middle doesn't count as being seen.
    EXPECT_TRUE(Album().IsNewCard(1));
    pages->OnButtonLeft();
    // Left raises the index and wraps from 12 to 1; right lowers it.
    Play.Wait(1);
    EXPECT_EQ(pages->CardIndex(), 1);
    EXPECT_FALSE(Album().IsNewCard(1));
    // A second move asked for in the first half of one is dropped; asked for later, it follows.
    pages->OnButtonRight();
    Play.Wait(0.05f);
    pages->OnButtonRight();
    Play.Wait(1.5f);
    // Only one step was made, from 1 back to 12. Had the early request been kept, this would be
    // 11.
    EXPECT_EQ(pages->CardIndex(), 12);
    pages->OnButtonRight();
    Play.Wait(0.25f);
    pages->OnButtonRight();
    Play.Wait(1.5f);
    // Both steps were made, 12 to 11 to 10.
    EXPECT_EQ(pages->CardIndex(), 10);
}

TEST_F(AlbumViews, TheRewardsTaskHoldsTheBarsOnlyWhileItRuns) {
    MainTask rewards;
    for (const MainTask& task : MainTaskFactory::Registered()) {
        if (task.TaskType == EMainTaskType::CardPackRewards) {
            rewards = task;
        }
    }
    // A task that wasn't found in the list has no Stage, so this also catches a missing
    // registration.
    ASSERT_TRUE(rewards.Stage);
    // Staging makes the rewards due without playing for them; it completes group 1, whose claim is
    // checked at the end.
    rewards.Stage(TaskStage::Due);
    ASSERT_TRUE(rewards.IsEnable());
    EXPECT_FALSE(Cache::Instance().StopUpdateTopBar) << "a queue cleared before the task runs leaves the bars alone";
    int completed = 0;
    rewards.Run(SelfContained([&completed] { ++completed; }));
    EXPECT_TRUE(Cache::Instance().StopUpdateTopBar);
    Play.UntilView("CardGroupFinishView");
    Play.Wait(3);
    Play.Tap("CardGroupFInishView/BlackMask");
    Play.Until("the task's end", [&completed] { return completed > 0; });
    // Goes on past the first callback, so that a second one would be counted. The same wait guards
    // the count in the next test.
    Play.Wait(2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Cache::Instance().StopUpdateTopBar);
    EXPECT_TRUE(Album().IsClaimedRewardCardGroup(1));
}

TEST_F(AlbumViews, AClaimedGrantShowsItsPanelThenOpensItsPacksThenCallsBackOnce) {
    // The grant is a flat list of id and count pairs: 40 gold and two packs, which gives two
    // entries in the pack list.
    const std::optional<RewardResult> claimed =
        ControllerManager::OpenClaimRewards({ToInt(PropID::Gold), 40, ToInt(PropID::CardPack_3), 2});
    ASSERT_TRUE(claimed);
    ASSERT_EQ(claimed->CardPackRewardsList.size(), 2);
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::CardPack_3), 0) << "the packs were opened, not kept";
    // Counted after the claim, which has already drawn the cards, so any later change would come
    // from the showing.
    const int cards = Album().GetCurAllCardNum();
    EXPECT_GT(cards, 0);

    int done = 0;
    RewardsEffect::Instance().PlayManyRewardsAndCardPackOpen(*claimed, "Other/GetPropRewardTextRoot_Card",
                                                             SelfContained([&done] { ++done; }));
    Play.Wait(3);
    EXPECT_TRUE(Playtest::Inspector::ActiveOfClass("CardPackOpenView").empty()) << "the panel comes first";
    // Closes the reward panel, which holds back the packs until then.
    Play.Back();
    Play.UntilView("CardPackOpenView");
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Album().GetCurAllCardNum(), cards) << "showing draws nothing more";
    Play.Tap("CardPackOpenView/Container/SkipBtn");
    Play.Wait(2);
    // Skipping leads to the summary, and this tap closes it, which lets the grant end.
    Play.Tap(Vec2(540, 1700));
    Play.Until("the grant's end", [&done] { return done > 0; });
    Play.Wait(2);
    EXPECT_EQ(done, 1);

    RewardsEffect::Instance().PlayManyRewardsAndCardPackOpen({}, "Other/GetPropRewardTextRoot_Card",
                                                             SelfContained([&done] { ++done; }));
    // The count carries on from 1, and no time passes before this check.
    EXPECT_EQ(done, 2) << "a grant without rewards calls back at once";
}

}  // namespace
}  // namespace Game
