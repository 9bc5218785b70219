#include "merge/view/ChessPicture.h"

#include "assets/ResManager.h"
#include "merge/config/ChessConf.h"
#include "merge/state/MergeHelper.h"
#include "merge/state/MergeHooks.h"

namespace Game {

void ChessPicture::SetChessId(int id) {
    if (_chessId != -1) {
        ReleaseSprite();
    }
    _chessId = id;
    UpdateSprite();
}

void ChessPicture::SetChessId(int id, int phase) {
    if (_chessId != -1) {
        ReleaseSprite();
    }
    _chessId = id;
    if (phase == 0) {
        UpdateSprite();
        return;
    }
    _phase = phase;
    UpdateSpriteByphase();
}

void ChessPicture::SetChessId(int id, bool isFinishRequire) {
    if (_chessId != -1) {
        ReleaseSprite();
    }
    _chessId = id;
    UpdateSpriteByFinishRequire(isFinishRequire);
}

void ChessPicture::SetOpenJboxChessId(int id) {
    if (_chessId != -1) {
        ReleaseSprite();
    }
    _chessId = id;
    UpdateOpenJboxSprite();
}

void ChessPicture::ReleaseSprite() {
    DynamicAtlasMgr& atlases = DynamicAtlasMgr::Instance();
    const bool hasAtlas =
        _atlasType == DynamicAtlasType::Common ? atlases.HasCommonAtlas() : atlases.HasAtlas(_atlasType);
    if (const SpritePtr& shown = Shown(); shown && hasAtlas) {
        atlases.GetDynamicAtlasByType(_atlasType).ReleaseSprite(shown->name);
        Show(nullptr);
    }
}

bool ChessPicture::IsShowing(std::string_view assetKey) const {
    assetKey.remove_prefix(assetKey.rfind('/') + 1);
    const SpritePtr& shown = Shown();
    return shown && shown->name == assetKey.substr(0, assetKey.rfind('.'));
}

std::string ChessPicture::KeyOf(int id) {
    // An event's own items are not in the merge game's table.
    if (std::string picture = MergeHooks::EventPicture(id); !picture.empty()) {
        return picture;
    }
    return ChessConf::Get().IsErrorChess(id) ? std::string() : MergeHelper::GetSpritePathById(id);
}

std::string ChessPicture::KeyOf(int id, int phase) {
    return ChessConf::Get().IsErrorChess(id) ? std::string() : MergeHelper::GetSpritePathByPhase(id, phase);
}

std::string ChessPicture::KeyOf(int id, bool isFinishRequire) {
    return ChessConf::Get().IsErrorChess(id) ? std::string()
                                             : MergeHelper::GetSpritePathByFinishRequire(id, isFinishRequire);
}

std::string ChessPicture::OpenJboxKeyOf(int id) {
    return ChessConf::Get().IsErrorChess(id) ? std::string() : MergeHelper::GetSpritePathByOpenJBox(id);
}

DataAssetPtr ChessPicture::AssetOf(const std::string& key) {
    return key.empty() ? nullptr : ResManager::Instance().TextAssetGroup.GetOrWait(key);
}

void ChessPicture::ShowKey(const std::string& key) {
    if (Shown()) {
        return;
    }
    DynamicAtlas& atlas = DynamicAtlasMgr::Instance().GetDynamicAtlasByType(_atlasType);
    if (const DataAssetPtr asset = AssetOf(key)) {
        Show(atlas.TryGetSingleSprite(asset));
    }
}

void ChessPicture::Awake() {
    if (_releaseType == TextureReleaseType::Destroy && _chessId != -1 && ShowsWhenMade()) {
        UpdateSprite();
    }
}

void ChessPicture::OnEnable() {
    if (_releaseType == TextureReleaseType::None && _chessId != -1) {
        UpdateSprite();
    }
}

void ChessPicture::OnDisable() {
    if (_releaseType == TextureReleaseType::None) {
        ReleaseSprite();
    }
}

void ChessPicture::OnDestroy() {
    if (_releaseType == TextureReleaseType::Destroy) {
        ReleaseSprite();
    }
}

void ChessPicture::Expose(Fields& fields) {
    fields("chessId", _chessId);
    fields("phase", _phase);
    fields("atlasType", _atlasType);
    fields("releaseType", _releaseType);
}

}  // namespace Game
