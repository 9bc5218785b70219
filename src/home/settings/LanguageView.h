#pragma once

#include "app/views/BaseView.h"
#include "framework/language/ZDLanguage.h"

namespace Game {

/// The list of languages. Its rows are named after their languages, and it stays open after a choice.
class LanguageView final : public BaseView {
protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }

private:
    void Choose(ZDLanguageType language);
    void UpdateStatus() const;
};

}  // namespace Game
