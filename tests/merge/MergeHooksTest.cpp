/*
 * Checks that handlers added to MergeHooks are called. One visit to the merge scene must fire its
 * three events in order, and a picture handler must decide how one item id looks, both as an icon
 * and as a reward. The handlers go into a shared instance, so they are added before the step that
 * triggers them.
 */
#include <gtest/gtest.h>

#include "economy/presentation/props/PropFactory.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "merge/state/MergeHelper.h"
#include "merge/state/MergeHooks.h"
#include "merge/view/ChessWebpImage.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

using MergeHooksTest = MergeTest;

TEST_F(MergeHooksTest, EventsHearTheSceneComeAndGoAndTheEnergyStoreOpen) {
    std::vector<std::string> heard;
    MergeHooks& hooks = MergeHooks::Instance();
    for (const auto& [hook, name] :
         {std::pair(&hooks.Entered, "entered"), {&hooks.EnergyStoreOpened, "store"}, {&hooks.Leaving, "leaving"}}) {
        // The name is captured by value because the loop's binding is gone when the event fires;
        // heard is captured by reference and outlives the presses below.
        hook->Add(0, [&heard, name] { heard.emplace_back(name); });
    }
    Enter();
    Press("TopMergeEnergy");
    Play.UntilView("BuyEnergyView");
    Press("BuyEnergyView/Close");
    Play.Back();
    Play.UntilScene(SceneType::Room);
    EXPECT_EQ(heard, (std::vector<std::string>{"entered", "store", "leaving"}));
}

TEST_F(MergeHooksTest, AnEventsItemIsDrawnWithItsOwnPicture) {
    constexpr int kEventItem = 1000042;
    constexpr int kCroissant = 300305;
    const std::string picture = MergeHelper::GetSpritePathById(kCroissant);
    // The event item borrows the croissant's sprite path, and both checks below compare sprite
    // names against that one path.
    MergeHooks::Instance().Pictures.Add(0, [&](int id) { return id == kEventItem ? picture : std::string(); });
    const Ref<GameObject> node = GameObject::CreateRect("Icon");
    node->Add<Image>();
    const Ref<ChessWebpImage> icon = node->Add<ChessWebpImage>();
    icon->SetChessId(kEventItem);
    ASSERT_TRUE(icon->GetImage()->GetSprite());
    EXPECT_EQ(icon->GetImage()->GetSprite()->name, Sprite::Load(picture)->name);

    const SpritePtr reward = PropFactory::GetPropSprite(static_cast<PropID>(kEventItem));
    ASSERT_TRUE(reward) << "a reward of the item shows the same picture";
    EXPECT_EQ(reward->name, Sprite::Load(picture)->name);
}

}  // namespace
}  // namespace Game
