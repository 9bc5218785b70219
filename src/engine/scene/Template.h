#pragma once

#include "engine/catalogue/Catalogue.h"
#include "engine/core/JsonData.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// The recipe for a tree of objects.
struct Template {
    static constexpr std::string_view kExtension = ".template";
    static constexpr bool kOutlivesRuns = true;
    static std::shared_ptr<Template> Read(const AssetFile& file);
    static std::shared_ptr<Template> Load(std::string_view key) { return Catalogue::Load<Template>(key); }

    std::string Key;
    JsonData Root;
};

using TemplatePtr = std::shared_ptr<Template>;

/// A template whose root's children become the roots of the world.
struct SceneFile {
    static constexpr std::string_view kExtension = ".scene";
    static constexpr bool kOutlivesRuns = true;
    static std::shared_ptr<SceneFile> Read(const AssetFile& file);

    JsonData Root;
};

/// Makes the template's objects under `parent`; they are awake and enabled on return. Empty for a null template.
Ref<GameObject> Instantiate(const TemplatePtr& recipe, const Ref<GameObject>& parent = nullptr);
/// A key without a template is a content error.
Ref<GameObject> Instantiate(std::string_view key, const Ref<GameObject>& parent = nullptr);

/// The same, giving the component that the root must have.
template <class T, class Source>
Ref<T> Instantiate(const Source& source, const Ref<GameObject>& parent = nullptr) {
    const Ref<GameObject> root = Instantiate(source, parent);
    return root ? root->Child<T>(".") : nullptr;
}

}  // namespace Engine
