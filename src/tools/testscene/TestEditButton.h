#pragma once

#include "framework/Prelude.h"

namespace Game::Tests {

/// A number field and the button beside it that hands the number on: the GM panels' way to apply one value.
class TestEditButton final : public Component {
public:
    static constexpr int kMin = -1000000;
    static constexpr int kMax = 1000000;

    int EditValue = 3600;
    /// Raised by the button's click with the number that the field shows.
    Event<int> OnEditValueChanged;

    void Expose(Fields& fields) override;

private:
    void Start() override;
};

}  // namespace Game::Tests
