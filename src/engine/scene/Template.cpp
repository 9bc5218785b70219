/*
 * Parses template and scene assets into JSON trees, throwing the parser's message when the text is
 * bad, and hands a template's tree to Assembly to be built and placed under a parent.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Assembly.h"

namespace Engine {

namespace {
JsonData ParseTree(const AssetFile& file) {
    std::string error;
    std::optional<JsonData> root = JsonData::Parse(file.bytes, &error);
    if (!root) {
        throw std::runtime_error(error);
    }
    return std::move(*root);
}
}  // namespace

std::shared_ptr<Template> Template::Read(const AssetFile& file) {
    return std::make_shared<Template>(file.key, ParseTree(file));
}

std::shared_ptr<SceneFile> SceneFile::Read(const AssetFile& file) {
    return std::make_shared<SceneFile>(ParseTree(file));
}

Ref<GameObject> Instantiate(const TemplatePtr& recipe, const Ref<GameObject>& parent) {
    // The overload by key comes through here too, so this one test covers null for both.
    return recipe ? Assembly::From(recipe->Root, recipe->Key).Place(parent) : nullptr;
}

Ref<GameObject> Instantiate(std::string_view key, const Ref<GameObject>& parent) {
    return Instantiate(Template::Load(key), parent);
}

}  // namespace Engine
