#pragma once

#include "framework/Prelude.h"

namespace Zendal3D {

/// Keeps a panel below the largest notch that this device has ever shown, and above its bottom inset.
class SafeAreaOffset final : public Component {
public:
    void OnSafeAreaOffSetChange();
    void Expose(Fields& fields) override { fields("offset", _offset); }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// How much of the top inset the layout leaves free anyway.
    int _offset = 35;
};

}  // namespace Zendal3D
