/*
 * Offers the two tools as buttons; a tap on one hides the panel and then passes its tool to the
 * listeners.
 */
#include "match3/scene/intro/HelpGameSelectUI.h"

#include "framework/widgets/buttons/ZDButton.h"

namespace Game {

Ref<HelpGameSelectUI> HelpGameSelectUI::Create(const Ref<GameObject>& parent) {
    const auto panel = Instantiate<HelpGameSelectUI>("GameScene/Help/HelpSelectUI", parent);
    for (const auto& [path, tool] : {std::pair("Tool1", HelpTool::Draft), {"Tool2", HelpTool::Awl}}) {
        panel->Child<ZDButton>(path)->OnClickedEvent += Bind(panel, [panel, tool] {
            panel->Node().SetActive(false);
            panel->OnDidSelectTool.Run(tool);
        });
    }
    return panel;
}

void HelpGameSelectUI::PlayHelpTip() {
    const Ref<GameObject> hint = Child("Helproot");
    // Switching the hint off first makes it come on anew even if it was still active from the last
    // call.
    hint->SetActive(false);
    hint->SetActive(true);
}

}  // namespace Game
