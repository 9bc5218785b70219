#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "home/guides/MergeGuideCfg.h"
#include "home/guides/widgets/GuideLayer.h"

namespace Game {

/// Walks the player through one of the merge game's guides, step by step. Whoever starts a guide says where its
/// buttons and cells are, and hears the touches that a step lets through.
class MergeGuideLayer final : public GuideLayer {
public:
    Callback<Ref<GameObject>(GuideButtonID)> GetGuideButton;
    // Both in the world.
    Callback<Vec2(GuideCell)> GetCellPosition;
    Callback<std::optional<Vec2>(GuideStepConfig&)> GetStartDragPosition;
    /// The picture of the item on a cell, carried under the finger while it shows a drag; may be empty.
    Callback<SpritePtr(GuideCell)> GetCellPicture;
    Event<GuideButtonID> OnShowGuideButton;
    Event<GuideButtonID> OnHidenGuideButton;
    Event<GuideCell> DoShowHandClicked;
    /// Whether what the shown step is about is still there: its item on its cell, its card on the bar. Every layer
    /// also checks for itself that its guide still runs and that a step's button is on show, free to press, and in a
    /// view that is still open; a step without a way on ends the guide with an error (`GuardWayOn`). Unset for a host
    /// whose targets cannot go.
    Callback<bool(const GuideStepConfig&)> HasStepTarget;
    /// Whether the shown step, though its target is there, can no longer lead anywhere, as the host foresees for some
    /// states of the game (a first order that cannot be served). Such a step ends the guide after a moment, as a
    /// guide ends that has been answered.
    Callback<bool(const GuideStepConfig&)> IsStepMoot;

    /// A layer among the scene's popups; empty when the scene has no place for them.
    static Ref<MergeGuideLayer> Create();
    /// Makes a layer and starts a guide that is about buttons only.
    static Ref<MergeGuideLayer> Run(MergeGuideCfgPtr config, Callback<Ref<GameObject>(GuideButtonID)> getButton);

    void SetGuideConfig(MergeGuideCfgPtr config);
    void StartGuide() override;
    void NextStep();
    /// Null between steps.
    GuideStepConfig* ShownStep() const;
    void EndGuide() override;
    /// Fades out first.
    void PlayDismissEndGuide(Action<> callback);
    void SetMaskLayerRaycast(bool isRaycast) const;

    void Init() override;
    bool OnTouchBegan(const ZDTouchPtr& touch) override;
    void OnTouchMoved(const ZDTouchPtr& touch) override;
    void OnTouchEnded(const ZDTouchPtr& touch) override;

protected:
    void OnDestroy() override;
    std::string LostWay() const override;

private:
    void Update() override;
    Routine ShowStepAfter(float seconds);
    void UpdateStep(GuideStepConfig& step);
    void ClearStep(bool keepsButton = false);
    void ShowCells(GuideStepConfig& step);
    std::pair<Vec2, Vec2> DragOf(GuideStepConfig& step) const;
    void ChangeOverGuide(const GuideStepConfig& step);
    void ResetGuideBtn();
    void CheckSetNextGuide(const GuideStepConfig& step);
    /// Whether the guide's progress is saved only as it ends, rather than as its marked or last step shows.
    static bool IsSavedAtItsEnd(GuideID id);
    /// Once per guide: the merge chain moves on, or the feature's guide is marked done; the user record is saved.
    void SaveProgress();
    void OnBeginDrag();
    void CheckShowHand();
    /// Ends the guide once its step has led nowhere for a while; true when it did.
    bool CheckStepMoot();
    /// Why the shown step's button cannot be pressed; empty when it can.
    std::string WhyButtonUnpressable(const GuideStepConfig& step) const;
    void ShowDrag(GuideStepConfig& step);
    void HideDragGhost();
    bool IsInClickArea(const ZDTouchPtr& touch) const;

    MergeGuideCfgPtr _guideCfg;
    bool _isStepShown = false;
    bool _nextGuideDone = false;
    bool _isTouchInRect = false;
    RoutineHandle _pendingStep;

    /// The button above the shadow, and what was added to it to get it there.
    GuideButtonID _raisedButton = GuideButtonID::None;
    std::vector<Ref<Component>> _raisers;

    /// A drag has hidden the finger, which comes back after a pause.
    bool _isCheckNoTouch = false;
    float _idleSeconds = 0;
    /// How long the shown step has led nowhere.
    float _mootSeconds = 0;

    /// A faint copy of the dragged item that rides under the finger, so that the drag reads as a move.
    Ref<GameObject> _dragGhost;
    Tween _ghostSequence;
};

}  // namespace Game
