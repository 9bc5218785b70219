#pragma once

#include "home/rooms/data/RoomConstant.h"

namespace Game {

enum class SkinAniType { General, Skeletal };
enum class SlotCleanParticle { None, Clean_S, Clean_M, Clean_L };

/// How one picture of a skin comes into view.
struct SkinAniamtionCfg {
    SkinAniType AniType = SkinAniType::General;
    SkinBuildType BuildType = SkinBuildType::None;
    float BuildDelay = 0;
};

/// One picture of a skin.
struct SkinItemCfg {
    /// 0 for a skin's only picture.
    int Idx = 0;
    Vec2 Position{};
    Vec2 Pivot{0.5f, 0.5f};
    float Scale = 1;
    int ZOrder = 0;
    SkinAniamtionCfg AniamtionCfg;
    float CleanDelay = 0;
    SlotCleanParticle CleanParticle = SlotCleanParticle::None;

    static SkinItemCfg From(const JsonData& json);
};

/// One of the looks of a slot.
struct SkinCfg {
    int SkinID = 1;
    bool IsPremium = false;
    std::vector<SkinItemCfg> SkinItemCfgs;

    static SkinCfg From(const JsonData& json);
};

}  // namespace Game
