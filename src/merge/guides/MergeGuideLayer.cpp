/*
 * Plays a merge guide as a queue of steps shown over the board and popups. Run creates the layer,
 * gives it a config and starts it; UpdateStep puts a step on show, and a touch or GuideMainData's
 * finished event leads to NextStep. That clears the step and pops it, so the front of the queue is
 * the current step and the config is used up as it plays. EndGuide tidies up and destroys the
 * layer. Update meanwhile watches for steps that can no longer be done and repeats the hand after
 * idleness.
 */
#include "merge/guides/MergeGuideLayer.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "app/views/BaseView.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "framework/widgets/behaviours/BreathingEffect.h"
#include "framework/widgets/pictures/ZDImage.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/widgets/SkipButton.h"
#include "merge/config/Lists.h"

namespace Game {
namespace {

using enum GuideOpType;

/// The edge of a board cell, in the layer's units.
constexpr float kCellSize = 144;

// Picks the steps whose touches are handed on to the host; without a step the answer is false.
bool PassesTouches(const GuideStepConfig* step) {
    return step && Lists::IsAnyOf(step->OpType, {AreaClick, DragToTarget, CellClick, CellAnyClick});
}

}  // namespace

Ref<MergeGuideLayer> MergeGuideLayer::Create() {
    const Ref<GameObject>& popups = AlertManager::Instance().AlertTransform();
    if (!popups) {
        return nullptr;
    }
    const Ref<MergeGuideLayer> layer = CreateLayer<MergeGuideLayer>();
    layer->Node().SetParent(popups);
    layer->Init();
    layer->SetGuideLocalizedFile("TownGuide/TownGuide.xml");
    return layer;
}

Ref<MergeGuideLayer> MergeGuideLayer::Run(MergeGuideCfgPtr config, Callback<Ref<GameObject>(GuideButtonID)> getButton) {
    Ref<MergeGuideLayer> layer = Create();
    if (!layer) {
        // Without a layer nobody could finish the guide, so it is ended here and does not stay
        // marked as running.
        GuideMainData::Instance().EndGuide();
        return nullptr;
    }
    layer->SetGuideConfig(std::move(config));
    // Set before the start, because ChangeOverGuide calls it as soon as a step with a button
    // shows.
    layer->GetGuideButton = std::move(getButton);
    layer->StartGuide();
    return layer;
}

void MergeGuideLayer::Init() {
    GuideLayer::Init();
    SwallowTouch = false;
    _skipButton->OnClickedEvent += Bind(this, &MergeGuideLayer::EndGuide);
    GuideMainData& guides = GuideMainData::Instance();
    guides.OnGuideFinished += Bind(this, [this] { NextStep(); });
    guides.OnBeginDrage += Bind(this, [this] { OnBeginDrag(); });
    // Hiding puts the button back but keeps the step and its config; NextStep makes the node
    // active again.
    guides.OnGuideHide += Bind(this, [this] {
        ResetGuideBtn();
        Node().SetActive(false);
    });
}

void MergeGuideLayer::OnDestroy() {
    // The listeners go first, so that nothing raised while the guide ends calls into a layer being
    // destroyed. After a normal end the config is already null and the branch below is passed
    // over.
    GuideMainData& guides = GuideMainData::Instance();
    guides.OnGuideFinished.RemoveOwnedBy(*this);
    guides.OnBeginDrage.RemoveOwnedBy(*this);
    guides.OnGuideHide.RemoveOwnedBy(*this);
    // The scene was left in the middle of a guide, as the guide itself may have asked.
    if (_guideCfg && guides.RunningGuide() == _guideCfg) {
        guides.EndGuide();
    }
    GuideLayer::OnDestroy();
}

void MergeGuideLayer::SetGuideConfig(MergeGuideCfgPtr config) {
    ClearStep();
    _guideCfg = std::move(config);
    // Lets SaveProgress record the new guide, which it does once for each config.
    _nextGuideDone = false;
}

GuideStepConfig* MergeGuideLayer::ShownStep() const {
    // Null during a step's delay as well as before the first step, so touches and the checks in
    // Update find nothing to act on then.
    return _isStepShown && _guideCfg && !_guideCfg->Steps.empty() ? &_guideCfg->Steps.front() : nullptr;
}

void MergeGuideLayer::StartGuide() {
    if (_guideCfg) {
        HiddenShadowLayer(false);
        HiddenGuideContent(false);
        // Whoever starts a guide may still fill in its first step.
        _pendingStep = StartRoutine(ShowStepAfter(0));
    }
}

Routine MergeGuideLayer::ShowStepAfter(float seconds) {
    co_await Seconds(seconds);
    if (_guideCfg->Steps.empty()) {
        EndGuide();
        co_return;
    }
    UpdateStep(_guideCfg->Steps.front());
    ShowShadowLayer(true);
    ShowGuideContent(true);
}

void MergeGuideLayer::NextStep() {
    // A step about the same control as the one before finds it still raised and pulsing.
    const bool keepsButton = _guideCfg && _guideCfg->Steps.size() > 1 &&
                             _guideCfg->Steps[0].ButtonID != GuideButtonID::None &&
                             _guideCfg->Steps[1].ButtonID == _guideCfg->Steps[0].ButtonID;
    ClearStep(keepsButton);
    // With one step left the guide is over; with two, the first is popped and the second shown.
    if (!_guideCfg || _guideCfg->Steps.size() <= 1) {
        EndGuide();
        return;
    }
    _guideCfg->Steps.pop_front();
    Node().SetActive(true);
    GuideStepConfig& step = _guideCfg->Steps.front();
    // Without a delay the next step replaces this one at once, and the shadow and text are not
    // hidden in between.
    if (step.DelayTime <= 0) {
        UpdateStep(step);
        return;
    }
    HiddenShadowLayer(true);
    HiddenGuideContent(true);
    _pendingStep = StartRoutine(ShowStepAfter(step.DelayTime));
}

void MergeGuideLayer::ClearStep(bool keepsButton) {
    // A delayed step still waiting is stopped first, or it would appear after the guide had moved
    // on or been given another config.
    _pendingStep.Stop();
    _isStepShown = _isCheckNoTouch = _isTouchInRect = false;
    _mootSeconds = 0;
    ClearMask();
    if (!keepsButton) {
        ResetGuideBtn();
    }
    HiddenHand();
    HideDragGhost();
    HiddenArrow();
}

void MergeGuideLayer::UpdateStep(GuideStepConfig& step) {
    _isStepShown = true;
    _skipButton->Node().SetActive(step.CanSkip);
    UpdateGuideContent(step.GuideContent, step.ContentPositon, false);
    SetMaskLayerRaycast(step.IsRaycast);
    ChangeOverGuide(step);
    if (step.OpType == AreaClick || step.OpType == MaskAnyClick) {
        AddMaskRectAt(step.MaskArea);
    } else if (PassesTouches(&step) && GetCellPosition) {
        ShowCells(step);
    }
    if (step.IsShowHand) {
        DoShowHandClicked.Run(step.TargetCell);
    }
    CheckSetNextGuide(step);
}

std::pair<Vec2, Vec2> MergeGuideLayer::DragOf(GuideStepConfig& step) const {
    // A start given by the host wins over the step's first cell. The fallback is worked out in
    // either case, so GetCellPosition must be set.
    const std::optional<Vec2> start = GetStartDragPosition(step);
    return {Node().ToLocal(start.value_or(GetCellPosition(step.BeginCell))),
            Node().ToLocal(GetCellPosition(step.TargetCell))};
}

void MergeGuideLayer::ShowCells(GuideStepConfig& step) {
    const auto [start, target] = DragOf(step);
    const Vec2 centre = (start + target) / 2.f;
    // The box spans both cell centres plus half a cell on every side. From (0, 0) to (288, 0) the
    // centre is (144, 0) and the size 432 by 144, three cells in a row; equal ends give a single
    // cell.
    const Vec2 size = Vec2(std::abs(start.x - target.x), std::abs(start.y - target.y)) + kCellSize;
    AddMaskRectAt(Rect::FromSize(centre, size));
    // Kept in the step for IsInClickArea, which measures touches in the same local units.
    step.MaskClickArea = Rect::Around(centre, size);
    if (step.OpType == DragToTarget) {
        ShowDrag(step);
    }
}

void MergeGuideLayer::ShowDrag(GuideStepConfig& step) {
    const auto [start, target] = DragOf(step);
    ShowHandMove(start, target);
    // The reminder may call this while an earlier loop still runs, so that one is stopped before a
    // new one takes hold of the ghost.
    HideDragGhost();
    const SpritePtr picture = GetCellPicture ? GetCellPicture(step.BeginCell) : nullptr;
    // Without a picture the moving hand alone shows the drag.
    if (!picture) {
        return;
    }
    if (!_dragGhost) {
        _dragGhost = GameObject::CreateRect("DragGhost", Child("Container"));
        // Taking the hand's place among its siblings puts the ghost just before it, so the hand is
        // drawn on top.
        _dragGhost->SetSiblingIndex(Child("Container/GuideHand")->SiblingIndex());
        _dragGhost->GetRectTransform()->SetSize(Vec2(kCellSize * 0.8f));
        _dragGhost->Add<Image>()->RaycastTarget = false;
    }
    const Ref<Image> image = _dragGhost->Get<Image>();
    image->SetSprite(picture);
    image->SetAlpha(0);
    _dragGhost->SetActive(true);
    // A stopped loop can leave the ghost part of the way over and enlarged, so its place and scale
    // are set afresh.
    _dragGhost->SetLocalPosition(start);
    _dragGhost->SetLocalScale(1);
    // In step with the finger: it presses, carries the item over, lets go and rests.
    _ghostSequence = Tween::Sequence(_dragGhost).Loops(kForever);
    // One round lasts 0.36 + 0.6 + 0.46 + 0.5 = 1.92 seconds; the joined scalings run beside the
    // fades and add no time.
    _ghostSequence.Append(Tween::Fade(image, 0.8f, 0.36f).Ease(Ease::OutSine))
        .Join(Tween::Scale(_dragGhost, 1.12f, 0.36f).Ease(Ease::OutSine))
        .Append(Tween::LocalMove(_dragGhost, target, 0.6f).Ease(Ease::Linear))
        .Append(Tween::Fade(image, 0, 0.46f).Ease(Ease::OutSine))
        .Join(Tween::Scale(_dragGhost, 1, 0.46f).Ease(Ease::OutSine))
        .AppendInterval(0.5f);
}

void MergeGuideLayer::HideDragGhost() {
    _ghostSequence.Kill();
    if (_dragGhost) {
        _dragGhost->SetActive(false);
    }
}

void MergeGuideLayer::ChangeOverGuide(const GuideStepConfig& step) {
    const Ref<GameObject> button = step.ButtonID == GuideButtonID::None ? nullptr : GetGuideButton(step.ButtonID);
    if (!button) {
        return;
    }
    // A button kept raised from the step before already has its canvas, and is not given a second.
    // One with a canvas of its own is left as it is, so ResetGuideBtn will not remove that.
    if (!button->Get<Canvas>()) {
        const Ref<Canvas> canvas = button->Add<Canvas>();
        canvas->OverrideSorting = true;
        canvas->SetSortingLayerName("OverGameAlert");
        // The raycaster is listed first, so ResetGuideBtn destroys it while its canvas still
        // exists.
        _raisers = {button->Add<GraphicRaycaster>(), canvas};
    }
    if (step.IsButtonBreath && !button->Get<BreathingEffect>()) {
        const Ref<BreathingEffect> breathing = button->Add<BreathingEffect>();
        breathing->StartBreathEffect();
        _raisers.emplace_back(breathing);
    }
    // A step that skips the callback leaves _raisedButton alone too, so no hidden event is sent
    // without a shown one before it.
    if (!step.IsSkipButtonCallBack) {
        _raisedButton = step.ButtonID;
        OnShowGuideButton.Run(step.ButtonID);
    }
    if (step.IsShowArrow) {
        ShowArrow(Vec2(Node().ToLocal(button->Position())) + step.ArrowOffset, static_cast<float>(step.ArrowRotation));
    }
}

void MergeGuideLayer::ResetGuideBtn() {
    // The list is emptied before the loop, so a second call finds nothing to remove. It holds only
    // what the guide added, and an entry may be null if its button was destroyed meanwhile.
    for (const Ref<Component>& raiser : std::exchange(_raisers, {})) {
        if (const auto breathing = raiser.As<BreathingEffect>()) {
            breathing->StopBreathEffect();
        }
        if (raiser) {
            raiser->DestroyNow();
        }
    }
    if (_raisedButton != GuideButtonID::None) {
        OnHidenGuideButton.Run(std::exchange(_raisedButton, GuideButtonID::None));
    }
}

/// Progress is saved when the last step shows, or one that is marked, so an interrupted guide does not come again.
/// The town's part of the tutorial saves only as its guide ends (its last step answered, skipped, or ended with nothing
/// left to do): each of its steps plays out over a while (the building's view opening, its repair, the gift flying to
/// the board), and a game closed or killed meanwhile would find the guide over with its work undone. A guide left
/// before its end starts again, from the step whose work is not yet done.
void MergeGuideLayer::CheckSetNextGuide(const GuideStepConfig& step) {
    // Shown steps are popped, so a size of 1 means the last. In a guide of three, the first two
    // save only if marked and the third saves without a mark.
    if (IsSavedAtItsEnd(_guideCfg->ID) || (_guideCfg->Steps.size() > 1 && !step.CanEnterNextGuide)) {
        return;
    }
    SaveProgress();
}

bool MergeGuideLayer::IsSavedAtItsEnd(GuideID id) {
    // The first merges keep saving as their marked steps show: the board saves each merge at once, and its own ways
    // on (the order's guide waits for a pair, a served order moves the chain on) carry a player whose first merges
    // were cut short, where the same steps shown again would point at cells already merged. So do the features'
    // guides, which are shown once.
    return id == GuideID::UnlockBuild || id == GuideID::MergeClaimReward;
}

void MergeGuideLayer::SaveProgress() {
    // The flag is raised by the first save, so a marked step followed by the last one moves
    // progress on once, not twice.
    if (!_guideCfg || std::exchange(_nextGuideDone, true)) {
        return;
    }
    GuideData& progress = DataManager::CurrentUser().GetGuideData();
    // IDs below MergeWareHouse form a chain with one shared place in it; the others are recorded
    // as finished one by one.
    if (_guideCfg->ID < GuideID::MergeWareHouse) {
        progress.NextMegerGuide();
    } else {
        progress.FinishMergeFuncGuide(_guideCfg->ID);
    }
    DataManager::SaveUserData();
}

void MergeGuideLayer::EndGuide() {
    // Saving needs the config, so it comes before the config is let go below.
    if (_guideCfg && IsSavedAtItsEnd(_guideCfg->ID)) {
        SaveProgress();
    }
    ClearStep();
    GuideMainData::Instance().OnGuideFinished.RemoveOwnedBy(*this);
    // Taking the config away here keeps OnDestroy from ending the guide again. The comparison
    // leaves alone another guide that has begun in the meantime.
    if (GuideMainData::Instance().RunningGuide() == std::exchange(_guideCfg, nullptr)) {
        GuideMainData::Instance().EndGuide();
    }
    Node().SetActive(false);
    Node().Destroy();
    GuideLayer::EndGuide();
}

void MergeGuideLayer::PlayDismissEndGuide(Action<> callback) {
    constexpr float kFadeSeconds = 0.4f;
    // During the 0.4 seconds of fading no step counts as shown, so touches cannot advance the
    // guide. The callback runs after the guide has ended.
    _isStepShown = false;
    HiddenShadowLayer(true);
    HiddenGuideContent(true);
    Tween::After(kFadeSeconds, Bind(this, [this, callback = std::move(callback)] {
                     EndGuide();
                     callback();
                 }));
}

void MergeGuideLayer::SetMaskLayerRaycast(bool isRaycast) const {
    _shadow->Child<Image>(".")->RaycastTarget = isRaycast;
}

bool MergeGuideLayer::IsInClickArea(const ZDTouchPtr& touch) const {
    // Needs a shown step. OnTouchBegan makes sure through PassesTouches, and OnTouchEnded by
    // returning early.
    return ShownStep()->MaskClickArea.Contains(Node().ToLocal(Vec2(touch->Location())));
}

bool MergeGuideLayer::OnTouchBegan(const ZDTouchPtr& touch) {
    _idleSeconds = 0;
    _isTouchInRect = PassesTouches(ShownStep()) && IsInClickArea(touch);
    if (_isTouchInRect) {
        OnDidTouchBegan.Run(touch);
    }
    // The touch is claimed whenever a step is shown, even outside its area, since OnTouchEnded may
    // have to advance an any-click step.
    return ShownStep() != nullptr;
}

void MergeGuideLayer::OnTouchMoved(const ZDTouchPtr& touch) {
    _idleSeconds = 0;
    // A CellAnyClick step hands on the beginning of a touch but not its moves, as its end simply
    // advances the guide.
    if (_isTouchInRect && ShownStep() && ShownStep()->OpType != CellAnyClick) {
        OnDidTouchMoved.Run(touch);
    }
}

void MergeGuideLayer::OnTouchEnded(const ZDTouchPtr& touch) {
    const bool beganInside = std::exchange(_isTouchInRect, false);
    const GuideStepConfig* step = ShownStep();
    if (!step) {
        return;
    }
    if (Lists::IsAnyOf(step->OpType, {AnyClick, CellAnyClick, MaskAnyClick})) {
        NextStep();
    } else if (beganInside && (step->OpType == DragToTarget || IsInClickArea(touch))) {
        OnDidTouchEnded.Run(touch);
    }
}

void MergeGuideLayer::OnBeginDrag() {
    HiddenHand();
    HideDragGhost();
    // The hand gives way to the player's own drag, and Update begins to wait for idleness in case
    // the drag comes to nothing.
    _isCheckNoTouch = true;
}

void MergeGuideLayer::Update() {
    constexpr float kReminderSeconds = 5;
    // Either check may have ended the guide, so nothing more is done with it in this frame.
    if (CheckStepMoot() || GuardWayOn()) {
        return;
    }
    UpdateInput();
    _idleSeconds += Time::RealDelta();
    // Touches set the idle time back to 0. After more than five real seconds the hand returns
    // once, and is not due again until another drag begins.
    if (_isCheckNoTouch && _idleSeconds > kReminderSeconds) {
        _isCheckNoTouch = false;
        CheckShowHand();
    }
}

// Tells why the shown step cannot go on, or returns an empty string when nothing stands in its
// way. The first reason found is given; a moot step gives none, because CheckStepMoot ends that
// guide in its own time.
std::string MergeGuideLayer::LostWay() const {
    const GuideStepConfig* step = ShownStep();
    if (!step) {
        return {};
    }
    std::string why;
    if (IsStepMoot && IsStepMoot(*step)) {
        // Ends as its host foresees.
    } else if (GuideMainData::Instance().RunningGuide() != _guideCfg) {
        why = "it no longer runs";
    } else if (HasStepTarget && !HasStepTarget(*step)) {
        why = "what its step is about is gone";
    } else if (step->OpType == ClickButton) {
        why = WhyButtonUnpressable(*step);
    }
    return why.empty() ? why : fmt::format("guide {0} at \"{1}\": {2}", ToInt(_guideCfg->ID), step->GuideContent, why);
}

std::string MergeGuideLayer::WhyButtonUnpressable(const GuideStepConfig& step) const {
    const Ref<GameObject> button =
        step.ButtonID == GuideButtonID::None || !GetGuideButton ? nullptr : GetGuideButton(step.ButtonID);
    if (!button || !button->IsActive()) {
        return "its button is not on show";
    }
    // A closing view may still have its button active, so the parents are searched for one that is
    // being dismissed.
    for (const GameObject* node = button.Get(); node; node = node->Parent()) {
        if (const Ref<BaseView> view = node->Get<BaseView>(); view && view->IsDismissing()) {
            return "its button's view has closed";
        }
    }
    // Raised over the shadow, the button takes the tap; still under it, the guide itself hides what it asks for.
    if (!button->GetRectTransform() || !EventSystem::Current()) {
        return {};
    }
    const Vec2 centre = RectUtility::ScreenBounds(*button).Center();
    if (!Rect::FromSize({}, Screen::Size()).Contains(centre)) {
        return "its button is off the screen";
    }
    // Where the button shows nothing at its middle (a card with a gap there), nothing is told by it.
    const GraphicRaycaster::Hits hits = EventSystem::RaycastAll(centre);
    // Hits that belong to neither the button nor the guide are passed over, so this finds which of
    // the two comes first.
    const auto first = std::ranges::find_if(
        hits, [&](const Ref<GameObject>& hit) { return hit->IsUnder(*button) || hit->IsUnder(Node()); });
    // Shadow then button is reported; button then shadow is not. The shadow alone is not reported
    // either, as the button was not hit at all.
    const bool isUnderShadow = first != hits.end() && !(*first)->IsUnder(*button) &&
                               std::any_of(first, hits.end(), [&](const auto& hit) { return hit->IsUnder(*button); });
    return isUnderShadow ? fmt::format("its button {0} lies under the guide's {1}", button->Path(), (*first)->Path())
                         : std::string();
}

bool MergeGuideLayer::CheckStepMoot() {
    constexpr float kGraceSeconds = 1;
    const GuideStepConfig* step = ShownStep();
    if (!step || !IsStepMoot || !IsStepMoot(*step)) {
        // A single frame in which the step can be done starts the count again, so it must stay
        // moot for over a second on end. That lets passing states, such as an item in motion, go
        // by.
        _mootSeconds = 0;
        return false;
    }
    _mootSeconds += Time::RealDelta();
    if (_mootSeconds <= kGraceSeconds) {
        return false;
    }
    // Logged before EndGuide, which lets go of the config that both the ID and the step come from.
    Log::Info("The guide {0} ends at \"{1}\": what the step asks for can no longer be done", ToInt(_guideCfg->ID),
              step->GuideContent);
    EndGuide();
    return true;
}

void MergeGuideLayer::CheckShowHand() {
    GuideStepConfig* step = ShownStep();
    // A drag gets its moving hand and ghost again, worked out from where the cells are now; other
    // steps ask the host for their hand if they show one.
    if (step && step->OpType == DragToTarget) {
        ShowDrag(*step);
    } else if (step && step->IsShowHand) {
        DoShowHandClicked.Run(step->TargetCell);
    }
}

}  // namespace Game
