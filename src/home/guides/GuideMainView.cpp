#include "home/guides/GuideMainView.h"

#include "app/util/Highlight.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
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
    const bool isLong = Strings::Utf16Length(label.GetText()) > kLongText &&
                        ZDLanguageManager::CurrentGameLanguage() != ZDLanguageType::Thai;
    label.SetFontSize(isLong ? kLongTextFontSize : label.DesignFontSize());
}

}  // namespace

void GuideMainView::Awake() {
    Child<ZDButton>("SkipBtn")->OnClickedEvent.Add(Bind(this, [this] { RunOnce(_onSkip); }));
}

// A scene that is left in mid-guide must not leave the flag up.
void GuideMainView::OnDestroy() {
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
    if (!element || element->Get<Canvas>()) {
        return false;
    }
    const Ref<Canvas> own = Canvas::Of(Node());
    const Canvas& sorted = own->SortsItself() ? *own : own->Root();
    SortApart(*element, sorted.SortingLayerName(), std::max(sorted.SortingOrder(), kOverlayOrder) + 1);
    _lifted.push_back(element);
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
        const Ref<GameObject>& copy = _arrowCopies.emplace_back(Child("GuideArrow")->Clone(Node()));
        copy->SetLocalScale(kCopyScale);
        Point(copy, element, offset);
    }
}

void GuideMainView::Point(const Ref<GameObject>& arrow, const Ref<GameObject>& element, Vec2 offset) {
    constexpr float kBob = 20;
    Tween::KillOf(arrow);
    arrow->SetActive(true);
    arrow->SetLocalPosition(Node().ToLocal(Vec2(element->Position())) + offset);
    arrow->SetLocalRotation(AngleOf(-offset));
    Tween::PunchPosition(arrow, Vec3(Normalized(-offset) * kBob, 0), 1, 1).Loops(kForever);
    // As the finger, the arrow shows over what is lifted, where it may stand on it; taps go through it to the lifted.
    const auto holds = [&element](const Ref<GameObject>& lifted) {
        return lifted && (lifted == element || element->IsUnder(*lifted));
    };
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
    _onTouch = Bind(this, [this, callback = std::move(callback)] {
        callback();
        EndGuide();
    });
}

void GuideMainView::ShowSkipBtn(Action<> callback) {
    _onSkip = std::move(callback);
    Child("SkipBtn")->SetActive(true);
}

void GuideMainView::Update() {
    if (Input::PointerDown()) {
        RunOnce(_onTouch);
    } else if (Input::PointerUp()) {
        RunOnce(_onRelease);
    }
}

void GuideMainView::HidePointers() {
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
    GuideMainData::Instance().IsHaveGuide &= !clearFlag;
    HidePointers();
    for (const Ref<GameObject>& element : std::exchange(_lifted, {})) {
        if (element && element->Get<Canvas>()) {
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
