// The editor draws a level without playing it: every view has to build from the page alone.
#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "main/Features.h"
#include "match3/model/board/TilePage.h"
#include "match3/model/levelfile/LevelCfg.h"
#include "match3/view/board/ElementLayer.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/covers/CoverLayer.h"
#include "match3/view/tiles/TileLayer.h"
#include "support/DrawingTest.h"

namespace Game {
namespace {
namespace fs = std::filesystem;

/// What a page holds, by name, so that a missing one reads plainly.
std::set<std::string> FeaturesOf(const TilePageCfg& page) {
    std::set<std::string> features;
    // Names go into a set, so a page with ten portals still yields one "portal".
    const auto add = [&features](bool isThere, const std::string& name) {
        if (isThere) {
            features.insert(name);
        }
    };
    for (const auto& [cell, element] : page.ElementCfgs) {
        features.insert(EnumName(element.Type));
        add(element.Lock != LockType::None, EnumName(element.Lock));
        add(element.Hide != HideType::None, "hidden element");
    }
    for (const auto& [cell, tile] : page.TileCfgs) {
        add(tile.Type == TileType::Exit, "exit");
        // Down is the ordinary direction and is not reported. The text built here has to match the
        // wanted list in the test letter for letter, as in "gravity Left".
        add(tile.Gravity != TileGravity::Down, fmt::format("gravity {}", EnumName(tile.Gravity)));
        add(tile.TileGeneratorID != LevelConstant::DefaultTileGeneratorID, "generator");
        // The name is worked out before add looks at its flag, so without the conditional a tile
        // with no cover would be read through a null pointer.
        add(tile.Cover != nullptr, tile.Cover ? EnumName(tile.Cover->CoverType) : "");
        add(tile.TopCover != nullptr, tile.TopCover ? EnumName(tile.TopCover->CoverType) : "");
        add(tile.Stash.has_value(), "stash");
        add(tile.TilePortalEnter.has_value(), "portal");
        for (const TileDirection side : {TileDirection::Up, TileDirection::Left}) {
            add(page.GetTileWall(cell, side) != nullptr, "tile wall");
        }
    }
    add(!page.ConveyorCfgs.empty(), "conveyor");
    add(!page.ScarfCfgs.empty(), "scarf");
    add(!page.JigsawCfgs.empty(), "jigsaw");
    add(!page.CurtainCfgs.empty(), "curtain");
    add(!page.ElectricCurrents.UShapeLists.empty(), "electric current");
    return features;
}

class PageViews : public DrawingTest {
protected:
    // GoogleTest builds a new fixture for each test, so the features are registered before the
    // test body runs.
    PageViews() { RegisterFeatures(); }
};

TEST_F(PageViews, EverySmallLevelIsDrawnWithoutABoardAndTogetherTheyHoldEveryKind) {
    // Normal counts as seen from the start, so no level has to list one among its elements.
    std::set<std::string> seen = {EnumName(ElementType::Normal)};
    // The link leads to the running test binary, so a relative TEST_LEVELS is found from there
    // whatever the working directory is. This relies on Linux's /proc.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / TEST_LEVELS;
    // Every entry of the folder is read as a level, and subfolders are not searched. An empty
    // folder draws nothing and fails only at the list of missing kinds.
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        SCOPED_TRACE(file.path().filename().string());
        // Inserting into a temporary stream gives back the stream's own type, which is why str()
        // can be called on the result.
        const std::string text = (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
        const auto level = std::make_shared<LevelCfg>(1, *JsonData::Parse(text));
        for (const std::shared_ptr<TilePageCfg>& cfg : level->TilePages) {
            // merge moves over the names that are new. Those already seen stay behind in the
            // temporary set and go with it.
            seen.merge(FeaturesOf(*cfg));
            const auto page = std::make_shared<TilePage>(cfg, level);
            const Ref<TileLayer> tiles = GameObject::Create("TileLayer")->Add<TileLayer>();
            const Ref<ElementLayer> elements = GameObject::Create("ElementLayer")->Add<ElementLayer>();
            const Ref<CoverLayer> covers = GameObject::Create("CoverLayer")->Add<CoverLayer>();
            tiles->Init(page);
            // The content size comes from a static function of the page, so no TilePageLayer has
            // to exist.
            elements->Init(*page, TilePageLayer::GetPageContentSize(*page));
            covers->Init(page);
            for (const ElementPtr& element : page->Elements()) {
                EXPECT_TRUE(elements->GetElementNodeAt(element->Pos)) << EnumName(element->Type);
            }
            // Taken while all three layers stand, so the picture holds tiles, elements and covers
            // together.
            Shoot();
            // The layers go at once, before the next page builds its own, or the next picture
            // would hold both pages.
            tiles->Node().DestroyNow();
            elements->Node().DestroyNow();
            covers->Node().DestroyNow();
        }
    }
    // Records and bones come out of their boxes; a puzzle piece and a seed box have no look of their own.
    std::set<std::string> wanted = {
        "Rope_1",    "Rope_2",    "Ice",      "exit",  "gravity Left", "gravity Right", "gravity Up",
        "generator", "Petal",     "Carpet",   "Jam",   "Grass",        "Wall",          "stash",
        "portal",    "tile wall", "conveyor", "scarf", "jigsaw",       "curtain",       "electric current"};
    // The range includes SeedBox. A type numbered after it is not asked for until this bound is
    // moved.
    for (int type = 0; type <= ToInt(ElementType::SeedBox); ++type) {
        wanted.insert(EnumName(static_cast<ElementType>(type)));
    }
    for (const ElementType made :
         {ElementType::Record, ElementType::Bone, ElementType::PuzzlePiece, ElementType::SeedBox}) {
        wanted.erase(EnumName(made));
    }
    std::vector<std::string> missing;
    // set_difference needs both ranges sorted, which std::set provides. The order of arguments
    // matters: a name that was seen but not wanted, such as "hidden element", is not reported.
    std::ranges::set_difference(wanted, seen, std::back_inserter(missing));
    EXPECT_TRUE(missing.empty()) << fmt::format("no small level has: {}", fmt::join(missing, ", "));
}

}  // namespace
}  // namespace Game
