#pragma once

#include <functional>
#include <map>

#include "assets/atlases/DynamicAtlasPage.h"
#include "assets/pictures/WebpUtil.h"

namespace Game {

/// Where a picture lies in a dynamic atlas, in pixels of its page.
struct SaveTextureData {
    int TexIndex = -1;
    int ReferenceCount = 0;
    float Scale = 1;
    Engine::Rect Rect{};
    Vec2 Pivot = WebpUtil::kCenter;
    Engine::Border Border;
};

/// Told the page's texture, the picture's name and its placement, before the placing call returns.
using OnCallBackTexRect = std::function<void(const TexturePtr&, const std::string&, SaveTextureData&)>;

/// Packs pictures into a few large pages at run time. Pictures are known by their asset's name; placements and the
/// sprites cut from them count their users separately.
class DynamicAtlas {
public:
    /// The size is that before the device's scaling.
    DynamicAtlas(int width, int height, std::string name, bool isHighQuality = false);

    Action<> OnResetAtlas;

    float GetScale() const;
    const std::string& Name() const { return _name; }
    DynamicAtlasPage& Page1() const { return *_pageList.at(0); }
    int PageCount() const { return static_cast<int>(_pageList.size()); }
    void SetRecycleTexture(bool on) { _isRecycleTexture = on; }

    /// A new placement starts with one reference; an existing one gains one only when there is a callback.
    void CopyTextureFromAsset(const DataAssetPtr& asset, Vec2 pivot, Border border, float scale,
                              const OnCallBackTexRect& callback = {});
    void SetTextureNoApply(const DataAssetPtr& asset) {
        CopyTextureFromAsset(asset, WebpUtil::kCenter, {}, GetScale());
    }
    void GetTeture(const std::string& key, const OnCallBackTexRect& callback);
    void SetTexture(const TexturePtr& texture, Vec2 pivot, Border border, float scale,
                    const OnCallBackTexRect& callback);
    bool HasTexture(const std::string& name) const { return _usingTexture.contains(name); }
    /// With `clearRange`, another picture of the same size may take the place.
    void RemoveTexture(const std::string& name, bool clearRange);

    SpritePtr CreateSprite(const DataAssetPtr& asset, Vec2 pivot = WebpUtil::kCenter);
    bool TextureToSprite(const std::string& name);
    SpritePtr GetSingleSprite(const std::string& name) { return FindSprite(name, 1); }
    SpritePtr GetSingleSpriteNoRetain(const std::string& name) { return FindSprite(name, 0); }
    /// Cuts the sprite when there is none yet, and only then adds a reference.
    SpritePtr GetSprite(const std::string& name);
    SpritePtr GetSpriteNoRetain(const std::string& name);
    SpritePtr TryGetSingleSprite(const DataAssetPtr& asset);
    /// True when that was the last reference, and the picture was removed.
    bool ReleaseSprite(const DataAssetPtr& asset);
    bool ReleaseSprite(const std::string& name);
    void RemoveSprite(const std::string& name) { _atlasSprites.erase(name); }

    bool HasUseAtlas() const;
    void ApplyTexture();
    void ResetAtlas(bool clearColor);
    void Clear();
    void RecyleTexture();
    void Destroy();
    void Dump() const;

private:
    struct WebpSpriteInfo {
        SpritePtr Sprite;
        int RefCount = 0;
    };

    /// False when the picture is not placed yet.
    bool ShareExisting(const std::string& name, const OnCallBackTexRect& callback);
    /// Reserves the room and records it, still without a reference; none when no page can hold the picture.
    SaveTextureData* Place(const std::string& name, Vec2i size, Vec2 pivot, Border border, float scale);
    std::optional<IntegerRectangle> InsertArea(int width, int height, int& pageIndex);
    void FinishPlacing(const std::string& name, bool isApply, const OnCallBackTexRect& callback);
    void CreateNewPage();
    SpritePtr FindSprite(const std::string& name, int references);

    std::string _name;
    bool _isHighQuality;
    bool _isRecycleTexture = false;
    Vec2i _pageSize;
    std::vector<std::shared_ptr<DynamicAtlasPage>> _pageList;
    std::map<std::string, SaveTextureData> _usingTexture;
    std::map<std::string, WebpSpriteInfo> _atlasSprites;
};

}  // namespace Game
