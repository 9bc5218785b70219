#include "engine/particles/ParticleSystem.h"
#include "home/rooms/scene/RoomResources.h"
#include "support/HomeTest.h"

namespace Game {
namespace {

using BuildSparks = HomeTest;

// A newly built node sparkles over each of its parts: a small part densely, a large one with more sparks in all.
TEST_F(BuildSparks, EachPartSparklesOverItsOwnArea) {
    Start();
    const Ref<GameObject> node = GameObject::Create("Node");
    const Ref<GameObject> sparks = GameObject::Create("Sparks", node);
    GameObject::Create("Small", sparks)->SetLocalScale(Vec2(0.5f, 0.5f));
    GameObject::Create("Large", sparks)->SetLocalScale(Vec2(2, 1));
    RoomResources::PlayBuildSparks(*sparks, node);

    std::vector<std::pair<float, Vec2>> effects;
    for (const Ref<GameObject>& child : node->Children()) {
        if (const auto particles = child->Get<ParticleSystem>()) {
            effects.emplace_back(particles->Settings.bursts.at(0).count.max, particles->Settings.box);
        }
    }
    EXPECT_EQ(effects, (std::vector<std::pair<float, Vec2>>{{4, {50, 50}}, {16, {200, 100}}}));
}

}  // namespace
}  // namespace Game
