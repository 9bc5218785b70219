#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The finger of the home guides, which has a tapping and a swiping picture.
class GuideFingerCtrl final : public Component {
public:
    /// In the world. Any type but 0 swipes.
    void SetFingerPostion(Vec2 position, int fingerType) {
        Child("Finger_RL")->SetActive(fingerType != 0);
        Child("Finger_Tip")->SetActive(fingerType == 0);
        Node().SetPosition(Vec3(position, 0));
    }
    void SetFingerLocalPostion(Vec2 position) { Node().SetLocalPosition(Vec3(position, 0)); }
};

}  // namespace Game
