/*
 * Builds one parent with four named children and checks, path by path, which nodes are found
 * through wildcards, alternatives and a parent's name.
 */
#include "playtest/Inspector.h"

#include "support/WorldTest.h"

namespace Playtest {
namespace {

using namespace Engine;
using InspectorTest = WorldTest;

// A path names an event's button in whatever look the save's day gives the event.
TEST_F(InspectorTest, APathMatchesNamesByTheirPatterns) {
    const Ref<GameObject> column = GameObject::Create("LeftColumn");
    for (const char* name : {"CollectButton_Bomb", "WeeklyMission2Button", "TopSailingItem", "CollectMainView"}) {
        GameObject::Create(name, column);
    }
    const struct {
        const char* path;
        // The whole name has to fit the pattern: *Button_ finds nothing although
        // CollectButton_Bomb contains Button_, since no name ends there. An empty list means that
        // no node may match.
        std::vector<std::string> found;
    } cases[] = {
        {"CollectButton_Bomb", {"CollectButton_Bomb"}},
        {"CollectButton_Rainbow", {}},
        {"CollectButton_*", {"CollectButton_Bomb"}},
        {"LeftColumn/Collect*", {"CollectButton_Bomb", "CollectMainView"}},
        {"WeeklyMission*Button", {"WeeklyMission2Button"}},
        {"*Mission*n", {"WeeklyMission2Button"}},
        {"TopMushroomItem|TopSailingItem", {"TopSailingItem"}},
        {"Left*/TopMushroomItem|Top*Item", {"TopSailingItem"}},
        {"Right*/CollectButton_*", {}},
        {"*Button_", {}},
    };
    for (const auto& [path, found] : cases) {
        std::vector<std::string> names;
        for (const Ref<GameObject>& node : Inspector::Matching(path)) {
            names.push_back(node->Name());
        }
        // Vectors compare in order, so LeftColumn/Collect* must give its matches as the children
        // were created, CollectButton_Bomb before CollectMainView.
        EXPECT_EQ(names, found) << path;
    }
}

}  // namespace
}  // namespace Playtest
