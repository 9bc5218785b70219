#include "engine/animation/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "match3/view/machines/FireworksBullet.h"
#include "match3/view/specials/BoosterHammer.h"
#include "support/TestBoard.h"

namespace Game {
namespace {

/// A bullet on the board, aimed 13 units to the right of where it stands.
Ref<FireworksBullet> Aimed(TestBoard& game) {
    const Ref<GameObject> node = NodePoolManager::Instance().GetNode(NodeType::FireworksBullet);
    game.Board().Animations().AddNodeInLayer(*node, AnimationOrder::Top, Vec2(0));
    const Ref<FireworksBullet> bullet = node->Get<FireworksBullet>();
    bullet->Flight = std::make_shared<UFOData>(UFOData{.ID = 7, .TargetTilePos = {1, 2}, .TargetPos = {13, 0}});
    return bullet;
}

// Stopped, as when its target is lost, a bullet that is told to follow a new aim sets out for it, and lands once.
TEST(FireworksBullet, AStoppedBulletFollowsItsNewAimAndLandsOnce) {
    TestBoard game("r");
    const Ref<FireworksBullet> bullet = Aimed(game);
    struct Listener : Trackable {
    } listener;
    std::vector<std::string> lines;
    Log::OnMessage() += Bind(&listener, [&lines](Log::Level, std::string_view line) {
        if (line.starts_with("Hover: ")) {
            lines.emplace_back(line);
        }
    });
    int landings = 0;
    bullet->OnUFOExplode += Bind(&listener, [&landings](TilePos cell) {
        EXPECT_EQ(cell, TilePos(1, 2));
        ++landings;
    });
    EXPECT_FLOAT_EQ(bullet->FlyTo(), 1);
    game.Wait(0.3f);
    bullet->Hover();
    EXPECT_EQ(lines.size(), 1u);
    const Vec2 stopped = bullet->Position2D();
    game.Wait(0.1f);
    EXPECT_EQ(bullet->Position2D(), stopped);

    bullet->Flight->TargetPos = {0, 6};
    bullet->Follow();
    game.Wait(0.2f);
    EXPECT_NE(bullet->Position2D(), stopped) << "it flies again";
    game.Wait(1.5f);
    EXPECT_EQ(landings, 1);
    EXPECT_LT(glm::distance(bullet->Position2D(), Vec2(0, 6)), 0.01f);
}

// The same hammer, taken out again, swings as it did the first time: in, a strike, back, and out of sight.
TEST(BoosterHammer, EverySwingStrikesAndComesBackAsTheFirst) {
    TestBoard game("r");
    NodePoolManager& pools = NodePoolManager::Instance();
    const Vec2 from{-3, 4};
    const Vec2 to{1, 1};
    Ref<GameObject> first;
    for (int swing = 0; swing < 2; ++swing) {
        SCOPED_TRACE(swing);
        const Ref<GameObject> hammer = pools.GetNode(NodeType::BoosterHammer);
        ASSERT_TRUE(swing == 0 || hammer == first);
        first = hammer;
        const Ref<Animation> clips = hammer->Child<Animation>("Hammerroot");
        const auto shown = [&hammer] { return hammer->Child("Hammerroot/Hammer")->GetOrAdd<CanvasGroup>()->Alpha; };
        hammer->SetParent(&game.Board().Node());
        hammer->Get<BoosterHammer>()->Init(from, to);
        game.Wait(0.2f);
        EXPECT_EQ(shown(), 1);
        game.Wait(0.2f);
        EXPECT_TRUE(clips->IsPlaying("Ani_Hammer_Hit"));
        EXPECT_EQ(Vec2(hammer->Position()), to);
        game.Wait(0.7f);
        EXPECT_TRUE(clips->IsPlaying("Ani_Hammer_End"));
        game.Wait(0.35f);
        EXPECT_FALSE(hammer->IsActiveSelf());
        EXPECT_EQ(Vec2(hammer->Position()), from);
        pools.Recycle(NodeType::BoosterHammer, hammer);
    }
}

}  // namespace
}  // namespace Game
