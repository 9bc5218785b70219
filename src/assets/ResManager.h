#pragma once

#include <deque>

#include "assets/AddressableRes.h"
#include "assets/SceneResource.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "framework/runtime/OrderedHooks.h"
#include "framework/runtime/Singleton.h"

namespace Game {

enum class AlertType : int;
enum class DynamicAtlasType : int;

/// The run's owner of loaded assets. A missing asset is a content error, and gives an empty result.
class ResManager final : public Component, public PersistentSingleton<ResManager> {
public:
    /// What the home screen will want next, in the order in which to load it.
    struct Prefetch {
        std::vector<std::string> Instances;
        std::vector<std::string> Templates;
    };

    AssetsGroup<Template> PrefabGroup;
    AssetsGroup<DataAsset> TextAssetGroup;
    InstantiateGroup InstantiatesGroup{"InstantiateRoot"};
    AssetsGroup<Material> MaterialGroup;
    AssetsGroup<AudioClip> AudioGroup;

    SceneResource MergeGameResource{"Merge"};
    SceneResource HomePageResource{"HomePage"};
    SceneResource PuzzleGameResource{"Puzzle"};
    SceneResource MusicHouseAssets{"MusicHouse"};

    /// Features add their keys here.
    OrderedHooks<Prefetch&> OnListPrefetch;

    /// A new instance, which the caller owns.
    static Ref<GameObject> PrefabInstantiate(const std::string& key, const Ref<GameObject>& parent = nullptr);
    static bool TryPreparePrefab(const std::string& key) { return Instance().PrefabGroup.TryPrepare(key); }
    static bool IsPrefabLoaded(const std::string& key) { return Instance().PrefabGroup.IsLoadFinish(key); }
    static void ReleasePrefab(const std::string& key);

    /// The one kept instance, which the caller borrows.
    static Ref<GameObject> InstantiateObject(const std::string& key);
    static bool TryPrepareInstantiate(const std::string& key) { return Instance().InstantiatesGroup.TryPrepare(key); }
    static void RecycleInstantiate(const std::string& key);
    static void RecycleInstantiate(const Ref<GameObject>& instance);
    static void ReleaseInstantiate(const std::string& key);
    static void PrepareView(AlertType alertType);

    static MaterialPtr GetMaterial(const std::string& key) { return Instance().MaterialGroup.GetOrWait(key); }
    static const SpritePtr& DefaultSprite() { return Sprite::White(); }
    static TexturePtr GetWebpTexture(const std::string& key);
    /// A new sprite over the shared texture.
    static SpritePtr GetWebpSprite(const std::string& key);
    static SpritePtr GetWebpSpriteByBoard(const std::string& key, Border border);

    static std::shared_ptr<DataAsset> GetGoalAsset(int goalType);
    static void PrepareGoalAsset(int goalType);

    /// These pack the picture into the game atlas when it is not there yet.
    static SpritePtr GetGameAtlasSprite(const std::string& key);
    static SpritePtr TryGetGameAtlasSprite(const std::string& key);
    static SpritePtr GetElementSprite(const std::string& name, Vec2 pivot = Vec2(0.5f));
    /// Packs the characters of a picture font.
    static void LoadCustomText(const std::string& name, DynamicAtlasType atlasType);

    /// Queues a picture, and starts taking in the queued ones at one a frame.
    void AddPrepareWebpKey(const std::string& key);
    void RunLoading();

    /// The level's background, and its change.
    SpritePtr GameBgSprite;
    void ReloadGameBg(const std::string& key);

    /// The home prefetch. The home scene starts it and does not wait for it.
    Routine WaitLoadResources();
    static bool IsTurntableOpen();
    void ReleaseHomePage();
    /// Drops the popups kept for their next opening, whose texts were written in the language of their last one.
    void ReleaseParkedViews();
    void ClearAllGroup();

    // The merge scene's canvas is kept between visits.
    Ref<GameObject> MergeCanvasGo;
    Ref<GameObject> BuildCanvasTF;
    Ref<GameObject> CurrentMergeView;
    void SetMergeCanvas(const Ref<GameObject>& canvas);
    Ref<GameObject> ShowBuildView(const std::string& key);
    void HideBuildView();
    void RecycleMergeView(const Ref<GameObject>& view);
    void RecycleMergeCanvas();
    void ReleaseMergeCanvas();
    void ReleaseMergeScene();

private:
    Routine WarmUpPictures();

    std::deque<std::string> _prepareWebpList;
    bool _isWarmingUp = false;
};

}  // namespace Game
