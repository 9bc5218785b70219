/*
 * Holds the two themes' constant tables and finds the one that belongs to a record. Each table is
 * built the first time its function is called and lives until the program ends, so callers may
 * keep its address, as the registration of the guides does. A table stores the function that
 * fetches its record, not the record itself, so building a theme does not touch the event's data.
 */
#include "events/activity/ActivityTheme.h"

#include "events/activity/ActivityMergeData.h"

namespace Game {

const ActivityTheme& ActivityTheme::Sailing() {
    // The last member is filled by position: the ten paths must keep the order of Paths, from
    // DragRoot to MapRemoval, because two swapped strings would still compile and point the view
    // at the wrong nodes.
    static const ActivityTheme kSailing{
        .IsSailing = true,
        .Record = &ActivityMergeData::Sailing,
        .MainView = AlertType::MergeSailingView,
        .StartView = AlertType::MergeSailingStartView,
        .EndView = AlertType::MergeSailingEndView,
        .HelpView = AlertType::MergeSailingHelpView,
        .GalleryView = AlertType::SailingGalleryView,
        .PackView = AlertType::SailingPackView,
        .PackScene = TAPayScene::SailingPack,
        .EntryGuide = GuideID::MergeSailing,
        .InAlertGuide = GuideID::MergeSailingInAlert,
        .GuideButtons = {GuideButtonID::MergeSailing_1, GuideButtonID::MergeSailing_2, GuideButtonID::MergeSailing_3},
        .MainChessType = 10001,
        .MainViewPaths = {"Container/DragRoot", "Container/BoardRoot/TopLayer", "Container/BoardRoot/TopEffectLayer",
                          "Container/RewardChess", "Container/OpenButton", "Container/TopLayer/Time",
                          "Container/Title/Close", "Container/Title/Help", "Container/GalleryButton",
                          "Merge/Effects/UIEffect/Merge_RemoveMap"},
    };
    return kSailing;
}

const ActivityTheme& ActivityTheme::Mushroom() {
    static const ActivityTheme kMushroom{
        .IsSailing = false,
        .Record = &ActivityMergeData::Mushroom,
        .MainView = AlertType::MushroomView,
        .StartView = AlertType::MushroomStartView,
        .EndView = AlertType::MushroomEndView,
        .HelpView = AlertType::MushroomHelpView,
        .GalleryView = AlertType::MushroomGalleryView,
        .PackView = AlertType::MushroomPackView,
        .PackScene = TAPayScene::MushroomPack,
        .EntryGuide = GuideID::MergeMushroom,
        .InAlertGuide = GuideID::MergeMushroomInAlert,
        .GuideButtons = {GuideButtonID::MergeMushroom_1, GuideButtonID::MergeMushroom_2,
                         GuideButtonID::MergeMushroom_3},
        .MainChessType = 20001,
        .MainViewPaths = {"Container/BoardDragRoot", "Container/BoardRoot/BoardTopLayer",
                          "Container/BoardRoot/BoardTopEffectLayer", "Container/Bottom/RewardChess",
                          "Container/Bottom/OpenButton", "Container/BG/Time", "Container/BG/CloseBtn",
                          "Container/BG/HelpBtn", "Container/BG/GalleryButton",
                          "Merge/Effects/UIEffect/Merge_RemoveMap_Mushroom"},
    };
    return kMushroom;
}

// Tells the theme by the record's main chess type: 10001 gives Sailing, and any other value falls
// to Mushroom. The number repeats Sailing's MainChessType, so the two must change together.
const ActivityTheme& ActivityTheme::Of(const ActivityMergeData& record) {
    return record.GetMainChessType() == 10001 ? Sailing() : Mushroom();
}

}  // namespace Game
