#pragma once

#include "engine/ui/events/PointerEventData.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// Changes the look of a control while a finger is down on it.
class PressFeedback : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEventData&) final { Show(true); }
    void OnPointerUp(const PointerEventData&) final { Show(false); }

protected:
    virtual void Show(bool pressed) = 0;
};

/// Sinks a ZDButton.
class ButtonSimpleDown final : public PressFeedback {
public:
    /// The local y at rest.
    float PosY = 0;

    void Expose(Fields& fields) override { fields("y", PosY); }

protected:
    void Show(bool pressed) override;
};

/// Shrinks a plain button.
class ButtonSimpleScale final : public PressFeedback {
protected:
    void Show(bool pressed) override;
};

/// Shrinks the child "Text".
class ButtonTxtSimpleScale final : public PressFeedback {
protected:
    void Show(bool pressed) override;
};

/// Shrinks a toggle that is off.
class ToggleSimpleScale final : public PressFeedback {
protected:
    void Show(bool pressed) override;
};

}  // namespace Zendal3D
