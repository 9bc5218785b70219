#pragma once

#include "economy/wallet/PropID.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Game {

/// How a slot shows its prop. `Bundle` is the three-booster pack with its count on the band.
enum class PropStyle { Plain, Amount, PassLife, Pile, Timed, Bundle, AvatarFrame };

/// Binds one reward slot to a prop and its count: fills in the children that the style needs, and can fly the slot to
/// the counter that takes the prop. A slot has "Icon", "Num", "GoldNum", "LifeNum", "LimitBg", "Limit/Time" and
/// "Shadow/Icon", or any of them. It holds nothing but references, so it can be copied.
class IPropView {
public:
    virtual ~IPropView() = default;

    PropID Id() const { return _id; }
    /// Seconds for a timed prop, and the kind of an avatar or frame.
    int Num() const { return _num; }
    /// Empty once the slot has landed.
    const Ref<GameObject>& Go() const { return _go; }

    /// Fills the slot, and shows or hides it.
    void SetActive(bool value);
    /// The name of the child that shows the count.
    std::string_view NumKey() const;
    std::string NumToString() const;
    /// Starts the flight. The handle is empty when the slot itself does not fly.
    virtual Tween RunFlyEffect() = 0;

protected:
    IPropView(Ref<GameObject> go, PropID id, int num, bool isWebp, PropStyle style)
        : _go(std::move(go)), _id(id), _num(num), _isWebp(isWebp), _style(style) {}

    /// Flies under `parent`; `land` plays the arrival at the target.
    Tween Fly(const Ref<GameObject>& parent, void (*land)(PropID, const Ref<GameObject>& target));

    Ref<GameObject> _go;
    PropID _id;
    int _num;

private:
    void HideAll();
    void SetPropIcon();
    void ShowBadge();

    /// Shows the large picture.
    bool _isWebp;
    PropStyle _style;
};

/// A prop in a gift: coins leave as a swarm, and card packs shrink away where they stand.
class PropViewBase final : public IPropView {
public:
    PropViewBase(Ref<GameObject> go, PropID id, int num, bool isWebp, PropStyle style)
        : IPropView(std::move(go), id, num, isWebp, style) {}

    const Ref<GameObject>& PropGo() const { return _go; }
    Tween RunFlyEffect() override;
};

/// A prop in a list or a tip, which may cast a shadow.
class UIPropView final : public IPropView {
public:
    UIPropView(Ref<GameObject> go, PropID id, int num, bool isWebp, PropStyle style)
        : IPropView(std::move(go), id, num, isWebp, style) {}

    /// The slot flies under this parent instead of the usual one.
    void SetParentTransform(Ref<GameObject> parent) { _parentTransform = std::move(parent); }
    void ShowShadow();
    Tween PlayShadowMove(Vec3 targetPos, float useTime, Ease ease);
    Tween RunFlyEffect() override;

private:
    Ref<GameObject> _parentTransform;
};

/// An entry is null where its slot was missing.
using PropViews = std::vector<std::shared_ptr<PropViewBase>>;
using UIPropViews = std::vector<std::shared_ptr<UIPropView>>;

}  // namespace Game
