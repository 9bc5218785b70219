/*
 * Places pictures on shared pages and cuts sprites from them. A picture is first looked up by
 * name; if it is new, InsertArea finds room, Place records it, the pixels are written and
 * FinishPlacing gives it its first reference and calls back. Sprites are cut later from that
 * record and carry their own count; when it reaches zero, one reference of the placement is given
 * up. Once the last placement is gone, the pages are reset or, in recycling mode, let go.
 */
#include "assets/atlases/DynamicAtlas.h"

#include <algorithm>

#include "app/util/LogHelp.h"
#include "assets/Device.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "engine/catalogue/Catalogue.h"

namespace Game {

namespace {

constexpr int kPadding = 4;

}  // namespace

// GetScale() reads _isHighQuality inside the initializer list, so that member must stay declared
// before _pageSize.
DynamicAtlas::DynamicAtlas(int width, int height, std::string name, bool isHighQuality)
    : _name(std::move(name)), _isHighQuality(isHighQuality), _pageSize(WebpUtil::Scaled({width, height}, GetScale())) {
    // Rounds odd sides up to even ones: 1365 becomes 1366, while 1366 stays.
    _pageSize += _pageSize % 2;
    CreateNewPage();
}

float DynamicAtlas::GetScale() const {
    return _isHighQuality ? Device::GetUIWebpScale() : Device::GetWebpScale();
}

void DynamicAtlas::CopyTextureFromAsset(const DataAssetPtr& asset, Vec2 pivot, Border border, float scale,
                                        const OnCallBackTexRect& callback) {
    if (!asset) {
        LogHelp::Error("CopyTextureFromAsset textAsset is null");
        return;
    }
    const std::string& name = asset->Name;
    if (ShareExisting(name, callback)) {
        return;
    }
    const auto size = WebpUtil::DecodedSize(asset, scale, "LoadSprite Error : ");
    // The callback is not called when the size cannot be read or no room is found. The record
    // pointer stays good during decoding because map entries do not move.
    if (const SaveTextureData* record = size ? Place(name, *size, pivot, border, scale) : nullptr) {
        Texture& page = *_pageList[record->TexIndex]->GetTexture();
        WebpUtil::DecodeInto(asset, page, record->Rect.min, scale, false);
        FinishPlacing(name, true, callback);
    }
}

void DynamicAtlas::GetTeture(const std::string& key, const OnCallBackTexRect& callback) {
    // Looks for the placement first, so that a picture already on a page does not load its asset
    // again.
    if (const DataAssetPtr asset = ShareExisting(key, callback) ? nullptr : Catalogue::Load<DataAsset>(key)) {
        CopyTextureFromAsset(asset, WebpUtil::kCenter, {}, GetScale(), callback);
    }
}

void DynamicAtlas::SetTexture(const TexturePtr& texture, Vec2 pivot, Border border, float scale,
                              const OnCallBackTexRect& callback) {
    constexpr int kBleed = 2;
    if (!texture || texture->Width() > _pageSize.x || texture->Height() > _pageSize.y) {
        Log::Info("{}", texture ? "Texture is too big" : "Texture is Null");
        // Unlike the asset path, a refusal is reported to the callback, with a null texture, an
        // empty name and a record whose TexIndex is -1.
        if (SaveTextureData zero; callback) {
            callback(nullptr, "", zero);
        }
        return;
    }
    if (ShareExisting(texture->Name, callback)) {
        return;
    }
    const Vec2i size{texture->Width(), texture->Height()};
    if (const SaveTextureData* record = Place(texture->Name, size, pivot, border, scale)) {
        const Vec2i at(record->Rect.min);
        _pageList[record->TexIndex]->GetTexture()->Write({at.x, at.y, size.x, size.y}, texture->Snapshot(), kBleed);
        // Outside a batch this only marks the page as written; the upload waits for a later
        // ApplyTexture.
        FinishPlacing(texture->Name, false, callback);
    }
}

void DynamicAtlas::RemoveTexture(const std::string& name, bool clearRange) {
    // Gives up one reference, and removes the picture only when none is left: a count of 2 drops
    // to 1 and everything stays.
    if (const auto found = _usingTexture.find(name);
        found != _usingTexture.end() && --found->second.ReferenceCount <= 0) {
        // The area is handed back before the erase below, which destroys the record holding its
        // rectangle.
        if (clearRange) {
            _pageList.at(found->second.TexIndex)->RecycleTextureArea(found->second.Rect);
        }
        _atlasSprites.erase(name);
        _usingTexture.erase(found);
    }
    if (_usingTexture.empty()) {
        // Clear also lets the pages go and tells the listeners of OnResetAtlas; ResetAtlas keeps
        // the pages for new pictures.
        _isRecycleTexture ? Clear() : ResetAtlas(false);
    }
}

SpritePtr DynamicAtlas::CreateSprite(const DataAssetPtr& asset, Vec2 pivot) {
    const std::string name = asset ? asset->Name : std::string();
    // An existing sprite is refused rather than shared; TryGetSingleSprite is the call that
    // accepts both cases.
    if (_atlasSprites.contains(name)) {
        Log::Error("CreateSprite exist!!: {}", name);
        return nullptr;
    }
    CopyTextureFromAsset(asset, pivot, {}, GetScale());
    if (!TextureToSprite(name)) {
        Log::Error("TextureToSprite Fail: {}", name);
        return nullptr;
    }
    return GetSingleSprite(name);
}

bool DynamicAtlas::TextureToSprite(const std::string& name) {
    const auto found = _usingTexture.find(name);
    if (found == _usingTexture.end()) {
        return false;
    }
    const SaveTextureData& record = found->second;
    // The pixels per unit shrink with the picture, so its shown size stays the same: at scale 0.5
    // a picture 200 pixels wide takes 100 on the page, at half the pixels per unit.
    const SpritePtr sprite = Sprite::Create(_pageList.at(record.TexIndex)->GetTexture(), record.Rect, record.Pivot,
                                            record.Scale * kPixelsPerUnit, record.Border);
    sprite->name = name;
    // The new entry starts with no references; callers that retain the sprite add theirs through
    // FindSprite.
    _atlasSprites[name] = {sprite};
    return true;
}

SpritePtr DynamicAtlas::GetSprite(const std::string& name) {
    const bool isNew = !_atlasSprites.contains(name) && TextureToSprite(name);
    return FindSprite(name, isNew ? 1 : 0);
}

SpritePtr DynamicAtlas::GetSpriteNoRetain(const std::string& name) {
    if (name.empty()) {
        LogHelp::Error("GetSpriteNoRetain not textAsset");
        return nullptr;
    }
    return _atlasSprites.contains(name) || TextureToSprite(name) ? FindSprite(name, 0) : nullptr;
}

SpritePtr DynamicAtlas::TryGetSingleSprite(const DataAssetPtr& asset) {
    if (!asset) {
        LogHelp::Error("TryGetSingleSprite not textAsset");
        return nullptr;
    }
    const SpritePtr sprite = GetSingleSprite(asset->Name);
    // The caller holds one reference either way: a found sprite gains one, and a created one
    // starts with one.
    return sprite ? sprite : CreateSprite(asset);
}

bool DynamicAtlas::ReleaseSprite(const DataAssetPtr& asset) {
    if (!asset) {
        LogHelp::Error("ReleaseSprite not textAsset");
    }
    return asset && ReleaseSprite(asset->Name);
}

bool DynamicAtlas::ReleaseSprite(const std::string& name) {
    if (name.empty()) {
        LogHelp::Error("ReleaseSprite name null");
    }
    const auto found = _atlasSprites.find(name);
    // Only a count that lands exactly on zero removes the sprite: 2 becomes 1 and gives false, 1
    // becomes 0 and goes on.
    if (found == _atlasSprites.end() || --found->second.RefCount != 0) {
        return false;
    }
    RemoveTexture(name, true);
    return true;
}

bool DynamicAtlas::HasUseAtlas() const {
    // A cut sprite counts as use even when nobody has retained it.
    return !_atlasSprites.empty() ||
           std::ranges::any_of(_usingTexture, [](const auto& placed) { return placed.second.ReferenceCount > 0; });
}

void DynamicAtlas::ApplyTexture() {
    for (const auto& page : _pageList) {
        page->ApplyTexture();
    }
}

// Leaves the placement records alone; within this class it is called only once they are empty.
void DynamicAtlas::ResetAtlas(bool clearColor) {
    _atlasSprites.clear();
    for (const auto& page : _pageList) {
        page->ResetPage(clearColor);
    }
}

void DynamicAtlas::Clear() {
    _usingTexture.clear();
    ResetAtlas(false);
    if (_isRecycleTexture) {
        RecyleTexture();
    }
    // Comes last, so that listeners find the atlas already empty.
    OnResetAtlas();
}

void DynamicAtlas::RecyleTexture() {
    // The list is emptied before the pages are recycled; InsertArea makes a new page when it finds
    // none.
    for (const auto& page : std::exchange(_pageList, {})) {
        page->RecyleTexture();
    }
}

void DynamicAtlas::Destroy() {
    Clear();
    RecyleTexture();
}

void DynamicAtlas::Dump() const {
    Log::Info("===============dump: {}==================", _name);
    for (const auto& [name, info] : _atlasSprites) {
        Log::Warning("SpriteName: {}", name);
    }
}

bool DynamicAtlas::ShareExisting(const std::string& name, const OnCallBackTexRect& callback) {
    const auto found = _usingTexture.find(name);
    if (found == _usingTexture.end()) {
        return false;
    }
    // Without a callback nobody receives the placement, so no reference is added, yet the picture
    // still counts as found.
    if (callback) {
        ++found->second.ReferenceCount;
        callback(_pageList.at(found->second.TexIndex)->GetTexture(), name, found->second);
    }
    return true;
}

SaveTextureData* DynamicAtlas::Place(const std::string& name, Vec2i size, Vec2 pivot, Border border, float scale) {
    int page = 0;
    const std::optional<IntegerRectangle> area = InsertArea(size.x, size.y, page);
    if (!area) {
        Log::Error("No Area");
        return nullptr;
    }
    // The border is given in source pixels and stored in page pixels: 20 at scale 0.5 becomes 10.
    return &(_usingTexture[name] = {page, 0, scale, area->ToRect(), pivot, border * scale});
}

std::optional<IntegerRectangle> DynamicAtlas::InsertArea(int width, int height, int& pageIndex) {
    if (_pageList.empty()) {
        CreateNewPage();
    }
    // Takes the first page with room, trying areas of removed pictures before free space, and adds
    // a page only when all are full.
    for (pageIndex = 0; pageIndex < PageCount(); ++pageIndex) {
        DynamicAtlasPage& page = *_pageList[pageIndex];
        if (const auto recycled = page.GetRecycleRect(width, height)) {
            return recycled;
        }
        if (const int free = page.GetFreeAreaIndex(width, height, kPadding); free >= 0) {
            return page.Occupy(free, width, height, kPadding);
        }
    }
    if (width > _pageSize.x || height > _pageSize.y) {
        return std::nullopt;
    }
    // After the loop pageIndex equals the old page count, which is the new page's index: with two
    // pages it is 2.
    CreateNewPage();
    return _pageList.back()->Occupy(0, width, height, kPadding);
}

void DynamicAtlas::FinishPlacing(const std::string& name, bool isApply, const OnCallBackTexRect& callback) {
    SaveTextureData& record = _usingTexture.at(name);
    const auto& page = _pageList[record.TexIndex];
    page->MarkWritten();
    // During a batch the page is queued even when isApply is false, so AppleChangeAtlas uploads
    // it.
    if (DynamicAtlasMgr& manager = DynamicAtlasMgr::Instance(); manager.IsDelayApply) {
        manager.AddChangeDataList(page);
    } else if (isApply) {
        page->ApplyTexture();
    }
    // Set before the callback, which receives the record by reference and so sees it already
    // counted.
    record.ReferenceCount = 1;
    if (callback) {
        callback(page->GetTexture(), name, record);
    }
}

void DynamicAtlas::CreateNewPage() {
    _pageList.push_back(std::make_shared<DynamicAtlasPage>(_name, PageCount(), _pageSize.x, _pageSize.y));
}

SpritePtr DynamicAtlas::FindSprite(const std::string& name, int references) {
    if (name.empty()) {
        LogHelp::Error("GetSingleSprite not textAsset");
    }
    const auto found = _atlasSprites.find(name);
    if (found == _atlasSprites.end()) {
        return nullptr;
    }
    found->second.RefCount += references;
    return found->second.Sprite;
}

}  // namespace Game
