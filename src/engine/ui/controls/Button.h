#pragma once

#include "engine/core/Event.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A plain button without a look of its own.
class Button final : public Selectable {
public:
    Event<> OnClick;

    void Expose(Fields& fields) override {
        Selectable::Expose(fields);
        fields("onClick", OnClick);
    }

protected:
    void OnClicked() override { OnClick.Run(); }
};

}  // namespace Engine
