#include <gtest/gtest.h>

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "engine/scene/Assembly.h"
#include "framework/time/DateTime.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Playtest {
namespace {

const std::vector<std::string> kNothing;

// The tools' templates too, in parlow-tools.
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
