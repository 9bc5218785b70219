/*
 * Keeps sprite sheets in memory while they have owners and serves their sprites by name. Loads go
 * through Retain, which reads the sheet for its first owner, and unloads through Release, which
 * drops it with its last. Addressable and resource sheets are counted in separate maps, but both
 * feed the one name index that GetSpriteAtlas searches.
 */
#include "framework/widgets/pictures/ZDSpriteAtlasCache.h"

#include <utility>

#include "engine/render/Pictures.h"

namespace Zendal3D {

namespace {

std::vector<SpritePtr> ReadSheet(const std::string& key) {
    // "Common/Common.png" becomes "Common/Common/". The closing slash keeps out a neighbour such
    // as "Common/Common2/".
    const std::string folder = key.substr(0, key.rfind('.')) + '/';
    const std::vector<std::string>& paths = Catalogue::Paths();
    std::vector<SpritePtr> sprites;
    // The binary search needs the catalogue's paths in sorted order. Paths with the same prefix
    // then lie side by side, so the loop can stop at the first that differs.
    for (auto path = std::ranges::lower_bound(paths, folder); path != paths.end() && path->starts_with(folder);
         ++path) {
        if (SpritePtr sprite = Pictures::Find(*path)) {
            sprites.push_back(std::move(sprite));
        }
    }
    return sprites;
}

}  // namespace

void ZDSpriteAtlasCache::LoadCommonSpriteAtlasAssets() {
    if (!std::exchange(_didLoadedCommAssets, true)) {
        LoadSpriteAtlasAsset("Common/Common.png");
    }
}

void ZDSpriteAtlasCache::LoadSpriteAtlasAsset(const std::string& assetAddress) {
    if (assetAddress.empty()) {
        return;
    }
    // Tested before operator[] below, which would otherwise leave an empty entry for a missing
    // sheet.
    if (!_addressableSpriteAtlas.contains(assetAddress) && ReadSheet(assetAddress).empty()) {
        Log::Write(Log::Level::Warning,
                   "ZDSpriteAtlasCache: LoadSpriteAtlas: Asset '" + assetAddress + "' isn't found");
        return;
    }
    Retain(_addressableSpriteAtlas[assetAddress], assetAddress);
}

void ZDSpriteAtlasCache::LoadSpriteAtlasFromResources(const std::string& assetFile) {
    if (!assetFile.empty()) {
        // The count is kept under the bare name and only the reading uses the extension, so unload
        // with the same bare name.
        Retain(_resourcesSpriteAtlas[assetFile], assetFile + ".png");
        Log::Write(Log::Level::Info, "ZDSpriteAtlasCache LoadSpriteAtlasFromResources==> " + assetFile);
    }
}

void ZDSpriteAtlasCache::UnloadSpriteAtlasFromResources(const std::string& assetFile) {
    if (Release(_resourcesSpriteAtlas, assetFile)) {
        Log::Write(Log::Level::Info, "ZDSpriteAtlasCache UnloadSpriteAtlasFromResources==> " + assetFile);
    }
}

SpritePtr ZDSpriteAtlasCache::GetSpriteAtlas(std::string_view atlasName) const {
    if (const auto found = _spriteAtlas.find(atlasName); found != _spriteAtlas.end()) {
        return found->second;
    }
    if (SpritePtr loose = Pictures::Find(atlasName)) {
        return loose;
    }
    Log::Write(Log::Level::Warning,
               "ZDSpriteAtlasCache: GetSpriteAtlas: Atlas '" + std::string(atlasName) + "' isn't found");
    return nullptr;
}

void ZDSpriteAtlasCache::Retain(SpriteAtlasAsset& sheet, const std::string& key) {
    // A new entry starts at 0, so only the first owner gets past this line.
    if (++sheet.ResReference > 1) {
        return;
    }
    sheet.Sprites = ReadSheet(key);
    for (const SpritePtr& sprite : sheet.Sprites) {
        _spriteAtlas[sprite->name] = sprite;
    }
}

bool ZDSpriteAtlasCache::Release(Sheets& sheets, const std::string& key) {
    const auto sheet = sheets.find(key);
    // Each load needs its own unload: after two loads the first release takes the count from 2 to
    // 1 and stops here.
    if (sheet == sheets.end() || --sheet->second.ResReference > 0) {
        return false;
    }
    for (const SpritePtr& sprite : sheet->second.Sprites) {
        _spriteAtlas.erase(sprite->name);
    }
    // Comes last, because the loop above still reads the sprite list inside this entry.
    sheets.erase(sheet);
    return true;
}

}  // namespace Zendal3D
