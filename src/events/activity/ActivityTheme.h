#pragma once

#include <string_view>

#include "app/views/AlertType.h"
#include "framework/Prelude.h"
#include "home/guides/GuideID.h"
#include "home/guides/MergeGuideCfg.h"
#include "services/analytics/TAEnums.h"

namespace Game {

class ActivityMergeData;

/// What tells the two themes of the activity board apart outside their records: their popups, guides and paths.
struct ActivityTheme {
    /// Where the board's main view keeps its parts, which the two themes' templates lay out apart.
    struct Paths {
        std::string_view DragRoot, TopLayer, TopEffectLayer, RewardChess, OpenButton, Clock, Close, Help, Gallery;
        std::string_view MapRemoval;
    };

    bool IsSailing = false;
    ActivityMergeData& (*Record)() = nullptr;
    AlertType MainView = AlertType::None;
    AlertType StartView = AlertType::None;
    AlertType EndView = AlertType::None;
    AlertType HelpView = AlertType::None;
    AlertType GalleryView = AlertType::None;
    AlertType PackView = AlertType::None;
    TAPayScene PackScene{};
    GuideID EntryGuide{};
    GuideID InAlertGuide{};
    GuideButtonID GuideButtons[3]{};
    int MainChessType = 0;
    Paths MainViewPaths;

    static const ActivityTheme& Sailing();
    static const ActivityTheme& Mushroom();
    static const ActivityTheme& Of(const ActivityMergeData& record);
};

/// What the merge scene's own guides hand to an activity board's popup within one run.
struct ActivityRunFlags {
    /// The board's entry guide has just been shown, so its popup opens its help after its own guide.
    bool MergeSailingGuidePopHelp = false;
    bool MergeMushroomGuidePopHelp = false;

    static ActivityRunFlags& Instance() { return Global<ActivityRunFlags>(); }
};

}  // namespace Game
