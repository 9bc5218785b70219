/*
 * Puts a prop on its reward slot and later flies that slot to its counter. SetActive clears the
 * slot's children, paints the icon and writes the count where LookOf places it, as a plain label
 * or on the badge. RunFlyEffect then picks the departure by kind of view and type of prop. Fly
 * moves the slot, destroys it on arrival and calls the landing function it was given, which gets
 * only an id and a target and so needs no view.
 */
#include "economy/presentation/props/PropView.h"

#include "app/data/DataConstant.h"
#include "app/util/CommonUtil.h"
#include "assets/atlases/WebpAtlasManager.h"
#include "economy/presentation/RewardHome.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/props/PropFactory.h"
#include "engine/ui/Image.h"

namespace Game {
namespace {

using namespace Stagecraft;

constexpr float kFlySeconds = 0.5f;
constexpr std::string_view kBadgeText = "Limit/Time";

enum class Wording { Times, Number, Duration };

struct Look {
    std::string_view numKey;
    Wording wording;
    /// The font size of the count on the badge; 0 for a style without one.
    int badgeFont = 0;
};

// A badgeFont above 0 sends the count to the badge instead of the label: Pile names GoldNum, yet
// SetActive writes its count to Limit/Time. Plain and AvatarFrame take the default.
constexpr Look LookOf(PropStyle style) {
    switch (style) {
        case PropStyle::Amount: return {"GoldNum", Wording::Number};
        case PropStyle::PassLife: return {"LifeNum", Wording::Number};
        case PropStyle::Pile: return {"GoldNum", Wording::Number, 40};
        case PropStyle::Timed: return {"Num", Wording::Duration, 36};
        case PropStyle::Bundle: return {"Num", Wording::Times, 47};
        default: return {"Num", Wording::Times};
    }
}

/// An avatar reward's frame, round the face that every frame is shown with.
void PaintAvatarFrame(const GameObject& slot, int frameType) {
    constexpr int kPassFrame = 2;
    const auto picture = [](const std::string& atlas, std::string_view name) {
        return WebpAtlasManager::Instance().GetSprite(atlas, fmt::format("{}-{}", atlas, name));
    };
    Paint(slot, "Frame", picture("FrameAtlas", frameType == kPassFrame ? "avatar_bg_107" : "avatar_bg_106"));
    Paint(slot, "Avatar", picture("AvatarAtlas", "avatar_bg_001"));
}

void BounceCounter(const Ref<GameObject>& target) {
    EffectMgr::Instance().CreateSparks(target->Position(), EffectMgr::kMediumSparksKey);
    EffectMgr::ParentBounce(target);
}

// Either the counter's parent bounces or the target itself springs, not both.
void LandFromGift(PropID id, const Ref<GameObject>& target) {
    Play(SoundEffect::BuildSlot);
    if (PropFactory::IsParentBounce(id)) {
        return BounceCounter(target);
    }
    EffectMgr::Instance().CreateLargeSparks(target);
    Spring(target, 0.8f, Frames(3));
}

// Unlike a gift, a list may land while there is no current RewardHome. The target then springs by
// itself, even for a prop whose counter would bounce by its parent.
void LandFromList(PropID id, const Ref<GameObject>& target) {
    Play(SoundEffect::BuildSlot);
    if (PropFactory::IsParentBounce(id) && RewardHome::Current()) {
        return BounceCounter(target);
    }
    EffectMgr::Instance().CreatePropTinySparks(target, 1);
    Spring(target, 0.8f, Frames(3));
}

}  // namespace

void IPropView::SetActive(bool value) {
    if (!_go) {
        return;
    }
    _go->SetActive(value);
    // Hiding comes first, since the steps after it bring up only what the style needs; done later,
    // it would blank the slot again. The icon is painted even when value is false.
    HideAll();
    SetPropIcon();
    // Without a badge, an avatar or frame gets no label at all, because its number is a kind and
    // not a count.
    if (value && LookOf(_style).badgeFont > 0) {
        ShowBadge();
    } else if (value && !PropFactory::IsAvatarOrFrame(_id)) {
        Write(*_go, NumKey(), NumToString());
    }
}

std::string_view IPropView::NumKey() const {
    return LookOf(_style).numKey;
}

// A count of 3 gives "3" for Number and "x3" for Times.
std::string IPropView::NumToString() const {
    switch (LookOf(_style).wording) {
        case Wording::Number: return std::to_string(_num);
        case Wording::Duration: return StringUtil::NumToString(_num);
        default: return fmt::format("x{}", _num);
    }
}

void IPropView::HideAll() {
    for (const Ref<GameObject>& child : _go->Children()) {
        child->SetActive(false);
    }
}

// An AvatarFrame slot that has no Frame child falls back to the ordinary icon. MergeMiniChess
// props keep their normal sprite even when the large picture is asked for.
void IPropView::SetPropIcon() {
    if (_style == PropStyle::AvatarFrame && _go->Find("Frame")) {
        return PaintAvatarFrame(*_go, _num);
    }
    const PropInfo& info = PropFactory::GetPropInfo(_id, _num);
    Paint(*_go, "Icon",
          _isWebp && info.Type != PropType::MergeMiniChess ? PropFactory::GetPropWebpSprite(_id) : info.Sprite);
}

void IPropView::ShowBadge() {
    constexpr int kHoursAndMinutesFont = 30;
    const std::string text = NumToString();
    // For a Timed prop, 5400 seconds leave 1800 after the full hour, so the text takes size 30.
    // 7200 leave nothing and 3630 leave less than a minute, so both keep the style's 36.
    constexpr int kHour = DataConstant::SecondsPerHour;
    // Hours and minutes together take a smaller type.
    const bool isLong =
        LookOf(_style).wording == Wording::Duration && _num >= kHour && _num % kHour >= DataConstant::SecondsPerMinute;
    Show(*_go, "LimitBg");
    if (!Show(*_go, "Limit") || !Write(*_go, kBadgeText, text)) {
        return;
    }
    SetFontSize(*_go, kBadgeText, isLong ? kHoursAndMinutesFont : LookOf(_style).badgeFont);
    if (_style != PropStyle::Timed) {
        // An amount needs no clock beside it.
        if (_style == PropStyle::Bundle) {
            _go->Child(kBadgeText)->SetLocalPosition({0, -3, 0});
        } else {
            _go->Child(kBadgeText)->SetLocalX(0);
        }
        Show(*_go, "Limit/Img", false);
        Show(*_go, "Limit/Time/Img", false);
    }
}

// If the slot, the parent or the target is missing, the handle is empty, the slot stays as it is
// and land is not called.
Tween IPropView::Fly(const Ref<GameObject>& parent, void (*land)(PropID, const Ref<GameObject>&)) {
    const Ref<GameObject> target = PropFactory::FindFlyTarget(_id);
    if (!_go || !parent || !target) {
        return {};
    }
    // Keeping the world position lets the flight start where the slot is seen, wherever the new
    // parent stands.
    _go->SetParent(parent, Keep::World);
    return Tween::Move(_go, PropFactory::FindFlyPosition(_id), kFlySeconds)
        .Ease(Ease::InBack)
        .OnComplete(SelfContained([slot = _go, id = _id, target, land] {
            // The callback works on its own copies and does not touch the view, which may be gone
            // by now. The target is tested again because half a second has passed since it was
            // found.
            slot->Destroy();
            if (target) {
                land(id, target);
            }
            if (PropFactory::IsLife(id)) {
                RefreshLives();
            }
        }));
}

// For gold the handle is empty, so a caller cannot wait on it for the coins. A card pack without a
// parent or slot falls through to Fly, which then returns an empty handle too.
Tween PropViewBase::RunFlyEffect() {
    const Ref<GameObject> parent = PropFactory::FindFlyParent(_id);
    const PropType type = PropFactory::GetPropInfo(_id).Type;
    if (type == PropType::Gold) {
        EffectMgr::Instance().FlyCoinsHome(PositionOf(_go), _num);
        return {};
    }
    if (type == PropType::CardPack && parent && _go) {
        _go->SetParent(parent, Keep::World);
        return Tween::Scale(_go, 0, kFlySeconds).Ease(Ease::InBack).OnComplete(SelfContained([slot = _go] {
            slot->Destroy();
        }));
    }
    return Fly(parent, &LandFromGift);
}

// Call this after SetActive: the shadow copies the sprite that Icon holds at this moment, and
// SetActive would hide the shadow again.
void UIPropView::ShowShadow() {
    const Ref<Image> icon = _go ? _go->Find<Image>("Icon") : nullptr;
    if (_go && Show(*_go, "Shadow") && icon) {
        Paint(*_go, "Shadow/Icon", icon->GetSprite());
    }
}

Tween UIPropView::PlayShadowMove(Vec3 targetPos, float useTime, Ease ease) {
    const Ref<GameObject> shadow = _go ? _go->Find("Shadow") : nullptr;
    return shadow ? Tween::LocalMove(shadow, targetPos, useTime).Ease(ease) : Tween();
}

// The usual parent still decides whether there is a flight: when it is missing, null is passed on
// and nothing flies, even if SetParentTransform gave another one.
Tween UIPropView::RunFlyEffect() {
    const Ref<GameObject> parent = PropFactory::FindFlyParent(_id);
    return Fly(parent && _parentTransform ? _parentTransform : parent, &LandFromList);
}

}  // namespace Game
