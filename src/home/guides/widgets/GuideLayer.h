#pragma once

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "framework/widgets/input/ZDTouchHandler.h"
#include "home/guides/widgets/WayOnGuard.h"

namespace Zendal3D {
class ZDImage;
}

namespace Game {

class GuideArrow;
class GuideContent;
class GuideHand;
class SkipButton;

/// The base of the step-by-step tutorials: a shadow with holes, a text box, a finger, an arrow and a skip button.
/// A subclass owns the steps, and decides which touches reach the scene below. Positions are the layer's own.
class GuideLayer : public ZDTouchHandler {
public:
    /// How the game's log begins the error of a guide ended by `GuardWayOn`. The playtests fail on it.
    static constexpr std::string_view kNoWayOn = WayOnGuard::kNoWayOn;

    Event<const ZDTouchPtr&> OnDidTouchBegan;
    Event<const ZDTouchPtr&> OnDidTouchMoved;
    Event<const ZDTouchPtr&> OnDidTouchEnded;
    Event<> OnDidEndGuide;

    static Ref<GuideLayer> Create();

    virtual void Init();
    virtual void StartGuide() {}
    virtual void EndGuide() { OnDidEndGuide.Run(); }
    void SetGuideLocalizedFile(std::string file);

    /// Cuts a rounded hole of the rectangle's size, centred on the rectangle's first corner.
    void AddMaskRectAt(Rect rect);
    void ClearMask();
    void ShowShadowLayer(bool animated);
    void HiddenShadowLayer(bool animated);

    void ShowGuideContent(bool animated, Action<> onComplete = {});
    void HiddenGuideContent(bool animated);
    void UpdateGuideContent(std::string_view key, bool animated);
    void UpdateGuideContent(std::string_view key, Vec2 position, bool animated);

    void ShowHandMove(Vec2 from, Vec2 to);
    void ShowHandClick(Vec2 position);
    void ShowHandDoubleClick(Vec2 position);
    void HiddenHand();
    void ShowArrow(Vec2 position, float rotation);
    void HiddenArrow();

protected:
    /// The layer's template with a `T` on it, named after that class and not yet initialised.
    template <class T>
    static Ref<T> CreateLayer() {
        const Ref<GameObject> object = Instantiate("Common/Guide/GuideLayer");
        object->SetName(TypeName<T>());
        return object->Add<T>();
    }

    /// Cuts a hole in the shape of a picture, at the mask layer's origin.
    GameObject& AddHole(SpritePtr shape, Vec2 size);

    /// Why the step on show can no longer be answered (its guide no longer runs, or what it points at is gone,
    /// covered, or in a view that has closed); empty while it can, and between steps.
    virtual std::string LostWay() const { return {}; }
    /// Asked every frame. A step that has had no way on for a moment would hold the player for good: the guide ends,
    /// and the game logs it as an error, since a sound guide never comes to that. True when it ended the guide.
    bool GuardWayOn();

    Ref<ZDNode> _maskLayer;
    Ref<ZDImage> _shadow;
    Ref<ZDNode> _container;
    Ref<GameObject> _topUIPanel;
    Ref<GuideContent> _guideContent;
    Ref<SkipButton> _skipButton;
    Ref<GuideHand> _guideHand;
    Ref<GuideArrow> _guideArrow;

private:
    void FadeShadow(float from, float to, bool animated);

    SpritePtr _roundedSquare;
    WayOnGuard _wayOn;
    std::vector<Ref<GameObject>> _masks;
    Tween _shadowFade;
};

}  // namespace Game
