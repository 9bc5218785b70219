/*
 * Assembles the tutorial overlay from the children of its template and drives them for the
 * subclass that owns the steps. Init must run before the widgets are used, since calls such as
 * ShowHandMove go straight to what it found. Holes are extra shapes on the mask layer, remembered
 * in _masks until ClearMask destroys them, while the shadow's fade has its own tween.
 */
#include "home/guides/widgets/GuideLayer.h"

#include "app/util/Cache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "home/guides/widgets/GuideArrow.h"
#include "home/guides/widgets/GuideContent.h"
#include "home/guides/widgets/GuideHand.h"
#include "home/guides/widgets/SkipButton.h"

namespace Game {

namespace {
constexpr float kShadowOpacity = 0.7f;
}

// Passes LostWay's reason to the guard, which adds up real time and starts again from zero on an
// empty reason. Only after more than one second in a row without a way on does EndGuide run, which
// in the base class raises OnDidEndGuide.
bool GuideLayer::GuardWayOn() {
    if (!_wayOn.IsLost(LostWay())) {
        return false;
    }
    EndGuide();
    return true;
}

Ref<GuideLayer> GuideLayer::Create() {
    const auto layer = CreateLayer<GuideLayer>();
    layer->Init();
    return layer;
}

void GuideLayer::Init() {
    _maskLayer = Child<ZDNode>("MaskLayer");
    _shadow = Child<ZDImage>("MaskLayer/Shadow");
    _topUIPanel = Child("Top/TopUI");
    _skipButton = Child<SkipButton>("Container/GuideContent/SkipButton");
    _skipButton->Init();
    _skipButton->Node().SetActive(false);

    _container = Child<ZDNode>("Container");
    _guideContent = Child<GuideContent>("Container/GuideContent");
    _guideContent->Init();
    _guideHand = Child<GuideHand>("Container/GuideHand");
    _guideArrow = Child<GuideArrow>("Container/GuideArrow");
    // The intro has no words: its finger says it all.
    _guideContent->Child("Bg")->SetActive(!Cache::Instance().IsHelpGame);
    HiddenHand();
    HiddenArrow();

    _roundedSquare = Child<Image>("Square")->GetSprite();
    SwallowTouch = false;
}

void GuideLayer::SetGuideLocalizedFile(std::string file) {
    // Before Init there is no text box yet, and the file name is dropped without effect.
    if (_guideContent) {
        _guideContent->SetLocalizedFile(std::move(file));
    }
}

void GuideLayer::AddMaskRectAt(Rect rect) {
    // Only the size and the first corner count: a corner at (100, 200) with a size of 80 by 40
    // opens 60 to 140 across and 180 to 220 up.
    GameObject& hole = AddHole(_roundedSquare, rect.Size());
    hole.Get<Image>()->Type = ImageType::Sliced;
    hole.SetLocalPosition(rect.min);
}

GameObject& GuideLayer::AddHole(SpritePtr shape, Vec2 size) {
    const Ref<GameObject> hole = _masks.emplace_back(GameObject::CreateRect("Mask", _maskLayer->Node()));
    hole->GetRectTransform()->SetSize(size);
    hole->SetAsFirstSibling();
    const auto image = hole->Add<Image>();
    image->SetSprite(std::move(shape));
    // The hole's picture must not catch touches itself.
    image->RaycastTarget = false;
    _maskLayer->Get<Mask>()->AddShape(*image);
    return *hole;
}

void GuideLayer::ClearMask() {
    // The list is emptied before the first hole is destroyed, so it never holds a destroyed one.
    for (const Ref<GameObject>& hole : std::exchange(_masks, {})) {
        hole->DestroyNow();
    }
}

void GuideLayer::ShowShadowLayer(bool animated) {
    FadeShadow(0, kShadowOpacity, animated);
}

void GuideLayer::HiddenShadowLayer(bool animated) {
    FadeShadow(kShadowOpacity, 0, animated);
}

void GuideLayer::FadeShadow(float from, float to, bool animated) {
    constexpr float kSeconds = 0.5f;
    _shadowFade.Kill();
    // The fade starts from a fixed opacity, not the current one, so an animated show of a shadow
    // already visible restarts it from 0.
    _shadow->SetOpacity(animated ? from : to);
    if (animated) {
        _shadowFade = Tween::Fade(_shadow->GetImage(), to, kSeconds).Ease(Ease::Linear);
    }
}

void GuideLayer::ShowGuideContent(bool animated, Action<> onComplete) {
    _guideContent->ShowAction(animated, std::move(onComplete));
}

void GuideLayer::HiddenGuideContent(bool animated) {
    _guideContent->HiddenAction(animated);
}

void GuideLayer::UpdateGuideContent(std::string_view key, bool animated) {
    _guideContent->UpdateContent(key, animated);
}

void GuideLayer::UpdateGuideContent(std::string_view key, Vec2 position, bool animated) {
    _guideContent->Node().SetLocalPosition(position);
    UpdateGuideContent(key, animated);
}

void GuideLayer::ShowHandMove(Vec2 from, Vec2 to) {
    _guideHand->ShowHandMove(from, to);
}

void GuideLayer::ShowHandClick(Vec2 position) {
    _guideHand->ShowHandClick(position);
}

void GuideLayer::ShowHandDoubleClick(Vec2 position) {
    _guideHand->ShowHandDoubleClick(position);
}

void GuideLayer::HiddenHand() {
    _guideHand->HiddenHand();
}

void GuideLayer::ShowArrow(Vec2 position, float rotation) {
    _guideArrow->ShowAction(position, rotation);
}

void GuideLayer::HiddenArrow() {
    _guideArrow->HiddenAction();
}

}  // namespace Game
