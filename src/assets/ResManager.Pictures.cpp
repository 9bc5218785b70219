/*
 * Finds pictures by key or name, as plain sprites, as goal assets or as sprites in the game atlas,
 * and warms up pictures ahead of use. The atlas getters look for a packed sprite first and add one
 * only when that fails. For warming up, AddPrepareWebpKey notes a key and queues its data, and
 * RunLoading starts the routine that works through the noted keys in order.
 */
#include "assets/ResManager.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "assets/atlases/components/ElementSprites.h"
#include "assets/atlases/components/ResWebpArray.h"
#include "engine/render/Pictures.h"

namespace Game {
namespace {

DynamicAtlas& GameAtlas() {
    return DynamicAtlasMgr::Instance().GetDynamicAtlasByType(DynamicAtlasType::Game);
}

std::string GoalKey(int goalType) {
    return Strings::Format("Goals/Icon/{0}.bytes", goalType);
}

}  // namespace

TexturePtr ResManager::GetWebpTexture(const std::string& key) {
    const SpritePtr picture = Pictures::Get(key);
    if (!picture) {
        Log::Info("GetWebpTexture fail -> {}", key);
    }
    return picture ? picture->texture : nullptr;
}

SpritePtr ResManager::GetWebpSprite(const std::string& key) {
    const SpritePtr picture = Pictures::Get(key);
    if (!picture) {
        Log::Info("GetWebpSprite fail -> {}", key);
    }
    // A copy, so that the border set by GetWebpSpriteByBoard does not alter the sprite that
    // Pictures handed out.
    return picture ? std::make_shared<Sprite>(*picture) : nullptr;
}

SpritePtr ResManager::GetWebpSpriteByBoard(const std::string& key, Border border) {
    const SpritePtr sprite = GetWebpSprite(key);
    if (sprite) {
        // Scales the border to the density of the picture: at twice kPixelsPerUnit, a border of 10
        // becomes 20.
        sprite->border = border * (sprite->pixelsPerUnit / kPixelsPerUnit);
    }
    return sprite;
}

void ResManager::ReloadGameBg(const std::string& key) {
    // When the picture cannot be had, the current background stays.
    if (SpritePtr background = Pictures::Get(key)) {
        GameBgSprite = std::move(background);
    }
}

DataAssetPtr ResManager::GetGoalAsset(int goalType) {
    // Type 0 means no goal and loads nothing. Other types load on the spot if PrepareGoalAsset has
    // not had them loaded ahead.
    return goalType != 0 ? Instance().TextAssetGroup.GetOrWait(GoalKey(goalType)) : nullptr;
}

void ResManager::PrepareGoalAsset(int goalType) {
    if (goalType != 0) {
        Instance().TextAssetGroup.TryPrepare(GoalKey(goalType));
    }
}

SpritePtr ResManager::GetGameAtlasSprite(const std::string& key) {
    const DataAssetPtr asset = Instance().TextAssetGroup.GetOrWait(key);
    const SpritePtr packed = asset ? GameAtlas().GetSprite(asset->Name) : nullptr;
    // The fallback asks for the asset again, but GetOrWait by now finds the key held.
    return packed ? packed : TryGetGameAtlasSprite(key);
}

SpritePtr ResManager::TryGetGameAtlasSprite(const std::string& key) {
    const DataAssetPtr asset = Instance().TextAssetGroup.GetOrWait(key);
    return asset ? GameAtlas().TryGetSingleSprite(asset) : nullptr;
}

SpritePtr ResManager::GetElementSprite(const std::string& name, Vec2 pivot) {
    if (SpritePtr packed = GameAtlas().GetSprite(name)) {
        return packed;
    }
    const Ref<GameObject> holder = InstantiateObject(AddressableRes::WebpElements);
    const Ref<ResWebpElements> elements = holder ? holder->Get<ResWebpElements>() : nullptr;
    // Tested before the lookup below, since at() throws for an unknown name.
    if (!elements || !elements->WebpFiles.contains(name)) {
        return nullptr;
    }
    return GameAtlas().CreateSprite(elements->WebpFiles.at(name), pivot);
}

void ResManager::LoadCustomText(const std::string& name, DynamicAtlasType atlasType) {
    const Ref<GameObject> font = PrefabInstantiate("Fonts/Custom/" + name);
    if (const Ref<ResWebpArray> characters = font ? font->Get<ResWebpArray>() : nullptr) {
        characters->InitResources(atlasType);
    }
}

void ResManager::AddPrepareWebpKey(const std::string& key) {
    _prepareWebpList.push_back(key);
    TextAssetGroup.TryPrepare(key);
}

void ResManager::RunLoading() {
    // The list is tested first, so an empty one does not set the flag with no routine to clear it.
    if (!_prepareWebpList.empty() && !std::exchange(_isWarmingUp, true)) {
        StartRoutine(WarmUpPictures());
    }
}

Routine ResManager::WarmUpPictures() {
    while (!_prepareWebpList.empty()) {
        co_await EndOfFrame();
        // A copy, because pop_front destroys the entry.
        const std::string key = _prepareWebpList.front();
        // A key still queued or loading stays at the front and is tried again after the next
        // frame, so later keys wait behind it.
        const bool isLoaded = TextAssetGroup.IsLoadFinish(key);
        if (isLoaded) {
            // Called only to have the picture fetched early; the sprite itself is dropped.
            GetWebpSprite(key);
        }
        // A picture that failed to load must not hold up those behind it.
        if (isLoaded || !TextAssetGroup.HasPreparing(key)) {
            _prepareWebpList.pop_front();
        }
    }
    // Lets a later RunLoading start the routine again for new keys.
    _isWarmingUp = false;
    Log::Info("AyncLoading Run Finish!!");
}

}  // namespace Game
