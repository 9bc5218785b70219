#pragma once

#include <span>

#include "engine/tween/Tween.h"
#include "match3/model/elements/ElementData.h"

namespace Game {

/// Makes a creature play one of its object's idle clips every now and then.
class FidgetNode : public Component {
public:
    /// It keeps still while this element is covered.
    void SetElementData(ElementPtr element) { _elementData = std::move(element); }
    void PlayIdle();
    void StopIdle() { _idle.Kill(); }

protected:
    /// A clip, and the range of the pause after it.
    struct Fidget {
        const char* Clip;
        float ShortestPause;
        float LongestPause;
    };

    virtual std::span<const Fidget> Fidgets() const = 0;

private:
    void WaitForIdle(const Fidget& last);

    ElementPtr _elementData;
    Tween _idle;
};

class BearNode final : public FidgetNode {
    static constexpr Fidget kFidgets[] = {{"Ani_Bear_Idle01", 3, 10}, {"Ani_Bear_Idle02", 7, 12}};

    std::span<const Fidget> Fidgets() const override { return kFidgets; }
};

class OctopusNode final : public FidgetNode {
    static constexpr Fidget kFidgets[] = {
        {"Ani_Octopus_Idle01", 3, 10}, {"Ani_Octopus_Idle02", 7, 12}, {"Ani_Octopus_Idle03", 10, 15}};

    std::span<const Fidget> Fidgets() const override { return kFidgets; }
};

}  // namespace Game
