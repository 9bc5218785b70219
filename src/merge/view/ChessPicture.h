#pragma once

#include "assets/atlases/DynamicAtlasMgr.h"
#include "assets/pictures/components/PictureComponent.h"
#include "engine/render/Sprite.h"
#include "framework/Prelude.h"

namespace Game {

/// Shows a merge item by id. The pictures are packed into a dynamic atlas and counted by name, so all items of one
/// kind share one packed sprite; a picture is packed in the frame that first needs it. Each component holds one use
/// of the sprite it shows, until its item changes or, by its release type, it is disabled or destroyed.
class ChessPicture : public Component {
public:
    int ChessId() const { return _chessId; }
    int Phase() const { return _phase; }
    DynamicAtlasType AtlasType() const { return _atlasType; }
    TextureReleaseType ReleaseType() const { return _releaseType; }

    void SetChessId(int id);
    /// Phase 0 is the plain look.
    void SetChessId(int id, int phase);
    void SetChessId(int id, bool isFinishRequire);
    void SetOpenJboxChessId(int id);

    /// Shows another picture than the item's own, by its key. Like every update, it does nothing while a picture
    /// shows: the one on show is replaced only after `ReleaseSprite`.
    void UpdateSprite(const std::string& assetKey) { ShowKey(assetKey); }
    void UpdateSprite() { ShowKey(KeyOf(_chessId)); }
    virtual void UpdateSpriteByphase() { ShowKey(KeyOf(_chessId, _phase)); }
    void UpdateSpriteByFinishRequire(bool isFinishRequire) { ShowKey(KeyOf(_chessId, isFinishRequire)); }
    void UpdateOpenJboxSprite() { ShowKey(OpenJboxKeyOf(_chessId)); }
    /// Whether the picture of that catalogue key is on show.
    bool IsShowing(std::string_view assetKey) const;
    /// Gives the use of the picture on show back to the atlas, and shows none.
    virtual void ReleaseSprite();

    /// The picture's data asset, loaded at once when it is not loaded yet; none for an item without a picture.
    static DataAssetPtr GetTextAsset(int id) { return AssetOf(KeyOf(id)); }
    static DataAssetPtr GetTextAsset(int id, int phase) { return AssetOf(KeyOf(id, phase)); }
    static DataAssetPtr GetTextAsset(int id, bool isFinishRequire) { return AssetOf(KeyOf(id, isFinishRequire)); }
    static DataAssetPtr GetTextOpenJboxAsset(int id) { return AssetOf(OpenJboxKeyOf(id)); }

    void Expose(Fields& fields) override;

protected:
    virtual const SpritePtr& Shown() const = 0;
    virtual void Show(SpritePtr sprite) = 0;
    /// Whether a component that keeps its picture while it exists shows its item as soon as it is made.
    virtual bool ShowsWhenMade() const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static std::string KeyOf(int id);
    static std::string KeyOf(int id, int phase);
    static std::string KeyOf(int id, bool isFinishRequire);
    static std::string OpenJboxKeyOf(int id);
    static DataAssetPtr AssetOf(const std::string& key);
    /// Stops at anything missing, leaving nothing on show.
    void ShowKey(const std::string& key);

    int _chessId = -1;
    int _phase = -1;
    DynamicAtlasType _atlasType = DynamicAtlasType::Game;
    TextureReleaseType _releaseType = TextureReleaseType::None;
};

}  // namespace Game
