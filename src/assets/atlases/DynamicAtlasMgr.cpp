/*
 * Makes atlases on demand, picks their page sizes and gathers changed pages for one upload. During
 * a batch, atlases pass their written pages to AddChangeDataList instead of uploading them, and
 * AppleChangeAtlas then uploads each and ends the batch. Atlases asked for by type and by size
 * live in separate maps; the reset and destroy calls reach only those by type.
 */
#include "assets/atlases/DynamicAtlasMgr.h"

#include <algorithm>

#include "assets/Device.h"

namespace Game {

using Type = DynamicAtlasType;

// The reference stays good while other atlases are added, since map entries do not move, but not
// after DestroyAtlasByType erases this one.
DynamicAtlas& DynamicAtlasMgr::GetDynamicAtlasByType(Type type) {
    type = type < Type::Common || type > Type::HotButton ? Type::Common : type;
    if (!_atlases.contains(type)) {
        _atlases.emplace(type, Create(type)).first->second.SetRecycleTexture(type == Type::P5121024);
    }
    return _atlases.at(type);
}

DynamicAtlas& DynamicAtlasMgr::GetDynamicAtlas(DynamicAtlasGroup group) {
    const auto side = static_cast<int>(group);
    // The enum's value is the side itself, so Size_512 gives pages of 512 by 512 before scaling.
    return _dynamicAtlasMap.try_emplace(group, side, side, "").first->second;
}

void DynamicAtlasMgr::ResetGameAtlas() {
    // GetDynamicAtlasByType inside ResetAtlas would otherwise create an atlas just to clear it.
    if (HasAtlas(Type::Game)) {
        ResetAtlas(Type::Game);
    }
}

void DynamicAtlasMgr::DestroyAtlas(Type type) {
    if (HasAtlas(type)) {
        _atlases.at(type).Destroy();
        // A room atlas survives this as an empty object, and makes a page again when its next
        // picture is placed.
        DestroyAtlasByType(type);
    }
}

void DynamicAtlasMgr::DestroyAtlasByType(Type type) {
    if (type != Type::Common && type != Type::Room1 && type != Type::Room2) {
        _atlases.erase(type);
    }
}

void DynamicAtlasMgr::TryDestroyGameAtlas() {
    if (HasAtlas(Type::Game) && !_atlases.at(Type::Game).HasUseAtlas()) {
        DestroyAtlas(Type::Game);
    }
}

void DynamicAtlasMgr::ApplyRoomAtlas() {
    TryApply(Type::Room1);
    TryApply(Type::Room2);
}

void DynamicAtlasMgr::AppleChangeAtlas() {
    // The queue shares ownership of its pages, so a page stays alive here even if its atlas has
    // dropped it.
    for (const auto& page : std::exchange(_changePageList, {})) {
        page->ApplyTexture();
    }
    IsDelayApply = false;
}

void DynamicAtlasMgr::AddChangeDataList(const std::shared_ptr<DynamicAtlasPage>& page) {
    // Ten pictures written to one page during a batch still cost a single upload.
    if (std::ranges::count(_changePageList, page) == 0) {
        _changePageList.push_back(page);
    }
}

// The device and scene are asked only at creation, so a later change of their answers does not
// resize an existing atlas.
DynamicAtlas DynamicAtlasMgr::Create(Type type) const {
    const auto room = [](const std::string& name) {
        return Device::ISLow() ? DynamicAtlas(1024, 1024, name + "Low") : DynamicAtlas(2048, 2048, name);
    };
    switch (type) {
        case Type::View:
            return IsHelpGame && IsHelpGame() ? DynamicAtlas(1024, 1024, "ViewAtlas")
                                              : DynamicAtlas(1080, 1950, "ViewAtlas");
        case Type::Game:
            return IsHomeScene && IsHomeScene() ? DynamicAtlas(1080, 1820, "GameAtlas", true)
                                                : DynamicAtlas(2048, 2048, "GameAtlas", true);
        case Type::Props: return {1536, 1536, "PropsAtlas"};
        case Type::Avatar: return {1024, 1024, "AvatrAtlas"};
        case Type::Room1: return room("RoomAtlas");
        case Type::Room2: return room("Room2Atlas");
        case Type::Shop: return {1024, 1536, "ShopAtlas"};
        case Type::Frame: return {1024, 1024, "FrameAtlas"};
        case Type::P5121024: return {1024, 1024, "Atlas1024"};
        case Type::HotButton: return {512, 512, "HotButtonAtlas"};
        default: Log::Info("Create CommonAtlas"); return {1080, 1950, "CommonAtlas"};
    }
}

void DynamicAtlasMgr::TryApply(Type type) {
    if (const auto found = _atlases.find(type); found != _atlases.end()) {
        found->second.ApplyTexture();
    }
}

}  // namespace Game
