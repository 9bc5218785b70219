/*
 * Shows guide steps over the screen. Raising a control gives it a canvas sorted above the overlay
 * and records it in _lifted, which the lost-way checks and the clean-up in GuideOver work from.
 * Each frame Update first asks GuardWayOn whether the step can still be answered, and only then
 * hands a press or release to the stored triggers. GuideOver lowers the controls and keeps the
 * overlay for another step, while EndGuide also removes it.
 */
#include "home/guides/GuideMainView.h"

#include "app/util/Highlight.h"
#include "app/views/AlertManager.h"
#include "app/views/BaseView.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/widgets/behaviours/BreathingEffect.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/guides/GuideMainData.h"

namespace Game {

namespace {

constexpr int kOverlayOrder = 100;
constexpr Vec2 kBubblePosition{0, 196};

// Both parts go on together: the canvas gives the node a sorting order of its own, and the
// raycaster lets it take taps there. Callers first check that the node has no canvas.
void SortApart(GameObject& node, std::string_view layer, int order) {
    const Ref<Canvas> canvas = node.Add<Canvas>();
    canvas->OverrideSorting = true;
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(order);
    node.Add<GraphicRaycaster>();
}

void SetExplainSize(ZDLocalizedText& label) {
    // A long explanation takes a smaller type to stay inside the bubble; Thai keeps its size.
    constexpr int kLongText = 87;
    constexpr int kLongTextFontSize = 38;
    // The label is reused from step to step, so a short text puts the design size back: 87 UTF-16
    // units keep it, 88 bring it down to 38.
    const bool isLong = Strings::Utf16Length(label.GetText()) > kLongText &&
                        ZDLanguageManager::CurrentGameLanguage() != ZDLanguageType::Thai;
    label.SetFontSize(isLong ? kLongTextFontSize : label.DesignFontSize());
}

/// The popups on show, from the bottom up.
std::vector<Ref<GameObject>> Popups() {
    const Ref<GameObject>& layer = AlertManager::Instance().AlertTransform();
    std::vector<Ref<GameObject>> popups = layer ? layer->Children() : std::vector<Ref<GameObject>>();
    // Erasing keeps the children's order, so the last one left is the topmost popup, as
    // IsUnderPopup expects.
    std::erase_if(popups, [](const Ref<GameObject>& view) { return !view->IsActive() || !view->Get<BaseView>(); });
    return popups;
}

}  // namespace

void GuideMainView::Awake() {
    Child<ZDButton>("SkipBtn")->OnClickedEvent.Add(Bind(this, [this] { RunOnce(_onSkip); }));
}

// A scene that is left in mid-guide must not leave the flag up.
void GuideMainView::OnDestroy() {
    // EndGuide has emptied the list by the time it destroys the node, so this is skipped then and
    // a flag it was told to keep stays as it was.
    if (!_lifted.empty()) {
        GuideOver();
    }
}

void GuideMainView::SetBlackBg() {
    constexpr float kDarkness = 0.8f;
    constexpr float kFadeSeconds = 0.2f;
    Child("ExplainBg")->SetActive(false);
    _fade.Kill();
    _fade = Tween::Fade(Get<Image>(), kDarkness, kFadeSeconds).Unscaled();
}

void GuideMainView::HideBlackBg() {
    _fade.Kill();
    Get<Image>()->SetAlpha(0);
}

void GuideMainView::SetGuideExplainTxt(std::string_view key, std::string_view file, std::string_view param) {
    // This hides the bubble, so it has to come before the bubble is shown. The standard position
    // is set afresh because an earlier step may have moved it.
    SetBlackBg();
    Child("ExplainBg")->SetActive(true);
    SetExplainTxtPos(kBubblePosition);
    UpdateContent(key, file, param);
}

void GuideMainView::SetGuideExplainTxt(std::string_view key, Vec2 position) {
    SetGuideExplainTxt(key);
    SetExplainTxtPos(position);
}

void GuideMainView::SetGuideNoBlack(std::string_view key, Vec2 position) {
    SetGuideExplainTxt(key, position);
    HideBlackBg();
}

void GuideMainView::UpdateContent(std::string_view key, std::string_view file, std::string_view param) {
    if (!key.empty()) {
        _stepKey = key;
        const std::string text = Strings::Format(ZDLocalizedString::Localized(key, file), param);
        const Ref<ZDLocalizedText> label = Child<ZDLocalizedText>("ExplainBg/titleguide");
        label->Init();
        label->SetText(Highlighted(text, "#0ac400ff"));
        SetExplainSize(*label);
    }
}

void GuideMainView::AddCanvasToOverGameUI() {
    if (!Get<Canvas>()) {
        SortApart(Node(), "OverGameUI", kOverlayOrder);
    }
}

bool GuideMainView::SetGuideBtnWithOutFinger(const Ref<GameObject>& element) {
    GuideMainData::Instance().IsHaveGuide = true;
    // Refusing an element with a canvas also keeps one from being lifted twice. The flag above
    // goes up even when nothing is lifted.
    if (!element || element->Get<Canvas>()) {
        return false;
    }
    const Ref<Canvas> own = Canvas::Of(Node());
    const Canvas& sorted = own->SortsItself() ? *own : own->Root();
    // One above the overlay's canvas and never below 101: an overlay at order 0 or 100 gives 101,
    // one at 150 gives 151.
    SortApart(*element, sorted.SortingLayerName(), std::max(sorted.SortingOrder(), kOverlayOrder) + 1);
    _lifted.push_back(element);
    // Taken anew at each lift, so that only a popup opened afterwards counts as covering the
    // guide.
    _popupsUnder = Popups();
    return true;
}

void GuideMainView::SetGuideBtn(const Ref<GameObject>& element, bool mirrored) {
    if (SetGuideBtnWithOutFinger(element)) {
        StartRoutine(ShowFinger(element, mirrored));
    }
}

Routine GuideMainView::ShowFinger(Ref<GameObject> element, bool mirrored) {
    co_await Seconds(0.4f);
    const Ref<GameObject> finger = Child("GuideFinger");
    finger->SetActive(true);
    if (const Ref<Canvas> lifted = element->Get<Canvas>(); lifted && !finger->Get<Canvas>()) {
        SortApart(*finger, lifted->SortingLayerName(), lifted->SortingOrder() + 1);
    }
    finger->SetLocalScale(Vec2(mirrored ? -1 : 1, 1));
    finger->SetPosition(FingerTip(*element, mirrored));
}

// For a button from (100, 50) with a size of 200 by 100, the tip lands at (256, 80), or at (144,
// 80) when mirrored. An element without a rect is pointed at by its position.
Vec2 GuideMainView::FingerTip(const GameObject& element, bool mirrored) {
    // The hand hangs down from its tip, beside the hand's own side of the button, so that the
    // tip presses the button's face low and off centre and its word stays readable.
    constexpr Vec2 kPress{0.78f, 0.3f};
    const Ref<RectTransform> rect = element.Get<RectTransform>();
    if (!rect) {
        return Vec2(element.Position());
    }
    const Rect world = rect->WorldRect();
    const float across = mirrored ? 1 - kPress.x : kPress.x;
    return world.min + world.Size() * Vec2(across, kPress.y);
}

void GuideMainView::SetGuideBtnWithArrow(const Ref<GameObject>& element, Vec2 offset) {
    SetGuideBtnWithArrow(element, element, offset);
}

void GuideMainView::SetGuideBtnWithArrow(const Ref<GameObject>& element, const Ref<GameObject>& part, Vec2 offset) {
    if (SetGuideBtnWithOutFinger(element) && part) {
        StartRoutine(ShowArrow(part, offset));
    }
}

Routine GuideMainView::ShowArrow(Ref<GameObject> part, Vec2 offset) {
    // The element may still be settling into place as its popup opens.
    constexpr float kArrowDelaySeconds = 0.1f;
    co_await Seconds(kArrowDelaySeconds);
    if (part) {
        Point(Child("GuideArrow"), part, offset);
    }
}

void GuideMainView::SetGuideBtnWithArrowLists(const Ref<GameObject>& element, Vec2 offset) {
    constexpr float kCopyScale = 0.7f;
    if (SetGuideBtnWithOutFinger(element)) {
        // GuideArrow serves one element at a time, so each element given here gets a clone, which
        // HidePointers destroys.
        const Ref<GameObject>& copy = _arrowCopies.emplace_back(Child("GuideArrow")->Clone(Node()));
        copy->SetLocalScale(kCopyScale);
        Point(copy, element, offset);
    }
}

void GuideMainView::Point(const Ref<GameObject>& arrow, const Ref<GameObject>& element, Vec2 offset) {
    constexpr float kBob = 20;
    // The bob below loops for ever, so one left from an earlier step has to be stopped before the
    // arrow is placed.
    Tween::KillOf(arrow);
    arrow->SetActive(true);
    arrow->SetLocalPosition(Node().ToLocal(Vec2(element->Position())) + offset);
    arrow->SetLocalRotation(AngleOf(-offset));
    // An offset of (0, 100) stands the arrow 100 above the element, turns it along (0, -1) and
    // punches it by (0, -20), towards the element.
    Tween::PunchPosition(arrow, Vec3(Normalized(-offset) * kBob, 0), 1, 1).Loops(kForever);
    // As the finger, the arrow shows over what is lifted, where it may stand on it; taps go through it to the lifted.
    const auto holds = [&element](const Ref<GameObject>& lifted) {
        return lifted && (lifted == element || element->IsUnder(*lifted));
    };
    // The element may be a part inside the lifted control, so its ancestors count too; without a
    // match the arrow gets no canvas here.
    const auto found = std::ranges::find_if(_lifted, holds);
    const Ref<Canvas> lifted = found != _lifted.end() ? (*found)->Get<Canvas>() : nullptr;
    if (lifted && !arrow->Get<Canvas>()) {
        SortApart(*arrow, lifted->SortingLayerName(), lifted->SortingOrder() + 1);
        for (const Ref<Graphic>& picture : arrow->GetAllInChildren<Graphic>()) {
            picture->RaycastTarget = false;
        }
    }
}

void GuideMainView::SetBtnBreathEffect(const Ref<GameObject>& element) {
    _breathing = element;
    if (const auto effect = element ? element->Get<BreathingEffect>() : nullptr) {
        effect->Enable(true);
        effect->StartBreathEffect();
    }
}

void GuideMainView::CloseBreathEffectBtn() {
    if (const auto effect = _breathing ? _breathing->Get<BreathingEffect>() : nullptr) {
        effect->Enable(false);
    }
    _breathing = nullptr;
}

void GuideMainView::SetTouchEndGuide(Action<> callback) {
    Log::Info("SetTouchEndGuide!!!!");
    // The callback runs before EndGuide, while the control is still raised and GetBindGuideBtn
    // still returns it.
    _onTouch = Bind(this, [this, callback = std::move(callback)] {
        callback();
        EndGuide();
    });
}

void GuideMainView::ShowSkipBtn(Action<> callback) {
    _onSkip = std::move(callback);
    Child("SkipBtn")->SetActive(true);
}

void GuideMainView::SetGuide(std::string name, Callback<bool()> isRunning, Callback<bool()> isStepMoot) {
    _guideName = std::move(name);
    _isRunning = std::move(isRunning);
    _isStepMoot = std::move(isStepMoot);
}

bool GuideMainView::IsShowingStep() const {
    const auto isShown = [this](const char* part) {
        const Ref<GameObject> node = Node().Find(part);
        return node && node->IsActive();
    };
    const Ref<Image> shade = Get<Image>();
    return Node().IsActive() &&
           ((shade && shade->Alpha() > 0) || isShown("ExplainBg") || isShown("GuideArrow") || isShown("GuideFinger"));
}

std::string GuideMainView::WhyUnreachable(const GameObject& element) {
    if (!element.IsActive()) {
        return fmt::format("what it raises, {0}, is not on show", element.Path());
    }
    // Starts at the element itself and climbs to the root, as any view around it may be the one
    // closing.
    for (const GameObject* node = &element; node; node = node->Parent()) {
        if (const Ref<BaseView> view = node->Get<BaseView>(); view && view->IsDismissing()) {
            return fmt::format("what it raises, {0}, is in a view that has closed", element.Path());
        }
    }
    // Only the centre counts: on a screen 1080 wide a button from 1000 to 1140 passes with its
    // centre at 1070, and one from 1040 to 1140 fails at 1090.
    if (element.GetRectTransform() &&
        !Rect::FromSize({}, Screen::Size()).Contains(RectUtility::ScreenBounds(element).Center())) {
        return fmt::format("what it raises, {0}, is off the screen", element.Path());
    }
    return {};
}

bool GuideMainView::IsUnderPopup() const {
    const std::vector<Ref<GameObject>> popups = Popups();
    // Only the top popup matters, and it covers the guide unless the overlay sits inside it or it
    // was already open at the last lift.
    return !popups.empty() && !Node().IsUnder(*popups.back()) &&
           std::ranges::find(_popupsUnder, popups.back()) == _popupsUnder.end();
}

std::string GuideMainView::LostWay() const {
    // A popup opened over the guide is the player's way on, and what it does to the screen below is its own.
    if (!IsShowingStep() || (_isStepMoot && _isStepMoot()) || IsUnderPopup()) {
        return {};
    }
    std::string why;
    if (_isRunning && !_isRunning()) {
        why = "it no longer runs";
    }
    for (auto element = _lifted.begin(); element != _lifted.end() && why.empty(); ++element) {
        why = *element ? WhyUnreachable(**element) : "what it raises is gone";
    }
    if (why.empty()) {
        return why;
    }
    const Ref<GameObject> bubble = Node().Find("ExplainBg");
    const std::string step = bubble && bubble->IsActive() && !_stepKey.empty() ? _stepKey : "no text";
    const std::string guide = _guideName.empty() ? fmt::format("the guide overlay {0}", Node().Path()) : _guideName;
    return fmt::format("{0} at \"{1}\": {2}", guide, step, why);
}

bool GuideMainView::GuardWayOn() {
    constexpr float kGraceSeconds = 1;
    if (IsShowingStep() && _isStepMoot && _isStepMoot()) {
        // Only an unbroken stretch of real time counts: 0.6 seconds, one frame that is not moot,
        // then 0.6 more does not end the guide.
        _mootSeconds += Time::RealDelta();
        if (_mootSeconds > kGraceSeconds) {
            Log::Info("{0} ends: its step was done elsewhere", _guideName.empty() ? "A guide overlay" : _guideName);
            EndGuide();
            return true;
        }
        return false;
    }
    _mootSeconds = 0;
    if (!_wayOn.IsLost(LostWay())) {
        return false;
    }
    EndGuide();
    return true;
}

void GuideMainView::Update() {
    // Once the overlay has ended, this frame's press must not fire a trigger on it.
    if (GuardWayOn()) {
        return;
    }
    if (Input::PointerDown()) {
        RunOnce(_onTouch);
    } else if (Input::PointerUp()) {
        RunOnce(_onRelease);
    }
}

void GuideMainView::HidePointers() {
    // Without this a ShowFinger or ShowArrow still waiting would bring its pointer back after the
    // step had ended.
    StopAllRoutines();
    Tween::KillOf(Child("GuideArrow"));
    Child("GuideArrow")->SetActive(false);
    Child("GuideFinger")->SetActive(false);
    for (const Ref<GameObject>& copy : std::exchange(_arrowCopies, {})) {
        copy->Destroy();
    }
    CloseBreathEffectBtn();
}

void GuideMainView::HideGuide() {
    HideBlackBg();
    HidePointers();
    Child("ExplainBg")->SetActive(false);
    Child("SkipBtn")->SetActive(false);
}

void GuideMainView::GuideOver(bool clearFlag) {
    // With clearFlag false the flag keeps its value, rather than being raised.
    GuideMainData::Instance().IsHaveGuide &= !clearFlag;
    HidePointers();
    for (const Ref<GameObject>& element : std::exchange(_lifted, {})) {
        if (element && element->Get<Canvas>()) {
            // The raycaster works on the canvas, so it goes first. Both go at once rather than
            // later, because SetGuideBtnWithOutFinger refuses an element that still has a canvas,
            // and the next step may lift the same one.
            element->Get<GraphicRaycaster>()->DestroyNow();
            element->Get<Canvas>()->DestroyNow();
        }
    }
}

void GuideMainView::EndGuide(bool clearFlag) {
    Log::Info("EndGuide!!!!");
    GuideOver(clearFlag);
    Node().SetActive(false);
    Node().Destroy();
}

}  // namespace Game
