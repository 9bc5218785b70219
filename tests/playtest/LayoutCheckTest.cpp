#include <gmock/gmock.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectUtility.h"
#include "home/hotbuttons/LRNodeAdaptive.h"
#include "merge/town/map/Scenery.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/gallery/Exhibit.h"
#include "playtest/gallery/LayoutCheck.h"

namespace Playtest {
namespace {
using namespace Game;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

Exhibit Named(const std::string& name) {
    const Driver listing;
    RegisterEventPlugins();
    const Exhibits all = AllExhibits();
    const auto found = std::ranges::find(all, name, &Exhibit::Name);
    if (found == all.end()) {
        throw std::runtime_error("no exhibit " + name);
    }
    return *found;
}

Ref<GameObject> Node(const std::string& path) {
    const Ref<GameObject> node = Driver::Find(path);
    if (!node) {
        throw std::runtime_error("nothing at " + path);
    }
    return node;
}

std::vector<std::string> ProblemsOnShow(Driver& driver) {
    std::optional<Bitmap> frame;
    return LayoutProblems(
        [&]() -> const Bitmap& {
            frame = driver.Draw(0.5f);
            return *frame;
        },
        true);
}

constexpr float kBalloonOutOfItsColumn = 40;
constexpr const char* kTreasure = "AlertCanvas/GameAlert/DungeonQuestView/Container/Treasure";

void RaiseBy(const std::string& path, float by) {
    const Ref<GameObject> node = Node(path);
    node->SetLocalY(node->LocalPosition().y + by);
}

/// Moves the open tip's bubble so that its middle stands `by` screen widths to the right of the middle of `path`.
void PutBubbleOn(const std::string& path, float by) {
    const Ref<GameObject> bubble = Node("TopCanvas/TipRoot/TipRoot1/DungeonQuestTip");
    const Vec2 thing = RectUtility::ScreenBounds(*Node(path)).Center();
    const Vec2 shift = thing + Vec2(by * Screen::Size().x, 0) - RectUtility::ScreenBounds(*bubble).Center();
    const Vec3 world = Camera::Main()->ScreenToWorldPoint(RectUtility::ScreenBounds(*bubble).Center() + shift);
    bubble->SetPosition(Vec3(Vec2(world), bubble->Position().z));
}

// Each rule of the check, on a screen that it passes: once a fault of the kind the rule is for is put in, mostly one
// that the game once shipped, the check finds it.
TEST(LayoutCheck, FindsEachFaultPutBackOnAScreenItPasses) {
    constexpr float kHalfASet = 215;
    constexpr float kRewardsLowered = 110;
    const std::string pass = "AlertCanvas/GameAlert/PassMainView/Container/";
    const std::string cell = pass + "PassScrollView/Viewport/Content/PassRewardItem0/FreeReward/";
    const struct {
        const char* exhibit;
        std::function<void()> fault;
        std::string found;
    } cases[] = {
        // A line left showing under the tip that takes its place.
        {"MergeStorehouseView_Producers",
         [] { Node("MergeScene/GameAlert/MergeStorehouseView")->Child("Container/Bg/Hint")->SetActive(true); },
         "is drawn over"},
        // The claim button once lay over the count of the reward above it.
        {"PassMainView_Guide",
         [cell] {
             const Ref<GameObject> reward = Node(cell + "RewardRoot");
             reward->SetLocalScale(1.f);
             reward->SetLocalY(14);
         },
         "RewardRoot/PassPropReward/GoldNum"},
        // The pass's title banner once touched the top of the screen.
        {"PassMainView_Guide",
         [pass] { Node(pass + "TopBg")->SetLocalY(Node(pass + "TopBg")->LocalPosition().y + 60); },
         "Ribbon is cut by the top edge of the screen"},
        // A column that kept no room for Decorate ran under it.
        {"Home_Columns",
         [] {
             const auto column = Node("HomeView/TopLeftMaskNode")->Get<LRNodeAdaptive>();
             column->RoomBottom = 0;
             column->CheckScrollView();
         },
         "runs over the button HomeUI/HomePage/ViewNodes/HomeView/BottomNode/BuildBtn"},
        // A lock's label of the town, held still, lay under the home pass's medal in the right column.
        {"Town_1_Seasoned",
         [] {
             const Ref<GameObject> label = Node("Buildings/3/CloudLock/LockRoot/TextRoot");
             label->Get<KeepInView>()->Enable(false);
             label->GetOrAdd<CanvasGroup>()->Alpha = 1;
             const Rect column = Node("HomeView/TopRightMaskNode")->Get<LRNodeAdaptive>()->ButtonsOnScreen();
             const Vec2 top(column.Center().x, column.max.y - column.Width() / 2);
             label->SetPosition(Vec3(Vec2(Camera::Main()->ScreenToWorldPoint(top)), label->Position().z));
         },
         "lies under the button HomeUI/HomePage/ViewNodes/HomeView/TopRightMaskNode"},
        // A locked booster's count stood on the level that unlocks it.
        {"InLevel_LockedBoosters",
         [] {
             constexpr float kUnderThePadlock = -52;
             Node("SkillButton_1/Locked/Text")->SetLocalY(kUnderThePadlock);
         },
         "SkillButton_1/CountBg stands on \"Lv8\""},
        // White on a pale festival backdrop, without its outline.
        {"EasterGiftView",
         [] {
             for (const Ref<Shadow>& outline :
                  Node("AlertCanvas/GameAlert/EasterGiftView/Container/Pitch")->GetAll<Shadow>()) {
                 outline->Enable(false);
             }
         },
         "is hard to read"},
        // The first visit's arrow at a new set stood 350 above the set's middle, over the name of the set above.
        {"CardMainView_NewSetGuide_Upper_Asia",
         [] {
             const Ref<GameObject> arrow = Node("GuideMainView/GuideArrow");
             Tween::KillOf(arrow);
             arrow->SetLocalY(arrow->LocalPosition().y + kHalfASet);
         },
         "the guide's arrow"},
        // The arrow on a set that the guide lifts was drawn under it.
        {"CardMainView_NewSetGuide_Upper_Asia", [] { Node("GuideMainView/GuideArrow")->Get<Canvas>()->Destroy(); },
         "is hidden under"},
        // The first repair's arrow lay on the rewards row of a lower view.
        {"Town_UnlockGuide",
         [] {
             const Ref<GameObject> rewards = Node("MergeTaskUnlockView/Root/Container/RewardsList");
             rewards->SetLocalY(rewards->LocalPosition().y - kRewardsLowered);
         },
         "the guide's arrow"},
        // The ball's count hung over the bonus level's card, across its corner.
        {"LevelCoinsViewFirst_SuperLightBall",
         [] { Node("SuperLightBallPanel")->Get<RectTransform>()->SetAnchoredPosition({40, -80}); },
         "stands on the edge of"},
        // The piggy bank's pig stood on the last digit of its capacity.
        {"PiggyPageView",
         [] {
             const Ref<GameObject> count = Node("PiggyView/Container/Progressroot/Text3");
             count->SetLocalX(count->LocalPosition().x + 20);
         },
         "stands on \"6 000\""},
        // The light of the missions guide's last step ended across the scores of the boxes.
        {"WeeklyMission2View_GuideBoxes",
         [] {
             const Ref<GameObject> box = Node("WeeklyMission2View/Container/Bg/Box1");
             box->SetLocalY(box->LocalPosition().y - 60);
         },
         "Box1/Bottom/Score in two"},
        // A red point of the home screen, which the popup's mask dims, drawn over the popups.
        {"LevelCoinsViewFirst_SuperLightBall",
         [] {
             const Ref<GameObject> point = Node("BuildBtn/RedPoint");
             point->SetActive(true);
             const Ref<Canvas> canvas = point->GetOrAdd<Canvas>();
             canvas->OverrideSorting = true;
             canvas->SetSortingLayerName(SortingLayer::kNames[std::size(SortingLayer::kNames) - 1]);
         },
         "undimmed"},
        // The race's balloon rose out of its button and was cut flat by the top of the home's left column.
        {"Home_RaceButton_Balloon1", [] { RaiseBy("RaceButton/BalloonRoot", kBalloonOutOfItsColumn); },
         "BalloonRoot/Round1 of the button HomeUI/HomePage/ViewNodes/HomeView/TopLeftMaskNode/Viewport/Content/"
         "RaceButton is cut by the edge of its column"},
        // The dungeon tour's prize bubble opened over the treasure that it tells of.
        {"DungeonQuestView_Guide3", [] { PutBubbleOn(kTreasure, 0); },
         std::string("the bubble TopCanvas/TipRoot/TipRoot1/DungeonQuestTip lies over ") + kTreasure},
    };
    for (const auto& [name, fault, found] : cases) {
        SCOPED_TRACE(name);
        const Exhibit exhibit = Named(name);
        Driver driver;
        Stage(driver, exhibit);
        EXPECT_THAT(ProblemsOnShow(driver), IsEmpty());
        fault();
        driver.Step(2);
        EXPECT_THAT(ProblemsOnShow(driver), Contains(HasSubstr(found)));
    }
}

// What a rule must leave alone, beside what it is for: a picture whose box reaches out of its column while all of its
// ink stands inside, a bubble moved beside the thing that it tells of.
TEST(LayoutCheck, LeavesAloneWhatStandsClear) {
    constexpr float kBalloonStillInside = 22;
    constexpr float kBesideTheTreasure = 0.3f;
    const struct {
        const char* exhibit;
        std::function<void()> change;
        const char* rule;
    } cases[] = {
        {"Home_RaceButton_Balloon1", [] { RaiseBy("RaceButton/BalloonRoot", kBalloonStillInside); }, "is cut by"},
        {"DungeonQuestView_Guide3", [] { PutBubbleOn(kTreasure, -kBesideTheTreasure); }, "the bubble"},
    };
    for (const auto& [name, change, rule] : cases) {
        SCOPED_TRACE(name);
        const Exhibit exhibit = Named(name);
        Driver driver;
        Stage(driver, exhibit);
        change();
        driver.Step(2);
        EXPECT_THAT(ProblemsOnShow(driver), Not(Contains(HasSubstr(rule))));
    }
}

}  // namespace
}  // namespace Playtest
