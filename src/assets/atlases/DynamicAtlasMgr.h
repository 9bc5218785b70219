#pragma once

#include <functional>
#include <map>

#include "assets/atlases/DynamicAtlas.h"
#include "framework/runtime/Singleton.h"

namespace Game {

NAMED_ENUM(DynamicAtlasType, None = 0, Common, View, Props, Avatar, Room1, Room2, Shop, Game, Frame, P5121024,
           HotButton);

enum class DynamicAtlasGroup { Size_256 = 256, Size_512 = 512, Size_1024 = 1024, Size_2048 = 2048, Size_4096 = 4096 };

/// Owns the game's dynamic atlases, each made on first use, and can hold back their uploads for a batch.
class DynamicAtlasMgr : public Singleton<DynamicAtlasMgr> {
public:
    bool IsDelayApply = false;
    /// The application's answers to these decide the page size of the view and game atlases; unset means no.
    std::function<bool()> IsHelpGame;
    std::function<bool()> IsHomeScene;

    /// `None` and unknown values give the common atlas.
    DynamicAtlas& GetDynamicAtlasByType(DynamicAtlasType type);
    DynamicAtlas& GetDynamicAtlas(DynamicAtlasGroup group);
    /// Never true of the common atlas.
    bool HasAtlas(DynamicAtlasType type) const { return type != DynamicAtlasType::Common && _atlases.contains(type); }
    bool HasCommonAtlas() const { return _atlases.contains(DynamicAtlasType::Common); }

    void ResetAtlas(DynamicAtlasType type) { GetDynamicAtlasByType(type).Clear(); }
    void ResetGameAtlas();
    void DestroyAtlas(DynamicAtlasType type);
    /// Forgets an atlas; the common and room atlases stay for the whole run.
    void DestroyAtlasByType(DynamicAtlasType type);
    void TryDestroyGameAtlas();

    void ApplyRoomAtlas();
    void TryApplyCommonAtlas() { TryApply(DynamicAtlasType::Common); }
    void StartDelayApple() { IsDelayApply = true; }
    /// Uploads each page that changed, and ends the batch for everyone.
    void AppleChangeAtlas();
    void AddChangeDataList(const std::shared_ptr<DynamicAtlasPage>& page);

private:
    DynamicAtlas Create(DynamicAtlasType type) const;
    void TryApply(DynamicAtlasType type);

    std::map<DynamicAtlasType, DynamicAtlas> _atlases;
    std::map<DynamicAtlasGroup, DynamicAtlas> _dynamicAtlasMap;
    std::vector<std::shared_ptr<DynamicAtlasPage>> _changePageList;
};

/// Holds back the atlases' uploads until the end of its scope.
class DynamicAtlasDispose {
public:
    DynamicAtlasDispose() { DynamicAtlasMgr::Instance().StartDelayApple(); }
    ~DynamicAtlasDispose() { DynamicAtlasMgr::Instance().AppleChangeAtlas(); }
    DynamicAtlasDispose(const DynamicAtlasDispose&) = delete;
    DynamicAtlasDispose& operator=(const DynamicAtlasDispose&) = delete;
};

}  // namespace Game
