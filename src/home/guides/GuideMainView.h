#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"
#include "home/guides/widgets/WayOnGuard.h"

namespace Game {

/// Darkens the screen, lifts controls above the darkness, points at them and explains. Its owner decides the steps.
class GuideMainView final : public Component {
public:
    static constexpr std::string_view kGuideText = "GuideText/GuideText.xml";

    void SetBlackBg();
    void HideBlackBg();
    /// Darkens and explains. Words between "#" marks are green, and `param` fills a "{0}".
    void SetGuideExplainTxt(std::string_view key, std::string_view file = kGuideText, std::string_view param = {});
    void SetGuideExplainTxt(std::string_view key, Vec2 position);
    void SetGuideNoBlack(std::string_view key, Vec2 position);
    void SetExplainTxtPos(Vec2 position) { Child("ExplainBg")->SetLocalPosition(position); }
    void UpdateContent(std::string_view key, std::string_view file = kGuideText, std::string_view param = {});

    /// Sorts the overlay, and whatever it lifts from now on, over the game's interface.
    void AddCanvasToOverGameUI();
    // Each of these lifts the element, unless it has a canvas of its own.
    bool SetGuideBtnWithOutFinger(const Ref<GameObject>& element);
    void SetGuideBtn(const Ref<GameObject>& element, bool mirrored = false);
    /// The arrow stands at an offset from the element, in the overlay's units, and bobs towards it.
    void SetGuideBtnWithArrow(const Ref<GameObject>& element, Vec2 offset);
    /// The same, with the arrow at a part of the element: where the element's middle is crowded.
    void SetGuideBtnWithArrow(const Ref<GameObject>& element, const Ref<GameObject>& part, Vec2 offset);
    /// The same with one more, smaller arrow, so that several elements can be pointed at.
    void SetGuideBtnWithArrowLists(const Ref<GameObject>& element, Vec2 offset);
    Ref<GameObject> GetBindGuideBtn() const { return _lifted.empty() ? nullptr : _lifted.back(); }
    void SetBtnBreathEffect(const Ref<GameObject>& element);
    void CloseBreathEffectBtn();

    // Each trigger fires once.
    void SetTouchEndGuide(Action<> callback = {});
    void SetTouchToNextStep(Action<> callback) { _onTouch = std::move(callback); }
    void SetTouchUpToNextStep(Action<> callback) { _onRelease = std::move(callback); }
    void ShowSkipBtn(Action<> callback);

    /// Names the guide on show for the log, and says how its owner knows that the guide still runs and that its step
    /// was done elsewhere, which ends the overlay as foreseen and quietly. Unnamed, the guide runs while it shows.
    void SetGuide(std::string name, Callback<bool()> isRunning = {}, Callback<bool()> isStepMoot = {});

    /// Why the step on show can no longer be answered (its guide no longer runs, or what it raises is gone, hidden,
    /// off the screen or in a view that has closed); empty while it can, and while the overlay shows nothing.
    std::string LostWay() const;

    /// Hides everything of the overlay's own. What is lifted stays so.
    void HideGuide();
    /// Ends a step: lowers what is lifted, and takes the pointers away.
    void GuideOver(bool clearFlag = true);
    /// The same, and removes the overlay.
    void EndGuide(bool clearFlag = true);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Routine ShowArrow(Ref<GameObject> part, Vec2 offset);
    void Point(const Ref<GameObject>& arrow, const Ref<GameObject>& element, Vec2 offset);
    void HidePointers();
    Routine ShowFinger(Ref<GameObject> element, bool mirrored);
    static Vec2 FingerTip(const GameObject& element, bool mirrored);
    bool IsShowingStep() const;
    /// Whether a popup has opened over the guide since it raised what it points at (one on top that holds no overlay).
    bool IsUnderPopup() const;
    static std::string WhyUnreachable(const GameObject& element);
    /// Ends the overlay once its step has been done elsewhere or has had no way on for a moment. True when it ended.
    bool GuardWayOn();

    std::vector<Ref<GameObject>> _lifted;
    std::vector<Ref<GameObject>> _arrowCopies;
    Ref<GameObject> _breathing;
    Tween _fade;
    Action<> _onTouch;
    Action<> _onRelease;
    Action<> _onSkip;
    std::string _guideName;
    /// The key of the text on show.
    std::string _stepKey;
    /// The popups that were on show when the overlay last raised a control.
    std::vector<Ref<GameObject>> _popupsUnder;
    Callback<bool()> _isRunning;
    Callback<bool()> _isStepMoot;
    float _mootSeconds = 0;
    WayOnGuard _wayOn;
};

}  // namespace Game
