#include <gtest/gtest.h>

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Assembly.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "framework/time/DateTime.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Playtest {
namespace {

const std::vector<std::string> kNothing;

/// What keeps a canvas that sorts itself out of sight or out of reach inside the canvas that it lies in: a place in
/// the drawing order below that canvas, which draws over it, or things to touch without a raycaster of its own, since
/// the outer canvas's raycaster passes it by.
std::vector<std::string> HiddenCanvases(const GameObject& root) {
    std::vector<std::string> problems;
    for (const auto& canvas : root.GetAllInChildren<Canvas>(Search::All)) {
        const GameObject* parent = canvas->Node().Parent();
        const Ref<Canvas> outer = parent ? Canvas::Of(*parent) : nullptr;
        if (!canvas->OverrideSorting || !outer) {
            continue;
        }
        const Canvas& under = outer->Root();
        const auto place = [](const Canvas& c) {
            return std::pair(SortingLayer::Rank(c.SortingLayerName()), c.SortingOrder());
        };
        if (place(*canvas) < place(under)) {
            problems.push_back(canvas->Node().Path() + " is drawn under its canvas");
        }
        const auto graphics = canvas->Node().GetAllInChildren<Graphic>(Search::All);
        if (!canvas->Get<GraphicRaycaster>() &&
            std::ranges::any_of(graphics, [](const auto& graphic) { return graphic->RaycastTarget; })) {
            problems.push_back(canvas->Node().Path() + " takes no touch");
        }
    }
    return problems;
}

// The tools' templates too, in parlow-tools. A canvas nested in another is drawn and touched.
TEST(Content, EveryTemplateAndSceneAssembles) {
    Driver game(Options{.Tools = true});
    Progress::SkipTo(24);
    game.UntilScene(Game::SceneType::Room);
    // Under an inactive object nothing wakes, so that no template misses the scene that it is meant for.
    const Ref<GameObject> shelf = GameObject::CreateRect("Shelf");
    shelf->SetActive(false);

    int assembled = 0;
    for (const std::string& path : Catalogue::Paths()) {
        const bool isScene = path.ends_with(SceneFile::kExtension);
        if (!isScene && !path.ends_with(Template::kExtension)) {
            continue;
        }
        const JsonData recipe = isScene ? Catalogue::Load<SceneFile>(path)->Root : Template::Load(path)->Root;
        const Ref<GameObject> root = Assembly::From(recipe, path).Place(shelf);
        for (const auto& label : root->GetAllInChildren<Zendal3D::ZDLocalizedText>(Search::All)) {
            label->ReloadText();
        }
        EXPECT_EQ(Log::TakeFaults(), kNothing) << path;
        EXPECT_EQ(HiddenCanvases(*root), kNothing) << path;
        root->DestroyNow();
        ++assembled;
    }
    EXPECT_GT(assembled, 0);
}

// Some keys of the global table are lists, and the treasure's end is a date, each read as the features read them.
TEST(Content, TheGlobalKeysThatAreListsOrADateReadSo) {
    const Driver game;
    const Game::GlobalConf& global = Game::ConfigManager::GetConfig<Game::GlobalConf>();
    const struct {
        const char* key;
        size_t fewest;
    } lists[] = {{"23", 2}, {"25", 2}, {"53", 2}, {"55", 2}, {"56", 2}, {"66", 2},
                 {"67", 2}, {"68", 2}, {"69", 2}, {"70", 2}, {"71", 2}};
    for (const auto& [key, fewest] : lists) {
        SCOPED_TRACE(key);
        const std::vector<int> values = global.GetArray(key);
        EXPECT_GE(values.size(), fewest);
        EXPECT_GT(values.front(), 0);
    }
    const std::optional<int64_t> end = Strings::ParseInt64(global.GetString("26"));
    ASSERT_TRUE(end) << global.GetString("26");
    EXPECT_EQ(Zendal3D::DateTime::FromSeconds(*end), (Zendal3D::DateTime{2027, 1, 1}));
}

}  // namespace
}  // namespace Playtest
