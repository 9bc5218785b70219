// No rule waits for a decoration: with the effects, icons and clips gone, every goal is still counted and reported.
#include "match3/view/board/ElementLayer.h"
#include "support/BoardPlan.h"

namespace Game {
namespace {

// Each case is a separate board whose corner square {0, 0} is fired once. That one shot has to
// finish the goal, so a goal that waited for an effect to land would stay open.
TEST(MissingDecoration, GoalsArriveWithoutEffectsAndIcons) {
    const auto jigsaw = [](TilePageCfg& page) { page.JigsawCfgs = {JigsawCfg::Parse("2:0|1:2,0-2,1")}; };
    const auto curtain = [](TilePageCfg& page) { page.CurtainCfgs.push_back(CurtainCfg::Parse("1:2,0,2,1,1,1")); };
    const struct {
        const char* name = nullptr;
        const char* rows = nullptr;
        BoardPlan plan;
    } cases[] = {
        {"piece", "-rr", {.Goals = "1=2"}},
        {"speaker", "-.", {.Goals = "10=1", .Elements = {{{0, 1}, "3"}}}},
        {"cookie tube", "-.", {.Goals = "37=1", .Elements = {{{0, 1}, "35"}}}},
        {"candy", "-.", {.Goals = "22=1", .Elements = {{{0, 1}, "18"}}}},
        {"curtain", "-rr/___/gb_", {.Goals = "1=1", .Features = curtain}},
        {"jigsaw", "-../___/gb_", {.Goals = "52=1", .Elements = {{{0, 1}, "21"}, {{0, 2}, "21"}}, .Features = jigsaw}},
    };
    for (const auto& [name, rows, plan] : cases) {
        SCOPED_TRACE(name);
        TestBoard game(rows, plan);
        // Withheld after the board is built and before the shot, so it is what the blast and the
        // goal flights ask for that is missing.
        game.Withhold({"Particles/", "Animations/Element", "GameScene/CollectNode", "GameScene/Elements/Curtain/"});
        Fire(game, {0, 0});
        EXPECT_TRUE(game.Board().Play().Goals.IsDisplayCompleted());
        // Only the curtain case puts a curtain on the page. There the shot has to remove it from
        // the page's data as well as count it.
        EXPECT_TRUE(game.Page().CurtainDatas().empty());
    }
}

TEST(MissingDecoration, MachinesWorkWithoutTheirBodies) {
    const struct {
        const char* machine;
        const char* goal;
        int hits;
    } cases[] = {{"34#1=3#2=2", "35=1", 4}, {"43#6=2", "45=1", 2}};
    for (const auto& [machine, goal, hits] : cases) {
        SCOPED_TRACE(machine);
        TestBoard game("..._/..._/____/rrgb", BoardPlan{.Goals = goal, .Elements = {{{0, 0}, machine}}});
        const Ref<ElementNode> node = game.Board().Elements().GetElementNodeAt({0, 0});
        node->Child("Container/Animation")->DestroyNow();
        // Init runs again on the same data, so the node sets itself up with its body already gone.
        node->Init(node->SharedData());
        for (int hit = 0; hit < hits; ++hit) {
            // A fresh group for each hit, so no hit clears again what an earlier one collected.
            MatchingGroup group;
            game.Board().Clearing().CheckExplodeElement({0, 0}, 0, group, {});
            game.Board().Clearing().ClearMatchingGroup(group);
            game.Settle();
        }
        EXPECT_TRUE(game.Board().Play().Goals.IsDisplayCompleted());
        // Faults are expected here, but each has to name the destroyed body. One about something
        // else fails the test.
        for (const std::string& fault : Log::TakeFaults()) {
            EXPECT_NE(fault.find("Container/Animation"), fault.npos) << fault;
        }
    }
}

}  // namespace
}  // namespace Game
