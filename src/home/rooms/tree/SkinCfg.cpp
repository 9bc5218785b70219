/*
 * Turns the JSON of a skin, and of each picture listed in it, into config structs.
 */
#include "home/rooms/tree/SkinCfg.h"

#include "home/rooms/tree/TreeText.h"

namespace Game {

SkinItemCfg SkinItemCfg::From(const JsonData& json) {
    const JsonData& arrival = json["Aniamtion"];
    const JsonData& cleaning = json["CleanAniamtion"];
    // An empty Pivot text falls back to the centre (0.5, 0.5), an empty Pos to zero. Enum numbers
    // are cast without a range check, so users of them must cope with unknown values, as
    // PlayBuildAnimation does for BuildType.
    return {.Idx = json["Idx"].AsInt(),
            .Position = TreeText::Point(json["Pos"]),
            .Pivot = TreeText::Point(json["Pivot"], SkinItemCfg().Pivot),
            .Scale = json["Scale"].AsFloat(1),
            .ZOrder = json["ZOrder"].AsInt(),
            .AniamtionCfg = {.AniType = static_cast<SkinAniType>(arrival["AniType"].AsInt()),
                             .BuildType = static_cast<SkinBuildType>(arrival["BuildType"].AsInt())},
            .CleanDelay = cleaning["Delay"].AsFloat(),
            .CleanParticle = static_cast<SlotCleanParticle>(cleaning["Particle"].AsInt())};
}

SkinCfg SkinCfg::From(const JsonData& json) {
    return {.SkinID = json["SkinID"].AsInt(1),
            .IsPremium = json["Premium"].AsBool(),
            .SkinItemCfgs = TreeText::List<SkinItemCfg>(json["SkinItemCfgs"])};
}

}  // namespace Game
