/*
 * Loads atlas templates on demand and shares each atlas among its users by counting them. A sprite
 * request goes through InitAtlas, which creates and registers the atlas if its name is unknown,
 * and then adds one user if the sprite exists. When the count reaches zero the atlas is
 * unregistered and its sheet given up, but the template instance stays in `_instances`, so the
 * next request decodes the sheet again without instantiating anything.
 */
#include "assets/atlases/WebpAtlasManager.h"

#include <algorithm>

#include "assets/Device.h"

namespace Game {

std::string WebpAtlasManager::GetAtlasAABKey(const std::string& name, AtlasGroupType group) {
    // Relies on Help_9 to Help_15 being consecutive values. Card with the name "Foo" gives
    // "CardCollection/WebpAtlas/Foo", and None gives "WebpAtlas/Foo".
    if (group >= AtlasGroupType::Help_9 && group <= AtlasGroupType::Help_15) {
        return EnumName(group) + "/WebpAtlas/" + name;
    }
    return (group == AtlasGroupType::Card ? "CardCollection/WebpAtlas/" : "WebpAtlas/") + name;
}

bool WebpAtlasManager::IsCompressAtlas(std::string_view name) {
    constexpr std::string_view kNames[] = {"TownStone2Atlas", "BottomBarAtlas", "FrameAtlas", "Road2Atlas",
                                           "AvatarAtlas",     "BrushAtlas",     "TrainAtlas", "Road1Atlas"};
    return std::ranges::count(kNames, name) > 0;
}

bool WebpAtlasManager::IsHighQualityAtlas(std::string_view name) {
    constexpr std::string_view kNames[] = {"AvatarAtlas", "FrameAtlas", "BottomBarAtlas"};
    return Device::IsHighQualityAtlas() || std::ranges::count(kNames, name) > 0;
}

SpritePtr WebpAtlasManager::GetSpriteByGroup(AtlasGroupType group, const std::string& atlasName,
                                             const std::string& spriteName) {
    const Ref<WebpAtlas> atlas = InitAtlas(atlasName, group);
    SpritePtr sprite = atlas ? atlas->GetSprite(spriteName) : nullptr;
    // A failed lookup adds no user, so a caller that received null has nothing to release.
    if (sprite) {
        ++atlas->RefCount;
    }
    return sprite;
}

void WebpAtlasManager::ReleaseAtlasRef(const std::string& atlasName, bool isClear) {
    // A copy of the reference, because the map's entry is erased before ClearAtlas is called.
    const Ref<WebpAtlas> atlas = GetAtlas(atlasName);
    if (!atlas) {
        return;
    }
    atlas->RefCount = isClear ? 0 : atlas->RefCount - 1;
    if (atlas->RefCount == 0) {
        _atlases.erase(atlasName);
        atlas->ClearAtlas();
    }
}

Ref<WebpAtlas> WebpAtlasManager::CreateAtlas(const std::string& name, AtlasGroupType group) {
    const std::string key = GetAtlasAABKey(name, group);
    // The index operator adds an empty entry for a new key. If instantiation fails the entry stays
    // empty, and the next call tries again.
    Ref<GameObject>& instance = _instances[key];
    if (!instance && (instance = Instantiate(key))) {
        instance->MakePersistent();
    }
    Ref<WebpAtlas> atlas = instance ? instance->Get<WebpAtlas>() : nullptr;
    if (!atlas) {
        return nullptr;
    }
    atlas->InitAtlas();
    // Registered under the name of the WebP file, not under `name`. The two have to be equal, or
    // InitAtlas will not find what it has just created.
    AddAtlas(atlas->GetWebpAtlasName(), atlas);
    // SetCompress adds a user that no sprite releases, so ordinary releases that match their
    // requests never bring the count to zero.
    if (group == AtlasGroupType::None && IsCompressAtlas(name)) {
        atlas->SetCompress(IsHighQualityAtlas(name));
    }
    return atlas;
}

Ref<WebpAtlas> WebpAtlasManager::InitAtlas(const std::string& name, AtlasGroupType group) {
    // Atlases are looked up by name alone. `group` matters only on creation, so names have to be
    // unique across groups.
    if (!HasAtlas(name)) {
        CreateAtlas(name, group);
    }
    return GetAtlas(name);
}

Ref<WebpAtlas> WebpAtlasManager::GetAtlas(const std::string& name) const {
    const auto found = _atlases.find(name);
    return found == _atlases.end() ? nullptr : found->second;
}

void WebpAtlasManager::AddAtlas(const std::string& name, const Ref<WebpAtlas>& atlas) {
    if (HasAtlas(name)) {
        Log::Error("has atlas exist! {}", name);
    } else {
        _atlases[name] = atlas;
    }
}

void WebpAtlasManager::ReleaseAtlas(const std::string& name) {
    if (const Ref<WebpAtlas> atlas = GetAtlas(name)) {
        atlas->RemoveTexture();
    }
    _atlases.erase(name);
}

void WebpAtlasManager::DestoryAtlas(const std::string& name) {
    // The key is built for group None. Emptying the entry before the instance is destroyed lets
    // CreateAtlas instantiate the template afresh.
    if (const Ref<GameObject> instance = std::exchange(_instances[GetAtlasAABKey(name)], nullptr)) {
        instance->Destroy();
    }
}

void WebpAtlasManager::Dispose() {
    // The atlases stay registered here; only their sheets are dropped.
    for (const auto& [name, atlas] : _atlases) {
        if (atlas) {
            atlas->RemoveTexture();
        }
    }
}

}  // namespace Game
