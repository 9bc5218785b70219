/*
 * Puts sprites on a world node through its SpriteRenderer, found by picture path, by sprite name
 * or handed over directly. Each lookup that succeeds goes through SetSprite, which also updates
 * ContentSize. One that fails leaves the present sprite in place.
 */
#include "framework/widgets/pictures/ZDSprite.h"

#include "engine/render/Pictures.h"
#include "framework/widgets/pictures/ZDSpriteAtlasCache.h"

namespace Zendal3D {

Ref<ZDSprite> ZDSprite::CreateWithAtlasName(std::string_view atlasName, std::string_view name) {
    Ref<ZDSprite> node = Create(name);
    node->InitWithAtlasName(atlasName);
    return node;
}

Ref<ZDSprite> ZDSprite::CreateWithFileName(const std::string& fileName, std::string_view name) {
    Ref<ZDSprite> node = Create(name);
    node->InitWithFileName(fileName);
    return node;
}

Ref<ZDSprite> ZDSprite::CreateWithSprite(const SpritePtr& sprite) {
    // Checked first because the node takes its name from the sprite.
    if (!sprite) {
        return nullptr;
    }
    Ref<ZDSprite> node = Create(sprite->name);
    node->SetSprite(sprite);
    return node;
}

void ZDSprite::InitWithAtlasName(std::string_view atlas) {
    GetSpriteRenderer().DrawMode = SpriteDrawMode::Simple;
    SetAtlasName(atlas);
}

void ZDSprite::InitWithFileName(const std::string& file) {
    GetSpriteRenderer().DrawMode = SpriteDrawMode::Simple;
    if (const SpritePtr sprite = Pictures::Find(file)) {
        SetSprite(sprite);
    } else {
        // Tells a path that the catalogue holds but that gives no sprite from a path it lacks.
        const char* reason = Catalogue::Contains(file) ? "' is not sprite" : "' is not exist";
        Log::Write(Log::Level::Info, "ZDSprite InitWithFileName Fail: file '" + file + reason);
    }
}

void ZDSprite::SetSprite(const SpritePtr& sprite) {
    GetSpriteRenderer().SetSprite(sprite);
    // Null clears the renderer's sprite, but ContentSize keeps its last value.
    if (sprite) {
        ContentSize = sprite->Size();
    }
}

void ZDSprite::SetAtlasName(std::string_view atlasName) {
    if (const SpritePtr sprite =
            atlasName.empty() ? nullptr : ZDSpriteAtlasCache::Instance().GetSpriteAtlas(atlasName)) {
        SetSprite(sprite);
    }
}

void ZDSprite::SetOpacity(float opacity) {
    // The colour is read, changed and written back whole so that red, green and blue survive a
    // change of opacity.
    Color color = GetSpriteRenderer().GetColor();
    color.a = opacity;
    GetSpriteRenderer().SetColor(color);
}

void ZDSprite::SetSortingLayerName(std::string_view layerName) {
    GetSpriteRenderer().SetSortingLayerName(layerName);
}

}  // namespace Zendal3D
