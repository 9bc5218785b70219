#include "engine/scene/ComponentCast.h"

#include "support/WorldTest.h"

namespace Engine {
namespace {

struct Shown {
    virtual ~Shown() = default;
    int Depth = 3;
};

struct Plain final : Component {};

/// An interface behind the component, so that the cast moves the pointer.
struct Tile final : Component, Shown {
    int Number = 0;
};

struct Tinted : Component {};
struct Glazed final : Tinted {};

using ComponentCast = WorldTest;

// The answer is kept for each concrete class; each object of that class gets its own address, and other classes,
// derived ones among them, are asked afresh.
TEST_F(ComponentCast, FindsWhatTheDynamicCastFindsForEveryObject) {
    const Ref<GameObject> node = GameObject::Create("Node");
    std::vector<Component*> components = {node->Add<Tile>().Get(), node->Add<Plain>().Get(), node->Add<Tile>().Get(),
                                          node->Add<Glazed>().Get(), node->Add<Tinted>().Get()};
    for (int round = 0; round < 2; ++round) {
        for (Component* component : components) {
            EXPECT_EQ(FastCast<Shown>(*component), dynamic_cast<Shown*>(component));
            EXPECT_EQ(FastCast<Tinted>(*component), dynamic_cast<Tinted*>(component));
            EXPECT_EQ(FastCast<Tile>(*component), dynamic_cast<Tile*>(component));
        }
    }
    EXPECT_NE(static_cast<void*>(FastCast<Shown>(*components[0])), static_cast<void*>(components[0]));
    EXPECT_EQ(FastCast<Shown>(*components[2])->Depth, 3);
}

}  // namespace
}  // namespace Engine
