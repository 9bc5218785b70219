#pragma once

#include <optional>

#include "engine/core/OrderedMap.h"
#include "match3/model/TilePos.h"

namespace Game {

enum class PropID : int;

/// One step of a level's tutorial. Positions and rectangles are in board units.
struct GuideStepCfg {
    static constexpr float MaxContentPositionY = 1000;
    static constexpr float MinContentPositionY = -1000;

    int GuideID = 0;
    int StepID = 0;
    /// Where the text box goes.
    Vec2 ContentPosition{};
    /// What the shadow leaves uncovered.
    PropID MaskBooster{};
    bool MaskGoals = false;
    std::vector<Rect> MaskRects;
    std::vector<TilePos> MaskTiles;
    /// The cells that may be touched; two mean a swap from the first to the second.
    std::vector<TilePos> TouchTiles;
    /// On step 1: the element that the level introduces with a popup instead of playing steps.
    ElementGuideType ElementGuide = ElementGuideType::None;

    // Not stored in the file.
    Vec2 ArrowPosition{};
    std::optional<TilePos> ArrowTilePos;
    bool HiddenMaskLines = false;
    std::vector<TilePos> MaskLinePos;

    static GuideStepCfg Parse(int guideID, const JsonData& cfg);
    JsonData CreateGuideStepCfgData() const;
    /// The key of the step's text.
    std::string GuideContentKey() const { return fmt::format("Guide.Level_{0}_{1}", GuideID, StepID); }
};

/// The tutorial of one level: steps numbered from 1, played until a number is missing.
struct GuideCfg {
    int GuideID = 0;
    OrderedMap<int, GuideStepCfg> GuideStepCfgs;

    static GuideCfg Parse(int guideID, const JsonData& steps);
    JsonData CreateGuideCfgData() const;
    const GuideStepCfg* GetGuideStepCfg(int stepID) const { return GuideStepCfgs.Find(stepID); }
};

}  // namespace Game
