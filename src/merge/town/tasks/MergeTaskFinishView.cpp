/*
 * Fills the view of a finished building with its keeper's portrait and its title, and leads from
 * the plot button to the story.
 */
#include "merge/town/tasks/MergeTaskFinishView.h"

#include "economy/presentation/Stagecraft.h"
#include "engine/render/Sprite.h"
#include "merge/config/BuildUnlockConf.h"
#include "merge/town/tasks/BuildTask.h"

namespace Game {

void MergeTaskFinishView::Awake() {
    TownViewBase::Awake();
    BindButton("PlotBtn", Bind(this, [this] { OpenStory(); }));
}

void MergeTaskFinishView::Init(int buildId, int) {
    _curBuildId = buildId;
    const int role = BuildUnlockConf::Get().GetBuildCharacterId(buildId);
    // A role whose portrait is not in the catalogue leaves the image as it is.
    if (const std::string portrait = fmt::format("Merge/MergeRole/role{}.bytes", role); Catalogue::Contains(portrait)) {
        Stagecraft::Paint(Container(), "TopImg/Img", Sprite::Load(portrait));
    }
    Stagecraft::Write(Container(), "TitleBg/Text", BuildTask::FinishedTitle(buildId));
}

}  // namespace Game
