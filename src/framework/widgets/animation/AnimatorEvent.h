#pragma once

#include "framework/Prelude.h"

namespace Zendal3D {

using AniEvent = Event<const std::string&>;

/// Passes a clip's "OnEvent(name)" on to listeners.
class AnimatorEvent final : public Component {
public:
    AniEvent OnCallback;

    void OnEvent(const std::string& param) { OnCallback.Run(param); }

    void Expose(Fields& fields) override {
        fields("onCallback", OnCallback);
        fields.Method("OnEvent", Bind(this, &AnimatorEvent::OnEvent));
    }
};

}  // namespace Zendal3D
