#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Engine {

/// Gives its rectangle the size that the object's text, image or layout group would like.
class ContentSizeFitter final : public LayoutController {
public:
    bool FitWidth = false;
    bool FitHeight = false;

    void Expose(Fields& fields) override {
        fields("width", FitWidth);
        fields("height", FitHeight);
    }

protected:
    void ListInputs(Inputs& inputs) override {
        for (const Axis axis : kAxes) {
            inputs.push_back(Fits(axis) ? PreferredSizeOf(Node(), axis) : -1);
            inputs.push_back(GetRectTransform().Size()[axis]);
        }
    }

    void FitSelf(Axis axis) override {
        if (Fits(axis)) {
            Resize(GetRectTransform(), axis, PreferredSizeOf(Node(), axis));
        }
    }

private:
    bool Fits(Axis axis) const { return axis == kHorizontal ? FitWidth : FitHeight; }
};

}  // namespace Engine
