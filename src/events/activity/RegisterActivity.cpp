#include "events/activity/RegisterActivity.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/activity/ActivityMergeData.h"
#include "events/activity/ActivityRewards.h"
#include "events/activity/ActivityTasks.h"
#include "events/activity/board/ActivityBoardSlotPage.h"
#include "events/activity/views/ActivityButtons.h"
#include "events/activity/views/ActivityMainView.h"
#include "events/activity/views/ActivityViews.h"
#include "events/activity/views/GalleryViews.h"
#include "events/activity/views/MergeMiniPackView.h"
#include "events/activity/views/MergeTipView.h"
#include "events/activity/views/SailingMap.h"
#include "home/guides/MergeGuideCfg.h"
#include "home/hotbuttons/HotButtonController.h"
#include "merge/orderbar/OrderBarHooks.h"
#include "merge/orderbar/OrderLayer.h"
#include "merge/scene/MergeScene.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHooks.h"

namespace Game {
namespace {

/// Below the events that end sooner, in the left column.
constexpr int kButtonOrder = 470;

/// Whether the theme's item stands on the order bar: from the opening merge level, while the event runs or may open.
bool IsShowTop(const ActivityMergeData& record) {
    return MergeData::Current().MergeLevel >=
               ConfigManager::GetGlobalConfigInt(GlobalConfig::MergeSailingAndMushroomOpenTownLv) &&
           (record.IsOpen || record.IsAbleToOpen());
}

bool IsShowTopSailing() {
    return IsShowTop(ActivityMergeData::Sailing());
}

bool IsShowTopMushroom() {
    return IsShowTop(ActivityMergeData::Mushroom());
}

template <class Item>
OrderBarHooks::TopItem TopItem(bool (*isShown)(), const std::string& refresh, const std::string& key) {
    return {.Place = kActivityBarPlace,
            .RefreshEvent = refresh,
            .TemplateKey = [isShown, key] { return isShown() ? key : std::string(); },
            .Init = [](GameObject& node) { node.GetOrAdd<Item>()->InitData(); },
            // Either guide points at the board's item that stands there, of whichever theme.
            .GuideButtons = {GuideButtonID::MergeSailing, GuideButtonID::MergeMushroom}};
}

/// Points at the theme's item on the order bar the first time it stands there, for a board that may open; the board's
/// popup then opens its help after its own guide.
MergeHooks::EntryGuide EntryGuide(const ActivityTheme& theme) {
    return {.Guide = theme.EntryGuide,
            .IsDue =
                [&theme] {
                    const ActivityMergeData& record = theme.Record();
                    const Ref<MergeScene>& scene = MergeScene::Current();
                    return !record.IsFinishGuide && record.IsAbleToOpen() && scene &&
                           scene->GetOrderLayer()->TopItem(kActivityBarPlace);
                },
            .Started =
                [&theme] {
                    ActivityMergeData& record = theme.Record();
                    if (record.IsFinishGuide) {
                        return;
                    }
                    record.FinishGuide();
                    DataManager::SaveMergeData();
                    ActivityRunFlags& flags = ActivityRunFlags::Instance();
                    (theme.IsSailing ? flags.MergeSailingGuidePopHelp : flags.MergeMushroomGuidePopHelp) = true;
                }};
}

/// The Sailing event's button for the home screen's left column. The home screen never shows it: the event is
/// reached from the merge scene's order bar.
HotButton MergeSailingHotButton() {
    return {.Type = HomeButtonType::MergeSailing,
            .Side = HotButton::Column::Left,
            .IsEnable = [] { return false; },
            .AddressableKey = [] { return std::string("Common/Button/MergeSailingButton"); },
            .OnClick =
                [](const Action<>& closed) {
                    OpenSailingFromHome();
                    closed();
                },
            .FinishEvent = DataConstant::ActivityMergeEnd};
}

}  // namespace

void RegisterActivity() {
    ActivityRewards::Register();
    RegisterComponents<ActivityBoardSlotPage, ActivityBoardSlot, MergeSailingView, MushroomView, MergeTipView,
                       MergeSailingStartView, MushroomStartView, MergeSailingEndView, MushroomRemainRewardsView,
                       MushroomEndView, MergeSailingRemainView, HelpMergeSailingView, HelpMushroomView, SailingPackView,
                       MushroomPackView, SailingPackItem, MushroomPackItem, MergeMiniPackButton, SailingGalleryView,
                       MushroomGalleryView, GalleryChessList_Activity, GalleryChessItem_Activity, SailingMapItem,
                       SailingMapFrameItem, TopSailingItem, TopMushroomItem, MergeSailingButton>();
    RegisterActivityTasks();
    DataHooks::Instance().Settled.Add(kButtonOrder, [](bool&) {
        const bool sailing = ActivityMergeData::Sailing().TakeOwnEndBack();
        if (ActivityMergeData::Mushroom().TakeOwnEndBack() || sailing) {
            DataManager::SaveMergeData();
        }
    });
    OrderBarHooks& bar = OrderBarHooks::Instance();
    bar.TopItems.push_back(TopItem<TopSailingItem>(&IsShowTopSailing, DataConstant::MergeEvent_JudgeShowSailing,
                                                   "Merge/UI/TopSailingItem"));
    bar.TopItems.push_back(TopItem<TopMushroomItem>(&IsShowTopMushroom, DataConstant::MergeEvent_JudgeShowMushroom,
                                                    "Merge/UI/TopMushroomItem"));
    HotButtonController::Registry().Add(kButtonOrder, MergeSailingHotButton());
    for (const ActivityTheme* theme : {&ActivityTheme::Sailing(), &ActivityTheme::Mushroom()}) {
        MergeHooks::Instance().EntryGuides.push_back(EntryGuide(*theme));
    }
}

}  // namespace Game
