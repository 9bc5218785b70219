#pragma once

#include "framework/Prelude.h"

namespace Game {

class GuideMainView;

/// Places the guide overlay in the home scene's interface, where a view that guides brings none of its own parent.
class UIMgr final : public Component {
public:
    /// The manager of the scene that made one last.
    static Ref<UIMgr>& Instance() { return Global<Ref<UIMgr>>(); }

    /// A new overlay under `guideParent`, or under the manager when none is given, at its parent's origin. Without a
    /// manager in the scene it goes over the popups.
    static Ref<GuideMainView> AddGuideView(const Ref<GameObject>& guideParent = nullptr);

private:
    void Awake() override { Instance() = this; }
};

}  // namespace Game
