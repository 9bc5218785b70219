/*
 * Caches sprites by key on top of ResManager, and drops them after the scene's instances when the
 * scene is left.
 */
#include "assets/SceneResource.h"

#include "assets/ResManager.h"

namespace Game {

SpritePtr SceneResource::GetWebpSprite(const std::string& key) {
    // An unknown key gets an empty entry here. If loading yields nothing the entry stays empty,
    // and the next call tries again.
    SpritePtr& sprite = _webpSprites[key];
    return sprite ? sprite : sprite = ResManager::GetWebpSprite(key);
}

SpritePtr SceneResource::GetWebpSpriteByBoard(const std::string& key, Border border) {
    SpritePtr& sprite = _webpSprites[key];
    return sprite ? sprite : sprite = ResManager::GetWebpSpriteByBoard(key, border);
}

void SceneResource::DestoryTexture(const std::string& key) {
    Log::Info("DestoryTexture: {}", key);
    _webpSprites.erase(key);
}

void SceneResource::Destory() {
    InstantiatesGroup.ReleaseAll();
    _webpSprites.clear();
}

Routine SceneResource::DestoryAsync() {
    // The routine resumes on this object's members, so the object must outlive it.
    co_await EndOfFrame();
    InstantiatesGroup.ReleaseAll();
    co_await EndOfFrame();
    _webpSprites.clear();
    co_await EndOfFrame();
}

}  // namespace Game
