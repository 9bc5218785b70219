#pragma once

#include "app/util/Cache.h"
#include "match3/scene/panels/BaseUIPanel.h"

namespace Game {

/// The intro's choice between two tools.
class HelpGameSelectUI final : public BaseUIPanel {
public:
    Event<HelpTool> OnDidSelectTool;

    static Ref<HelpGameSelectUI> Create(const Ref<GameObject>& parent);
    /// Has the finger point at both tools again.
    void PlayHelpTip();
};

}  // namespace Game
