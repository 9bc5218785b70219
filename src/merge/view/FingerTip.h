#pragma once

#include "engine/render/SpriteRenderer.h"
#include "framework/Prelude.h"

namespace Game {

/// The finger that taps on whatever the player should try next.
class FingerTip final : public Component {
public:
    void ChangeSortLayer(std::string_view layerName) const {
        for (const Ref<SpriteRenderer>& sprite : Node().GetAllInChildren<SpriteRenderer>(Search::All)) {
            sprite->SetSortingLayerName(layerName);
        }
    }
};

/// Something that can show a tapping finger on itself.
class IFingerTip {
public:
    virtual void ShowTip() = 0;
    virtual void HidenTip() = 0;

protected:
    ~IFingerTip() = default;
};

}  // namespace Game
