#pragma once

#include "engine/tween/Tween.h"
#include "framework/widgets/ZDNode.h"

namespace Game {

NAMED_ENUM(UIDirection, None, Top, Left, Bottom, Right);
enum class UIStatus { None, Show, Hidden };

/// A panel docked to an edge of the screen, from which it can slide in and out.
class BaseUIPanel : public ZDNode {
public:
    /// Docks the panel.
    virtual void Init();
    /// Keeps a scaled panel stretched along its whole edge.
    void ReloadContentSize();
    void SetUIPanelScale(float scale);

    /// Whether the panel takes touches.
    virtual void SetEnabled(bool enabled);
    void Enable() { SetEnabled(true); }
    void Unable() { SetEnabled(false); }

    UIStatus Status() const { return _status; }
    void ShowUI(bool animated, float delay = 0);
    void HiddenUI(bool animated, float delay = 0);

    void Expose(Fields& fields) override;

private:
    /// Points from the screen's centre to the panel's edge.
    Vec2 Outwards() const;
    Vec2 ShownPosition() const;
    Vec2 HiddenPosition() const;
    void AllowInput(bool allowed);
    void Slide(Vec2 from, const Tween& move, float delay, Action<> onArrival);

    UIDirection _direction = UIDirection::None;
    UIStatus _status = UIStatus::Show;
    bool _inputWanted = true;
    Vec2 _contentSize;
    Vec2 _winSize;
    Tween _slide;
};

}  // namespace Game
