#include "home/screen/HomeView.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "engine/ui/layout/LayoutController.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/GuideMainView.h"
#include "home/guides/UIMgr.h"
#include "home/help/HelpData.h"
#include "home/hotbuttons/LRNodeAdaptive.h"
#include "home/scene/HomePage.h"
#include "home/screen/MainView.h"
#include "home/screen/UIMaskChange.h"
#include "home/tasks/ControllerManager.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/state/MergeEvents.h"

namespace Game {

namespace {

constexpr std::string_view kHelpGuideText = "HelpGuideText/HelpGuideText.xml";
constexpr float kArrowDistance = 250;
/// The pass's arrow is measured from the right column itself rather than from its button.
constexpr float kPassArrowDistance = 300;

}  // namespace

GuideMainView& HomeView::GuideOverlay() {
    if (!_guideView) {
        _guideView = UIMgr::AddGuideView();
        _guideView->AddCanvasToOverGameUI();
    }
    return *_guideView;
}

void HomeView::PointAt(const Ref<GameObject>& target, std::string_view key, std::string_view file) {
    GuideOverlay().SetGuideBtnWithArrow(target, {0, kArrowDistance});
    GuideOverlay().SetGuideExplainTxt(key, file);
}

bool HomeView::RemoveGuideView() {
    if (!_guideView) {
        return false;
    }
    std::exchange(_guideView, nullptr)->EndGuide();
    _hotButtons->SetScrollEnable(true);
    // The button that the guide lifted goes back under its column's edges, while the column scrolls.
    if (const Ref<UIMaskChange> masking = std::exchange(_liftedMask, nullptr)) {
        const Ref<LRNodeAdaptive> column = masking->Node().GetInParents<LRNodeAdaptive>();
        if (column && column->IsScrollEnable()) {
            masking->ShowUIMask(true);
        }
    }
    return true;
}

void HomeView::ShowEnterBuildGuide() {
    if (GuideMainData::HasGuide(GuideID::Buid) &&
        (Cache::IsNewPlayerHaveHelp() || DataManager::CurrentUser().CurrentLevelID() == 1)) {
        PointAt(Child("BottomNode/BuildBtn"), "Guide.Room_1_1", GuideMainView::kGuideText);
        GuideOverlay().SetGuide(fmt::format("main guide {0}", ToInt(GuideID::Buid)));
        GuideOverlay().SetBtnBreathEffect(Child("BottomNode/BuildBtn"));
    }
}

void HomeView::ShowEnterHelpBuildGuide() {
    if (HelpData& help = DataManager::GetHelpData(); help.GuideID == HelpGuideID::EnterHelpBuild) {
        help.NextGuide();
        DataManager::SaveUserData();
        ShowHelpBuildPointer();
    }
}

void HomeView::ShowHelpBuildPointer() {
    PointAt(Child("BottomNode/HelpBuildBtn"), "HelpGuide.HelpFamily2", kHelpGuideText);
    GuideOverlay().SetGuide("the help house's build pointer");
}

void HomeView::ShowFinishFirstHelpBuildGuide() {
    Log::Info("ShowFinishFirstHelpBuildGuide!!!!");
    if (Cache::IsNewPlayerHaveHelp() && Cache::IsUnlockMainPL() && Cache::IsHelpPage() &&
        GuideMainData::HasGuide(GuideID::PlotOpen)) {
        GuideMainData::NextGuide();
        ZDEventCenter::Instance().PostEvent(DataConstant::UnlockHomeBottomBtn);
        MainView::Instance()->UpdateBottomRed();
    }
}

void HomeView::ShowOldPlayerEnterHelpGuide() {
    Log::Info("ShowOldPlayerEnterHelpGuide!!!!");
    DataManager::GetHelpData().SetGuideId(HelpGuideID::PlotOpen);
    DataManager::SaveUserData();
    PointAt(MainView::Instance()->GetTab(GameConstant::HelpViewIndex), "HelpGuide.HelpFamily1", kHelpGuideText);
    GuideOverlay().SetGuide("the old player's pointer to the help house");
}

void HomeView::ShowMergeGuide() {
    MergeGuideLayer::Run(GuideMainData::Instance().GetMergeMapGuideCfg(), Bind(this, &HomeView::GetGuideButton));
}

void HomeView::ShowMergeGalleryGuide() {
    constexpr float kUnlockDelay = 0.5f;
    MergeGuideLayer::Run(GuideMainData::Instance().GetMergeGalleryGuideCfg(), Bind(this, &HomeView::GetGuideButton));
    Tween::After(kUnlockDelay, Bind(this, [] { ZDEventCenter::Instance().PostEvent(MergeEvents::kUnlockGallery); }));
}

void HomeView::ShowHotButtonGuide(HomeButtonType type) {
    if (!_hotButtons->GetHotButtonTF(type)) {
        Log::Error("ShowHotButtonGuide: hotButtonTF is null");
        return;
    }
    ControllerManager::ClearMainTaskQueue();
    PointAtHotButtonOnTop(type);
}

void HomeView::PointAtHotButtonOnTop(HomeButtonType type) {
    // The player may have opened a popup while the queue played what came before, such as the build view while a won
    // level's medals flew home. The guide's overlay lies under every popup, and its arrow, which stays where it is put,
    // would be placed by a screen that the popup has slid aside: it waits for the home screen to be on top again, and
    // for its interface to have slid back in.
    constexpr float kLookSeconds = 0.5f;
    const Ref<HomePage> page = HomePage::Instance();
    if (AlertManager::Instance().IsHavePopView() || (page && page->IsInMove())) {
        Tween::After(kLookSeconds, Bind(this, [this, type] { PointAtHotButtonOnTop(type); })).Unscaled();
        return;
    }
    if (!_hotButtons->GetHotButtonTF(type)) {
        Log::Error("ShowHotButtonGuide: hotButtonTF is null");
        return;
    }
    PointAtHotButton(type);
}

void HomeView::ShowPassGuide() {
    if (!Cache::Instance().IsShowPassGuide) {
        return;
    }
    if (!_hotButtons->GetHotButtonTF(HomeButtonType::Pass)) {
        Log::Error("ShowPassGuide: hotButtonTF is null");
        return;
    }
    ControllerManager::ClearMainTaskQueue();
    PointAtHotButton(HomeButtonType::Pass, _rightNodeX - kPassArrowDistance);
}

bool HomeView::ShowCardPackGuide() {
    if (!_hotButtons->GetHotButtonTF(HomeButtonType::Card)) {
        Log::Error("ShowCardPackGuide: hotButtonTF is null");
        return false;
    }
    PointAtHotButton(HomeButtonType::Card);
    return true;
}

void HomeView::PointAtHotButton(HomeButtonType type, std::optional<float> arrowX) {
    const Ref<GameObject> button = _hotButtons->GetHotButtonTF(type);
    // A building's popup in the town slides the buttons away, and the guide would lift one off the screen.
    SetNodesIn();
    _hotButtons->SetScrollEnable(false);
    // A button that has only just come has not been put in its place yet.
    LayoutController::ForceRebuildLayoutImmediate(*button->Parent());
    const float buttonX = Node().ToLocal(button->Position()).x;
    const bool isOnRight = buttonX > 0;
    const float dx = arrowX ? *arrowX - buttonX : (isOnRight ? -kArrowDistance : kArrowDistance);
    GuideOverlay().SetBlackBg();
    GuideOverlay().SetGuideBtnWithArrow(button, {dx, 0});
    // Lifted over the guide, the button is clear of its column.
    if (const Ref<UIMaskChange> masking = button->Get<UIMaskChange>()) {
        masking->ShowUIMask(false);
        _liftedMask = masking;
    }
    GuideOverlay().SetGuide(fmt::format("the introduction of home button {0}", ToInt(type)));
}

Ref<GameObject> HomeView::GetGuideButton(GuideButtonID id) const {
    switch (id) {
        case GuideButtonID::HomeMergeMap: return MainView::Instance()->GetTab(GameConstant::TownViewIndex);
        case GuideButtonID::HomeMerge:
        case GuideButtonID::TownMergeBegin: return MergeBtnTF();
        case GuideButtonID::MergeGallery: return Child("BottomNode/MergeCodexBtn");
        default: return nullptr;
    }
}

}  // namespace Game
