#include <gtest/gtest.h>

#include "engine/scene/Assembly.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"

namespace Playtest {
namespace {

const std::vector<std::string> kNothing;

TEST(Content, EveryTemplateAndSceneAssembles) {
    Driver game;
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

}  // namespace
}  // namespace Playtest
