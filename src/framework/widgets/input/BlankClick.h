#pragma once

#include "engine/ui/events/GraphicRaycaster.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// Tells a floating panel that the dark mask behind it, or anything at all, was tapped. It ignores the input lock.
class BlankClick final : public Component {
public:
    /// Its result is not used.
    using BlackClickedFunc = Callback<bool()>;

    BlackClickedFunc OnBlackClicked;
    Ref<GraphicRaycaster> RaycastInCanvas;

    void SetAnyClick(bool flag) { _isAnyClick = flag; }
    void SetBlackCallback(BlackClickedFunc call) { OnBlackClicked = std::move(call); }
    void CloseBlank();

    void Expose(Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    bool IsMaskUnderPointer() const;

    bool _isAnyClick = false;
};

}  // namespace Zendal3D
