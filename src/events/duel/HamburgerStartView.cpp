/*
 * Runs the popup from which a duel round is joined. StartInit binds the countdown and both
 * buttons, lays out the week's last gift and picks the text for a lost round or a fresh one. The
 * end of the opening clip leads to the guide, which holds back the back key until it ends. The
 * start button joins the round through the shared duel module, tells the order bar's item and
 * hands over to the face-off view.
 */
#include "app/views/AlertManager.h"
#include "economy/presentation/Stagecraft.h"
#include "engine/animation/Animation.h"
#include "events/duel/HamburgerConf.h"
#include "events/duel/HamburgerHelper.h"
#include "events/duel/HamburgerModule.h"
#include "events/duel/HamburgerViews.h"
#include "home/guides/GuideMainData.h"
#include "home/tasks/ControllerManager.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/guides/MergeGuides.h"

namespace Game {

using namespace HamburgerLook;

namespace {

constexpr int kGuideStart = 20015;

}  // namespace

std::vector<int> HamburgerStartView::GetFinalRewards() {
    return GiftRewards(HamburgerConfig::HamburgerCumRewards_9);
}

void HamburgerStartView::StartInit() {
    BaseView::StartInit();
    _clock.ReadBy(&HamburgerModule::Now);
    _clock.Bind(*this, Find("Container/Time"), [] { return Duel().GetEndDate(); }, HamburgerModule::WeekLength);
    InitRewards();
    ShowWhitchView();
    BindButton("Container/Title/Close", Bind(this, &HamburgerStartView::OnCloseClicked));
    BindButton("Container/StartButton", Bind(this, &HamburgerStartView::OnEnterHamburgerRound));
    _popupStyle = PopupStyle::Bounce;
}

void HamburgerStartView::InitRewards() {
    ShowRewardIcons(Find("Container/Rewards/RewardsRoot"), GetFinalRewards(), 0.9F);
}

void HamburgerStartView::ShowWhitchView() {
    if (!Find("Container/FailTxt") || !Find("Container/ShowTxt")) {
        return;
    }
    // The two texts exclude each other, so neither is switched unless both were found.
    const bool lost = Duel().RoundIsLose();
    Stagecraft::Show(Node(), "Container/FailTxt", lost);
    Stagecraft::Show(Node(), "Container/ShowTxt", !lost);
}

void HamburgerStartView::PlayPopupAnimation() {
    BaseView::PlayPopupAnimation();
    _opening.Play(*this, "ani_HamburgerPopView", kPopSeconds, Bind(this, &HamburgerStartView::OnShowCompleted));
}

// The guide starts once the pop-in clip has played.
void HamburgerStartView::OnShowCompleted() {
    // A call that comes while the clip still plays is dropped. ClipOpening marks itself over
    // before it calls back, so its own call passes.
    if (!_opening.IsOver()) {
        return;
    }
    BaseView::OnShowCompleted();
    CheckGuide(kGuideStart);
}

// A guide that the view could not finish, as when the week ran out under it, goes with the view.
void HamburgerStartView::OnDismissCompleted() {
    // Null once the guide has ended, as the handler set in CheckGuide clears it.
    if (_mergeGuideLayer) {
        _mergeGuideLayer->EndGuide();
    }
    BaseView::OnDismissCompleted();
}

bool HamburgerStartView::OnKeyBackClicked() {
    // While the guide runs, the key is answered here and never reaches BaseView.
    return _mergeGuideLayer ? true : BaseView::OnKeyBackClicked();
}

void HamburgerStartView::OnEnterHamburgerRound() {
    HamburgerModule& duel = Duel();
    if (!duel.IsOpenAndActive()) {
        OnCloseClicked();
        return;
    }
    // A tap during a running round does nothing, so JoinNextHamburgerRound is reached only between
    // rounds.
    if (duel.IsInHamburgerRound()) {
        return;
    }
    GuideMainData& guides = GuideMainData::Instance();
    if (guides.HasMergeGuide(GuideID::MergeHamburger_Start)) {
        guides.GuideFinish(GuideID::MergeHamburger_Start);
    }
    ControllerManager::ClearMergeTaskQueue();
    // Joining comes before the events and the face-off view, since both lead to code that reads
    // the round from the module.
    duel.JoinNextHamburgerRound();
    PostTopItemEvents();
    // The face-off view takes the stage at once: the start view leaves without playing its way out.
    Node().SetActive(false);
    OnCloseClicked();
    AlertManager::Instance().PopView(AlertType::HamburgerPKView);
}

void HamburgerStartView::CheckGuide(int guideID) {
    HamburgerModule& duel = Duel();
    if (duel.IsFinishGuid) {
        return;
    }
    // Called before the guide runs, not when it ends, so a guide that is cut short or fails to
    // start still counts as given.
    duel.FinishGuid();
    HamburgerHelper::IsShowMainGuide() = true;
    if (guideID != kGuideStart) {
        return;
    }
    _mergeGuideLayer = MergeGuideLayer::Run(GuideMainData::Instance().MergeGuideHambuergerStart(),
                                            Bind(this, &HamburgerStartView::GetGuideButton));
    if (!_mergeGuideLayer) {
        return;
    }
    // The second step asks for the start button, which is what the finger points at.
    _guideFinger.Follow(*this, *_mergeGuideLayer,
                        [](GuideButtonID id) { return id == GuideButtonID::MergeHamburger_Start_2; });
    // Clearing the reference gives the back key back to BaseView and keeps OnDismissCompleted from
    // ending the guide again.
    _mergeGuideLayer->OnDidEndGuide += Bind(this, [this] { _mergeGuideLayer = nullptr; });
}

Ref<GameObject> HamburgerStartView::GetGuideButton(GuideButtonID id) const {
    switch (id) {
        case GuideButtonID::MergeHamburger_Start_1: return Find("Container/Rewards");
        case GuideButtonID::MergeHamburger_Start_2: return Find("Container/StartButton");
        default: return nullptr;
    }
}

}  // namespace Game
