#pragma once

#include "engine/tween/Tween.h"
#include "framework/widgets/ZDNode.h"
#include "home/rooms/tree/BuildingRes.h"
#include "home/rooms/tree/SkinCfg.h"

namespace Game {

class ZDRawImageWebp;

/// One picture of a skin in an interface: placed and scaled by its entry, with a pulsing highlight while it is
/// chosen, and one of five ways to come into view when it is built.
class SkinItemNode final : public ZDNode {
public:
    static constexpr float BuildAnimationDuration_Jump = 0.8f;
    static constexpr float BuildAnimationDuration_Scale = 0.52f;
    static constexpr float BuildAnimationDuration_Drop = 0.55f;
    static constexpr float BuildAnimationDuration_Swing = 0.9f;
    static constexpr float BuildAnimationDuration_Grow = 0.66f;

    StoryBuildingType BuildingType = StoryBuildingType::None;
    int BuildingID = 0;
    int RoomID = 0;
    SkinItemCfg SkinItemCfg;

    void Init(StoryBuildingType buildingType, int buildingId, int roomId, int slotId, int skinId,
              const Game::SkinItemCfg& skinItemCfg);
    void Reload(int skinId, const Game::SkinItemCfg& skinItemCfg);
    int SlotID() const { return _slotID; }
    int SkinID() const { return _skinID; }

    void OnSelected();
    void OnUnselected();
    /// The highlight's strength, shared by every node that shows it.
    static void SetBrightValue(float value);
    void SetBright(bool on);
    bool IsBright() const { return _bright; }
    float BrightValue() const { return _brightValue; }

    /// How long the picture takes to come into view; 0 when it just shows.
    float PlayBuildAnimation();

private:
    ZDRawImageWebp& Image() const;

    int _slotID = 0;
    int _skinID = 0;
    bool _bright = false;
    float _brightValue = 0;
    Tween _brightTweener;
    float _brightMax = 0.5f;
    float _brightMin = 0.5f;
    float _brightDuration = 1;
};

}  // namespace Game
